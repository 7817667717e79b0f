// The Koch figure as its frame procedure draws it in the shell's GL state (lit, blended, smoothed
// lines) on a 640 x 480 view.
#include "apps/koch/koch.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/window/window.h"

namespace {

using zoz::test::BrightestNear;
using zoz::test::ProjectToPixel;
using zoz::test::ReadPicture;
using Rgba = std::array<uint8_t, 4>;
using Picture = std::vector<uint8_t>;

class KochGl : public zoz::test::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        zoz::test::ResetModules();
        ProgrammaKoh6UStart(nullptr);
        w = WndList.back();
        m = WndUserMemory(w);
    }
    void TearDown() override { zoz::test::ResetModules(); }

    // A new frame as the shell runs it: cleared, identity view, then the viewer's procedure.
    void Frame() {
        zoz::test::ClearGl();
        Koh6UFrame(w);
    }
    void Click(int button) {
        w->Buttons[std::size_t(button - 1)].Clicked = 1;
        Frame();
    }
    GlVokKoor SideMiddle(std::size_t hexagon, std::size_t side) const {
        GlVokKoor mid;
        Midpoint(m->Points[6 * hexagon + side], m->Points[6 * hexagon + (side + 1) % 6], mid);
        return mid;
    }

    GlVokWnd* w = nullptr;
    GlVokWndUserMemory* m = nullptr;
};

// Cyan (0, 1, 1): as much green as blue, hardly any red.
bool Cyan(const Rgba& c) {
    return c[1] > 60 && std::abs(c[1] - c[2]) <= 30 && c[0] < c[1] / 2;
}

TEST_F(KochGl, HexagonsAreCyanLoops) {
    Frame();
    ASSERT_EQ(m->Points.size(), 18u);
    for (std::size_t h = 0; h < 3; ++h)
        for (std::size_t side : {0u, 3u, 5u}) {
            const Rgba c = BrightestNear(SideMiddle(h, side));
            EXPECT_TRUE(Cyan(c)) << "hexagon " << h << " side " << side << ": " << zoz::test::ShowRgb(c);
        }
    const Rgba empty = BrightestNear({0, -2.6, 0});
    EXPECT_EQ(empty[0] + empty[1] + empty[2], 0) << "the part at a left-out corner stays empty";
}

TEST_F(KochGl, WheelAndDragMoveTheFigureBetweenFrames) {
    Frame();
    const Picture first = ReadPicture();
    const GlVokKoor corner = m->Points[0];
    const auto before = ProjectToPixel(corner);
    InputState.MouseWheel = 1; // farther away
    Frame();
    InputState.MouseWheel = 0;
    Frame();
    const auto farther = ProjectToPixel(corner);
    EXPECT_NE(ReadPicture(), first);
    auto fromCentre = [](std::array<int, 2> p) {
        return std::hypot(p[0] - ScreenWidth / 2, p[1] - ScreenHeight / 2);
    };
    EXPECT_LT(fromCentre(farther), fromCentre(before) - 5) << "smaller";
    InputState.MouseHeld[2] = 1;
    InputState.MouseSlots[0] = {-60, 0};
    Frame(); // turns about z for the next frame
    InputState.MouseHeld[2] = 0;
    InputState.MouseSlots[0] = {};
    Frame();
    EXPECT_NE(ProjectToPixel(corner), farther);
    EXPECT_TRUE(Cyan(BrightestNear(SideMiddle(1, 2))));
}

// The loops drawn from the kept arrays are the picture of one immediate line loop a hexagon.
TEST_F(KochGl, LoopsMatchImmediateLineLoops) {
    Frame();
    Click(1);
    Click(1);
    Click(3);
    m->Camera = {35, 20, 0.4, -0.3, 1.2};
    Frame();
    ASSERT_EQ(m->Points.size(), 6u * 27);
    const Picture kept = ReadPicture();
    GLdouble mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    zoz::test::ClearGl();
    glLoadMatrixd(mv);
    glDisable(GL_TEXTURE_2D);
    SetColor({0, 1, 1, 0.9});
    for (std::size_t h = 0; h < m->Points.size() / 6; ++h) {
        glBegin(GL_LINE_LOOP);
        for (std::size_t k = 0; k < 6; ++k)
            VertexKoorRef(m->Points[6 * h + k]);
        glEnd();
    }
    EXPECT_EQ(ReadPicture(), kept);
}

} // namespace

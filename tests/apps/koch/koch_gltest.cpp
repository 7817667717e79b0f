// The Koch figure as its frame procedure draws it in the shell's GL state (lit, blended, smoothed
// lines) on a 640 x 480 view.
#include "apps/koch/koch.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/window/window.h"

namespace {

using Rgba = std::array<uint8_t, 4>;
using Picture = std::vector<uint8_t>;

class KochGl : public zoz::test::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        zoz::ResetWindowList();
        ResetInputState();
        ProgrammaKoh6UStart(nullptr);
        w = WndList.back();
        m = WndUserMemory(w);
    }
    void TearDown() override { zoz::ResetWindowList(); }

    // A new frame as the shell runs it: cleared, identity view, then the viewer's procedure.
    void Frame() {
        zoz::test::ClearGl();
        Koh6UFrame(w);
    }
    void Click(int button) {
        w->Buttons[std::size_t(button - 1)].Clicked = 1;
        Frame();
    }
    static std::array<int, 2> Project(const GlVokKoor& p) {
        GLdouble mv[16], pr[16], x, y, z;
        GLint vp[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        gluProject(p.x, p.y, p.z, mv, pr, vp, &x, &y, &z);
        return {int(x), ScreenHeight - 1 - int(y)};
    }
    static Rgba Around(const GlVokKoor& p) {
        const auto [x, y] = Project(p);
        Rgba best{0, 0, 0, 0};
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const Rgba c = zoz::test::PixelAt(x + dx, y + dy);
                if (c[0] + c[1] + c[2] > best[0] + best[1] + best[2]) best = c;
            }
        return best;
    }
    static Picture Read() {
        Picture p(std::size_t(ScreenWidth * ScreenHeight * 4));
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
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
std::string Show(const Rgba& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

TEST_F(KochGl, HexagonsAreCyanLoops) {
    Frame();
    ASSERT_EQ(m->Points.size(), 18u);
    for (std::size_t h = 0; h < 3; ++h)
        for (std::size_t side : {0u, 3u, 5u}) {
            const Rgba c = Around(SideMiddle(h, side));
            EXPECT_TRUE(Cyan(c)) << "hexagon " << h << " side " << side << ": " << Show(c);
        }
    const Rgba empty = Around({0, -2.6, 0});
    EXPECT_EQ(empty[0] + empty[1] + empty[2], 0) << "the part at a left-out corner stays empty";
}

TEST_F(KochGl, WheelAndDragMoveTheFigureBetweenFrames) {
    Frame();
    const Picture first = Read();
    const GlVokKoor corner = m->Points[0];
    const auto before = Project(corner);
    InputState.MouseWheel = 1; // farther away
    Frame();
    InputState.MouseWheel = 0;
    Frame();
    const auto farther = Project(corner);
    EXPECT_NE(Read(), first);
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
    EXPECT_NE(Project(corner), farther);
    EXPECT_TRUE(Cyan(Around(SideMiddle(1, 2))));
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
    const Picture kept = Read();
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
    EXPECT_EQ(Read(), kept);
}

} // namespace

// The N-cube viewer's picture, drawn by its frame procedure in the shell's GL state (lit, blended,
// smoothed lines) on a 640 x 480 view.
#include "apps/ncube/ncube.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/shell.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/window/window.h"

namespace {

using zoz::test::BrightestNear;
using zoz::test::ProjectToPixel;
using zoz::test::ReadPicture;
using Rgba = std::array<uint8_t, 4>;
using Picture = std::vector<uint8_t>;


class NCubeGl : public zoz::test::GlMeshTest {
  protected:
    void SetUp() override {
        GlMeshTest::SetUp();
        zoz::test::ResetModules();
        NDProgramStart(nullptr);
        w = WndList.back();
        m = WndUserMemory(w);
        zoz::NCube.Random.seed(11);
    }
    void TearDown() override { zoz::test::ResetModules(); }

    // A new frame: the screen cleared, then the viewer's procedure.
    void Frame() {
        zoz::test::ClearGl();
        NCubeFrame(w);
    }
    void Click(int button) {
        w->Buttons[std::size_t(button - 1)].Clicked = 1;
        Frame();
    }
    GlVokKoor EdgeMiddle(std::size_t edge) const {
        const std::vector<uint32_t>& e = zoz::NCubeEdges(m->Ints1[0]);
        GlVokKoor mid;
        Midpoint(m->Points[e[2 * edge]], m->Points[e[2 * edge + 1]], mid);
        return mid;
    }

    GlVokWnd* w = nullptr;
    GlVokWndUserMemory* m = nullptr;
};

// Lit by the shell's light, the edges (0, 0.6, 1) come out with as much green as blue, and the
// vertex marks (0, 1, 0) green with a white highlight.
bool EdgeBlue(const Rgba& c) {
    return c[2] > 60 && std::abs(c[1] - c[2]) <= 30 && c[0] < c[2] / 2;
}
bool MarkGreen(const Rgba& c) {
    return c[1] > 60 && c[1] > c[2] + 30 && c[0] < c[1] / 2;
}

TEST_F(NCubeGl, EdgesAndMarksAreDrawnWhereTheFigureIs) {
    Click(2);
    ASSERT_EQ(m->Ints1[0], 4);
    for (std::size_t e : {0u, 5u, 17u, 31u}) {
        const Rgba c = BrightestNear(EdgeMiddle(e));
        EXPECT_TRUE(EdgeBlue(c)) << "edge " << e << ": " << zoz::test::ShowRgb(c);
    }
    for (std::size_t v : {0u, 7u, 12u}) {
        const Rgba c = BrightestNear(m->Points[v]);
        EXPECT_TRUE(MarkGreen(c)) << "vertex " << v << ": " << zoz::test::ShowRgb(c);
    }
    const Rgba corner = zoz::test::PixelAt(3, 3);
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0) << "nothing in the corner";
}

TEST_F(NCubeGl, WithoutMarksTheVerticesShowOnlyTheirEdges) {
    w->CheckBoxes[2].Checked = 0;
    Click(2);
    for (std::size_t v : {0u, 7u, 12u}) {
        const Rgba c = BrightestNear(m->Points[v]);
        EXPECT_FALSE(MarkGreen(c)) << "vertex " << v;
        EXPECT_TRUE(EdgeBlue(c)) << "vertex " << v << ": " << zoz::test::ShowRgb(c);
    }
}

TEST_F(NCubeGl, CubeMarksInsteadOfSpheres) {
    w->CheckBoxes[1].Checked = 0;
    Frame();
    for (std::size_t v : {0u, 3u, 6u}) {
        const Rgba c = BrightestNear(m->Points[v]);
        EXPECT_TRUE(MarkGreen(c)) << "vertex " << v << ": " << zoz::test::ShowRgb(c);
    }
}

TEST_F(NCubeGl, AxesAreRedThroughTheOrigin) {
    w->CheckBoxes[0].Checked = 1;
    w->CheckBoxes[2].Checked = 0;
    m->Camera[1] = 30; // pitch: the z axis leaves the line of sight
    Frame();
    const Rgba c = BrightestNear({0, 2.5, 0}); // on the y axis, outside the cube
    EXPECT_GT(c[0], 30) << zoz::test::ShowRgb(c);
    EXPECT_LT(c[1], c[0] / 2);
    EXPECT_LT(c[2], c[0] / 2);
}

// The axes reach far past the end of the shell's fog; turned out of the line of sight, every one
// of them still shows red beside the figure, which keeps its fog.
TEST_F(NCubeGl, AxesStayRedInTheFogWhateverTheTurn) {
    w->CheckBoxes[0].Checked = 1;
    w->CheckBoxes[2].Checked = 0;
    Click(2); // a fourth axis
    for (double turn : {4.0, 30.0, 75.0}) {
        m->Camera = {turn, turn / 2, 0, 0, 0};
        zoz::test::ClearGl();
        zoz::ApplyShellFog();
        NCubeFrame(w);
        EXPECT_TRUE(glIsEnabled(GL_FOG)) << "the fog is back on";
        // Along the fourth axis, whichever side is on screen.
        const double a = m->Reals1[1] * M_PI / 180, b = m->Reals1[0] * M_PI / 180;
        GlVokKoor e4{2.5 * std::cos(a), 2.5 * std::sin(a), 2.5 * std::cos(b)};
        const auto [x, y] = ProjectToPixel(e4);
        if (x < 5 || y < 5 || x > ScreenWidth - 5 || y > ScreenHeight - 5) KoorScale(e4, -1);
        std::vector<GlVokKoor> probes = {{2.5, 0, 0}, {0, -2.5, 0}, e4};
        if (turn > 20) probes.push_back({0, 0, 2.5}); // seen nearly end on below that, it is a dot
        for (const GlVokKoor& p : probes) {
            const Rgba c = BrightestNear(p);
            EXPECT_GT(c[0], 20) << "turn " << turn << " at " << p.x << "," << p.y << "," << p.z << ": "
                                << zoz::test::ShowRgb(c);
            EXPECT_LT(c[1], c[0] / 2);
        }
    }
}

TEST_F(NCubeGl, FigureTurnsBetweenTwoFrames) {
    Click(2);
    w->ComboBoxes[0].Selected = 0; // "Только камеру"
    Frame();
    m->Reals2 = {4, 7};
    Frame();
    const Picture first = ReadPicture();
    const GlVokKoor corner = m->Points[0];
    const auto before = ProjectToPixel(corner);
    Frame();
    const auto after = ProjectToPixel(corner);
    EXPECT_NE(ReadPicture(), first);
    EXPECT_NE(before, after);
    EXPECT_TRUE(MarkGreen(BrightestNear(corner)));
}

// The edges drawn from the kept arrays are the picture of one immediate GL_LINES batch over the
// edge list.
TEST_F(NCubeGl, EdgesMatchImmediateLines) {
    w->CheckBoxes[2].Checked = 0;
    for (int i = 0; i < 3; ++i)
        Click(2);
    m->Camera = {25, 40, 0.3, -0.2, 1};
    Frame();
    const Picture kept = ReadPicture();
    GLdouble mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    zoz::test::ClearGl();
    glLoadMatrixd(mv);
    glDisable(GL_TEXTURE_2D);
    SetColor({0, 0.6, 1, 0.7});
    const std::vector<uint32_t>& e = zoz::NCubeEdges(m->Ints1[0]);
    glBegin(GL_LINES);
    for (uint32_t i : e)
        VertexKoorRef(m->Points[i]);
    glEnd();
    EXPECT_EQ(ReadPicture(), kept);
}

} // namespace

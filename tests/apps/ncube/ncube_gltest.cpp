// The N-cube viewer's picture, drawn by its frame procedure in the shell's GL state (lit, blended,
// smoothed lines) on a 640 x 480 view.
#include "apps/ncube/ncube.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/window/window.h"

namespace {

using Rgba = std::array<uint8_t, 4>;
std::string Show(const Rgba& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," +
           std::to_string(c[3]);
}
using Picture = std::vector<uint8_t>;

class NCubeGl : public zoz::test::GlTest {
  protected:
    static void SetUpTestSuite() {
        GlTest::SetUpTestSuite();
        zoz::BuildSharedMeshes();
    }
    static void TearDownTestSuite() { zoz::FreeSharedMeshes(); }
    void SetUp() override {
        GlTest::SetUp();
        zoz::ResetWindowList();
        ResetInputState();
        zoz::ResetNCube(11);
        NDProgramStart(nullptr);
        w = WndList.back();
        m = WndUserMemory(w);
        zoz::NCube.Random.seed(11);
    }
    void TearDown() override { zoz::ResetWindowList(); }

    // A new frame: the screen cleared, then the viewer's procedure.
    void Frame() {
        zoz::test::ClearGl();
        NCubeFrame(w);
    }
    void Click(int button) {
        w->Buttons[std::size_t(button - 1)].Clicked = 1;
        Frame();
    }
    // Where a point of the figure lands in the last frame's view (x, y from the top).
    static std::array<int, 2> Project(const GlVokKoor& p) {
        GLdouble mv[16], pr[16], x, y, z;
        GLint vp[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        gluProject(p.x, p.y, p.z, mv, pr, vp, &x, &y, &z);
        return {int(x), ScreenHeight - 1 - int(y)};
    }
    // The brightest pixel within two pixels of where p lands.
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
    for (std::size_t e : {0u, 5u, 17u, 31u})
        EXPECT_TRUE(EdgeBlue(Around(EdgeMiddle(e)))) << "edge " << e << ": " << Show(Around(EdgeMiddle(e)));
    for (std::size_t v : {0u, 7u, 12u})
        EXPECT_TRUE(MarkGreen(Around(m->Points[v]))) << "vertex " << v << ": " << Show(Around(m->Points[v]));
    const Rgba corner = zoz::test::PixelAt(3, 3);
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0) << "nothing in the corner";
}

TEST_F(NCubeGl, WithoutMarksTheVerticesShowOnlyTheirEdges) {
    w->CheckBoxes[2].Checked = 0;
    Click(2);
    for (std::size_t v : {0u, 7u, 12u}) {
        const Rgba c = Around(m->Points[v]);
        EXPECT_FALSE(MarkGreen(c)) << "vertex " << v;
        EXPECT_TRUE(EdgeBlue(c)) << "vertex " << v << ": " << Show(c);
    }
}

TEST_F(NCubeGl, CubeMarksInsteadOfSpheres) {
    w->CheckBoxes[1].Checked = 0;
    Frame();
    for (std::size_t v : {0u, 3u, 6u})
        EXPECT_TRUE(MarkGreen(Around(m->Points[v]))) << "vertex " << v << ": " << Show(Around(m->Points[v]));
}

TEST_F(NCubeGl, AxesAreRedThroughTheOrigin) {
    w->CheckBoxes[0].Checked = 1;
    w->CheckBoxes[2].Checked = 0;
    m->Camera[1] = 30; // pitch: the z axis leaves the line of sight
    Frame();
    const Rgba c = Around({0, 2.5, 0}); // on the y axis, outside the cube
    EXPECT_GT(c[0], 30) << Show(c);
    EXPECT_LT(c[1], c[0] / 2);
    EXPECT_LT(c[2], c[0] / 2);
}

TEST_F(NCubeGl, FigureTurnsBetweenTwoFrames) {
    Click(2);
    w->ComboBoxes[0].Selected = 0; // "Только камеру"
    Frame();
    m->Reals2 = {4, 7};
    Frame();
    const Picture first = Read();
    const GlVokKoor corner = m->Points[0];
    const auto before = Project(corner);
    Frame();
    const auto after = Project(corner);
    EXPECT_NE(Read(), first);
    EXPECT_NE(before, after);
    EXPECT_TRUE(MarkGreen(Around(corner)));
}

// The edges drawn from the kept arrays are the picture of one immediate GL_LINES batch over the
// edge list.
TEST_F(NCubeGl, EdgesMatchImmediateLines) {
    w->CheckBoxes[2].Checked = 0;
    for (int i = 0; i < 3; ++i)
        Click(2);
    m->Camera = {25, 40, 0.3, -0.2, 1};
    Frame();
    const Picture kept = Read();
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
    EXPECT_EQ(Read(), kept);
}

} // namespace

// Outline-only balls drawn in one go, each at the detail its size on screen needs, against the
// point sphere drawn at every vertex one at a time, in the shell's lit, blended perspective view:
// the same picture but for pixels at a ball's outline.
#include "toolkit/geometry/point_marks.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/shell.h"
#include "tests/support/gl_test.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"

namespace {

using zoz::test::ReadPicture;
using Picture = std::vector<uint8_t>;

// Colour steps the lighting, interpolated over other triangles, may move inside a ball.
constexpr int Shade = 3;

class SphereMarksGl : public zoz::test::GlMarksTest {
  protected:
    void View(const GlVokKoor& pan) {
        zoz::test::ClearGl();
        zoz::ApplyShellFog();
        glDisable(GL_TEXTURE_2D);
        glTranslatef(float(pan.x), float(pan.y), float(pan.z - 6));
        glRotatef(33, 1, 0, 0);
        glRotatef(-20, 0, 1, 0);
        SetColor({0, 1, 0, 0.7});
    }
    int Channel(const Picture& p, int x, int y, int c) const {
        x = std::clamp(x, 0, ScreenWidth - 1), y = std::clamp(y, 0, ScreenHeight - 1);
        return p[(std::size_t(y) * std::size_t(ScreenWidth) + std::size_t(x)) * 4 + std::size_t(c)];
    }
    int Step(const Picture& a, int x, int y, const Picture& b, int u, int v) const {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(Channel(a, x, y, c) - Channel(b, u, v, c)));
        return d;
    }
    // Pixels at an outline of picture p: a neighbour of another colour.
    bool AtOutline(const Picture& p, int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Step(p, x, y, p, x + dx, y + dy) > Shade) return true;
        return false;
    }
    // Both pictures of balls of `size` at `at`: moved counts the pixels that differ by more than
    // shading away from every outline of the two, differ those that differ at all.
    void Compare(const std::vector<GlVokKoor>& at, double size, const GlVokKoor& pan, int& moved,
                 int& differ) {
        View(pan);
        DrawObj3TwoSidedAt(PointSphereMesh, at, size);
        const Picture old = ReadPicture();
        View(pan);
        zoz::DrawPointSphereMarks(at, size, zoz::MarkDepth::Outline);
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        const Picture fresh = ReadPicture();
        moved = differ = 0;
        int coloured = 0;
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) {
                const int d = Step(old, x, y, fresh, x, y);
                differ += d > 0;
                coloured += Channel(old, x, y, 1) > 0;
                if (d > Shade && !AtOutline(old, x, y) && !AtOutline(fresh, x, y)) {
                    ++moved;
                    if (moved < 5) ADD_FAILURE() << "pixel " << x << "," << y << " off by " << d;
                }
            }
        EXPECT_GT(coloured, 100);
    }
};

// A lattice reaching from near the eye far into the fog: balls from a pixel or two across to large
// ones, many in front of others, none cutting into another.
std::vector<GlVokKoor> Figure() {
    std::vector<GlVokKoor> v;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 40; ++k)
                v.push_back({-5 + 0.9 * i + 0.05 * std::sin(k), -3.5 + 0.9 * j, -30 + 0.85 * k});
    return v;
}

TEST_F(SphereMarksGl, SamePictureButAtOutlines) {
    int moved = 0, differ = 0;
    Compare(Figure(), 0.05, {}, moved, differ);
    EXPECT_EQ(moved, 0) << differ << " pixels differ";
    Compare(Figure(), 0.3, {0.4, -0.2, 1}, moved, differ);
    EXPECT_EQ(moved, 0) << differ << " pixels differ";
}

TEST_F(SphereMarksGl, BallsAtTheEyeAsDrawnOneByOne) {
    // Cut open by the near plane or around the eye: both sides, in the same order, exactly.
    int moved = 0, differ = 0;
    Compare({{0, 0, 0}, {0.3, 0.1, 0}}, 7, {}, moved, differ); // the eye, 6 from the origin, inside
    EXPECT_EQ(differ, 0);
    // The eye in the lattice's space: the view's turn undone on its shift.
    View({});
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    GlVokKoor e;
    for (int r = 0; r < 3; ++r)
        (r == 0   ? e.x
         : r == 1 ? e.y
                  : e.z) = -(m[4 * r] * m[12] + m[4 * r + 1] * m[13] + m[4 * r + 2] * m[14]);
    auto off = [&](double x, double y, double z) { return GlVokKoor{e.x + x, e.y + y, e.z + z}; };
    Compare({off(0.02, 0.05, -0.1), off(-0.05, 0.02, 0), off(0.3, 0.1, -0.2), {0, 0, 0}}, 0.12, {}, moved,
            differ);
    EXPECT_EQ(differ, 0);
}

TEST_F(SphereMarksGl, NoPointsDrawNothing) {
    View({});
    glEnable(GL_CULL_FACE);
    zoz::DrawPointSphereMarks({}, 0.05, zoz::MarkDepth::Outline);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "nothing touched";
}

} // namespace

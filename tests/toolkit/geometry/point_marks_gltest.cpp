// Point spheres in a few draws against the same spheres drawn one at a time, in the board's unlit,
// blended perspective view: drawn coarser where they are small on screen, they differ only at
// their outlines, by at most a pixel, and the depth read on them stays as close to the round
// sphere.
#include "toolkit/geometry/point_marks.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"

namespace {

using zoz::test::ReadPicture;
using Picture = std::vector<uint8_t>;

class PointMarks : public zoz::test::GlMarksTest {
  protected:
    static void View() {
        GlMarksTest::View();
        glDisable(GL_LIGHTING);
    }
    static Picture OneByOne(const GlVokObj3& o, const std::vector<GlVokKoor>& at, double scale) {
        View();
        for (const GlVokKoor& p : at)
            DrawObj3TwoSided(o, p, scale);
        return ReadPicture();
    }
};

// Marks from 2 to 20 units from the eye on a slanting grid, 0.67 apart or more: apart, but some
// of them in front of others on screen.
std::vector<GlVokKoor> Points(int n) {
    std::vector<GlVokKoor> v;
    for (int i = 0; i < n; ++i)
        v.push_back({-2 + 4.0 * (i % 7) / 6, -2 + 0.7 * (i / 7), 4 - 14.0 * i / n});
    return v;
}

uint32_t PixelOf(const Picture& p, int x, int y) {
    const std::size_t i = (std::size_t(y) * ScreenWidth + std::size_t(x)) * 4;
    return uint32_t(p[i]) | uint32_t(p[i + 1]) << 8 | uint32_t(p[i + 2]) << 16;
}

// Whether `value` is in picture p within one pixel of (x, y).
bool WithinAPixel(const Picture& p, int x, int y, uint32_t value) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int qx = x + dx, qy = y + dy;
            if (qx >= 0 && qy >= 0 && qx < ScreenWidth && qy < ScreenHeight && PixelOf(p, qx, qy) == value)
                return true;
        }
    return false;
}

TEST_F(PointMarks, SpheresDifferFromTheFullMeshOnlyWithinAPixelOfTheirOutlines) {
    const std::vector<GlVokKoor> at = Points(49);
    for (double size : {0.05, 0.1, 0.3}) {
        const Picture old = OneByOne(PointSphereMesh, at, size);
        View();
        zoz::DrawPointSphereMarks(at, size);
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        const Picture marks = ReadPicture();
        int differ = 0, far = 0, covered = 0;
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) {
                const uint32_t a = PixelOf(old, x, y), b = PixelOf(marks, x, y);
                covered += a != 0;
                if (a == b) continue;
                ++differ;
                // On the outline the full sphere may blend a pixel twice, where its far half
                // meets the near one at the same depth: such a pixel shows nowhere else.
                far += !WithinAPixel(old, x, y, b) ||
                       !(WithinAPixel(marks, x, y, a) || WithinAPixel(old, x, y, 0));
            }
        EXPECT_EQ(far, 0) << "size " << size;
        EXPECT_GT(covered, 500) << "size " << size;
        EXPECT_LT(differ, covered / 10) << "size " << size;
    }
}

TEST_F(PointMarks, DetailFollowsTheSizeOnScreen) {
    // Never so coarse that its surface strays farther from the round sphere than the full one's.
    EXPECT_EQ(zoz::PointSphereMeridians(1), 16);
    EXPECT_EQ(zoz::PointSphereMeridians(8), 16); // the board's balls at 1920 x 1080
    EXPECT_EQ(zoz::PointSphereMeridians(20), 24);
    EXPECT_EQ(zoz::PointSphereMeridians(100), 0) << "large on screen: the full mesh";
}

// How far the depth read at each pixel of a ball of `size` at c unprojects from the round
// sphere; -1 where nothing was drawn.
std::vector<double> Stray(const GlVokKoor& c, double size) {
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    std::vector<float> depth(std::size_t(ScreenWidth) * ScreenHeight, 1.f);
    glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    std::vector<double> stray(depth.size(), -1);
    for (std::size_t i = 0; i < depth.size(); ++i) {
        GLdouble px, py, pz;
        const double x = double(i % std::size_t(ScreenWidth)), y = double(i / std::size_t(ScreenWidth));
        if (depth[i] < 1 && gluUnProject(x, y, depth[i], mv, pr, vp, &px, &py, &pz) == GL_TRUE)
            stray[i] = std::fabs(KoorDistance({px, py, pz}, c) - size);
    }
    return stray;
}

// The board's tools take the pointer for on a ball when the point read there lies within
// GeomEps of its sphere: inside its outline a coarser ball strays no farther than the full one,
// and as many of its pixels are on it.
TEST_F(PointMarks, ADepthReadOnACoarseSphereLandsAsCloseToTheRoundSphere) {
    const double size = 0.05;
    // About 8 and 4 pixels round on the 640 x 480 view.
    for (const GlVokKoor& c : {GlVokKoor{0.3, 0.2, 3.2}, GlVokKoor{-0.5, 0.4, 1}, GlVokKoor{1, -1, 2}}) {
        View();
        DrawPointSphere(c, size);
        const std::vector<double> old = Stray(c, size);
        View();
        zoz::DrawPointSphereMarks({c}, size);
        const std::vector<double> coarse = Stray(c, size);
        int inside = 0, oldOn = 0, coarseOn = 0;
        double oldWorst = 0, coarseWorst = 0;
        for (int y = 1; y + 1 < ScreenHeight; ++y)
            for (int x = 1; x + 1 < ScreenWidth; ++x) {
                bool interior = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const std::size_t j = std::size_t(y + dy) * ScreenWidth + std::size_t(x + dx);
                        interior = interior && old[j] >= 0 && coarse[j] >= 0;
                    }
                if (!interior) continue;
                const std::size_t i = std::size_t(y) * ScreenWidth + std::size_t(x);
                ++inside;
                oldOn += old[i] < GeomEps;
                coarseOn += coarse[i] < GeomEps;
                oldWorst = std::max(oldWorst, old[i]);
                coarseWorst = std::max(coarseWorst, coarse[i]);
            }
        EXPECT_GT(inside, 10) << c.x << " " << c.y << " " << c.z;
        EXPECT_GE(coarseOn, oldOn) << c.x << " " << c.y << " " << c.z;
        EXPECT_LE(coarseWorst, oldWorst) << c.x << " " << c.y << " " << c.z;
    }
}

TEST_F(PointMarks, ASphereAtTheEyeIsDrawnWhole) {
    // The eye, about 6 from the origin, sits inside a sphere of radius 7 there: only its inner
    // side shows, which the full mesh's second pass draws.
    const std::vector<GlVokKoor> at = {{0, 0, 0}, {0.3, 0.2, 0}};
    const Picture old = OneByOne(PointSphereMesh, at, 7);
    View();
    zoz::DrawPointSphereMarks(at, 7);
    EXPECT_EQ(ReadPicture(), old);
}

TEST_F(PointMarks, AMirroredViewShowsEverySphere) {
    // Mirrored, the faces wind the other way on screen: culling must not take the near ones.
    const std::vector<GlVokKoor> at = Points(49);
    View();
    glScalef(-1, 1, 1);
    for (const GlVokKoor& p : at)
        DrawPointSphere(p, 0.05);
    const Picture old = ReadPicture();
    View();
    glScalef(-1, 1, 1);
    zoz::DrawPointSphereMarks(at, 0.05);
    const Picture marks = ReadPicture();
    int oldCovered = 0, covered = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            oldCovered += PixelOf(old, x, y) != 0;
            covered += PixelOf(marks, x, y) != 0;
        }
    EXPECT_GT(oldCovered, 500);
    EXPECT_GT(covered, oldCovered * 9 / 10);
}

TEST_F(PointMarks, NoPointsDrawNothing) {
    View();
    glEnable(GL_CULL_FACE);
    zoz::DrawPointSphereMarks({}, 1);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "nothing touched";
    glDisable(GL_CULL_FACE);
}

} // namespace

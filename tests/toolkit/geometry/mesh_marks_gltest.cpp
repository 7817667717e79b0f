// Marks at many points from a kept display list give the picture of drawing the mesh at each point
// in turn, in the shell's lit, blended perspective view.
#include "toolkit/geometry/mesh.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "toolkit/geometry/koor_ops.h"

namespace {

using zoz::test::ReadPicture;
using Picture = std::vector<uint8_t>;

bool AnyColour(const Picture& p) {
    for (std::size_t i = 0; i < p.size(); i += 4)
        if (p[i] || p[i + 1] || p[i + 2]) return true;
    return false;
}

class MeshMarks : public zoz::test::GlMarksTest {
  protected:
    // The picture of o marked at every point one by one, and from the kept list.
    static void ExpectSamePicture(const GlVokObj3& o, const std::vector<GlVokKoor>& at, double scale) {
        View();
        for (const GlVokKoor& p : at)
            DrawObj3TwoSided(o, p, scale);
        const Picture oneByOne = ReadPicture();
        View();
        DrawObj3TwoSidedAt(o, at, scale);
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        const Picture kept = ReadPicture();
        int differ = 0, worst = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const int d = std::abs(int(kept[i]) - int(oneByOne[i]));
            differ += d != 0;
            worst = std::max(worst, d);
        }
        EXPECT_EQ(differ, 0) << "scale " << scale << ", worst " << worst;
        EXPECT_TRUE(AnyColour(oneByOne));
    }
};

// Points on a twisted grid, some marks overlapping their neighbours at the larger scales.
std::vector<GlVokKoor> Points(int n) {
    std::vector<GlVokKoor> v;
    for (int i = 0; i < n; ++i)
        v.push_back({-2 + 4.0 * (i % 7) / 6, -1.5 + 0.5 * (i / 7), 0.8 * std::sin(i * 0.7)});
    return v;
}

TEST_F(MeshMarks, SpheresAndCubesAsDrawnOneByOne) {
    const std::vector<GlVokKoor> at = Points(40);
    for (double scale : {0.05, 0.4})
        ExpectSamePicture(PointSphereMesh, at, scale);
    for (double scale : {0.02, 0.3})
        ExpectSamePicture(CubeMesh, at, scale);
}

TEST_F(MeshMarks, PentagonsAndBrokenIndicesAndAChangedMesh) {
    GlVokObj3 o;
    MakeDodecahedron(o);
    o.faces.push_back({0, 1, 999, 5}); // an index past the points is left out, as one by one
    o.faces.push_back({3, 4});         // too few corners for a polygon
    const std::vector<GlVokKoor> at = Points(12);
    ExpectSamePicture(o, at, 0.5);
    for (GlVokKoor& p : o.points)
        p.z *= 2; // the same size and faces, other points: compiled anew
    ExpectSamePicture(o, at, 0.5);
}

TEST_F(MeshMarks, EyeInsideAMark) {
    // The eye, about 6 from the origin, sits inside a sphere of radius 7 there: only its inner
    // side shows, drawn by the second pass.
    ExpectSamePicture(PointSphereMesh, {{0, 0, 0}, {0.3, 0.2, 0}}, 7);
}

TEST_F(MeshMarks, NoPointsDrawNothing) {
    View();
    glEnable(GL_CULL_FACE);
    DrawObj3TwoSidedAt(PointSphereMesh, {}, 1);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "nothing touched";
    glDisable(GL_CULL_FACE);
    EXPECT_FALSE(AnyColour(ReadPicture()));
}

} // namespace

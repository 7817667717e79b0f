// The outline-only balls' meshes and the choice of detail by size on screen.
#include "toolkit/geometry/point_marks.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

TEST(SphereMarks, EveryMeshIsClosedAndWoundOutward) {
    // Triangles by level. Level 0 is the finest, not the coarsest; levels 1 to 3 have 20 times 1,
    // 4 and 9.
    const std::size_t triangles[] = {420, 20, 80, 180};
    for (int level = 0; level < zoz::SphereMarkLevels; ++level) {
        const zoz::SphereMarkMesh& m = zoz::SphereMarkMeshAt(level);
        ASSERT_EQ(m.triangles.size(), 3 * triangles[level]) << "level " << level;
        // Edges are kept with their direction. In a closed mesh wound one way throughout, two
        // triangles share an edge and run along it in opposite directions, so each directed edge
        // occurs once and so does its reverse.
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        for (std::size_t t = 0; t < m.triangles.size(); t += 3)
            for (int k = 0; k < 3; ++k)
                ++edges[{m.triangles[t + k], m.triangles[t + (k + 1) % 3]}];
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << "level " << level;
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "level " << level << ": an open edge";
        }
        for (std::size_t f = 0; f < m.normals.size(); ++f)
            EXPECT_GT(m.offsets[f], 0.7) << "level " << level << " face " << f << " faces inward";
        for (const GlVokKoor& p : m.points)
            EXPECT_NEAR(p.x * p.x + p.y * p.y + p.z * p.z, 1, 1e-5);
    }
}

// Levels rise from 1 to 3 as balls grow, then go to 0, so the number alone must not be compared as
// a measure of detail.
TEST(SphereMarks, DetailGrowsWithTheSizeOnScreen) {
    EXPECT_EQ(zoz::SphereMarkLevel(0.5), 1);
    EXPECT_EQ(zoz::SphereMarkLevel(2), 1);
    EXPECT_EQ(zoz::SphereMarkLevel(6), 2);
    EXPECT_EQ(zoz::SphereMarkLevel(12), 3);
    EXPECT_EQ(zoz::SphereMarkLevel(40), 0) << "large balls are the point sphere itself";
}

} // namespace

#include "toolkit/geometry/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {
struct Shape {
    const char* name;
    void (*make)(GlVokObj3&);
    std::size_t points;
    std::map<std::size_t, int> faceSizes; // indices per face -> how many faces
};
const Shape Shapes[] = {
    {"cube", MakeCube, 8, {{4, 6}}},
    {"parallelepiped", MakeParallelepiped, 8, {{4, 6}}},
    {"quad prism", MakeQuadPrism, 8, {{4, 6}}},
    {"tri prism", MakeTriPrism, 6, {{3, 2}, {4, 3}}},
    {"hex prism", MakeHexPrism, 12, {{6, 2}, {4, 6}}},
    {"octahedron", MakeOctahedron, 6, {{3, 8}}},
    {"icosahedron", MakeIcosahedron, 12, {{3, 20}}},
    {"dodecahedron", MakeDodecahedron, 20, {{5, 12}}},
    {"point sphere", MakePointSphere, 212, {{4, 195}, {3, 30}}},
};
} // namespace

TEST(Meshes, CountsAndIndicesOfEveryShape) {
    for (const Shape& s : Shapes) {
        GlVokObj3 o;
        MakePointSphere(o); // a larger shape first: nothing of it may remain
        o.faces.push_back({1, 2, 3});
        s.make(o);
        EXPECT_EQ(o.points.size(), s.points) << s.name;
        std::map<std::size_t, int> sizes;
        for (const auto& f : o.faces) {
            ++sizes[f.size()];
            for (auto i : f)
                EXPECT_LT(i, o.points.size()) << s.name;
        }
        EXPECT_EQ(sizes, s.faceSizes) << s.name;
    }
}

TEST(Meshes, CubeCornersAndFaces) {
    GlVokObj3 o;
    MakeCube(o);
    EXPECT_EQ(o.points[0].x, 1);
    EXPECT_EQ(o.points[0].z, -1);
    EXPECT_EQ(o.points[6].x, -1);
    EXPECT_EQ(o.points[6].y, -1);
    EXPECT_EQ(o.points[6].z, 1);
    EXPECT_EQ(o.faces[5], (std::vector<std::uint16_t>{7, 3, 0, 4}));
}

TEST(Meshes, PointSphereLayout) {
    GlVokObj3 o;
    MakePointSphere(o);
    EXPECT_EQ(o.faces.size(), 225u);
    for (const GlVokKoor& p : o.points)
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1, 2e-6);
    EXPECT_EQ(o.points[14].z, -1); // south pole after meridian 0
    EXPECT_EQ(o.points[197].z, 1); // north pole after meridian 13
    // Meridian 0 runs down in the xz half-plane x > 0, from 12 degrees.
    EXPECT_NEAR(o.points[0].x, 0.207912, 1e-12);
    EXPECT_EQ(o.points[0].y, 0);
    EXPECT_NEAR(o.points[0].z, 0.978148, 1e-12);
    EXPECT_NEAR(o.points[13].z, -0.978148, 1e-12);
    // Meridian 1 runs up: it starts at 168 degrees.
    EXPECT_NEAR(o.points[15].z, -0.978148, 1e-12);
    EXPECT_NEAR(o.points[28].z, 0.978148, 1e-12);
    EXPECT_NEAR(o.points[198].z, 0.978148, 1e-12); // meridian 14 runs down
    // Every edge is shared by exactly two faces: the sphere is closed.
    std::map<std::pair<int, int>, int> edges;
    for (const auto& f : o.faces)
        for (std::size_t i = 0; i < f.size(); ++i) {
            const int a = f[i], b = f[(i + 1) % f.size()];
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    for (const auto& [e, n] : edges)
        EXPECT_EQ(n, 2) << e.first << '-' << e.second;
    // Strip 0 is listed from the south pole up, strip 1 from the north pole down.
    EXPECT_EQ(o.faces[0].size(), 3u);
    EXPECT_EQ(o.faces[0][1], 14);
    EXPECT_EQ(o.faces[14][0], 197);
    EXPECT_EQ(o.faces[15][0], 197);
}

TEST(Meshes, FreeAndSharedMeshes) {
    zoz::BuildSharedMeshes();
    EXPECT_EQ(PointSphereMesh.points.size(), 212u);
    zoz::FreeSharedMeshes();
    EXPECT_TRUE(PointSphereMesh.points.empty());
    EXPECT_TRUE(CubeMesh.faces.empty());
}

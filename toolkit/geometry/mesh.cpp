/*
 * Builds solids as indexed meshes, where each face names its corners by point number, so
 * reordering points means renumbering faces. The fixed solids go from literal tables through
 * Build, the box shapes share one face table through BuildBox, and the sphere is computed. Each
 * builder empties its target first, so an object can be reused for another shape. Winding differs:
 * boxes and the octahedron run clockwise seen from outside, the sphere and the triangular and
 * hexagonal prisms counter-clockwise.
 */
#include "toolkit/geometry/mesh.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "toolkit/geometry/koor_ops.h"

// Filled by BuildSharedMeshes and emptied by FreeSharedMeshes, after which they can be built
// again.
GlVokObj3 PointSphereMesh;
GlVokObj3 CubeMesh;

namespace zoz {
void BuildSharedMeshes() {
    MakePointSphere(PointSphereMesh);
    MakeCube(CubeMesh);
}
void FreeSharedMeshes() {
    FreeObj3(PointSphereMesh);
    FreeObj3(CubeMesh);
}
} // namespace zoz

void FreeObj3(GlVokObj3& o) {
    // clear alone would keep the allocation; shrink_to_fit asks for it to be released.
    o.points.clear();
    o.points.shrink_to_fit();
    o.faces.clear();
    o.faces.shrink_to_fit();
}

namespace {

using Face = std::initializer_list<std::uint16_t>;

// Indices are copied unchecked, so each must be below the number of points.
void Build(GlVokObj3& o, std::initializer_list<GlVokKoor> points, std::initializer_list<Face> faces) {
    FreeObj3(o);
    o.points.resize(points.size());
    std::size_t i = 0;
    for (const GlVokKoor& p : points)
        InitKoor(o.points[i++], p.x, p.y, p.z);
    o.faces.reserve(faces.size());
    for (const Face& f : faces)
        o.faces.emplace_back(f);
}

// The face list shared by the cube and the two boxes derived from it.
constexpr Face BoxFaces[] = {{3, 2, 1, 0}, {5, 6, 7, 4}, {1, 5, 4, 0},
                             {2, 6, 5, 1}, {3, 7, 6, 2}, {7, 3, 0, 4}};

// Points 0 to 3 must go round one end and 4 to 7 round the other, with 4 opposite 0, 5 opposite 1
// and so on: side {1, 5, 4, 0} joins edge 0-1 to edge 4-5.
void BuildBox(GlVokObj3& o, std::initializer_list<GlVokKoor> points) {
    Build(o, points, {BoxFaces[0], BoxFaces[1], BoxFaces[2], BoxFaces[3], BoxFaces[4], BoxFaces[5]});
}

} // namespace

void MakeCube(GlVokObj3& o) {
    BuildBox(
        o,
        {{1, 1, -1}, {1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}});
}

void MakeParallelepiped(GlVokObj3& o) {
    BuildBox(o, {{1.5, 1, -1},
                 {1.5, -1, -1},
                 {-1.5, -1, -1},
                 {-1.5, 1, -1},
                 {1.5, 0.999999, 1},
                 {1.499999, -1.000001, 1},
                 {-1.5, -1, 1},
                 {-1.5, 1, 1}});
}

void MakeQuadPrism(GlVokObj3& o) {
    // The points at y = -1 are shifted by -0.9 in z, from -1 to -1.9 and from 1 to 0.1, so the
    // ends slope while the edges between them stay 2 long.
    BuildBox(o, {{1.5, 1, -1},
                 {1.5, -1, -1.9},
                 {-1.5, -1, -1.9},
                 {-1.5, 1, -1},
                 {1.5, 0.999999, 1},
                 {1.499999, -1.000001, 0.1},
                 {-1.5, -1, 0.1},
                 {-1.5, 1, 1}});
}

void MakeTriPrism(GlVokObj3& o) {
    // Corners lie on the unit circle at 45, -75 and 165 degrees, with point n + 3 above point n.
    // The ends {0, 1, 2} and {5, 4, 3} run opposite ways round so that both face outward.
    Build(o,
          {{0.707107, 0.707107, -1},
           {0.258819, -0.965926, -1},
           {-0.965926, 0.258819, -1},
           {0.707107, 0.707106, 1},
           {0.258819, -0.965926, 1},
           {-0.965926, 0.258819, 1}},
          {{0, 1, 2}, {5, 4, 3}, {0, 3, 4, 1}, {1, 4, 5, 2}, {3, 0, 2, 5}});
}

void MakeHexPrism(GlVokObj3& o) {
    // Corners step by -60 degrees from 45, with point n + 6 above point n.
    Build(o,
          {{0.707107, 0.707107, -1},
           {0.965926, -0.258819, -1},
           {0.258819, -0.965926, -1},
           {-0.707107, -0.707107, -1},
           {-0.965926, 0.258819, -1},
           {-0.258819, 0.965926, -1},
           {0.707107, 0.707107, 1},
           {0.965926, -0.258819, 1},
           {0.258819, -0.965926, 1},
           {-0.707106, -0.707107, 1},
           {-0.965926, 0.258818, 1},
           {-0.25882, 0.965926, 1}},
          {{7, 6, 11, 10, 9, 8},
           {3, 4, 5, 0, 1, 2},
           {0, 6, 7, 1},
           {1, 7, 8, 2},
           {2, 8, 9, 3},
           {3, 9, 10, 4},
           {4, 10, 11, 5},
           {6, 0, 5, 11}});
}

void MakeOctahedron(GlVokObj3& o) {
    // The square's corners lie sqrt(2) from the centre but the tips only 1, so the solid is
    // flattened, not regular.
    Build(o, {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {0, 0, 1}, {0, 0, -1}},
          {{1, 4, 0}, {2, 4, 1}, {3, 4, 2}, {3, 0, 4}, {5, 3, 2}, {5, 2, 1}, {5, 0, 3}, {5, 1, 0}});
}

void MakeIcosahedron(GlVokObj3& o) {
    // The points lie at distance 1 from the centre: a tip at each end, 1 to 5 in the lower ring
    // and 6 to 10 in the upper, turned by 36 degrees. MakeDodecahedron depends on the order of
    // these faces.
    Build(o,
          {{0, 0, -1},
           {0.7236, -0.52572, -0.447215},
           {-0.276385, -0.85064, -0.447215},
           {-0.894425, 0, -0.447215},
           {-0.276385, 0.85064, -0.447215},
           {0.7236, 0.52572, -0.447215},
           {0.276385, -0.85064, 0.447215},
           {-0.7236, -0.52572, 0.447215},
           {-0.7236, 0.52572, 0.447215},
           {0.276385, 0.85064, 0.447215},
           {0.894425, 0, 0.447215},
           {0, 0, 1}},
          {{2, 0, 1},  {1, 0, 5},   {3, 0, 2},  {4, 0, 3},  {5, 0, 4},  {1, 5, 10}, {2, 1, 6},
           {3, 2, 7},  {4, 3, 8},   {5, 4, 9},  {10, 6, 1}, {6, 7, 2},  {7, 8, 3},  {8, 9, 4},
           {9, 10, 5}, {6, 10, 11}, {7, 6, 11}, {8, 7, 11}, {9, 8, 11}, {10, 9, 11}});
}

void MakeDodecahedron(GlVokObj3& o) {
    // Point n is the centre of the icosahedron's face n: {2, 0, 1} there averages to point 0 here.
    // The corners are therefore about 0.795 from the centre, not 1.
    Build(
        o,
        {{0.149072, -0.458787, -0.631477}, {0.4824, 0, -0.631477},           {-0.39027, -0.283547, -0.631477},
         {-0.39027, 0.283547, -0.631477},  {0.149072, 0.458787, -0.631477},  {0.780542, 0, -0.149072},
         {0.2412, -0.742333, -0.149072},   {-0.63147, -0.458787, -0.149072}, {-0.63147, 0.458787, -0.149072},
         {0.2412, 0.742333, -0.149072},    {0.63147, -0.458787, 0.149072},   {-0.2412, -0.742333, 0.149072},
         {-0.780542, 0, 0.149072},         {-0.2412, 0.742333, 0.149072},    {0.63147, 0.458787, 0.149072},
         {0.39027, -0.283547, 0.631477},   {-0.149072, -0.458787, 0.631477}, {-0.4824, 0, 0.631477},
         {-0.149072, 0.458787, 0.631477},  {0.39027, 0.283547, 0.631477}},
        {{15, 16, 11, 6, 10},
         {5, 14, 19, 15, 10},
         {19, 18, 17, 16, 15},
         {19, 14, 9, 13, 18},
         {18, 13, 8, 12, 17},
         {9, 4, 3, 8, 13},
         {17, 12, 7, 11, 16},
         {8, 3, 2, 7, 12},
         {7, 2, 0, 6, 11},
         {3, 4, 1, 0, 2},
         {1, 5, 10, 6, 0},
         {4, 9, 14, 5, 1}});
}

namespace {

constexpr int SphereMeridians = 15, SphereRings = 14;
// The two numbers SphereIndex leaves free: meridian 0 ends at 13 and meridian 1 starts at 15,
// meridian 13 ends at 196 and meridian 14 starts at 198.
constexpr std::uint16_t SouthPole = 14, NorthPole = 197;

// Point number of ring i (1..14, polar angle 12 i degrees) on meridian j (0..14):
// even meridians run from the north down, odd ones from the south up, with the
// south pole after meridian 0 and the north pole after meridian 13.
std::uint16_t SphereIndex(int j, int i) {
    if (j == 0) return static_cast<std::uint16_t>(i - 1);
    // The general formula would give 197 for i = 1, which is the north pole.
    if (j == 14) return static_cast<std::uint16_t>(198 + i - 1);
    const int base = 15 + 14 * (j - 1);
    return static_cast<std::uint16_t>(j % 2 ? base + (SphereRings - i) : base + (i - 1));
}

double SixDecimals(double v) {
    const double r = std::round(v * 1e6) / 1e6;
    return r == 0 ? 0.0 : r; // no negative zero
}

} // namespace

void MakePointSphere(GlVokObj3& o) {
    FreeObj3(o);
    // 15 meridians with 14 rings each, plus the two poles.
    o.points.resize(212);
    const double deg = std::numbers::pi / 180;
    for (int j = 0; j < SphereMeridians; ++j)
        for (int i = 1; i <= SphereRings; ++i) {
            const double theta = 12.0 * i * deg, phi = 24.0 * j * deg;
            InitKoor(o.points[SphereIndex(j, i)], SixDecimals(std::sin(theta) * std::cos(phi)),
                     SixDecimals(std::sin(theta) * std::sin(phi)), SixDecimals(std::cos(theta)));
        }
    InitKoor(o.points[SouthPole], 0, 0, -1);
    InitKoor(o.points[NorthPole], 0, 0, 1);

    // Each face winds counter-clockwise seen from outside: south, then east.
    o.faces.reserve(225);
    // Each of the 15 strips has 13 quads and two cap triangles, 225 faces in all.
    for (int j = 0; j < SphereMeridians; ++j) {
        // Wraps round so that strip 14 closes against meridian 0.
        const int k = (j + 1) % SphereMeridians;
        // Gathered from north to south, then appended in either direction; reversing moves whole
        // faces and leaves their winding alone. Strip 0 thus starts with {13, 14, 15} at the south
        // pole.
        std::vector<std::vector<std::uint16_t>> strip;
        strip.push_back({NorthPole, SphereIndex(j, 1), SphereIndex(k, 1)});
        for (int i = 1; i < SphereRings; ++i)
            strip.push_back(
                {SphereIndex(j, i), SphereIndex(j, i + 1), SphereIndex(k, i + 1), SphereIndex(k, i)});
        strip.push_back({SphereIndex(j, SphereRings), SouthPole, SphereIndex(k, SphereRings)});
        // Even strips are listed from the south pole up, odd ones from the north pole down.
        if (j % 2 == 0)
            o.faces.insert(o.faces.end(), strip.rbegin(), strip.rend());
        else
            o.faces.insert(o.faces.end(), strip.begin(), strip.end());
    }
}

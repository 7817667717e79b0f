#include "apps/board/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/apps/board/board_fixture.h"
#include "tests/apps/board/section_shapes.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/plane.h"

namespace {

using zoz::test::BoardTest;

void ExpectNear(const GlVokKoor& p, const GlVokKoor& q, const char* what) {
    EXPECT_NEAR(p.x, q.x, 1e-9) << what;
    EXPECT_NEAR(p.y, q.y, 1e-9) << what;
    EXPECT_NEAR(p.z, q.z, 1e-9) << what;
}

int TwoIndexFaces(const GlVokObj3& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.faces.size(); ++i)
        n += s.faces[i].size() == 2;
    return n;
}

TEST_F(BoardTest, EveryGeneratorGivesItsCountsCentred) {
    struct Case {
        const char* name;
        void (*make)(GlVokObj3&);
        std::size_t vertices, edges, faces;
    } cases[] = {
        {"tetrahedron", MakeTetrahedron, 4, 6, 4},        {"cube", MakeCube, 8, 12, 6},
        {"octahedron", MakeOctahedron, 6, 12, 8},         {"dodecahedron", MakeDodecahedron, 20, 30, 12},
        {"icosahedron", MakeIcosahedron, 12, 30, 20},     {"quad pyramid", MakeQuadPyramid, 5, 8, 5},
        {"parallelepiped", MakeParallelepiped, 8, 12, 6}, {"triangular prism", MakeTriPrism, 6, 9, 5},
        {"hexagonal prism", MakeHexPrism, 12, 18, 8},     {"quadrilateral prism", MakeQuadPrism, 8, 12, 6},
    };
    for (const Case& c : cases) {
        BoardUserPoints(board) = {{5, 5, 5}};
        BoardSections(board).resize(2);
        BoardSegments(board).push_back({});
        BoardFlag(board)[zoz::BoardFlagChanged] = 0;
        DoskaNewPolyhedron(board, c.make);
        const GlVokObj3& p = BoardPolyhedron(board);
        EXPECT_EQ(p.points.size(), c.vertices) << c.name;
        EXPECT_EQ(BoardEdges(board).size(), c.edges) << c.name;
        EXPECT_EQ(p.faces.size(), c.faces) << c.name;
        GlVokKoor mean;
        for (const GlVokKoor& q : p.points)
            mean = {mean.x + q.x, mean.y + q.y, mean.z + q.z};
        EXPECT_NEAR(std::fabs(mean.x) + std::fabs(mean.y) + std::fabs(mean.z), 0, 1e-9) << c.name;
        EXPECT_TRUE(BoardUserPoints(board).empty() && BoardSections(board).empty() &&
                    BoardSegments(board).empty())
            << c.name;
        EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 1) << c.name;
    }
}

TEST_F(BoardTest, EdgesStandOnceOrientedAsFirstMet) {
    MakeCube(BoardPolyhedron(board));
    DoskaBuildEdges(board);
    DoskaBuildEdges(board);
    const auto& e = BoardEdges(board);
    ASSERT_EQ(e.size(), 12u);
    // The first face (3, 2, 1, 0) gives (current, previous) from its last index round.
    EXPECT_EQ(e[0], (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(e[1], (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(e[3], (std::vector<int32_t>{0, 1}));
    // The second face (5, 6, 7, 4) adds its four; the third adds only (5, 1) and (0, 4).
    EXPECT_EQ(e[4], (std::vector<int32_t>{5, 4}));
    EXPECT_EQ(e[8], (std::vector<int32_t>{5, 1}));
    EXPECT_EQ(e[9], (std::vector<int32_t>{0, 4}));
}

TEST_F(BoardTest, CubeSectionsByKnownPlanes) {
    MakeCube(BoardPolyhedron(board));
    DoskaBuildEdges(board);
    struct Case {
        const char* name;
        GlVokKoor a, b, c;
        std::size_t points;
        std::vector<GlVokKoor> polygon; // face 0 in order
        int lines;
    } cases[] = {
        {"three corners of a face: the face itself",
         {-1, 1, -1},
         {-1, -1, -1},
         {1, -1, -1},
         4,
         {{-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}},
         0},
        {"a face plane through a point outside",
         {0, 0, -1},
         {1, 0, -1},
         {5, 5, -1},
         4,
         {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}},
         0},
        {"through two opposite edges",
         {1, 1, 1},
         {1, 1, -1},
         {-1, -1, 1},
         4,
         {{-1, -1, 1}, {-1, -1, -1}, {1, 1, -1}, {1, 1, 1}},
         0},
        // x + y + z = 3 touches the corner (1, 1, 1); the other nine edge lines meet it outside.
        {"through one vertex", {1, 1, 1}, {2, 1, 0}, {1, 2, 0}, 10, {{1, 1, 1}}, 27 + 9},
        // x + y = 2 holds the edge x = y = 1, whose line meets it nowhere else; the other edge
        // lines meet it in its two ends and outside.
        {"along one edge", {1, 1, 0}, {0, 2, 0}, {1, 1, 1}, 6, {{1, 1, 1}, {1, 1, -1}}, 8 + 4},
        // x + y + z = 10: twelve trace points, none on the cube.
        {"missing the solid", {10, 0, 0}, {0, 10, 0}, {0, 0, 10}, 12, {}, 36 + 12},
    };
    for (const Case& c : cases) {
        const GlVokObj3 s = PolyhedronSection(BoardPolyhedron(board), c.a, c.b, board, c.c);
        EXPECT_EQ(s.points.size(), c.points) << c.name;
        ASSERT_FALSE(s.faces.empty()) << c.name;
        ASSERT_EQ(s.faces[0].size(), c.polygon.size()) << c.name;
        for (std::size_t i = 0; i < c.polygon.size(); ++i)
            ExpectNear(s.points[s.faces[0][i]], c.polygon[i], c.name);
        EXPECT_EQ(TwoIndexFaces(s), c.lines) << c.name;
        EXPECT_EQ(s.faces.size(), 1u + static_cast<std::size_t>(c.lines)) << c.name;
    }
}

TEST_F(BoardTest, ConstructionLinesOfAVertexCut) {
    MakeCube(BoardPolyhedron(board));
    DoskaBuildEdges(board);
    const GlVokObj3 s = PolyhedronSection(BoardPolyhedron(board), {1, 1, 1}, {2, 1, 0}, board, {1, 2, 0});
    const std::size_t n = s.points.size();
    int extensions = 0;
    for (std::size_t i = 1; i < s.faces.size(); ++i) {
        const auto& f = s.faces[i];
        ASSERT_EQ(f.size(), 2u);
        EXPECT_LT(f[1], n);
        if (f[0] < n) {
            EXPECT_LT(f[0], f[1]); // a pair in one face plane, once, lower index first
            continue;
        }
        // An edge extension: from the point to the nearer end of the edge whose line holds it.
        ++extensions;
        const GlVokKoor& end = BoardPolyhedron(board).points[f[0] - n];
        const GlVokKoor& p = s.points[f[1]];
        double nearest = 1e9;
        for (const GlVokKoor& v : BoardPolyhedron(board).points)
            nearest = std::min(nearest, KoorDistance(v, p));
        EXPECT_NEAR(KoorDistance(end, p), nearest, 1e-9) << p.x << " " << p.y << " " << p.z;
    }
    EXPECT_EQ(extensions, 9);
}

TEST_F(BoardTest, DegenerateChoicesMakeNoSection) {
    MakeCube(BoardPolyhedron(board));
    DoskaBuildEdges(board);
    BoardUserPoints(board) = {{0, 0, -1}, {0.5, 0, -1}, {1, 0, -1}};
    struct Case {
        const char* name;
        DPoint chosen[3];
    } cases[] = {
        {"equal points", {{-2, 0}, {-2, 0}, {-2, 1}}},
        {"collinear points in one face", {{-1, 0}, {-1, 1}, {-1, 2}}},
        {"collinear along an edge", {{-2, 0}, {-2, 1}, {-2, 1}}},
        {"a point that does not resolve", {{-2, 0}, {-2, 1}, {-1, 7}}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SectionFromChosen(board, c.chosen)) << c.name;
        EXPECT_TRUE(BoardSections(board).empty()) << c.name;
        EXPECT_TRUE(BoardDeps(board).empty()) << c.name;
    }
    const GlVokObj3 s =
        PolyhedronSection(BoardPolyhedron(board), {0, 0, -1}, {0.5, 0, -1}, board, {1, 0, -1});
    EXPECT_TRUE(s.points.empty());
    ASSERT_EQ(s.faces.size(), 1u);
    EXPECT_TRUE(s.faces[0].empty());
}

// Picks a few hundredths apart near the origin span a plane as well as far-apart ones.
TEST_F(BoardTest, ClosePicksMakeASection) {
    MakeCube(BoardPolyhedron(board));
    DoskaBuildEdges(board);
    BoardUserPoints(board) = {{0, 0, 0}, {0.03, 0, 0}, {0, 0.03, 0}, {0.015, 0.00001, 0}};
    const DPoint nearlyInLine[3] = {{-1, 0}, {-1, 1}, {-1, 3}};
    EXPECT_FALSE(SectionFromChosen(board, nearlyInLine));
    const DPoint close[3] = {{-1, 0}, {-1, 1}, {-1, 2}};
    ASSERT_TRUE(SectionFromChosen(board, close));
    ASSERT_EQ(BoardSections(board).size(), 1u);
    EXPECT_EQ(BoardSections(board)[0].faces[0].size(), 4u); // the cube's middle square
}

TEST(OrderSectionPolygon, OneOrTwoCandidatesAreThePolygonLastFirst) {
    const std::vector<GlVokKoor> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const GlVokKoor n{0, 0, 1};
    EXPECT_TRUE(OrderSectionPolygon(points, {}, n).empty());
    EXPECT_EQ(OrderSectionPolygon(points, {2}, n), (std::vector<std::uint16_t>{2}));
    EXPECT_EQ(OrderSectionPolygon(points, {0, 3}, n), (std::vector<std::uint16_t>{3, 0}));
    EXPECT_TRUE(OrderSectionPolygon({}, {0, 1, 2}, n).empty()); // candidates naming no point
    // A square given crosswise comes out round its border, from the last candidate.
    EXPECT_EQ(OrderSectionPolygon(points, {0, 3, 1, 2}, n), (std::vector<std::uint16_t>{2, 0, 1, 3}));
    // Points that never qualify stay out: the centre of the square.
    const std::vector<GlVokKoor> withCentre = {{0, 0, 0}, {1, 0, 0}, {0.5, 0.5, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(OrderSectionPolygon(withCentre, {0, 1, 2, 3, 4}, n).size(), 4u);
}

// A random unit vector.
GlVokKoor RandomDirection(std::mt19937& rng) {
    std::normal_distribution<double> g;
    GlVokKoor d{g(rng), g(rng), g(rng)};
    KoorScale(d, 1.0 / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    return d;
}

GlVokKoor Cross(const GlVokKoor& a, const GlVokKoor& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The polygon by gift wrapping, the plain and slow way to the same polygon, to compare with: starting
// from the last candidate, each pass appends the first candidate that leaves every other
// candidate and every point taken so far on one side.
std::vector<std::uint16_t> WrappedPolygon(const std::vector<GlVokKoor>& points,
                                          const std::vector<std::int32_t>& candidates, const GlVokKoor& n) {
    std::vector<std::uint16_t> face;
    std::vector<std::uint16_t> left;
    for (std::int32_t i : candidates)
        if (i >= 0 && static_cast<std::size_t>(i) < points.size() && i <= 0xFFFF)
            left.push_back(static_cast<std::uint16_t>(i));
    if (left.size() < 3) return face;
    face.push_back(left.back());
    left.pop_back();
    bool added = true;
    while (added && !left.empty()) {
        added = false;
        const GlVokKoor& last = points[face.back()];
        const GlVokKoor up{last.x + n.x, last.y + n.y, last.z + n.z};
        for (std::size_t ci = 0; ci < left.size() && !added; ++ci) {
            const GlVokKoorPlosk q = PlaneFrom3Points(last, points[left[ci]], up);
            // The first non-zero side sets the sign; a point on the other side rejects the candidate.
            int sign = 0;
            auto rejects = [&](std::uint16_t k) {
                const double v = PlaneValue(q, points[k]);
                if (v == 0) return false;
                const int s = v > 0 ? 1 : -1;
                if (sign == 0) sign = s;
                return s != sign;
            };
            bool rejected = false;
            for (std::size_t j = 0; j < left.size() && !rejected; ++j)
                rejected = j != ci && rejects(left[j]);
            for (std::size_t j = 0; j + 1 < face.size() && !rejected; ++j)
                rejected = rejects(face[j]);
            if (rejected) continue;
            face.push_back(left[ci]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(ci));
            added = true;
        }
    }
    return face;
}

// The sort round the centre gives what gift wrapping gives, start and direction included, on
// convex polygons in random planes with points inside them among the candidates.
TEST(OrderSectionPolygon, AgreesWithGiftWrappingOnRandomConvexPolygons) {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 2000; ++round) {
        const GlVokKoor n = RandomDirection(rng);
        GlVokKoor u = Cross(n, RandomDirection(rng));
        KoorScale(u, 1.0 / std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z));
        const GlVokKoor v = Cross(n, u);
        const GlVokKoor o{unit(rng) * 4 - 2, unit(rng) * 4 - 2, unit(rng) * 4 - 2};
        const double ra = 0.5 + unit(rng) * 3, rb = 0.5 + unit(rng) * 3;
        const int corners = 3 + static_cast<int>(unit(rng) * 60);
        const int inside = round % 2 ? static_cast<int>(unit(rng) * 5) : 0;
        // One corner in each of as many equal arcs, none at an arc's last fifth: never three in a
        // line within rounding, and the polygon never thin.
        std::vector<double> angles;
        for (int i = 0; i < corners; ++i)
            angles.push_back(2 * std::numbers::pi * (i + 0.8 * unit(rng)) / corners);
        std::vector<GlVokKoor> points;
        auto at = [&](double a) {
            const double x = ra * std::cos(a), y = rb * std::sin(a);
            return GlVokKoor{o.x + x * u.x + y * v.x, o.y + x * u.y + y * v.y, o.z + x * u.z + y * v.z};
        };
        for (double a : angles)
            points.push_back(at(a));
        GlVokKoor middle;
        for (const GlVokKoor& p : points)
            KoorAdd(middle, p);
        KoorScale(middle, 1.0 / corners);
        for (int i = 0; i < std::min(inside, corners); ++i) // well inside: 0.7 of the way to a corner
            points.push_back(KoorScaleAbout(middle, points[static_cast<std::size_t>(i)], 0.7));
        // Candidates in a random order, a corner last (from a point inside no side is free).
        std::vector<std::int32_t> candidates(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            candidates[i] = static_cast<std::int32_t>(i);
        std::shuffle(candidates.begin(), candidates.end(), rng);
        std::swap(*std::find(candidates.begin(), candidates.end(), 0), candidates.back());
        const GlVokKoor normal = round % 3 ? n : GlVokKoor{-n.x, -n.y, -n.z};
        const std::vector<std::uint16_t> wrapped = WrappedPolygon(points, candidates, normal);
        ASSERT_EQ(OrderSectionPolygon(points, candidates, normal), wrapped) << "round " << round;
        ASSERT_EQ(wrapped.size(), static_cast<std::size_t>(corners)) << "round " << round;
    }
}

// Where the plane through c of normal n crosses the edges of a solid between their ends, points
// closer than 0.005 counted once.
std::vector<GlVokKoor> Crossings(const GlVokObj3& solid, const std::vector<std::vector<std::int32_t>>& edges,
                                 const GlVokKoor& c, const GlVokKoor& n) {
    auto side = [&](const GlVokKoor& p) { return (p.x - c.x) * n.x + (p.y - c.y) * n.y + (p.z - c.z) * n.z; };
    std::vector<GlVokKoor> found;
    for (const auto& e : edges) {
        const GlVokKoor& p = solid.points[static_cast<std::size_t>(e[0])];
        const GlVokKoor& q = solid.points[static_cast<std::size_t>(e[1])];
        const double sp = side(p), sq = side(q);
        if (sp * sq > 0 || sp == sq) continue;
        const double t = sp / (sp - sq);
        const GlVokKoor x{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
        if (std::none_of(found.begin(), found.end(),
                         [&](const GlVokKoor& f) { return KoorDistance(f, x) < 0.005; }))
            found.push_back(x);
    }
    return found;
}

// Face 0 of a section is convex, goes one way round the normal n, and has a corner at every
// crossing and none elsewhere.
void ExpectWholePolygon(const GlVokObj3& s, const std::vector<GlVokKoor>& crossings, const GlVokKoor& n,
                        const std::string& what) {
    const std::vector<std::uint16_t>& polygon = s.faces[0];
    ASSERT_GE(polygon.size(), 3u) << what;
    double turn = 0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const GlVokKoor& p0 = s.points[polygon[k]];
        const GlVokKoor& p1 = s.points[polygon[(k + 1) % polygon.size()]];
        const GlVokKoor& p2 = s.points[polygon[(k + 2) % polygon.size()]];
        const GlVokKoor c =
            Cross({p1.x - p0.x, p1.y - p0.y, p1.z - p0.z}, {p2.x - p1.x, p2.y - p1.y, p2.z - p1.z});
        // Never turns back by more than the merge distance.
        const double t = c.x * n.x + c.y * n.y + c.z * n.z;
        if (turn == 0 && std::fabs(t) > 1e-9) turn = t;
        EXPECT_GT(t * (turn > 0 ? 1 : -1), -0.005 * KoorDistance(p0, p2)) << what << ", corner " << k;
    }
    auto near = [](const GlVokKoor& p) {
        return [&p](const GlVokKoor& q) { return KoorDistance(p, q) < 0.005 + 1e-9; };
    };
    std::vector<GlVokKoor> corners;
    for (std::uint16_t i : polygon)
        corners.push_back(s.points[i]);
    for (const GlVokKoor& x : crossings)
        EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), near(x))) << what;
    // A corner stands for a crossing merged into it, which may have been counted as another.
    for (const GlVokKoor& x : corners)
        EXPECT_TRUE(std::any_of(crossings.begin(), crossings.end(), [&x](const GlVokKoor& q) {
            return KoorDistance(x, q) < 0.01;
        })) << what;
}

// On whole sections of random convex solids by random planes near their middle, with the points
// that pass the face tests as candidates: wherever every candidate is a corner for gift wrapping,
// the sort finds the same polygon. Elsewhere some candidates lie on one line (the trace points of
// a face's edges all lie on the line where its plane meets the cutting plane), and which of them
// gift wrapping takes is rounding. The section's own polygon is whole and convex in every round.
TEST(OrderSectionPolygon, AgreesWithGiftWrappingOnRandomSolids) {
    std::mt19937 rng(28);
    std::uniform_real_distribution<double> unit(0, 1);
    int agreed = 0, rounds = 0;
    for (int round = 0; round < 300; ++round) {
        GlVokObj3 solid = round % 2 ? zoz::test::Prism(3 + static_cast<int>(unit(rng) * 60))
                                    : zoz::test::Sphere(1 + static_cast<int>(unit(rng) * 10),
                                                        3 + static_cast<int>(unit(rng) * 30));
        // Stretched and turned: still convex.
        const GlVokKoor e1 = RandomDirection(rng), e2 = RandomDirection(rng), e3 = RandomDirection(rng);
        const double s1 = 0.3 + unit(rng) * 2, s2 = 0.3 + unit(rng) * 2, s3 = 0.3 + unit(rng) * 2;
        for (GlVokKoor& p : solid.points) {
            const GlVokKoor q = p;
            p = {s1 * q.x * e1.x + s2 * q.y * e2.x + s3 * q.z * e3.x,
                 s1 * q.x * e1.y + s2 * q.y * e2.y + s3 * q.z * e3.y,
                 s1 * q.x * e1.z + s2 * q.y * e2.z + s3 * q.z * e3.z};
        }
        std::vector<std::vector<std::int32_t>> edges;
        zoz::BuildEdges(solid, edges);
        const GlVokKoor n = RandomDirection(rng);
        GlVokKoor u = Cross(n, RandomDirection(rng)), c{unit(rng) * 0.2, unit(rng) * 0.2, unit(rng) * 0.2};
        KoorScale(u, 1.0 / std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z));
        const GlVokKoor v = Cross(n, u);
        const GlVokKoor a = c, b{c.x + u.x, c.y + u.y, c.z + u.z}, d{c.x + v.x, c.y + v.y, c.z + v.z};
        const GlVokObj3 s = zoz::CutPolyhedron(solid, edges, a, b, d);
        ExpectWholePolygon(s, Crossings(solid, edges, c, n), n, "round " + std::to_string(round));
        std::vector<std::int32_t> candidates;
        for (std::size_t i = 0; i < s.points.size(); ++i)
            if (zoz::PointOnMesh(solid, s.points[i])) candidates.push_back(static_cast<std::int32_t>(i));
        if (candidates.size() < 3) continue;
        ++rounds;
        const GlVokKoor normal = PlaneNormal3(a, b, d);
        const std::vector<std::uint16_t> wrapped = WrappedPolygon(s.points, candidates, normal);
        if (wrapped.size() == candidates.size()) {
            EXPECT_EQ(OrderSectionPolygon(s.points, candidates, normal), wrapped) << "round " << round;
            ++agreed;
        }
    }
    EXPECT_GT(rounds, 250);
    EXPECT_GT(agreed, rounds / 4);
}

// A plane through the middle of a solid of many vertices gives the whole section.
TEST(OrderSectionPolygon, LargeSectionsAreWhole) {
    // The plane 0.9 x + 0.3 y + 0.31 z = 0.013.
    const GlVokKoor a{0.013 / 0.9, 0, 0}, b{0, 0.013 / 0.3, 0}, c{0, 0, 0.013 / 0.31};
    const GlVokKoor n = PlaneNormal3(a, b, c);
    struct Case {
        const char* name;
        GlVokObj3 solid;
        std::size_t corners; // at least
    } cases[] = {
        {"125-sided prism", zoz::test::Prism(125), 25},
        {"500-sided prism", zoz::test::Prism(500), 90},
        {"sphere of 20 rings of 50", zoz::test::Sphere(20, 50), 60},
    };
    for (const Case& k : cases) {
        std::vector<std::vector<std::int32_t>> edges;
        zoz::BuildEdges(k.solid, edges);
        const GlVokObj3 s = zoz::CutPolyhedron(k.solid, edges, a, b, c);
        ExpectWholePolygon(s, Crossings(k.solid, edges, a, n), n, k.name);
        EXPECT_GE(s.faces[0].size(), k.corners) << k.name;
    }
}

// The merge keeps what a scan over every kept point keeps, on clusters of close points, points
// on a grid of the merge distance and points far out in the world.
TEST(MergeTracePoints, KeepsWhatAScanOverEveryKeptPointKeeps) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 200; ++round) {
        std::vector<GlVokKoor> met;
        const double spread = round % 3 == 0 ? 0.05 : round % 3 == 1 ? 1 : 1000;
        for (int i = 0; i < 300; ++i) {
            if (round % 4 == 0) // on the grid of steps of 0.0025, within rounding of the merge distance
                met.push_back({0.0025 * static_cast<int>(unit(rng) * 20),
                               0.0025 * static_cast<int>(unit(rng) * 20),
                               0.0025 * static_cast<int>(unit(rng) * 3) - 3});
            else if (!met.empty() && unit(rng) < 0.4) { // beside an earlier one
                const GlVokKoor& p = met[static_cast<std::size_t>(unit(rng) * met.size())];
                met.push_back({p.x + (unit(rng) - 0.5) * 0.012, p.y + (unit(rng) - 0.5) * 0.012, p.z});
            } else {
                met.push_back(
                    {(unit(rng) - 0.5) * spread, (unit(rng) - 0.5) * spread, (unit(rng) - 0.5) * spread});
            }
        }
        std::vector<GlVokKoor> scanned;
        std::vector<std::int32_t> scannedInto;
        for (const GlVokKoor& x : met) {
            const auto near = std::find_if(scanned.begin(), scanned.end(),
                                           [&](const GlVokKoor& k) { return KoorDistance(k, x) < 0.005; });
            scannedInto.push_back(static_cast<std::int32_t>(near - scanned.begin()));
            if (near == scanned.end()) scanned.push_back(x);
        }
        std::vector<std::int32_t> into;
        const std::vector<GlVokKoor> kept = zoz::MergeTracePoints(met, &into);
        ASSERT_EQ(kept.size(), scanned.size()) << "round " << round;
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(kept[i].x == scanned[i].x && kept[i].y == scanned[i].y && kept[i].z == scanned[i].z);
        EXPECT_EQ(into, scannedInto) << "round " << round;
    }
}

TEST_F(BoardTest, ChosenSectionKeepsItsRecordAndFollowsAMovedPoint) {
    MakeCube(BoardPolyhedron(board));
    DoskaBuildEdges(board);
    BoardUserPoints(board) = {{1, 0, 0}}; // on the face x = 1
    const DPoint chosen[3] = {{-1, 0}, {-2, 2}, {-2, 3}};
    ASSERT_TRUE(SectionFromChosen(board, chosen));
    ASSERT_EQ(BoardSections(board).size(), 1u);
    ASSERT_EQ(BoardDeps(board).size(), 1u);
    const DDPoint& d = BoardDeps(board)[0];
    EXPECT_EQ(zoz::DDPointKind(d), zoz::DepKind::Section);
    EXPECT_EQ(d.Params, (std::vector<int32_t>{0}));
    EXPECT_EQ(d.Refs[2].Index, 3);
    // The plane through x = 1, z = 0 and the edge x = -1, z = -1: a rectangle.
    EXPECT_EQ(BoardSections(board)[0].faces[0].size(), 4u);

    // Moved onto the edge x = 1, z = -1, the plane becomes the bottom face plane.
    BoardUserPoints(board)[0] = {1, 0, -1};
    DoskaUpdateDependentPoint(board, 0);
    const GlVokObj3& s = BoardSections(board)[0];
    ASSERT_EQ(s.faces[0].size(), 4u);
    for (std::uint16_t i : s.faces[0])
        EXPECT_NEAR(s.points[i].z, -1, 1e-9);
    EXPECT_EQ(BoardDeps(board)[0].Base[0].z, -1);
    DoskaUpdateDependentPoint(board, 1); // no such record
    DoskaUpdateDependentPoint(board, -1);
}

TEST_F(BoardTest, HitTestsInTheirOrder) {
    MakeCube(BoardPolyhedron(board));
    DoskaBuildEdges(board);
    BoardUserPoints(board) = {{3, 3, 3}, {4, 3, 3}, {3, 4, 3}, {3, 3, 5}};
    BoardSegments(board).push_back({DPoint{-1, 0}, DPoint{-1, 1}});
    BoardSurfaces(board).push_back({{-1, 0}, {-1, 1}, {-1, 2}});
    GlVokObj3 section;
    section.points = {{0, 5, 0}};
    section.faces = {{}};
    BoardSections(board).push_back(section);
    struct Case {
        const char* name;
        GlVokKoor p;
        bool onObject, onPolyhedron;
    } cases[] = {
        {"near a vertex, outside the cube", {1.05, 1.05, 1.05}, true, false},
        {"on a face", {0.2, 0.3, 1}, true, true},
        {"on a segment", {3.5, 3, 3}, true, false},
        {"on a section vertex", {0.02, 5, 0}, true, false},
        {"on a surface", {3.2, 3.2, 3}, true, false},
        {"on a user point alone", {3, 3, 5}, false, false},
        {"inside the cube", {0, 0, 0}, false, false},
        {"in empty space", {7, 7, 7}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoskaPointOnObject(board, c.p), c.onObject) << c.name;
        EXPECT_EQ(DoskaPointOnPolyhedron(board, c.p), c.onPolyhedron) << c.name;
    }
}

TEST_F(BoardTest, ReferencesToVanishedSectionVerticesAreSkipped) {
    GlVokObj3 section;
    section.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 2, 0}, {3, 3, 0}};
    section.faces = {{0, 1, 2, 3}};
    BoardSections(board).push_back(section);
    BoardSegments(board).push_back({DPoint{0, 4}, DPoint{0, 5}});
    BoardSurfaces(board).push_back({{0, 0}, {0, 4}, {0, 5}});
    EXPECT_TRUE(DoskaPointOnObject(board, {2.5, 2.5, 0}));
    // Rebuilt with four vertices: the references to vertices 4 and 5 name nothing now.
    BoardSections(board)[0].points.resize(4);
    EXPECT_FALSE(DoskaPointOnObject(board, {2.5, 2.5, 0}));
    GlVokKoor q{9, 9, 9};
    EXPECT_FALSE(ResolveDPoint(board->UserMemory, {0, 4}, q));
    EXPECT_FALSE(ResolveDPoint(board->UserMemory, {1, 0}, q));  // no section 1
    EXPECT_FALSE(ResolveDPoint(board->UserMemory, {-3, 0}, q)); // no such owner
    EXPECT_FALSE(ResolveDPoint(board->UserMemory, {-1, -1}, q));
    EXPECT_EQ(q.x, 9);
    ASSERT_TRUE(ResolveDPoint(board->UserMemory, {0, 3}, q));
    EXPECT_EQ(q.y, 1);
}

TEST_F(BoardTest, ClearEmptiesTheSceneOnly) {
    DoskaNewPolyhedron(board, MakeCube);
    BoardUserPoints(board) = {{1, 1, 1}};
    BoardSurfaces(board).push_back({{-1, 0}});
    BoardDeps(board).push_back({{1}, {}, {}});
    BoardCamera(board)[zoz::CameraZoom] = 2;
    DoskaClear(board);
    EXPECT_TRUE(BoardPolyhedron(board).points.empty());
    EXPECT_TRUE(BoardUserPoints(board).empty() && BoardSurfaces(board).empty() && BoardDeps(board).empty());
    EXPECT_EQ(BoardEdges(board).size(), 12u);
    EXPECT_EQ(BoardCamera(board)[zoz::CameraZoom], 2);
    EXPECT_EQ(BoardColor(board).size(), 12u);
    DoskaCentrePolyhedron(board); // nothing to centre
    EXPECT_TRUE(BoardPolyhedron(board).points.empty());
}

TEST_F(BoardTest, DefaultsOfANewBoard) {
    EXPECT_EQ(BoardInt(board), (std::vector<int32_t>{1, 1, 1, -1, 1, -1}));
    EXPECT_EQ(BoardSize(board), (std::vector<double>{0.05, 0.05, 0.05, 3, 3, 3}));
    EXPECT_EQ(BoardFlag(board), (std::vector<uint8_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    ASSERT_EQ(BoardColor(board).size(), 12u);
    EXPECT_EQ(BoardColor(board)[0].d, 0.329);
    EXPECT_DOUBLE_EQ(BoardColor(board)[8].b, 240 / 255.0);
    EXPECT_EQ(BoardColor(board)[11].d, 1);
    // Missing windows are left alone.
    DoskaSetDefaults(nullptr);
    DoskaClear(nullptr);
    DoskaBuildEdges(nullptr);
    EXPECT_FALSE(DoskaPointOnObject(nullptr, GlVokKoor{}));
}

} // namespace

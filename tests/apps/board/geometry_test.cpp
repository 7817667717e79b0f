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
        // Corners at least 0.02 apart in angle: three of them are never in a line within rounding.
        std::vector<double> angles;
        while (angles.size() < static_cast<std::size_t>(corners)) {
            const double a = unit(rng) * 2 * std::numbers::pi;
            const bool apart = std::all_of(angles.begin(), angles.end(), [&](double b) {
                const double gap = std::fabs(a - b);
                return std::min(gap, 2 * std::numbers::pi - gap) > 0.02;
            });
            if (apart) angles.push_back(a);
        }
        std::vector<GlVokKoor> points;
        auto at = [&](double a) {
            const double x = ra * std::cos(a), y = rb * std::sin(a);
            return GlVokKoor{o.x + x * u.x + y * v.x, o.y + x * u.y + y * v.y, o.z + x * u.z + y * v.z};
        };
        for (double a : angles)
            points.push_back(at(a));
        for (int i = 0; i < std::min(inside, corners - 3); ++i) { // the centre of three corners
            const auto k = static_cast<std::size_t>(i);
            GlVokKoor m;
            for (std::size_t j : {k, (k + 1) % corners, (k + 2) % corners})
                KoorAdd(m, points[j]);
            KoorScale(m, 1.0 / 3);
            points.push_back(m);
        }
        // Candidates in a random order, a corner last (from a point inside no side is free).
        std::vector<std::int32_t> candidates(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            candidates[i] = static_cast<std::int32_t>(i);
        std::shuffle(candidates.begin(), candidates.end(), rng);
        std::swap(*std::find(candidates.begin(), candidates.end(), 0), candidates.back());
        const GlVokKoor normal = round % 3 ? n : GlVokKoor{-n.x, -n.y, -n.z};
        const std::vector<std::uint16_t> wrapped =
            zoz::OrderSectionPolygonByWrapping(points, candidates, normal);
        ASSERT_EQ(OrderSectionPolygon(points, candidates, normal), wrapped) << "round " << round;
        ASSERT_EQ(wrapped.size(), static_cast<std::size_t>(corners)) << "round " << round;
    }
}

// On whole sections of random convex solids by random planes near their middle: wherever every
// candidate is a corner for gift wrapping, the sort finds the same polygon. Elsewhere some
// candidates lie on one line (the trace points of a face's edges all lie on the line where the
// face's plane meets the cutting plane), and which of them gift wrapping takes is rounding; the
// sort always finds a convex polygon that leaves no candidate outside.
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
        std::vector<std::int32_t> candidates;
        for (std::size_t i = 0; i < s.points.size(); ++i)
            if (zoz::PointOnMesh(solid, s.points[i])) candidates.push_back(static_cast<std::int32_t>(i));
        if (candidates.size() < 3) continue;
        ++rounds;
        const std::vector<std::uint16_t>& polygon = s.faces[0];
        const std::vector<std::uint16_t> wrapped =
            zoz::OrderSectionPolygonByWrapping(s.points, candidates, PlaneNormal3(a, b, d));
        if (wrapped.size() == candidates.size()) {
            EXPECT_EQ(polygon, wrapped) << "round " << round;
            ++agreed;
        }
        // Convex, one way round, every candidate inside or on it.
        ASSERT_GE(polygon.size(), 3u) << "round " << round;
        double turn = 0;
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const GlVokKoor& p0 = s.points[polygon[k]];
            const GlVokKoor& p1 = s.points[polygon[(k + 1) % polygon.size()]];
            const GlVokKoor& p2 = s.points[polygon[(k + 2) % polygon.size()]];
            const GlVokKoor side{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
            const GlVokKoor next{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
            const GlVokKoor c3 = Cross(side, next);
            const double t = c3.x * n.x + c3.y * n.y + c3.z * n.z;
            if (turn == 0 && std::fabs(t) > 1e-9) turn = t;
            EXPECT_GT(t * turn, -1e-12) << "round " << round << " corner " << k; // never turns back
            for (std::int32_t i : candidates) {
                const GlVokKoor& q = s.points[static_cast<std::size_t>(i)];
                const GlVokKoor w = Cross(side, {q.x - p0.x, q.y - p0.y, q.z - p0.z});
                EXPECT_GE((w.x * n.x + w.y * n.y + w.z * n.z) * turn, -1e-9) << "round " << round;
            }
        }
    }
    EXPECT_GT(rounds, 250);
    EXPECT_GT(agreed, rounds / 4);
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

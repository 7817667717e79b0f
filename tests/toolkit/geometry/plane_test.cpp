/*
 * Checks the plane and point helpers on small figures worked out by hand, mostly in the plane z =
 * 0. Constructions return a point and can report through a flag whether one exists; when none
 * does, the checks expect that flag to be false and, where they read the point, the origin. The
 * predicates are tried on both sides of their tolerances, so a changed tolerance or comparison
 * shows up here first.
 */
#include "toolkit/geometry/plane.h"

#include <gtest/gtest.h>

namespace {
// Each coordinate is held to tol separately, and a failure is reported on these lines, not on the
// caller's.
void ExpectNear(const GlVokKoor& p, const GlVokKoor& q, double tol = 1e-9) {
    EXPECT_NEAR(p.x, q.x, tol);
    EXPECT_NEAR(p.y, q.y, tol);
    EXPECT_NEAR(p.z, q.z, tol);
}
const GlVokKoor O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0};
} // namespace

TEST(Planes, FromThreePoints) {
    GlVokKoorPlosk p = PlaneFrom3Points(O, X, Y);
    EXPECT_EQ(p.a, 0);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(p.c, 1);
    EXPECT_EQ(p.d, 0);
    // Points satisfy ax + by + cz + d = 0, so the plane z = 2 with normal (0, 0, 1) has d = -2.
    p = PlaneFrom3Points({0, 0, 2}, {1, 0, 2}, {0, 1, 2});
    EXPECT_EQ(p.c, 1);
    EXPECT_EQ(p.d, -2);
    // Collinear points span no normal: the cross product of (1, 0, 0) and (2, 0, 0) is zero.
    p = PlaneFrom3Points(O, X, {2, 0, 0});
    EXPECT_EQ(p.a + p.b + p.c + p.d, 0);
    EXPECT_TRUE(Collinear3(O, X, {2, 0, 0}));
    EXPECT_FALSE(Collinear3(O, X, Y));
    ExpectNear(PlaneNormal3(O, X, Y), {0, 0, 1});
    // Along the first row: 1(50 - 48) - 2(40 - 42) + 3(32 - 35) = 2 + 4 - 9 = -3.
    EXPECT_DOUBLE_EQ(Det3(1, 2, 3, 4, 5, 6, 7, 8, 10), -3);
}

TEST(Planes, IntersectThreePlanes) {
    bool ok = false;
    ExpectNear(Intersect3Planes({1, 0, 0, -1}, {0, 1, 0, -2}, {0, 0, 1, -3}, &ok), {1, 2, 3});
    EXPECT_TRUE(ok);
    // Two parallel planes: no common point; the origin, reported.
    ExpectNear(Intersect3Planes({1, 0, 0, -1}, {1, 0, 0, -2}, {0, 0, 1, -3}, &ok), {0, 0, 0});
    EXPECT_FALSE(ok);
}

TEST(Constructions, ProjectionsAndIntersections) {
    bool ok = false;
    ExpectNear(ProjectPointOnPlane(O, X, Y, {0.3, 0.4, 5}, &ok), {0.3, 0.4, 0});
    EXPECT_TRUE(ok);
    ExpectNear(ProjectPointOnLine(O, {2, 0, 0}, {0.5, 1, 0}, &ok), {0.5, 0, 0});
    EXPECT_TRUE(ok);
    // The flag may be left out. From A the offset (0, 2, 0) along (4, 4, 0) gives 8 / 32 = 0.25 of
    // the way, hence (2, 2, 1).
    ExpectNear(ProjectPointOnLine({1, 1, 1}, {5, 5, 1}, {1, 3, 1}), {2, 2, 1});
    // The two points only give a direction: the hit lies one step of (0.1, 0, 1) before the first
    // of them.
    ExpectNear(LinePlaneIntersection(O, X, Y, {0.2, 0.1, 1}, {0.3, 0.1, 2}, &ok), {0.1, 0.1, 0});
    EXPECT_TRUE(ok);
    ExpectNear(LineIntersection(O, {2, 0, 0}, {0.5, -1, 0}, {0.5, 1, 0}, &ok), {0.5, 0, 0});
    EXPECT_TRUE(ok);
    ExpectNear(KoorScaleAbout({1, 1, 1}, {2, 3, 4}, 2), {3, 5, 7});
}

TEST(Constructions, DegenerateInputGivesOriginAndSaysSo) {
    // Set back to true before each call, so a false can only come from the call under test.
    bool ok = true;
    ExpectNear(ProjectPointOnLine(O, X, {2, 0, 0}, &ok), {0, 0, 0}); // C on the line: no plane ABC
    EXPECT_FALSE(ok);
    ok = true;
    LinePlaneIntersection(O, X, Y, {0, 0, 1}, {1, 0, 1}, &ok); // parallel to the plane
    EXPECT_FALSE(ok);
    ok = true;
    ProjectPointOnPlane(O, X, {3, 0, 0}, {1, 1, 1}, &ok);
    EXPECT_FALSE(ok);
}

TEST(Tests, PointInTriangleAndQuad) {
    EXPECT_TRUE(PointInTriangle(O, X, Y, {0.25, 0.25, 0}));
    // Corners and edges count as inside: X is a corner and (0.5, 0.5, 0) lies on the side XY.
    EXPECT_TRUE(PointInTriangle(O, X, Y, X));
    EXPECT_TRUE(PointInTriangle(O, X, Y, {0.5, 0.5, 0}));
    EXPECT_FALSE(PointInTriangle(O, X, Y, {0.25, 0.25, 0.1}));
    EXPECT_FALSE(PointInTriangle(O, X, Y, {0.6, 0.6, 0}));
    EXPECT_TRUE(PointInQuad(O, X, {1, 1, 0}, Y, {0.9, 0.9, 0}));
    EXPECT_FALSE(PointInQuad(O, X, {1, 1, 0}, Y, {1.1, 0.5, 0}));
    EXPECT_EQ(TriangleArea(O, X, {2, 0, 0}), 0);
}

// Any point in the box spanned by p1 and p2 counts, not just those on the line x / 2 + y = 1: (0,
// 0.5) is off it and still accepted. The border is included, and z has to match too.
TEST(Tests, PointOnSegmentIsTheRectangleTest) {
    const GlVokKoor p1{0, 1, -6}, p2{2, 0, -6};
    struct Case {
        GlVokKoor q;
        bool in;
    } cases[] = {
        {{1, 0.5, -6}, true},    {{0, 0.5, -6}, true},    {{2, 0, -6}, true},      {{1, 1, -6}, true},
        {{2.1, 0.5, -6}, false}, {{1, -0.01, -6}, false}, {{1, 0.5, -6.1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointOnSegment(p1, p2, c.q), c.in) << c.q.x << ' ' << c.q.y << ' ' << c.q.z;
}

// The order of the arguments matters. All three triples are collinear, but the answer is true only
// when the third point lies between the first two or on the second; at x = 2, beyond X, it is
// false.
TEST(Tests, DegenerateTriangleOnPlaneAndDiffer) {
    EXPECT_TRUE(DegenerateTriangle(O, {2, 0, 0}, X));
    EXPECT_TRUE(DegenerateTriangle(O, X, X));
    EXPECT_FALSE(DegenerateTriangle(O, X, {2, 0, 0}));
    EXPECT_TRUE(PointOnPlane({5, 5, 2.002}, {0, 0, 1, -2}));
    EXPECT_FALSE(PointOnPlane({5, 5, 2.004}, {0, 0, 1, -2}));
    // One coefficient off by 0.002 still passes for the same plane; two such differences count
    // together and do not.
    EXPECT_FALSE(Plosk4Differ({1, 1, 1, 1}, {1, 1, 1, 0.998}));
    EXPECT_TRUE(Plosk4Differ({1, 1, 1, 1}, {1, 1, 0.998, 0.998}));
    EXPECT_NEAR(DistanceRatio({3, 0, 0}, O, {0, 2, 0}), 1.5, 1e-12);
}

TEST(Tests, PointNearPointAtTheTolerance) {
    const GlVokKoor a{1, 2, 3};
    EXPECT_TRUE(PointNearPoint(a, {1.055, 2, 3}, 0.05));
    EXPECT_FALSE(PointNearPoint(a, {1.057, 2, 3}, 0.05));
    EXPECT_TRUE(PointNearPoint(a, {1, 2 - 0.055, 3}, 0.05));
    EXPECT_FALSE(PointNearPoint(a, {1, 2, 3 - 0.057}, 0.05));
}

// The bound of 1000 is inclusive and applies to each coordinate, not to the distance: (1000,
// -1000, 0) is about 1414 from the origin.
TEST(Tests, KoorInWorldAtItsBound) {
    EXPECT_TRUE(KoorInWorld({1000, -1000, 0}));
    EXPECT_TRUE(KoorInWorld({0, 0, -1000}));
    EXPECT_FALSE(KoorInWorld({1000.001, 0, 0}));
    EXPECT_FALSE(KoorInWorld({0, 0, -10000}));
}

TEST(Constructions, AuxiliaryPlanesThatCannotBeFormed) {
    bool ok = false;
    // The foot is the midpoint of AB, which the auxiliary planes pass through.
    ExpectNear(ProjectPointOnLine({1, 1, 1}, {3, 3, 1}, {1, 3, 1}, &ok), {2, 2, 1});
    EXPECT_TRUE(ok);
    // The line runs through the line of the two midpoints.
    ExpectNear(LinePlaneIntersection(O, X, Y, {0.2, 0.3, 1}, {0.2, 0.3, 2}, &ok), {0.2, 0.3, 0});
    EXPECT_TRUE(ok);
}

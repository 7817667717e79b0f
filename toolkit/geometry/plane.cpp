/*
 * Finds planes through points by determinants, then builds meeting points and projections on them.
 * ProjectPointOnLine leads to ProjectPointOnPlane, then LinePlaneIntersection, and ends, like
 * LineIntersection, in MeetThroughLine. Failure travels back through `ok`, which may be null. The
 * remaining tests compare areas, distances or raw coefficients with fixed tolerances, so their
 * strictness depends on the size of the figures.
 */
#include "toolkit/geometry/plane.h"

#include <cmath>

#include "toolkit/geometry/koor_ops.h"

namespace {

GlVokKoor Sum(const GlVokKoor& a, const GlVokKoor& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
GlVokKoor Mid(const GlVokKoor& a, const GlVokKoor& b) {
    GlVokKoor m;
    Midpoint(a, b, m);
    return m;
}
bool Finite(const GlVokKoor& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
bool IsPlane(const GlVokKoorPlosk& p) {
    // The test is exact and ignores d: nearly collinear points still count as a plane here, and
    // later checks must catch a bad result.
    return p.a != 0 || p.b != 0 || p.c != 0;
}

double Dot(const GlVokKoorPlosk& plane, const GlVokKoor& v) {
    return plane.a * v.x + plane.b * v.y + plane.c * v.z;
}

// Where the line PQ meets the plane `base`, as the plane met by two planes that
// both hold the line: through m1, P, Q and through m2, P, Q. Those two planes
// fail when the line passes through m1 or m2 or the three points line up (a foot
// at the midpoint of AB, say); the point is then found directly along the line.
GlVokKoor MeetThroughLine(const GlVokKoorPlosk& base, const GlVokKoor& m1, const GlVokKoor& m2,
                          const GlVokKoor& p, const GlVokKoor& q, bool* ok) {
    const GlVokKoorPlosk s1 = PlaneFrom3Points(m1, p, q);
    const GlVokKoorPlosk s2 = PlaneFrom3Points(m2, p, q);
    if (!IsPlane(base)) {
        if (ok) *ok = false;
        return {};
    }
    bool met = false;
    if (IsPlane(s1) && IsPlane(s2)) {
        const GlVokKoor x = Intersect3Planes(base, s1, s2, &met);
        if (met) {
            if (ok) *ok = true;
            return x;
        }
    }
    const GlVokKoor dir{q.x - p.x, q.y - p.y, q.z - p.z};
    const double along = Dot(base, dir);
    // For the plane z = 2, held as (0, 0, 1, -2), with P (1, 1, 5) and direction (0, 0, -1): along
    // is -1, t is 3 and the point is (1, 1, 2). Any t is accepted, since PQ is a line and not a
    // segment.
    const double t = -(Dot(base, p) + base.d) / along;
    GlVokKoor x{p.x + t * dir.x, p.y + t * dir.y, p.z + t * dir.z};
    met = along != 0 && Finite(x); // zero: the line is parallel to the plane (or P = Q)
    if (ok) *ok = met;
    return met ? x : GlVokKoor{};
}

} // namespace

// The unit normal of ABC into n; false (and *ok false) when A, B, C are collinear.
static bool NormalOf(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, GlVokKoor& n, bool* ok) {
    bool normal = false;
    n = PlaneNormal3(a, b, c, &normal);
    // Only failure is written here; on success the construction that follows sets *ok.
    if (!normal && ok) *ok = false;
    return normal;
}

double Det2(double a, double b, double c, double d) {
    return a * d - b * c;
}

double Det3(double p1, double p2, double p3, double p4, double p5, double p6, double p7, double p8,
            double p9) {
    return p1 * Det2(p5, p6, p8, p9) - p2 * Det2(p4, p6, p7, p9) + p3 * Det2(p4, p5, p7, p8);
}

void PlaneCoefficients(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                       double z3, GlVokKoorPlosk& plane) {
    const double ux = x1 - x3, uy = y1 - y3, uz = z1 - z3;
    const double vx = x2 - x3, vy = y2 - y3, vz = z2 - z3;
    // (1, 0, 2), (0, 1, 2), (0, 0, 2) give (0, 0, 1, -2), the plane z = 2. The normal's length is
    // twice the triangle's area, so larger triangles give larger coefficients.
    plane.a = Det2(uy, uz, vy, vz);
    plane.b = -Det2(ux, uz, vx, vz);
    plane.c = Det2(ux, uy, vx, vy);
    plane.d = -(plane.a * x3 + plane.b * y3 + plane.c * z3);
}

GlVokKoorPlosk PlaneFrom3Points(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    GlVokKoorPlosk p;
    PlaneCoefficients(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, p);
    return p;
}

GlVokKoor PlaneNormal3(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, bool* ok) {
    GlVokKoor n{a.y * (b.z - c.z) + b.y * (c.z - a.z) + c.y * (a.z - b.z),
                a.z * (b.x - c.x) + b.z * (c.x - a.x) + c.z * (a.x - b.x),
                a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)};
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A NaN length fails the first comparison, an overflowed one the second.
    const bool good = len > 0 && std::isfinite(len);
    if (ok) *ok = good;
    if (!good) return {};
    KoorScale(n, 1.0 / len);
    return n;
}

GlVokKoor Intersect3Planes(const GlVokKoorPlosk& p, const GlVokKoorPlosk& q, const GlVokKoorPlosk& r,
                           bool* ok) {
    // Zero when the normals lie in one plane, as when two of the planes are parallel or all three
    // share a line.
    const double d = Det3(p.a, p.b, p.c, q.a, q.b, q.c, r.a, r.b, r.c);
    GlVokKoor x{};
    bool good = d != 0;
    if (good) {
        // The planes read ax + by + cz = -d, so the column of the wanted coordinate is replaced by
        // the negated d values.
        x = {Det3(-p.d, p.b, p.c, -q.d, q.b, q.c, -r.d, r.b, r.c) / d,
             Det3(p.a, -p.d, p.c, q.a, -q.d, q.c, r.a, -r.d, r.c) / d,
             Det3(p.a, p.b, -p.d, q.a, q.b, -q.d, r.a, r.b, -r.d) / d};
        good = Finite(x);
        if (!good) x = {};
    }
    if (ok) *ok = good;
    return x;
}

GlVokKoor LinePlaneIntersection(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c,
                                const GlVokKoor& p, const GlVokKoor& q, bool* ok) {
    // The midpoints of two sides lie in ABC and differ unless B and C coincide, so they serve as
    // m1 and m2.
    return MeetThroughLine(PlaneFrom3Points(a, b, c), Mid(a, c), Mid(a, b), p, q, ok);
}

GlVokKoor ProjectPointOnPlane(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d,
                              bool* ok) {
    GlVokKoor n;
    if (!NormalOf(a, b, c, n, ok)) return {};
    // D and D + n span the perpendicular through D.
    return LinePlaneIntersection(a, b, c, d, Sum(d, n), ok);
}

GlVokKoor ProjectPointOnLine(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, bool* ok) {
    GlVokKoor n;
    if (!NormalOf(a, b, c, n, ok)) return {};
    // B + n makes a plane that holds AB and stands upright on ABC, so the perpendicular from C
    // lands on AB. A (0, 0, 0), B (4, 0, 0), C (1, 3, 0) give (1, 0, 0). A point C already on AB
    // leaves no normal and fails.
    return ProjectPointOnPlane(a, b, Sum(b, n), c, ok);
}

GlVokKoor LineIntersection(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d,
                           bool* ok) {
    GlVokKoor n;
    if (!NormalOf(a, b, c, n, ok)) return {};
    const GlVokKoor b2 = Sum(b, n);
    return MeetThroughLine(PlaneFrom3Points(a, b, b2), Mid(a, b2), Mid(a, b), c, d, ok);
}

GlVokKoor KoorScaleAbout(const GlVokKoor& a, const GlVokKoor& b, double k) {
    return {a.x + k * (b.x - a.x), a.y + k * (b.y - a.y), a.z + k * (b.z - a.z)};
}

double DistanceRatio(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    return KoorDistance(a, b) / KoorDistance(c, b);
}

double TriangleArea(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    const double ab = KoorDistance(a, b), ac = KoorDistance(a, c), cb = KoorDistance(c, b);
    const double s = (ab + ac + cb) / 2;
    // Sides 3, 4, 5 give s = 6 and 6 * 3 * 1 * 2 = 36, so the area is 6.
    const double product = s * (s - ab) * (s - cb) * (s - ac);
    return product > 0 ? std::sqrt(product) : 0; // rounding can make a flat triangle slightly negative
}

bool PointInTriangle(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& p) {
    // From inside, the three triangles at P exactly fill ABC; from outside or off its plane they
    // add up to more.
    const double sum = TriangleArea(a, b, p) + TriangleArea(b, c, p) + TriangleArea(c, a, p);
    return std::fabs(sum - TriangleArea(a, b, c)) < GeomEps;
}

bool PointInQuad(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d,
                 const GlVokKoor& p) {
    const double sum =
        TriangleArea(a, b, p) + TriangleArea(b, c, p) + TriangleArea(c, d, p) + TriangleArea(d, a, p);
    // The corners must run in order round a convex outline, which AC cuts into the two triangles
    // summed here.
    return std::fabs(sum - (TriangleArea(a, b, c) + TriangleArea(c, d, a))) < GeomEps;
}

bool PointOnSegment(const GlVokKoor& p1, const GlVokKoor& p2, const GlVokKoor& q) {
    // c1 and c2 are the other two corners, taken at P1's z, so P2 should share that z. For P1 (0,
    // 0), P2 (4, 2), Q (1, 1) the triangles give 1 + 2 + 2 + 3 = 8, equal to 4 * 2.
    const GlVokKoor c1{p1.x, p2.y, p1.z};
    const GlVokKoor c2{p2.x, p1.y, p1.z};
    const double sum =
        TriangleArea(p1, q, c1) + TriangleArea(p2, q, c1) + TriangleArea(p1, q, c2) + TriangleArea(p2, q, c2);
    return std::fabs(sum - KoorDistance(p2, c1) * KoorDistance(p2, c2)) <= GeomEps2 / 1000;
}

bool DegenerateTriangle(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    // The detour through C adds nothing when C lies between A and B. On a line with A at 0 and B
    // at 4, C at 1 gives 0, but C at 5 gives 2 and fails.
    return std::fabs(KoorDistance(c, a) + KoorDistance(c, b) - KoorDistance(b, a)) < GeomEps;
}

bool Collinear3(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    const GlVokKoorPlosk p = PlaneFrom3Points(a, b, c);
    // Collinear points make all four coefficients vanish, in whatever order they come; a small
    // enough triangle passes as well.
    return std::fabs(p.a) + std::fabs(p.b) + std::fabs(p.c) + std::fabs(p.d) <= GeomEps;
}

bool PointOnPlane(const GlVokKoor& p, const GlVokKoorPlosk& plane) {
    // The value is the distance times the normal's length, so a plane from a larger triangle is
    // tested more strictly.
    return std::fabs(plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d) < GeomEps;
}

bool Plosk4Differ(const GlVokKoorPlosk& p, const GlVokKoorPlosk& q) {
    // Coefficients are compared unscaled: (0, 0, 1, -2) and (0, 0, 2, -4) differ, though both
    // describe z = 2.
    return std::fabs(p.a - q.a) + std::fabs(p.b - q.b) + std::fabs(p.c - q.c) + std::fabs(p.d - q.d) >
           GeomEps;
}

bool PointNearPoint(const GlVokKoor& a, const GlVokKoor& b, double r) {
    // The margin lets coincident points pass the strict comparisons even when r is 0.
    const double h = r + 2 * GeomEps;
    return a.x - h < b.x && b.x < a.x + h && a.y - h < b.y && b.y < a.y + h && a.z - h < b.z && b.z < a.z + h;
}

bool KoorInWorld(const GlVokKoor& p) {
    // A NaN component fails its comparison, so such a point counts as outside.
    return std::fabs(p.x) <= 1000 && std::fabs(p.y) <= 1000 && std::fabs(p.z) <= 1000;
}

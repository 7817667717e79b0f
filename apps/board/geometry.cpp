#include "apps/board/geometry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "apps/board/board.h"
#include "toolkit/formats/off.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/plane.h"

void MakeTetrahedron(GlVokObj3& o) {
    FreeObj3(o);
    o.points = {{1, 0, -0.604986}, {-0.775104, -1, -0.604986}, {-0.775103, 1, -0.604986}, {0, 0, 0.989942}};
    o.faces = {{2, 1, 0}, {1, 3, 0}, {2, 3, 1}, {2, 0, 3}};
}

void MakeQuadPyramid(GlVokObj3& o) {
    FreeObj3(o);
    o.points = {{0, 2, 0}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}};
    o.faces = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {1, 2, 3, 4}};
}

namespace {

// Closer than this, two trace points of a section are one.
constexpr double TracePointMerge = 0.005;

double BoardSizeAt(const GlVokWndUserMemory& m, int32_t slot) {
    const auto& sizes = BoardSize(m);
    return static_cast<std::size_t>(slot) < sizes.size() ? sizes[static_cast<std::size_t>(slot)] : 0;
}

bool IndicesInRange(const GlVokObj3& mesh, const std::vector<std::uint16_t>& face) {
    for (std::uint16_t i : face)
        if (i >= mesh.points.size()) return false;
    return true;
}

// A face of three or more indices: a triangle, a quadrilateral, or the fan from its first point.
bool FaceHolds(const GlVokObj3& mesh, const std::vector<std::uint16_t>& f, const GlVokKoor& p) {
    if (f.size() < 3 || !IndicesInRange(mesh, f)) return false;
    const auto& q = mesh.points;
    if (f.size() == 3) return PointInTriangle(q[f[0]], q[f[1]], q[f[2]], p);
    if (f.size() == 4) return PointInQuad(q[f[0]], q[f[1]], q[f[2]], q[f[3]], p);
    for (std::size_t k = 1; k + 1 < f.size(); ++k)
        if (PointInTriangle(q[f[0]], q[f[k]], q[f[k + 1]], p)) return true;
    return false;
}

bool FanHolds(const std::vector<GlVokKoor>& q, const GlVokKoor& p) {
    for (std::size_t k = 1; k + 1 < q.size(); ++k)
        if (PointInTriangle(q[0], q[k], q[k + 1], p)) return true;
    return false;
}

bool OnSegment(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& p) {
    return std::fabs(KoorDistance(a, p) + KoorDistance(p, b) - KoorDistance(a, b)) <= GeomEps;
}

// The vertex indices u, v of an edge that names two vertices of a polyhedron of n points.
bool EdgeEnds(const std::vector<int32_t>& e, std::size_t n, std::size_t& u, std::size_t& v) {
    if (e.size() < 2 || e[0] < 0 || e[1] < 0) return false;
    u = static_cast<std::size_t>(e[0]);
    v = static_cast<std::size_t>(e[1]);
    return u < n && v < n;
}

// Where the edge lines of the polyhedron meet the plane ABC, within the world, merged when close.
std::vector<GlVokKoor> TracePoints(const GlVokObj3& poly, const std::vector<std::vector<int32_t>>& edges,
                                   const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    std::vector<GlVokKoor> kept;
    std::size_t u = 0, v = 0;
    for (const auto& e : edges) {
        if (!EdgeEnds(e, poly.points.size(), u, v)) continue;
        bool met = false;
        const GlVokKoor x = LinePlaneIntersection(a, b, c, poly.points[v], poly.points[u], &met);
        if (!met || !KoorInWorld(x)) continue;
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const GlVokKoor& k) {
            return KoorDistance(k, x) < TracePointMerge;
        });
        if (near) continue;
        if (kept.size() >= static_cast<std::size_t>(OffMaxPoints)) break; // faces index 16 bits
        kept.push_back(x);
    }
    return kept;
}

// A section keeps no more faces than a save file can hold.
bool SectionFull(const GlVokObj3& s) {
    return s.faces.size() >= static_cast<std::size_t>(OffMaxFaces);
}

// Construction lines between kept points that share the plane of a polyhedron face, unless both
// lie on the polyhedron: each pair once, as (lower, higher index), in index order.
void FacePlaneLines(const GlVokObj3& poly, GlVokObj3& s, const std::vector<uint8_t>& onPoly) {
    const std::size_t n = s.points.size();
    std::vector<std::vector<std::uint16_t>> onFace;     // the kept points on each face plane
    std::vector<std::vector<std::uint32_t>> facesOf(n); // the face planes holding each kept point
    for (const auto& f : poly.faces) {
        if (f.size() < 3 || !IndicesInRange(poly, f)) continue;
        const GlVokKoorPlosk plane =
            PlaneFrom3Points(poly.points[f[0]], poly.points[f[1]], poly.points[f[2]]);
        if (plane.a == 0 && plane.b == 0 && plane.c == 0) continue; // its first corners line up: no plane
        std::vector<std::uint16_t> points;
        for (std::size_t i = 0; i < n; ++i)
            if (PointOnPlane(s.points[i], plane)) {
                points.push_back(static_cast<std::uint16_t>(i));
                facesOf[i].push_back(static_cast<std::uint32_t>(onFace.size()));
            }
        if (points.size() >= 2)
            onFace.push_back(std::move(points));
        else
            for (std::uint16_t i : points)
                facesOf[i].pop_back();
    }
    // A two-point polygon already joins its pair.
    const std::vector<std::uint16_t> polygon = s.faces[0];
    const bool polygonIsPair = polygon.size() == 2;
    std::vector<std::uint16_t> partners;
    std::vector<std::size_t> seenFor(n, n); // partners of h are marked h, so each is taken once
    for (std::size_t h = 0; h < n; ++h) {
        partners.clear();
        for (std::uint32_t f : facesOf[h])
            for (std::uint16_t k : onFace[f])
                if (k > h && seenFor[k] != h) {
                    seenFor[k] = h;
                    partners.push_back(k);
                }
        std::sort(partners.begin(), partners.end());
        for (std::uint16_t k : partners) {
            if (onPoly[h] && onPoly[k]) continue;
            const auto hk = static_cast<std::uint16_t>(h);
            if (polygonIsPair && std::minmax(polygon[0], polygon[1]) == std::minmax(hk, k)) continue;
            if (SectionFull(s)) return;
            s.faces.push_back({hk, k});
        }
    }
}

// Each kept point off the polyhedron is joined to the nearer end of the first edge whose line
// holds it.
void EdgeExtensions(const GlVokObj3& poly, const std::vector<std::vector<int32_t>>& edges, GlVokObj3& s,
                    const std::vector<uint8_t>& onPoly) {
    const std::size_t n = s.points.size();
    std::size_t u = 0, v = 0;
    for (std::size_t h = 0; h < n && !SectionFull(s); ++h) {
        if (onPoly[h]) continue;
        const GlVokKoor& p = s.points[h];
        for (const auto& e : edges) {
            if (!EdgeEnds(e, poly.points.size(), u, v) || !Collinear3(poly.points[u], poly.points[v], p))
                continue;
            const std::size_t w = KoorDistance(poly.points[v], p) < KoorDistance(poly.points[u], p) ? v : u;
            // The polyhedron end is written as n + w, which must fit a 16-bit index.
            if (n + w <= 0xFFFF)
                s.faces.push_back({static_cast<std::uint16_t>(n + w), static_cast<std::uint16_t>(h)});
            break;
        }
    }
}

} // namespace

namespace zoz {

void BuildEdges(const GlVokObj3& polyhedron, std::vector<std::vector<std::int32_t>>& edges) {
    edges.clear();
    std::set<std::pair<int32_t, int32_t>> seen;
    for (const auto& f : polyhedron.faces)
        for (std::size_t j = 0; j < f.size(); ++j) {
            const int32_t cur = f[j], prev = f[j ? j - 1 : f.size() - 1];
            if (cur == prev) continue; // a one-index face has no edge
            if (seen.insert(std::minmax(cur, prev)).second) edges.push_back({cur, prev});
        }
}

bool PointOnMesh(const GlVokObj3& mesh, const GlVokKoor& p) {
    return std::any_of(mesh.faces.begin(), mesh.faces.end(),
                       [&](const std::vector<std::uint16_t>& f) { return FaceHolds(mesh, f, p); });
}

GlVokObj3 CutPolyhedron(const GlVokObj3& poly, const std::vector<std::vector<std::int32_t>>& edges,
                        const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    GlVokObj3 s;
    if (Collinear3(a, b, c)) { // no plane: no section
        s.faces.emplace_back();
        return s;
    }
    // Three points in one face: the section is that face.
    for (const auto& f : poly.faces)
        if (FaceHolds(poly, f, a) && FaceHolds(poly, f, b) && FaceHolds(poly, f, c)) {
            std::vector<std::uint16_t> polygon;
            for (std::uint16_t i : f) {
                polygon.push_back(static_cast<std::uint16_t>(s.points.size()));
                s.points.push_back(poly.points[i]);
            }
            s.faces.push_back(std::move(polygon));
            return s;
        }

    s.points = TracePoints(poly, edges, a, b, c);
    std::vector<uint8_t> onPoly(s.points.size());
    std::vector<int32_t> candidates;
    for (std::size_t i = 0; i < s.points.size(); ++i)
        if ((onPoly[i] = PointOnMesh(poly, s.points[i]))) candidates.push_back(static_cast<int32_t>(i));
    s.faces.push_back(OrderSectionPolygon(s.points, candidates, PlaneNormal3(a, b, c)));
    FacePlaneLines(poly, s, onPoly);
    EdgeExtensions(poly, edges, s, onPoly);
    return s;
}

} // namespace zoz

void DoskaBuildEdges(GlVokWnd* w) {
    if (!zoz::WndAlive(w)) return;
    zoz::BuildEdges(BoardPolyhedron(w), BoardEdges(w));
}

void DoskaClear(GlVokWnd* w) {
    if (!zoz::WndAlive(w)) return;
    BoardUserPoints(w).clear();
    FreeObj3(BoardPolyhedron(w));
    BoardSections(w).clear();
    BoardSegments(w).clear();
    BoardSurfaces(w).clear();
    BoardDeps(w).clear();
}

void DoskaCentrePolyhedron(GlVokWnd* w) {
    if (zoz::WndAlive(w)) zoz::CentreMesh(BoardPolyhedron(w));
}

void zoz::CentreMesh(GlVokObj3& mesh) {
    auto& points = mesh.points;
    if (points.empty()) return;
    GlVokKoor mean;
    for (const GlVokKoor& p : points)
        KoorAdd(mean, p);
    KoorScale(mean, -1.0 / static_cast<double>(points.size()));
    for (GlVokKoor& p : points)
        KoorAdd(p, mean);
}

namespace {

void ScalePoints(std::vector<GlVokKoor>& points, double k) {
    for (GlVokKoor& p : points)
        KoorScale(p, k);
}

// The largest side of the points' bounding box.
double LargestExtent(const std::vector<GlVokKoor>& points) {
    GlVokKoor lo = points[0], hi = points[0];
    for (const GlVokKoor& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
}

} // namespace

void zoz::FitImportedMesh(GlVokObj3& mesh) {
    auto& points = mesh.points;
    if (points.empty()) return;
    // First brought near 1 by powers of two, which are exact, so that neither the mean nor the
    // differences overflow for a mesh near the largest doubles.
    double largest = 0;
    for (const GlVokKoor& p : points)
        largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    if (largest > 0) {
        int e = 0;
        std::frexp(largest, &e);
        ScalePoints(points, std::ldexp(1.0, -e / 2)); // in two steps: 2^-e alone may overflow
        ScalePoints(points, std::ldexp(1.0, -e - -e / 2));
    }
    CentreMesh(mesh);
    double extent = LargestExtent(points);
    if (extent <= 0) return;
    if (extent < 0x1p-900) { // so that the factor below stays finite
        ScalePoints(points, 0x1p600);
        extent = LargestExtent(points);
    }
    ScalePoints(points, BuiltInSolidSize / extent);
}

void DoskaNewPolyhedron(GlVokWnd* w, void (*make)(GlVokObj3&)) {
    if (!zoz::WndAlive(w) || !make) return;
    DoskaClear(w);
    make(BoardPolyhedron(w));
    if (static_cast<std::size_t>(zoz::BoardFlagChanged) < BoardFlag(w).size())
        BoardFlag(w)[zoz::BoardFlagChanged] = 1;
    DoskaCentrePolyhedron(w);
    DoskaBuildEdges(w);
}

bool DoskaPointOnPolyhedron(GlVokWnd* w, const GlVokKoor& p) {
    return zoz::WndAlive(w) && zoz::PointOnMesh(BoardPolyhedron(w), p);
}

bool DoskaPointOnObject(GlVokWnd* w, const GlVokKoor& p) {
    if (!zoz::WndAlive(w)) return false;
    const GlVokWndUserMemory& m = w->UserMemory;
    const GlVokObj3& poly = BoardPolyhedron(m);
    const double vertexSize = BoardSizeAt(m, zoz::BoardSizeVertex);
    for (const GlVokKoor& v : poly.points)
        if (PointNearPoint(v, p, vertexSize)) return true;
    GlVokKoor a, b;
    for (const auto& seg : BoardSegments(m))
        if (ResolveDPoint(m, seg[0], a) && ResolveDPoint(m, seg[1], b) && OnSegment(a, b, p)) return true;
    const double sectionSize = BoardSizeAt(m, zoz::BoardSizeSectionVertex);
    for (const GlVokObj3& s : BoardSections(m))
        for (const GlVokKoor& v : s.points)
            if (PointNearPoint(v, p, sectionSize)) return true;
    static std::vector<GlVokKoor> corners; // kept: tools ask every frame
    for (const auto& surface : BoardSurfaces(m)) {
        ResolveDPoints(m, surface, corners);
        if (FanHolds(corners, p)) return true;
    }
    return zoz::PointOnMesh(poly, p);
}

double PlaneValue(const GlVokKoorPlosk& plane, const GlVokKoor& p) {
    return plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d;
}

GlVokObj3 PolyhedronSection(const GlVokObj3& polyhedron, const GlVokKoor& a, const GlVokKoor& b, GlVokWnd* w,
                            const GlVokKoor& c) {
    static const std::vector<std::vector<std::int32_t>> none;
    return zoz::CutPolyhedron(polyhedron, zoz::WndAlive(w) ? BoardEdges(w) : none, a, b, c);
}

std::vector<std::uint16_t> OrderSectionPolygon(const std::vector<GlVokKoor>& points,
                                               const std::vector<std::int32_t>& candidates,
                                               const GlVokKoor& n) {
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

void DoskaUpdateDependentPoint(GlVokWnd* w, std::int32_t k) {
    if (!zoz::WndAlive(w) || k < 0 || static_cast<std::size_t>(k) >= BoardDeps(w).size()) return;
    DDPoint& d = BoardDeps(w)[static_cast<std::size_t>(k)];
    if (zoz::DDPointKind(d) != zoz::DepKind::Section) return;
    const int32_t s = d.Params[0];
    if (s < 0 || static_cast<std::size_t>(s) >= BoardSections(w).size()) return;
    GlVokKoor p[3];
    for (int i = 0; i < 3; ++i)
        if (!ResolveDPoint(w->UserMemory, d.Refs[static_cast<std::size_t>(i)], p[i])) return;
    BoardSections(w)[static_cast<std::size_t>(s)] =
        PolyhedronSection(BoardPolyhedron(w), p[0], p[1], w, p[2]);
    d.Base = {p[0], p[1], p[2]};
}

bool SectionFromChosen(GlVokWnd* w, const DPoint (&chosen)[3]) {
    if (!zoz::WndAlive(w)) return false;
    GlVokKoor p[3];
    for (int i = 0; i < 3; ++i)
        if (!ResolveDPoint(w->UserMemory, chosen[i], p[i])) return false;
    if (Collinear3(p[0], p[1], p[2])) return false;
    auto& sections = BoardSections(w);
    sections.push_back(PolyhedronSection(BoardPolyhedron(w), p[0], p[1], w, p[2]));
    DDPoint d;
    d.Params = {static_cast<int32_t>(sections.size() - 1)};
    d.Base = {p[0], p[1], p[2]};
    d.Refs = {chosen[0], chosen[1], chosen[2]};
    BoardDeps(w).push_back(std::move(d));
    return true;
}

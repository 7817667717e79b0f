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

GlVokKoor KoorSub(const GlVokKoor& a, const GlVokKoor& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(const GlVokKoor& a, const GlVokKoor& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
GlVokKoor Cross(const GlVokKoor& a, const GlVokKoor& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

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

// Where the edge lines of the polyhedron meet the plane ABC, within the world, merged when close;
// and which of them are crossings, where the plane meets an edge between its ends.
struct Trace {
    std::vector<GlVokKoor> points;
    std::vector<uint8_t> crossing;
};
Trace TracePoints(const GlVokObj3& poly, const std::vector<std::vector<int32_t>>& edges, const GlVokKoor& a,
                  const GlVokKoor& b, const GlVokKoor& c) {
    std::vector<GlVokKoor> met;
    std::vector<uint8_t> between;
    std::size_t u = 0, v = 0;
    for (const auto& e : edges) {
        if (!EdgeEnds(e, poly.points.size(), u, v)) continue;
        bool ok = false;
        const GlVokKoor x = LinePlaneIntersection(a, b, c, poly.points[v], poly.points[u], &ok);
        if (!ok || !KoorInWorld(x)) continue;
        met.push_back(x);
        // Between the ends within rounding: beyond them the point only lies on the edge's line.
        const GlVokKoor &p = poly.points[u], &q = poly.points[v];
        const double length = KoorDistance(p, q);
        between.push_back(KoorDistance(p, x) + KoorDistance(x, q) - length <= 1e-9 * length);
    }
    Trace t;
    std::vector<int32_t> into;
    t.points = zoz::MergeTracePoints(met, &into);
    t.crossing.assign(t.points.size(), 0);
    for (std::size_t i = 0; i < met.size(); ++i)
        if (into[i] >= 0 && between[i]) t.crossing[static_cast<std::size_t>(into[i])] = 1;
    return t;
}

// Three points that span no plane: the area they span is nothing beside the square of their own
// spread (a fixed bound would refuse three close points however well they spread).
bool SpanNoPlane(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    const double longest = std::max({KoorDistance(a, b), KoorDistance(b, c), KoorDistance(c, a)});
    const GlVokKoorPlosk p = PlaneFrom3Points(a, b, c);
    return !(std::fabs(p.a) + std::fabs(p.b) + std::fabs(p.c) > GeomEps * longest * longest);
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

std::vector<GlVokKoor> MergeTracePoints(const std::vector<GlVokKoor>& met, std::vector<std::int32_t>* into) {
    // A grid of cells a little wider than the merge distance: a point closer than it to another
    // lies in the same cell or a neighbouring one (for points within a million of the origin;
    // farther ones share one cell). Each cell lists its kept points, newest first.
    constexpr double cell = TracePointMerge * 1.01;
    struct Cell {
        int32_t x = 0, y = 0, z = 0;
        int32_t newest = -1; // -1: a free slot
    };
    std::size_t slots = 16;
    while (slots < 2 * met.size())
        slots *= 2;
    std::vector<Cell> table(slots);
    std::vector<int32_t> older; // per kept point, the one kept before it in its cell
    auto cellOf = [](double v) {
        const double q = std::floor(v / cell);
        return q > -2e9 && q < 2e9 ? static_cast<int32_t>(q) : 0;
    };
    // The slot of a cell: its own, or the free one where it would go.
    auto slotOf = [&](int32_t x, int32_t y, int32_t z) -> Cell& {
        std::uint64_t h = static_cast<std::uint32_t>(x) * 0x9E3779B97F4A7C15ull ^
                          static_cast<std::uint32_t>(y) * 0xC2B2AE3D27D4EB4Full ^
                          static_cast<std::uint32_t>(z) * 0x165667B19E3779F9ull;
        h ^= h >> 29;
        for (std::size_t i = h & (slots - 1);; i = (i + 1) & (slots - 1)) {
            Cell& c = table[i];
            if (c.newest < 0 || (c.x == x && c.y == y && c.z == z)) return c;
        }
    };

    std::vector<GlVokKoor> kept;
    if (into) into->assign(met.size(), -1);
    for (std::size_t i = 0; i < met.size(); ++i) {
        const GlVokKoor& p = met[i];
        const int32_t cx = cellOf(p.x), cy = cellOf(p.y), cz = cellOf(p.z);
        int32_t near = -1; // the first kept point that is near, as a scan in order would find
        for (int32_t dx = -1; dx <= 1; ++dx)
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dz = -1; dz <= 1; ++dz)
                    for (int32_t k = slotOf(cx + dx, cy + dy, cz + dz).newest; k >= 0;
                         k = older[static_cast<std::size_t>(k)])
                        if ((near < 0 || k < near) &&
                            KoorDistance(kept[static_cast<std::size_t>(k)], p) < TracePointMerge)
                            near = k;
        if (near < 0) {
            if (kept.size() >= static_cast<std::size_t>(OffMaxPoints)) break; // faces index 16 bits
            Cell& c = slotOf(cx, cy, cz);
            if (c.newest < 0) c = {cx, cy, cz, -1};
            older.push_back(c.newest);
            near = c.newest = static_cast<int32_t>(kept.size());
            kept.push_back(p);
        }
        if (into) (*into)[i] = near;
    }
    return kept;
}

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
    if (SpanNoPlane(a, b, c)) { // no plane: no section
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

    Trace trace = TracePoints(poly, edges, a, b, c);
    s.points = std::move(trace.points);
    std::vector<uint8_t> onPoly(s.points.size());
    std::vector<int32_t> candidates;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        onPoly[i] = PointOnMesh(poly, s.points[i]);
        // The corners are the crossings: a point of an edge's line beyond its ends may pass the
        // face tests, whose tolerance is an area, far from a thin or a large face.
        if (trace.crossing[i]) candidates.push_back(static_cast<int32_t>(i));
    }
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
    std::vector<std::uint16_t> left;
    for (std::int32_t i : candidates)
        if (i >= 0 && static_cast<std::size_t>(i) < points.size() && i <= 0xFFFF)
            left.push_back(static_cast<std::uint16_t>(i));
    // One or two points: the plane touches the solid in a vertex or along an edge.
    if (left.size() <= 2) return {left.rbegin(), left.rend()};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (!(length > 0) || !std::isfinite(length)) { // no plane to turn in: the points as they come
        std::vector<std::uint16_t> face{left.back()};
        face.insert(face.end(), left.begin(), left.end() - 1);
        return face;
    }
    // Two unit axes u, v of the plane, v = n x u.
    const GlVokKoor w{n.x / length, n.y / length, n.z / length};
    const GlVokKoor side = std::fabs(w.x) < 0.6 ? GlVokKoor{1, 0, 0} : GlVokKoor{0, 1, 0};
    GlVokKoor u = Cross(side, w);
    KoorScale(u, 1.0 / std::sqrt(Dot(u, u)));
    const GlVokKoor v = Cross(w, u);

    GlVokKoor centre;
    for (std::uint16_t i : left)
        KoorAdd(centre, points[i]);
    KoorScale(centre, 1.0 / static_cast<double>(left.size()));
    struct Flat {
        double x, y, angle, r2;
        std::uint16_t index;
        std::size_t order; // place among the candidates
    };
    std::vector<Flat> flat;
    flat.reserve(left.size());
    for (std::size_t k = 0; k < left.size(); ++k) {
        const GlVokKoor d = KoorSub(points[left[k]], centre);
        const double x = Dot(d, u), y = Dot(d, v);
        flat.push_back({x, y, std::atan2(y, x), x * x + y * y, left[k], k});
    }
    // A point given twice counts once (the turn test needs two places): the earlier candidate.
    std::sort(flat.begin(), flat.end(), [](const Flat& a, const Flat& b) {
        return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.order < b.order;
    });
    flat.erase(std::unique(flat.begin(), flat.end(),
                           [](const Flat& a, const Flat& b) { return a.x == b.x && a.y == b.y; }),
               flat.end());
    std::sort(flat.begin(), flat.end(), [](const Flat& a, const Flat& b) {
        return a.angle != b.angle ? a.angle < b.angle : a.r2 < b.r2;
    });

    // The border by a scan round the centre from a point surely on it (the farthest along u): a
    // point where the border would turn right by more than the merge distance lies inside and
    // leaves it. Points nearer the border stay: a merged trace point stands where the first of
    // its points was met, up to that distance off, and a close corner beside it is still one.
    const std::size_t first = static_cast<std::size_t>(
        std::max_element(flat.begin(), flat.end(),
                         [](const Flat& a, const Flat& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }) -
        flat.begin());
    auto turnsRight = [](const Flat& a, const Flat& b, const Flat& c) {
        const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return cross < -TracePointMerge * std::hypot(c.x - a.x, c.y - a.y); // b that far off the line ac
    };
    std::vector<const Flat*> hull;
    for (std::size_t k = 0; k <= flat.size(); ++k) {
        const Flat& p = flat[(first + k) % flat.size()];
        while (hull.size() >= 2 && turnsRight(*hull[hull.size() - 2], *hull.back(), p))
            hull.pop_back();
        if (k < flat.size()) hull.push_back(&p);
    }

    // It starts at the last candidate on it and goes first towards whichever neighbour comes
    // earlier among the candidates.
    const std::size_t start = static_cast<std::size_t>(
        std::max_element(hull.begin(), hull.end(),
                         [](const Flat* a, const Flat* b) { return a->order < b->order; }) -
        hull.begin());
    const std::size_t m = hull.size();
    const bool forward = m < 3 || hull[(start + 1) % m]->order < hull[(start + m - 1) % m]->order;
    std::vector<std::uint16_t> face;
    face.reserve(m);
    for (std::size_t k = 0; k < m; ++k)
        face.push_back(hull[(forward ? start + k : start + m - k) % m]->index);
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
    if (SpanNoPlane(p[0], p[1], p[2])) return false;
    auto& sections = BoardSections(w);
    sections.push_back(PolyhedronSection(BoardPolyhedron(w), p[0], p[1], w, p[2]));
    DDPoint d;
    d.Params = {static_cast<int32_t>(sections.size() - 1)};
    d.Base = {p[0], p[1], p[2]};
    d.Refs = {chosen[0], chosen[1], chosen[2]};
    BoardDeps(w).push_back(std::move(d));
    return true;
}

#include "toolkit/geometry/point_marks.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>

#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/mesh.h"

namespace {

using zoz::SphereMarkMesh;

// One mark shape: its triangles and this call's marks of it.
struct MarkShape {
    std::vector<GlVokKoor> points;   // one mark's points at scale 1
    std::vector<uint32_t> triangles; // indices into `points`
    std::vector<uint32_t> indices;   // `triangles` for the 1st, 2nd, ... mark, grown as needed
    std::vector<float> vertices;     // the marks of this call, placed, three floats a point
    std::size_t marks = 0;
};

// Meridian counts of the domes, coarsest first; each has a quarter as many rings.
constexpr int CoarseMeridians[] = {16, 24, 32};
constexpr std::size_t CoarseCount = std::size(CoarseMeridians);
// A shape's outline may lie this many pixels inside the outline of the full sphere.
constexpr double OutlineReach = 0.9;

// Consecutive marks of one level, drawn together: marks keep their order, which decides the
// picture where translucent marks overlap.
struct MarkRun {
    std::size_t level = 0; // a dome's index in CoarseMeridians, or CoarseCount for the full sphere
    std::size_t first = 0; // the first mark's number among that level's marks of the call
    std::size_t count = 0;
};

// How far inside its circumscribed sphere a sphere's outline may lie, as a fraction of the radius:
// a face between two meridians and two rings lies at about cos(half the meridian step) times
// cos(half the ring step) from the centre.
double OutlineShrink(double meridianStep, double ringStep) {
    return 1 - std::cos(meridianStep / 2) * std::cos(ringStep / 2);
}

// The full point sphere's own shortfall: its meridians are 24 degrees apart, its rings 12.
double FullShrink() {
    return OutlineShrink(24 * std::numbers::pi / 180, 12 * std::numbers::pi / 180);
}

// A dome of n meridians has its corners this far outside the unit sphere, so that its faces dip
// as far inside it: the surface strays half as far from the round sphere as with its corners on it.
double DomeSwell(int n) {
    const double step = 2 * std::numbers::pi / n;
    return 1 / (1 - OutlineShrink(step, step) / 2);
}

// The near half of a sphere, its pole on +z, in n / 4 rings from the pole to the rim, corners at
// DomeSwell(n). Ring k has as many corners as keep them no farther apart than n round the rim
// (fewer toward the pole); its first corner lies on the x axis. Each face winds
// counter-clockwise seen from outside. Turned toward the eye it covers all of the sphere that
// shows.
void BuildDome(MarkShape& s, int n) {
    const int rings = n / 4;
    s.points.clear();
    s.triangles.clear();
    s.points.push_back({0, 0, DomeSwell(n)});
    uint32_t inner = 0, innerCount = 1; // the ring before, the pole first
    for (int k = 1; k <= rings; ++k) {
        const double theta = std::numbers::pi / 2 * k / rings;
        const auto count = uint32_t(k == rings ? n : std::max(3, int(std::ceil(n * std::sin(theta) - 1e-9))));
        const auto outer = uint32_t(s.points.size());
        for (uint32_t j = 0; j < count; ++j) {
            const double phi = 2 * std::numbers::pi * j / count, r = DomeSwell(n);
            s.points.push_back({r * std::sin(theta) * std::cos(phi), r * std::sin(theta) * std::sin(phi),
                                r * std::cos(theta)});
        }
        // Walk both rings round by angle: a step on the outer ring or on the inner one gives a
        // triangle.
        uint32_t i = 0, j = 0;
        while (i < innerCount || j < count) {
            const bool outerStep =
                j < count && (i == innerCount || uint64_t(j + 1) * innerCount <= uint64_t(i + 1) * count);
            const uint32_t a = inner + i % innerCount, b = outer + j % count;
            if (innerCount == 1) {
                s.triangles.insert(s.triangles.end(), {b, outer + (j + 1) % count, a});
                ++j;
                if (j == count) i = innerCount;
            } else if (outerStep) {
                s.triangles.insert(s.triangles.end(), {b, outer + (j + 1) % count, a});
                ++j;
            } else {
                s.triangles.insert(s.triangles.end(), {b, inner + (i + 1) % innerCount, a});
                ++i;
            }
        }
        inner = outer;
        innerCount = count;
    }
}

GlVokKoor Sub(const GlVokKoor& a, const GlVokKoor& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
GlVokKoor Cross(const GlVokKoor& a, const GlVokKoor& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const GlVokKoor& a, const GlVokKoor& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
GlVokKoor Unit(const GlVokKoor& a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? GlVokKoor{a.x / l, a.y / l, a.z / l} : a;
}

// The plane of every triangle, and the largest gap between the sphere and them.
void MeasureFaces(SphereMarkMesh& m) {
    m.sag = 0;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const GlVokKoor& a = m.points[m.triangles[t]];
        const GlVokKoor n =
            Unit(Cross(Sub(m.points[m.triangles[t + 1]], a), Sub(m.points[m.triangles[t + 2]], a)));
        m.normals.push_back(n);
        m.offsets.push_back(Dot(n, a));
        m.sag = std::max(m.sag, 1 - m.offsets.back());
    }
}

// The point sphere's polygons as fans (u_i, u_i+1, u_0), the triangles GL draws for them.
void PointSphereTriangles(SphereMarkMesh& m) {
    GlVokObj3 own;
    const GlVokObj3* sphere = &PointSphereMesh;
    if (sphere->points.empty()) {
        MakePointSphere(own);
        sphere = &own;
    }
    m.points = sphere->points;
    const std::size_t n = m.points.size();
    std::vector<uint32_t> corners;
    for (const auto& face : sphere->faces) {
        corners.clear();
        for (std::uint16_t index : face)
            if (index < n) corners.push_back(index);
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            m.triangles.insert(m.triangles.end(), {corners[i], corners[i + 1], corners[0]});
    }
}

// The icosahedron's faces cut into frequency^2 triangles each, their corners pushed out onto the
// unit sphere, shared corners stored once.
void GeodesicSphere(SphereMarkMesh& m, int frequency) {
    const double g = (1 + std::sqrt(5.0)) / 2;
    std::vector<GlVokKoor> ico;
    for (double s : {-1.0, 1.0})
        for (double t : {-g, g}) {
            ico.push_back(Unit({s, t, 0}));
            ico.push_back(Unit({0, s, t}));
            ico.push_back(Unit({t, 0, s}));
        }
    // The faces are the triples of corners at one edge's length from each other.
    const double edge = 2 / std::sqrt(1 + g * g) * 1.0000001, edge2 = edge * edge;
    auto near = [&](std::size_t a, std::size_t b) {
        const GlVokKoor d = Sub(ico[a], ico[b]);
        return Dot(d, d) < edge2;
    };
    std::map<std::tuple<long, long, long>, uint32_t> index;
    auto corner = [&](GlVokKoor p) {
        p = Unit(p);
        const auto key =
            std::make_tuple(std::lround(p.x * 1e9), std::lround(p.y * 1e9), std::lround(p.z * 1e9));
        const auto [it, fresh] = index.emplace(key, uint32_t(m.points.size()));
        if (fresh) m.points.push_back(p);
        return it->second;
    };
    const int n = frequency;
    for (std::size_t a = 0; a < ico.size(); ++a)
        for (std::size_t b = a + 1; b < ico.size(); ++b)
            for (std::size_t c = b + 1; c < ico.size(); ++c) {
                if (!near(a, b) || !near(b, c) || !near(a, c)) continue;
                GlVokKoor A = ico[a], B = ico[b], C = ico[c];
                if (Dot(Cross(Sub(B, A), Sub(C, A)), A) < 0) std::swap(B, C); // outward
                auto at = [&](int i, int j) {
                    const double k = n - i - j;
                    return corner({(A.x * k + B.x * i + C.x * j) / n, (A.y * k + B.y * i + C.y * j) / n,
                                   (A.z * k + B.z * i + C.z * j) / n});
                };
                for (int i = 0; i < n; ++i)
                    for (int j = 0; i + j < n; ++j) {
                        m.triangles.insert(m.triangles.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
                        if (i + j + 1 < n)
                            m.triangles.insert(m.triangles.end(),
                                               {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
                    }
            }
}

// Largest allowed distance, in pixels, between an outline-only ball's outline and a round one.
constexpr double OutlinePixels = 0.5;

// The module's state: the meshes of both kinds and the arrays of the last draw.
struct PointMarksGlobals {
    MarkShape domes[CoarseCount];
    std::vector<MarkRun> runs;
    std::vector<GlVokKoor> whole; // the balls drawn with the full sphere
    bool built = false;           // the outline-only meshes
    SphereMarkMesh meshes[zoz::SphereMarkLevels];
    std::vector<float> vertices; // the outline-only balls of the last draw, placed
    std::vector<uint32_t> indices;
    // Balls near the eye, drawn from both sides: their ranges in indices.
    std::vector<std::pair<std::size_t, std::size_t>> opened;
};
PointMarksGlobals Marks;

void BuildDomesOnce() {
    if (!Marks.domes[0].points.empty()) return;
    for (std::size_t k = 0; k < CoarseCount; ++k)
        BuildDome(Marks.domes[k], CoarseMeridians[k]);
}

void BuildMeshes() {
    PointMarksGlobals& g = Marks;
    // Made again once the shared point sphere is built, should it come after the first use.
    const std::vector<GlVokKoor>& shared = PointSphereMesh.points;
    auto same = [](const GlVokKoor& a, const GlVokKoor& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    if (g.built && (shared.empty() || std::equal(shared.begin(), shared.end(), g.meshes[0].points.begin(),
                                                 g.meshes[0].points.end(), same)))
        return;
    for (SphereMarkMesh& m : g.meshes)
        m = {};
    PointSphereTriangles(g.meshes[0]);
    for (int level = 1; level < zoz::SphereMarkLevels; ++level)
        GeodesicSphere(g.meshes[level], level);
    for (SphereMarkMesh& m : g.meshes)
        MeasureFaces(m);
    g.built = true;
}

int LevelFor(double radiusPixels) {
    // Both outlines lie between the round one and the largest sag inside it.
    const double pointSphere = Marks.meshes[0].sag;
    for (int level = 1; level < zoz::SphereMarkLevels; ++level)
        if (radiusPixels * std::max(Marks.meshes[level].sag, pointSphere) <= OutlinePixels) return level;
    return 0;
}

// Eye to window, from the current GL matrices: what the choice of detail and the facing test need.
struct View {
    GLdouble mv[16], pr[16];
    double focal = 0;         // pixels a unit at distance 1 covers
    double unit = 1;          // the longest a unit of the balls' space grows to in the eye's
    bool parallel = false;    // a parallel projection
    bool perspective = false; // the eye at the eye-space origin
    double nearPlane = 0;
    // The eye's place in the balls' space is known and faces keep their winding: the eye, or for a
    // parallel projection the direction toward the viewer.
    bool known = false;
    GlVokKoor eye;
};

double ColumnLength(const GLdouble* mv, int c) {
    return std::sqrt(mv[4 * c] * mv[4 * c] + mv[4 * c + 1] * mv[4 * c + 1] + mv[4 * c + 2] * mv[4 * c + 2]);
}

View ReadView() {
    View v;
    glGetDoublev(GL_MODELVIEW_MATRIX, v.mv);
    glGetDoublev(GL_PROJECTION_MATRIX, v.pr);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    const GLdouble *m = v.mv, *p = v.pr;
    v.parallel = p[3] == 0 && p[7] == 0 && p[11] == 0 && p[15] == 1;
    v.perspective = p[3] == 0 && p[7] == 0 && p[11] == -1 && p[15] == 0;
    if (v.perspective) v.nearPlane = p[14] / (p[10] - 1);
    v.focal = std::max(std::abs(p[0]) * vp[2], std::abs(p[5]) * vp[3]) / 2;
    v.unit = std::max({ColumnLength(m, 0), ColumnLength(m, 1), ColumnLength(m, 2)});
    // The modelview's affine part inverted, applied to its shift undone, or to the view axis.
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (!(v.parallel || v.perspective) || !(det > 1e-12) || !std::isfinite(det) || m[3] != 0 || m[7] != 0 ||
        m[11] != 0 || m[15] != 1)
        return v;
    const double tx = v.parallel ? 0 : -m[12], ty = v.parallel ? 0 : -m[13], tz = v.parallel ? 1 : -m[14];
    v.eye = {((e * i - f * h) * tx + (c * h - b * i) * ty + (b * f - c * e) * tz) / det,
             ((f * g - d * i) * tx + (a * i - c * g) * ty + (c * d - a * f) * tz) / det,
             ((d * h - e * g) * tx + (b * g - a * h) * ty + (a * e - b * d) * tz) / det};
    v.known = true;
    return v;
}

// The largest radius in pixels of a ball of radius r at p, which grows off the view axis in a
// perspective; infinite when it comes so near the eye that the near plane may cut it open or the
// eye sit in it, so that its inner side shows.
double PixelRadius(const View& v, const GlVokKoor& p, double r) {
    if (!v.known) return std::numeric_limits<double>::infinity();
    r *= v.unit;
    if (v.parallel) return r * v.focal;
    const double* m = v.mv;
    const double x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const double y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const double z = -(m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
    if (!(z > 2 * (r + v.nearPlane))) return std::numeric_limits<double>::infinity();
    return r * v.focal * std::sqrt(x * x + y * y + z * z) / (z * z);
}

// A dome mark at `at`, its pole turned toward the eye: the dome's x, y, z along u, v, w with
// w toward the eye and u x v = w, so its faces keep their winding.
void AddDome(MarkShape& s, const GlVokKoor& at, double scale, const View& view) {
    double w[3] = {view.eye.x, view.eye.y, view.eye.z};
    if (!view.parallel) w[0] -= at.x, w[1] -= at.y, w[2] -= at.z;
    const double len = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    if (!(len > 0) || !std::isfinite(len))
        w[0] = 0, w[1] = 0, w[2] = 1;
    else
        w[0] /= len, w[1] /= len, w[2] /= len;
    // u across w, from the axis w is least along; v = w x u.
    const double ax = std::fabs(w[0]), ay = std::fabs(w[1]), az = std::fabs(w[2]);
    double u[3];
    if (ax <= ay && ax <= az)
        u[0] = 0, u[1] = w[2], u[2] = -w[1];
    else if (ay <= az)
        u[0] = -w[2], u[1] = 0, u[2] = w[0];
    else
        u[0] = w[1], u[1] = -w[0], u[2] = 0;
    const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    u[0] /= ul, u[1] /= ul, u[2] /= ul;
    const double v[3] = {w[1] * u[2] - w[2] * u[1], w[2] * u[0] - w[0] * u[2], w[0] * u[1] - w[1] * u[0]};
    float* out = s.vertices.data() + s.marks * s.points.size() * 3;
    for (const GlVokKoor& p : s.points) {
        *out++ = static_cast<float>((p.x * u[0] + p.y * v[0] + p.z * w[0]) * scale + at.x);
        *out++ = static_cast<float>((p.x * u[1] + p.y * v[1] + p.z * w[1]) * scale + at.y);
        *out++ = static_cast<float>((p.x * u[2] + p.y * v[2] + p.z * w[2]) * scale + at.z);
    }
    ++s.marks;
}

// Marks first .. first + count - 1 of a dome level, their faces toward the viewer (back faces
// culled).
void DrawDomes(MarkShape& s, std::size_t first, std::size_t count) {
    const std::size_t per = s.triangles.size(), n = s.points.size();
    const std::size_t end = first + count;
    if (count == 0 || per == 0) return;
    if (s.indices.size() < end * per) {
        const std::size_t built = s.indices.size() / per;
        s.indices.resize(end * per);
        for (std::size_t k = built; k < end; ++k)
            for (std::size_t i = 0; i < per; ++i)
                s.indices[k * per + i] = s.triangles[i] + uint32_t(k * n);
    }
    glCullFace(GL_BACK);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * per), GL_UNSIGNED_INT,
                   s.indices.data() + first * per);
}

template <class F> void WithMarkArrays(F draw) {
    zoz::BatchFlush(); // culling must not reach primitives recorded before
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_CULL_FACE);
    draw();
    glDisable(GL_CULL_FACE);
    glPopClientAttrib();
}

// The balls as domes where small, else the full sphere two-sided, in runs of one detail.
void DrawOnSphere(const View& view, const std::vector<GlVokKoor>& positions, double size) {
    BuildDomesOnce();
    std::vector<MarkRun>& runs = Marks.runs;
    runs.clear();
    std::size_t counts[CoarseCount + 1] = {};
    for (const GlVokKoor& p : positions) {
        const int n =
            zoz::PointSphereMeridians(PixelRadius(view, p, std::fabs(size) * DomeSwell(CoarseMeridians[0])));
        std::size_t level = CoarseCount;
        for (std::size_t k = 0; k < CoarseCount; ++k)
            if (CoarseMeridians[k] == n) level = k;
        if (runs.empty() || runs.back().level != level) runs.push_back({level, counts[level], 0});
        ++runs.back().count;
        ++counts[level];
    }
    // A coarse mark lies wholly beyond the near plane (else the full sphere is drawn): its far half
    // lies behind its near half everywhere and never shows, so only a dome toward the eye is drawn.
    for (std::size_t k = 0; k < CoarseCount; ++k) {
        MarkShape& s = Marks.domes[k];
        s.marks = 0;
        s.vertices.resize(counts[k] * s.points.size() * 3);
    }
    std::size_t next = 0;
    for (const MarkRun& run : runs) {
        if (run.level == CoarseCount) {
            next += run.count;
            continue;
        }
        for (std::size_t i = 0; i < run.count; ++i)
            AddDome(Marks.domes[run.level], positions[next++], std::fabs(size), view); // a ball either way
    }
    next = 0;
    for (const MarkRun& run : runs) {
        if (run.level == CoarseCount) {
            Marks.whole.assign(positions.begin() + std::ptrdiff_t(next),
                               positions.begin() + std::ptrdiff_t(next + run.count));
            DrawObj3TwoSidedAt(PointSphereMesh, Marks.whole, size);
        } else {
            MarkShape& s = Marks.domes[run.level];
            WithMarkArrays([&] {
                glVertexPointer(3, GL_FLOAT, 0, s.vertices.data());
                DrawDomes(s, run.first, run.count);
            });
        }
        next += run.count;
    }
}

void DrawRange(std::size_t from, std::size_t to, GLenum cull) {
    if (from >= to) return;
    glCullFace(cull);
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(Marks.vertices.size() / 3 - 1), GLsizei(to - from),
                        GL_UNSIGNED_INT, Marks.indices.data() + from);
}

// The balls as geodesic spheres, faces toward the eye only, in one draw.
void DrawOutline(const View& view, const std::vector<GlVokKoor>& positions, double size) {
    BuildMeshes();
    PointMarksGlobals& g = Marks;
    // Room for every ball at full detail, so that turning the view never allocates.
    const std::size_t most = positions.size() * std::max(g.meshes[0].points.size(),
                                                         g.meshes[zoz::SphereMarkLevels - 1].points.size());
    if (g.vertices.capacity() < 3 * most) g.vertices.reserve(3 * most);
    if (g.indices.capacity() < positions.size() * g.meshes[0].triangles.size())
        g.indices.reserve(positions.size() * g.meshes[0].triangles.size());
    if (g.opened.capacity() < positions.size()) g.opened.reserve(positions.size());
    g.vertices.clear();
    g.indices.clear();
    g.opened.clear();
    for (const GlVokKoor& at : positions) {
        const double radius = PixelRadius(view, at, size);
        const bool near = std::isinf(radius);
        const SphereMarkMesh& mesh = g.meshes[near ? 0 : LevelFor(radius)];
        const auto base = uint32_t(g.vertices.size() / 3);
        // The same arithmetic as the one-at-a-time drawing: point * size + position, then to float.
        for (const GlVokKoor& p : mesh.points) {
            g.vertices.push_back(static_cast<float>(p.x * size + at.x));
            g.vertices.push_back(static_cast<float>(p.y * size + at.y));
            g.vertices.push_back(static_cast<float>(p.z * size + at.z));
        }
        const std::size_t first = g.indices.size();
        const GlVokKoor toEye = Sub(view.eye, at);
        const uint32_t* t = mesh.triangles.data();
        for (std::size_t f = 0; f < mesh.normals.size(); ++f, t += 3) {
            // A face whose plane has the eye behind it shows its back, and GL culls it; the margin
            // leaves the ones seen edge on to GL.
            if (!near && Dot(mesh.normals[f], toEye) - size * mesh.offsets[f] < -1e-3 * size) continue;
            g.indices.insert(g.indices.end(), {base + t[0], base + t[1], base + t[2]});
        }
        if (near) g.opened.push_back({first, g.indices.size()});
    }
    WithMarkArrays([&] {
        glVertexPointer(3, GL_FLOAT, 0, g.vertices.data());
        // The near balls' inner sides right after their outer ones, as the one-at-a-time drawing
        // has them.
        std::size_t done = 0;
        for (const auto& [first, end] : g.opened) {
            DrawRange(done, end, GL_BACK);
            DrawRange(first, end, GL_FRONT);
            done = end;
        }
        DrawRange(done, g.indices.size(), GL_BACK);
    });
}

} // namespace

namespace zoz {

int PointSphereMeridians(double radius) {
    for (int n : CoarseMeridians) {
        // Its surface strays from the round sphere by DomeSwell - 1 either way: no farther than the
        // full sphere's does, so that a depth read on it lands as near the round sphere.
        const double swell = DomeSwell(n) - 1;
        if (swell > FullShrink()) continue;
        // Its outline is its rim, n sides round, swollen; the full sphere's lies up to FullShrink
        // inside the round one.
        const double rim = 1 - std::cos(std::numbers::pi / n);
        if (radius * (rim + swell + FullShrink()) <= OutlineReach) return n;
    }
    return 0;
}

const SphereMarkMesh& SphereMarkMeshAt(int level) {
    BuildMeshes();
    return Marks.meshes[std::clamp(level, 0, SphereMarkLevels - 1)];
}

int SphereMarkLevel(double radiusPixels) {
    BuildMeshes();
    return LevelFor(radiusPixels);
}

void DrawPointSphereMarks(const std::vector<GlVokKoor>& positions, double size, MarkDepth depth) {
    if (positions.empty()) return;
    const View view = ReadView();
    // The outline-only facing test needs the eye's place; without an eye to measure against, every
    // ball is the point sphere, both sides.
    if (!view.known || (depth == MarkDepth::Outline && !view.perspective)) {
        DrawObj3TwoSidedAt(PointSphereMesh, positions, size);
        return;
    }
    if (depth == MarkDepth::OnSphere)
        DrawOnSphere(view, positions, size);
    else
        DrawOutline(view, positions, size);
}

void ResetPointMarks() {
    Marks = {};
}

} // namespace zoz

#include "apps/ncube/sphere_marks.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/mesh.h"

zoz::SphereMarksGlobals zoz::SphereMarks;

namespace {

using zoz::SphereMarkMesh;

// Largest allowed distance, in pixels, between a ball's outline and a round one.
constexpr double OutlinePixels = 0.5;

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

void Build() {
    zoz::SphereMarksGlobals& g = zoz::SphereMarks;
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
    const zoz::SphereMarksGlobals& g = zoz::SphereMarks;
    const double pointSphere = g.meshes[0].sag;
    for (int level = 1; level < zoz::SphereMarkLevels; ++level)
        if (radiusPixels * std::max(g.meshes[level].sag, pointSphere) <= OutlinePixels) return level;
    return 0;
}

// Eye to window, from the current GL matrices: what the level choice and the facing test need.
struct View {
    double mv[16], pr[16];
    double focal = 0;         // pixels a unit at distance 1 covers
    bool perspective = false; // the eye at the eye-space origin
    double nearPlane = 0;
    bool cull = false; // the eye's place in the marks' space is known and faces keep their winding
    GlVokKoor eye;     // the eye in the marks' space
};

View ReadView() {
    View v;
    glGetDoublev(GL_MODELVIEW_MATRIX, v.mv);
    glGetDoublev(GL_PROJECTION_MATRIX, v.pr);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    v.perspective = v.pr[3] == 0 && v.pr[7] == 0 && v.pr[11] == -1 && v.pr[15] == 0;
    if (v.perspective) v.nearPlane = v.pr[14] / (v.pr[10] - 1);
    v.focal = std::max(std::abs(v.pr[0]) * vp[2], std::abs(v.pr[5]) * vp[3]) / 2;
    // The eye: the modelview's affine part inverted at the origin.
    const double* m = v.mv;
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], gg = m[2], h = m[6], i = m[10];
    const double det = a * (e * i - f * h) - b * (d * i - f * gg) + c * (d * h - e * gg);
    if (v.perspective && det > 1e-12 && m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1) {
        const double tx = -m[12], ty = -m[13], tz = -m[14];
        v.eye = {((e * i - f * h) * tx + (c * h - b * i) * ty + (b * f - c * e) * tz) / det,
                 ((f * gg - d * i) * tx + (a * i - c * gg) * ty + (c * d - a * f) * tz) / det,
                 ((d * h - e * gg) * tx + (b * gg - a * h) * ty + (a * e - b * d) * tz) / det};
        v.cull = true;
    }
    return v;
}

// The detail for a ball at p, from its largest radius on screen, which grows off the axis; and
// whether the ball comes so near the eye that the near plane may cut it open or the eye sit in it,
// so that its inner side shows.
struct Choice {
    int level;
    bool near;
};

Choice ChoiceAt(const View& v, const GlVokKoor& p, double size) {
    const double* m = v.mv;
    const double x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const double y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const double z = -(m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
    if (!(z > 2 * (size + v.nearPlane))) return {0, true};
    const double radius = size * v.focal * std::sqrt(x * x + y * y + z * z) / (z * z);
    return {LevelFor(radius), false};
}

void DrawRange(std::size_t from, std::size_t to, GLenum cull) {
    if (from >= to) return;
    const zoz::SphereMarksGlobals& g = zoz::SphereMarks;
    glCullFace(cull);
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(g.vertices.size() / 3 - 1), GLsizei(to - from),
                        GL_UNSIGNED_INT, g.indices.data() + from);
}

} // namespace

const zoz::SphereMarkMesh& zoz::SphereMarkMeshAt(int level) {
    Build();
    return SphereMarks.meshes[std::clamp(level, 0, SphereMarkLevels - 1)];
}

int zoz::SphereMarkLevel(double radiusPixels) {
    Build();
    return LevelFor(radiusPixels);
}

void zoz::DrawSphereMarks(const std::vector<GlVokKoor>& positions, double size) {
    if (positions.empty()) return;
    Build();
    const View view = ReadView();
    if (!view.cull) {
        // Without a perspective eye to measure against, every ball as the point sphere, both sides.
        DrawObj3TwoSidedAt(PointSphereMesh, positions, size);
        return;
    }
    zoz::BatchFlush(); // culling must not reach primitives recorded before
    SphereMarksGlobals& g = SphereMarks;
    // Room for every ball at full detail, so that turning the view never allocates.
    const std::size_t most =
        positions.size() * std::max(g.meshes[0].points.size(), g.meshes[SphereMarkLevels - 1].points.size());
    if (g.vertices.capacity() < 3 * most) g.vertices.reserve(3 * most);
    if (g.indices.capacity() < positions.size() * g.meshes[0].triangles.size())
        g.indices.reserve(positions.size() * g.meshes[0].triangles.size());
    if (g.opened.capacity() < positions.size()) g.opened.reserve(positions.size());
    g.vertices.clear();
    g.indices.clear();
    g.opened.clear();
    for (const GlVokKoor& at : positions) {
        const Choice choice = ChoiceAt(view, at, size);
        const SphereMarkMesh& mesh = g.meshes[choice.level];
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
            if (!choice.near && Dot(mesh.normals[f], toEye) - size * mesh.offsets[f] < -1e-3 * size) continue;
            g.indices.insert(g.indices.end(), {base + t[0], base + t[1], base + t[2]});
        }
        if (choice.near) g.opened.push_back({first, g.indices.size()});
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, g.vertices.data());
    glEnable(GL_CULL_FACE);
    // The near balls' inner sides right after their outer ones, as the one-at-a-time drawing has them.
    std::size_t done = 0;
    for (const auto& [first, end] : g.opened) {
        DrawRange(done, end, GL_BACK);
        DrawRange(first, end, GL_FRONT);
        done = end;
    }
    DrawRange(done, g.indices.size(), GL_BACK);
    glDisable(GL_CULL_FACE);
    glPopClientAttrib();
}

void zoz::ResetSphereMarks() {
    SphereMarks = {};
}

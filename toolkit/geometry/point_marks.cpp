#include "toolkit/geometry/point_marks.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>

#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/mesh.h"

namespace {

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

struct PointMarks {
    MarkShape domes[CoarseCount];
    std::vector<MarkRun> runs;
    std::vector<GlVokKoor> whole; // the marks drawn with the full sphere
};
PointMarks Marks;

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

void BuildDomesOnce() {
    if (!Marks.domes[0].points.empty()) return;
    for (std::size_t k = 0; k < CoarseCount; ++k)
        BuildDome(Marks.domes[k], CoarseMeridians[k]);
}

// Where the eye sees marks from, in the marks' coordinates: a point, or for a parallel projection
// a direction toward the viewer.
struct Eye {
    double x = 0, y = 0, z = 1;
    bool atInfinity = true;
    bool known = false; // false for a model-view matrix that flattens the scene
};

// The eye from the model-view matrix m (column-major): the inverse of its 3 x 3 part applied to
// minus its translation, or to the view axis for a parallel projection.
Eye EyeOf(const GLdouble* m, bool parallel) {
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (det == 0 || !std::isfinite(det)) return {};
    const double inv[9] = {(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
                           (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
                           (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det};
    const double v[3] = {parallel ? 0 : -m[12], parallel ? 0 : -m[13], parallel ? 1 : -m[14]};
    return {inv[0] * v[0] + inv[1] * v[1] + inv[2] * v[2], inv[3] * v[0] + inv[4] * v[1] + inv[5] * v[2],
            inv[6] * v[0] + inv[7] * v[1] + inv[8] * v[2], parallel, true};
}

// A dome mark at `at`, its pole turned toward the eye: the dome's x, y, z along u, v, w with
// w toward the eye and u x v = w, so its faces keep their winding.
void AddDome(MarkShape& s, const GlVokKoor& at, double scale, const Eye& eye) {
    double w[3] = {eye.x, eye.y, eye.z};
    if (!eye.atInfinity) w[0] -= at.x, w[1] -= at.y, w[2] -= at.z;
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

// The radius in pixels of a sphere of radius r at p: its distance along the view axis, widened
// toward the edges of the view, where a perspective stretches it. Infinite when the sphere reaches
// the near plane: cut open there, it shows its inside.
double PixelRadius(const GLdouble* mv, const GLdouble* pr, const GLint* vp, const GlVokKoor& p, double r) {
    const double ex = mv[0] * p.x + mv[4] * p.y + mv[8] * p.z + mv[12];
    const double ey = mv[1] * p.x + mv[5] * p.y + mv[9] * p.z + mv[13];
    const double ez = mv[2] * p.x + mv[6] * p.y + mv[10] * p.z + mv[14];
    const double focal = std::max(std::fabs(pr[0]) * vp[2], std::fabs(pr[5]) * vp[3]) / 2;
    if (pr[11] == 0) return r * focal; // orthographic
    const double depth = -ez, near = pr[10] != 1 ? pr[14] / (pr[10] - 1) : 0;
    if (!(depth - r > 2 * near)) return std::numeric_limits<double>::infinity();
    return r * focal * (ex * ex + ey * ey + ez * ez) / (depth * depth * depth);
}

double ColumnLength(const GLdouble* mv, int c) {
    return std::sqrt(mv[4 * c] * mv[4 * c] + mv[4 * c + 1] * mv[4 * c + 1] + mv[4 * c + 2] * mv[4 * c + 2]);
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

void DrawPointSphereMarks(const std::vector<GlVokKoor>& positions, double size) {
    if (positions.empty()) return;
    BuildDomesOnce();
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    const double unit = std::max({ColumnLength(mv, 0), ColumnLength(mv, 1), ColumnLength(mv, 2)});
    const Eye eye = EyeOf(mv, pr[11] == 0);
    // Without an eye to turn the domes to, every ball is drawn whole.
    const double r = eye.known ? std::fabs(size) * unit : std::numeric_limits<double>::infinity();
    std::vector<MarkRun>& runs = Marks.runs;
    runs.clear();
    std::size_t counts[CoarseCount + 1] = {};
    for (const GlVokKoor& p : positions) {
        const int n = PointSphereMeridians(PixelRadius(mv, pr, vp, p, r * DomeSwell(CoarseMeridians[0])));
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
    std::vector<GlVokKoor>& whole = Marks.whole;
    std::size_t next = 0;
    for (const MarkRun& run : runs) {
        if (run.level == CoarseCount) {
            next += run.count;
            continue;
        }
        for (std::size_t i = 0; i < run.count; ++i)
            AddDome(Marks.domes[run.level], positions[next++], std::fabs(size), eye); // a ball either way
    }
    next = 0;
    for (const MarkRun& run : runs) {
        if (run.level == CoarseCount) {
            whole.assign(positions.begin() + std::ptrdiff_t(next),
                         positions.begin() + std::ptrdiff_t(next + run.count));
            DrawObj3TwoSidedAt(PointSphereMesh, whole, size);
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

void ResetPointMarks() {
    Marks = {};
}

} // namespace zoz

// Many marks of one mesh, as DrawObj3TwoSided draws them one at a time, at the cost of two array
// draws a mark instead of two primitives a face.
#include <GL/gl.h>

#include <algorithm>

#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/mesh.h"

namespace {

struct MarkArrays {
    GlVokObj3 mesh;                  // what the triangles were made of
    std::vector<uint32_t> triangles; // indices into one mark's points
    std::vector<float> vertices;     // every mark's points, scaled and placed, three floats each
};
MarkArrays Marks;

bool SameKoor(const GlVokKoor& a, const GlVokKoor& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Mesa draws a polygon u0 .. um as the triangles (ui, ui+1, u0), i = 1 .. m - 1, so these give its
// pixels; indices past the points are left out, as the one-at-a-time drawing leaves out their
// vertices.
void Triangulate(const GlVokObj3& o) {
    const std::size_t n = o.points.size();
    Marks.triangles.clear();
    std::vector<uint32_t> corners;
    for (const auto& face : o.faces) {
        corners.clear();
        for (std::uint16_t index : face)
            if (index < n) corners.push_back(index);
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            Marks.triangles.insert(Marks.triangles.end(), {corners[i], corners[i + 1], corners[0]});
    }
    Marks.mesh = o;
}

const std::vector<uint32_t>& TrianglesOf(const GlVokObj3& o) {
    const GlVokObj3& m = Marks.mesh;
    if (m.faces != o.faces ||
        !std::equal(m.points.begin(), m.points.end(), o.points.begin(), o.points.end(), SameKoor))
        Triangulate(o);
    return Marks.triangles;
}

// The same arithmetic as the one-at-a-time drawing: point * scale + position, then to float.
void Place(const GlVokObj3& o, const std::vector<GlVokKoor>& positions, double scale) {
    std::vector<float>& v = Marks.vertices;
    v.resize(positions.size() * o.points.size() * 3);
    float* out = v.data();
    for (const GlVokKoor& at : positions)
        for (const GlVokKoor& p : o.points) {
            *out++ = static_cast<float>(p.x * scale + at.x);
            *out++ = static_cast<float>(p.y * scale + at.y);
            *out++ = static_cast<float>(p.z * scale + at.z);
        }
}

} // namespace

void DrawObj3TwoSidedAt(const GlVokObj3& o, const std::vector<GlVokKoor>& positions, double scale) {
    if (positions.empty()) return;
    zoz::BatchFlush(); // culling must not reach primitives recorded before
    const std::vector<uint32_t>& triangles = TrianglesOf(o);
    Place(o, positions, scale);
    const auto count = static_cast<GLsizei>(triangles.size());
    const std::size_t stride = o.points.size() * 3;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_CULL_FACE);
    for (std::size_t k = 0; k < positions.size() && count > 0; ++k) {
        glVertexPointer(3, GL_FLOAT, 0, Marks.vertices.data() + k * stride);
        glCullFace(GL_BACK);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, triangles.data());
        glCullFace(GL_FRONT);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, triangles.data());
    }
    glDisable(GL_CULL_FACE);
    glPopClientAttrib();
}

void zoz::ResetMeshMarks() {
    Marks = {};
}

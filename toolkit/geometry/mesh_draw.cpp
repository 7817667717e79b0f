/*
 * Draws a mesh face by face in two passes, outer sides first and inner sides after them, with
 * culling switched on only in between. DrawPointSphere takes the same path with the shared mesh,
 * so nothing appears until that mesh has been built.
 */
#include <GL/gl.h>

#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/primitives.h"

namespace {
void DrawFaces(const GlVokObj3& o, const GlVokKoor& position, double scale) {
    const std::size_t n = o.points.size();
    for (const auto& face : o.faces) {
        zoz::GlBegin(GL_POLYGON);
        for (std::uint16_t index : face) {
            if (index >= n) continue; // a record filled by hand may break the invariant
            // Work on a copy, so the mesh keeps its own size; scaling comes before the shift, or
            // the position would be scaled too.
            GlVokKoor p = o.points[index];
            KoorScale(p, scale);
            KoorAdd(p, position);
            VertexKoor(p);
        }
        zoz::GlEnd();
    }
}
} // namespace

void DrawObj3TwoSided(const GlVokObj3& o, const GlVokKoor& position, double scale) {
    zoz::BatchFlush(); // culling must not reach primitives recorded before
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawFaces(o, position, scale);
    glCullFace(GL_FRONT);
    DrawFaces(o, position, scale);
    glDisable(GL_CULL_FACE);
}

void DrawPointSphere(const GlVokKoor& position, double size) {
    DrawObj3TwoSided(PointSphereMesh, position, size);
}

#include "toolkit/geometry/unproject.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "platform/input.h"
#include "toolkit/geometry/draw_batch.h"

namespace {
struct UnprojectCache {
    GLint viewport[4] = {};
    GLdouble modelview[16] = {};
    GLdouble projection[16] = {};
};
UnprojectCache Cache;
long Reads = 0;
} // namespace

namespace zoz {
void ResetUnprojectCache() {
    Cache = {};
}
long DepthReads() {
    return Reads;
}
} // namespace zoz

void Unproject(int32_t mode, const GlVokKoor2f& screen, GlVokKoor& world) {
    if (mode == UnprojectRefresh) {
        glGetIntegerv(GL_VIEWPORT, Cache.viewport);
        glGetDoublev(GL_MODELVIEW_MATRIX, Cache.modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, Cache.projection);
    }
    // Round half to even (the default rounding mode), then flip to GL's bottom-up rows.
    const double px = std::nearbyint(screen.x);
    const double py = ScreenHeight - std::nearbyint(screen.y) - 1;
    // Kept when the pixel lies outside the drawable: it then reads as the near
    // plane, which the GUI-plane calibration takes for "not covered".
    GLfloat depth = 0;
    zoz::BatchFlush(); // the depth read must see what was recorded
    ++Reads;
    if (std::fabs(px) < 1e9 && std::fabs(py) < 1e9)
        glReadPixels(static_cast<GLint>(px), static_cast<GLint>(py), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT,
                     &depth);
    GLdouble x = 0, y = 0, z = 0;
    if (gluUnProject(px, py, depth, Cache.modelview, Cache.projection, Cache.viewport, &x, &y, &z) !=
        GL_TRUE) {
        world = {};
        return;
    }
    world = {x, y, z};
}

void UnprojectKoor(const GlVokKoor2f& screen, GlVokKoor& world) {
    Unproject(UnprojectRefresh, screen, world);
}

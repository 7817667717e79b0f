// The colour operations that feed OpenGL (kept apart so the arithmetic needs no GL).
#include <GL/gl.h>

#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"

void SetColor(const GlVokKoorPlosk& c) {
    zoz::GlColor(static_cast<float>(c.a), static_cast<float>(c.b), static_cast<float>(c.c),
                 static_cast<float>(c.d));
}
void SetColorRGBA(const GlVokKoorPlosk& c) {
    SetColor(c);
}
void SetClearColor(const GlVokKoorPlosk& c) {
    glClearColor(static_cast<float>(c.a), static_cast<float>(c.b), static_cast<float>(c.c),
                 static_cast<float>(c.d));
}

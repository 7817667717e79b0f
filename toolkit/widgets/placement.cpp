/*
 * Converts widget corners from window pixels to fractions, and from fractions to GL points.
 */
#include "toolkit/widgets/placement.h"

#include <cmath>

#include "toolkit/window/window.h"

GlVokKoor2f zoz::WidgetFraction(const GlVokWnd& wnd, const GlVokKoor2f& pixels) {
    return {wnd.Width != 0 ? pixels.x / wnd.Width : 0, wnd.Height != 0 ? pixels.y / wnd.Height : 0};
}

void zoz::WidgetCorners(const GlVokKoor2f& f1, const GlVokKoor2f& f2, const GlVokKoor& w1, const GlVokKoor& w2,
                      GlVokKoor& c1, GlVokKoor& c2) {
    // The extents lose their sign; GL y grows upward while fractions grow downward, hence the
    // subtraction below.
    const double sx = std::fabs(w1.x - w2.x), sy = std::fabs(w1.y - w2.y);
    c1 = {w1.x + f1.x * sx, w1.y - f1.y * sy, w1.z};
    c2 = {w1.x + f2.x * sx, w1.y - f2.y * sy, w2.z};
}

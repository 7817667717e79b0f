/*
 * Converts cursor movement in pixels into view angles and offsets at fixed rates.
 */
#include "toolkit/geometry/view_drag.h"

namespace zoz {

namespace {
constexpr double PixelsPerDegree = 3.0, PixelsPerUnit = 170.0;
} // namespace

void DragTurn(double& turn, double& tilt, const GlVokKoor2f& delta, std::optional<double> tiltLimit) {
    turn -= delta.x / PixelsPerDegree;
    const double tilted = tilt - delta.y / PixelsPerDegree;
    // With limit 90, tilt 89 and delta.y -6 give 91, so tilt stays 89.
    if (!tiltLimit || (tilted > -*tiltLimit && tilted < *tiltLimit)) tilt = tilted;
}

void DragPan(double& x, double& y, const GlVokKoor2f& delta) {
    y += delta.y / PixelsPerUnit;
    x -= delta.x / PixelsPerUnit;
}

} // namespace zoz

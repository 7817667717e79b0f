#pragma once
// Turning and panning a 3-D view by a mouse move, shared by the viewers so that each turns and pans
// at the same rate. The delta is the cursor's previous position minus the new one, in pixels. No
// state and no GL.
#include <optional>

#include "platform/koor.h"

namespace zoz {

// turn loses delta.x / 3 degrees and tilt delta.y / 3. With a tilt limit, a tilt that would not stay
// strictly inside -limit..limit keeps its value.
void DragTurn(double& turn, double& tilt, const GlVokKoor2f& delta, std::optional<double> tiltLimit = {});
// y gains delta.y / 170 world units and x loses delta.x / 170.
void DragPan(double& x, double& y, const GlVokKoor2f& delta);

} // namespace zoz

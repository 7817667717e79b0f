#pragma once
// The GUI plane found by the start-up calibration: the toolkit reads it, the shell's
// loader fills it once before the first frame.
#include <cstdint>

#include "platform/koor.h"

// Highest plane layer; the system has one layer.
constexpr int32_t PlaneLayerMax = 0;

// Per layer, the world points under the corners of the covered screen area:
// [0] top-left, [1] top-right, [2] bottom-right, [3] bottom-left.
extern GlVokKoor PlaneCorners[PlaneLayerMax + 1][4];

// Default caption size of context menus (0.0021 until the calibration rescales it).
extern double MenuTextSize;

namespace zoz {
constexpr double MenuTextSizeInitial = 0.0021;
// Puts the plane back to its start values: zero corners, the initial menu text size (tests).
void ResetPlane();
} // namespace zoz

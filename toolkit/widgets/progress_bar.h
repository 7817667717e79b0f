#pragma once
// Progress bar record: a rounded bar filled to a fraction.
#include "platform/koor.h"

struct GlVokWndProgressBar {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    double Value = 0; // filled fraction, never above 1
    GlVokKoorPlosk Color;
};

namespace zoz {
inline constexpr GlVokKoorPlosk ProgressDefaultColor = {0, 0.7, 0, 0.7};
} // namespace zoz

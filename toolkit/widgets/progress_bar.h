#pragma once
// Progress bar record: a rounded bar filled to a fraction.
#include <cstdint>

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

struct GlVokWnd;

// Progress bar operations: window handle by reference, 1-based index; a missing window or an index
// outside 1..count does nothing. Corners are window pixels; any corners are taken.
void WndAddProgressBar(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2);
// Stores value, at most 1 (a value that is not a number is stored as 0).
void WndSetProgress(GlVokWnd*& h, int32_t index, double value);
void WndSetProgressColor(GlVokWnd*& h, int32_t index, const GlVokKoorPlosk& color);
// The frame and the filled part in the window with GL corners w1, w2; a value below 0 shows empty.
void DrawProgressBar(const GlVokWndProgressBar& bar, const GlVokKoor& w1, const GlVokKoor& w2, double opacity);

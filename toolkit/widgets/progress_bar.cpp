/*
 * Adds progress bars to a window's record, changes them by index and draws one from its stored
 * fractions. The setters go through At, whose null result for a dead window or a bad index makes
 * them do nothing. Drawing takes the record directly and checks Value again itself.
 */
#include "toolkit/widgets/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "toolkit/draw/text.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

namespace {
GlVokWndProgressBar* At(GlVokWnd* h, int32_t index) {
    return zoz::WidgetAt(h, &GlVokWnd::ProgressBars, index);
}
} // namespace

void WndAddProgressBar(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2) {
    if (!zoz::WndAlive(h)) return;
    GlVokWndProgressBar bar;
    bar.Corner1 = zoz::WidgetFraction(*h, c1);
    bar.Corner2 = zoz::WidgetFraction(*h, c2);
    bar.Value = 0;
    bar.Color = zoz::ProgressDefaultColor;
    h->ProgressBars.push_back(bar);
}

void WndSetProgress(GlVokWnd*& h, int32_t index, double value) {
    // NaN is tested first because std::min(NaN, 1.0) would return NaN; 1.7 is stored as 1, while
    // -0.2 stays as it is.
    if (auto* bar = At(h, index)) bar->Value = std::isnan(value) ? 0 : std::min(value, 1.0);
}

void WndSetProgressColor(GlVokWnd*& h, int32_t index, const GlVokKoorPlosk& color) {
    if (auto* bar = At(h, index)) bar->Color = color;
}

void DrawProgressBar(const GlVokWndProgressBar& bar, const GlVokKoor& w1, const GlVokKoor& w2, double opacity) {
    constexpr int32_t kSegments = 4;
    const auto [c1, c2] = zoz::WidgetGlRect(bar, w1, w2);
    // A stored value below 0 would fill leftward out of the frame: it shows as empty.
    const double v = std::isnan(bar.Value) ? 0 : std::clamp(bar.Value, 0.0, 1.0);
    const GlVokKoor s{c1.x + std::fabs(c1.x - c2.x) * v, c2.y, c1.z};
    // The radius follows the filled length: an empty bar has square corners.
    const double r = std::min(std::fabs(c1.x - s.x) / 2, std::fabs(c1.y - c2.y) / 4);
    SetColorAlpha({1, 1, 1, 0.5}, opacity);
    DrawRoundRect(c1, c2, kSegments, r);
    DrawRoundRect(c1, s, kSegments, r);
    SetColorAlpha(bar.Color, opacity);
    FillRoundRect(c1, s, kSegments, r);
}

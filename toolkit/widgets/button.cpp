// Button behaviour: adding, setting, latches, hints and the hit test. No GL here.
#include "toolkit/widgets/button.h"

#include <cmath>

#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/draw/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

namespace {

GlVokWndButton* At(GlVokWnd* h, int32_t index) {
    return zoz::WidgetAt(h, &GlVokWnd::Buttons, index);
}

// The last button added, however many there are; nil without one.
GlVokWndButton* Last(GlVokWnd* h) {
    if (!zoz::WndAlive(h) || h->Buttons.empty()) return nullptr;
    // The pointer leads into Buttons, so use it at once: adding a button may move the elements.
    return &h->Buttons.back();
}

} // namespace

void WndAddButton(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2, std::string_view caption, zoz::WndProc callback) {
    // The corners must be strictly ordered, and the negated test also refuses NaN. A refusal is
    // silent; a caller that needs to know compares the button count, as WndAddCloseButton does.
    if (!zoz::WndAlive(h) || !(c1.x < c2.x && c1.y < c2.y)) return;
    GlVokWndButton b;
    b.Corner1 = zoz::WidgetFraction(*h, c1);
    b.Corner2 = zoz::WidgetFraction(*h, c2);
    b.Caption = zoz::Cut255(caption);
    b.Callback = callback;
    b.Colors = zoz::ButtonDefaultColors;
    // A screen height of 800 gives 0.0025; the test avoids dividing by zero.
    b.Radius = ScreenHeight != 0 ? 2.0 / ScreenHeight : 0;
    h->Buttons.push_back(std::move(b));
}

void WndAddButtonNoProc(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2, std::string_view caption) {
    WndAddButton(h, c1, c2, caption, nullptr);
}

void WndAddCloseButton(GlVokWnd*& h) {
    if (!zoz::WndAlive(h)) return;
    // The texture setters below act on the last button, so had none been added they would change
    // an earlier one.
    const std::size_t before = h->Buttons.size();
    const double w = h->Width;
    WndAddButton(h, {w - 35, 5}, {w - 5, 35}, "", CloseWndCallback);
    if (h->Buttons.size() == before) return; // a window too narrow for it: no button to dress
    WndSetLastButtonTex1(h, "close");
    WndSetLastButtonTex3(h, "close2");
    WndSetLastButtonTex2(h, "close3");
}

void WndSetButtonCaption(GlVokWnd*& h, int32_t index, std::string_view caption) {
    if (auto* b = At(h, index)) b->Caption = zoz::Cut255(caption);
}

void WndSetButtonTexture(GlVokWnd*& h, int32_t index, std::string_view name) {
    if (auto* b = At(h, index)) b->Texture1 = zoz::Cut255(name);
}

void WndSetLastButtonTex1(GlVokWnd*& h, std::string_view name) {
    if (auto* b = Last(h)) b->Texture1 = zoz::Cut255(name);
}
void WndSetLastButtonTex2(GlVokWnd*& h, std::string_view name) {
    if (auto* b = Last(h)) b->Texture2 = zoz::Cut255(name);
}
void WndSetLastButtonTex3(GlVokWnd*& h, std::string_view name) {
    if (auto* b = Last(h)) b->Texture3 = zoz::Cut255(name);
}

void WndSetLastButtonColor(GlVokWnd*& h, int32_t slot, const GlVokKoorPlosk& color) {
    // Callers count slots from 1, the array from 0: slot 8 is Colors[7].
    if (slot < 1 || slot > 8) return;
    if (auto* b = Last(h)) b->Colors[static_cast<std::size_t>(slot - 1)] = color;
}

void WndSetButtonRepeat(GlVokWnd*& h, int32_t index, uint8_t value) {
    if (auto* b = At(h, index)) b->Repeat = value;
}

// Reading clears the latch that ButtonFire sets, so several clicks between two reads are reported
// as one.
bool WndButtonClicked(GlVokWnd*& h, int32_t index) {
    auto* b = At(h, index);
    if (!b) return false;
    const bool clicked = b->Clicked != 0;
    b->Clicked = 0;
    return clicked;
}

void WndAddButtonHint(GlVokWnd*& h, int32_t index, std::string_view line) {
    if (auto* b = At(h, index)) ButtonHintAddLine(b->Hint, line);
}

void ButtonHintAddLine(GlVokWndHint& hint, std::string_view line) {
    hint.Lines.push_back(zoz::Cut255(line));
    // Measures the line as stored, after the cut. Widths of 40, 70 and 55 leave Widest at 70.
    const double w = TextWidth(hint.Lines.back(), HintTextSize);
    if (w > hint.Widest) hint.Widest = w;
}

// A point in the rectangle splits it into four triangles whose areas add up to its own; from
// outside they add up to more. In a 4 by 2 rectangle the centre gives 2 + 2 + 2 + 2 = 8, a hit,
// while a point 1 beyond the middle of a short side gives 2 + 1 + 2 + 5 = 10. A point on an edge
// counts as a hit.
bool ButtonHit(const GlVokWndButton& b, const GlVokKoor& p, const GlVokKoor& w1, const GlVokKoor& w2) {
    const auto [c1, c2] = zoz::WidgetGlRect(b, w1, w2);
    // The top edge lies at the window's top depth, the bottom edge at its bottom depth.
    const GlVokKoor A = c1, B{c2.x, c1.y, c1.z}, C = c2, D{c1.x, c2.y, c2.z};
    const double area = KoorDistance(A, B) * KoorDistance(A, D);
    const double sum = TriangleArea(p, A, B) + TriangleArea(p, B, C) + TriangleArea(p, C, D) + TriangleArea(p, A, D);
    // The tolerance, 2e-9, is absolute and absorbs rounding; it does not grow with the button.
    return std::fabs(sum - area) <= GeomEps2 / 1000;
}

// Without a callback the click is latched for WndButtonClicked to collect. The button is not
// touched after the callback, which receives the window and may change its buttons.
bool zoz::ButtonFire(GlVokWnd* wnd, GlVokWndButton& b) {
    if (b.Callback) {
        b.Callback(wnd);
        return true;
    }
    b.Clicked = 1;
    return false;
}

double zoz::ButtonCaptionUnit(std::string_view caption, double w, double t) {
    if (caption.empty() || !(t > 0) || !(w > 0)) return 0;
    const double full = TextWidth(caption, t);
    // Guards the division below against a zero or non-finite measured width.
    if (!(full > 0) || !std::isfinite(full)) return 0;
    // Scales from the width measured at t: w = 100, t = 20 and a full width of 200 give 8.5. A
    // short caption can come out larger than t.
    double s = 0.85 * w * t / full;
    // Narrow in steps of 0.01 until the caption fits; the step count is bounded whatever the font
    // measures, and a unit that reaches 0 draws nothing.
    for (int steps = 0; steps < 100000 && s > 0 && 0.85 * TextWidth(caption, s) > w; ++steps)
        s -= 0.01;
    return s > 0 && std::isfinite(s) ? s : 0;
}

/*
 * Stores labels in a window's Texts and draws them scaled to their boxes. The setters find a label
 * through At and change nothing when it returns null. When drawing, the two layout codes together
 * pick the procedure, and the box height sets the letter size.
 */
#include "toolkit/widgets/text.h"

#include <cmath>

#include "platform/text.h"
#include "toolkit/draw/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

namespace {
GlVokWndText* At(GlVokWnd* h, int32_t index) {
    return zoz::WidgetAt(h, &GlVokWnd::Texts, index);
}
} // namespace

void WndAddText(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2, std::string_view text) {
    if (!zoz::WndAlive(h)) return;
    GlVokWndText t;
    t.Corner1 = zoz::WidgetFraction(*h, c1);
    t.Corner2 = zoz::WidgetFraction(*h, c2);
    t.Colors = zoz::TextDefaultColors;
    t.LayoutA = zoz::TextLayoutADefault;
    t.LayoutB = zoz::TextLayoutBDefault;
    t.Text = zoz::Cut255(text);
    h->Texts.push_back(std::move(t));
}

void WndSetText(GlVokWnd*& h, int32_t index, std::string_view text) {
    if (auto* t = At(h, index)) t->Text = zoz::Cut255(text);
}

void WndSetTextColor(GlVokWnd*& h, int32_t index, const GlVokWndTextChv& colors) {
    if (auto* t = At(h, index)) t->Colors = colors;
}

void WndSetTextLayout(GlVokWnd*& h, int32_t index, int32_t a, int32_t b) {
    if (auto* t = At(h, index)) t->LayoutA = a, t->LayoutB = b;
}

void WndSetLastTextLayout(GlVokWnd*& h, int32_t a, int32_t b) {
    // The empty test must come before back(), which is undefined on an empty vector.
    if (!zoz::WndAlive(h) || h->Texts.empty()) return;
    h->Texts.back().LayoutA = a, h->Texts.back().LayoutB = b;
}

// The codes count only as a pair: 22 with 24 is Centred, but 22 with 26 is None.
zoz::TextDrawing zoz::TextWidgetDrawing(int32_t a, int32_t b) {
    if (a == 22 && b == 24) return TextDrawing::Centred;
    if (a == 22 && b == 25) return TextDrawing::SegmentMark;
    if (a == 23 && b == 24) return TextDrawing::FromLeft;
    if (a == 23 && b == 25) return TextDrawing::InBox;
    return TextDrawing::None;
}

void DrawTextWidget(const GlVokWndText& text, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop) {
    const zoz::TextDrawing how = zoz::TextWidgetDrawing(text.LayoutA, text.LayoutB);
    if (how == zoz::TextDrawing::None || text.Text.empty()) return;
    const auto [c1, c2] = zoz::WidgetGlRect(text, w1, w2);
    const double t = 0.48 * std::fabs(c2.y - c1.y);
    // Written as a negated comparison so that a NaN height returns here too.
    if (!(t > 0)) return; // a box without height has no room for a line
    // Measured along the top edge to a point with c2's depth, so a box that slants in depth gives
    // its slanted length.
    const double w = KoorDistance(c1, {c2.x, c1.y, c2.z});
    const double tw = TextWidth(text.Text, t);
    // With w = 6, t = 0.48 and tw = 2.4, s is 1.2: letters widened 2.5 times stretch 2.4 to 6. A
    // zero or non-finite tw gives 0 instead of a bad quotient.
    const double s = tw > 0 && std::isfinite(tw) ? w * t / tw : 0; // the text spans the box width
    SetColorAlpha(text.Colors[onTop ? 0 : 1], opacity);
    GlVokKoor m;
    Midpoint(c1, c2, m);
    // SegmentMark and InBox get the corners and t alone, so s has no effect on them.
    switch (how) {
    case zoz::TextDrawing::Centred: PrintText(m, text.Text, {t, s}); break;
    case zoz::TextDrawing::SegmentMark: DrawSegmentMark(c1, c2, text.Text, t); break;
    case zoz::TextDrawing::FromLeft: DrawFontString(m, text.Text, {t, s}); break;
    case zoz::TextDrawing::InBox: DrawTextInBox(c1, c2, text.Text, t); break;
    case zoz::TextDrawing::None: break;
    }
}

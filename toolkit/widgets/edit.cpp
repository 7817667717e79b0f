/*
 * Adds edit boxes to a window, reads and writes their text, and draws them plain or focused with a
 * caret. Corners are kept as fractions of the window and turned into GL corners at each draw. The
 * caret position comes from a chain: CaretInBox finds the text's centre and size, CaretPrinted
 * turns the centre into a left edge, and CaretAt walks the characters to an x. The offsets and
 * advances here have to match those of the text drawers, or the caret drifts away from the
 * letters.
 */
#include "toolkit/widgets/edit.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "platform/text.h"
#include "toolkit/draw/skin.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/font.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

bool (*zoz::WndEditHasFocus)(const GlVokWnd* wnd) = nullptr;

namespace {

GlVokWndEdit* EditAt(GlVokWnd* h, int32_t index) {
    return zoz::WidgetAt(h, &GlVokWnd::Edits, index);
}

// Screen corners, corner radius and text size of an edit box.
struct EditPlace {
    GlVokKoor C1, C2;
    double R = 0, S = 0;
};

// Both box drawers take their geometry from here, so the plain and the focused box coincide. The
// text size is 0.45 of the shorter side: a box 0.8 by 0.1 gets 0.045. Absolute values are needed
// because y falls from the first corner to the second.
EditPlace PlaceEdit(const GlVokWndEdit& edit, const GlVokKoor& w1, const GlVokKoor& w2) {
    EditPlace p;
    zoz::WidgetCorners(edit.Corner1, edit.Corner2, w1, w2, p.C1, p.C2);
    p.R = KoorDistance(p.C1, p.C2) / 100;
    p.S = 0.45 * std::min(std::fabs(p.C1.x - p.C2.x), std::fabs(p.C1.y - p.C2.y));
    return p;
}

// CaretLine carries no depth, so the caller supplies z; an empty line draws nothing.
void DrawCaretLine(const std::optional<zoz::CaretLine>& line, double z) {
    if (line) DrawLine({line->X, line->Top, z}, {line->X, line->Bottom, z});
}

} // namespace

void WndAddEdit(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, std::string_view text) {
    if (!zoz::WndAlive(h)) return;
    GlVokWndEdit edit;
    edit.Corner1 = zoz::WidgetFraction(*h, corner1);
    edit.Corner2 = zoz::WidgetFraction(*h, corner2);
    edit.Text = zoz::Cut255(text);
    h->Edits.push_back(std::move(edit));
}

void WndSetEditText(GlVokWnd*& h, int32_t index, std::string_view text) {
    if (GlVokWndEdit* edit = EditAt(h, index)) edit->Text = zoz::Cut255(text);
}

std::string WndGetEditText(GlVokWnd*& h, int32_t index) {
    const GlVokWndEdit* edit = EditAt(h, index);
    return edit ? edit->Text : std::string();
}

void EditBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2) {
    // Cleared first, so a missing box does not leave the caller's old values in place. The number
    // is 0-based while EditAt counts from 1, hence the + 1 below.
    c1 = c2 = {};
    if (const GlVokWndEdit* edit = EditAt(h, number + 1))
        zoz::WidgetCorners(edit->Corner1, edit->Corner2, h->GlTopLeft, h->GlBottomRight, c1, c2);
}

std::optional<zoz::CaretLine> zoz::CaretAt(const GlVokKoor& pos, std::string_view text,
                                           const GlVokKoor2f& size, int32_t caret) {
    // A caret equal to the length is valid: in a three-letter text, 3 is the mark after the last
    // letter. This test also keeps the loops below inside the text, since they read no further
    // than character caret - 1.
    if (caret < 0 || std::size_t(caret) > text.size()) return std::nullopt;
    const bool skinned = CurrentSkin != -1;
    const double k = skinned ? 0.87 : 1.0;
    // size.x is the height and size.y the width; h is applied both above and below pos.y, so it is
    // half the line's height.
    const double h = size.x * k, w = size.y * k;

    // A loaded font whose reference glyph has no width is drawn with the stroke font.
    const GlVokFont* font = zoz::CurrentLoadedFont();
    // ref divides each advance below, so zero has to take the stroke path.
    const double ref = font ? static_cast<uint16_t>(font->glyphs[FontRefChar].adv) : 0;
    if (ref > 0) {
        // The caret stands at the right edge of character `caret` (at the start for 0).
        double cursor = (skinned ? 2.65 : 2.05) * w;
        // With no skin, w = 1, ref = 10 and advances 5 and 10, caret 2 gives 2.05 + 1 + 2 = 5.05.
        // The uint8_t cast keeps Windows-1251 letters above 127 from becoming negative indexes
        // where char is signed.
        for (int32_t i = 1; i <= caret; ++i)
            cursor += 2 * w * font->glyphs[uint8_t(text[std::size_t(i) - 1])].adv / ref;
        return CaretLine{pos.x + cursor, pos.y + h, pos.y - h};
    }

    // Stroke font: the cursor advances as the text drawer's does; the mark is the left side of a
    // capital's cell before the first character, else the right side of character `caret`.
    double cursor = (skinned ? 2.35 : 2.05) * w;
    // 2.25 w steps to the middle of a capital's cell and 0.9 w back to its left side, so without a
    // skin caret 0 stands 3.4 w right of pos.x.
    if (caret == 0) return CaretLine{pos.x + cursor + 2.25 * w - 0.9 * w, pos.y + 0.9 * h, pos.y - 0.9 * h};
    for (std::size_t i = 0; i < std::size_t(caret); ++i)
        cursor += zoz::StrokeAdvance(text, i, w);
    return CaretLine{pos.x + cursor + 0.9 * w, pos.y + 0.9 * h, pos.y - 0.9 * h};
}

std::optional<zoz::CaretLine> zoz::CaretPrinted(const GlVokKoor& pos, std::string_view text,
                                                const GlVokKoor2f& size, int32_t caret) {
    // Goes back half the text width and 2 w more, because CaretAt starts its cursor a little over
    // 2 w to the right. With a loaded font and no skin, caret 0 lands 0.05 w right of the text's
    // left edge.
    const double x = pos.x - 0.5 * TextWidth(text, size.y) - 2.0 * size.y;
    return CaretAt({x, pos.y, pos.z}, text, size, caret);
}

std::optional<zoz::CaretLine> zoz::CaretInBox(const GlVokKoor& c1, const GlVokKoor& c2, std::string_view text,
                                              int32_t caret, double w) {
    const double h = 0.47 * std::fabs(c1.y - c2.y);
    const double d = KoorDistance(c1, {c2.x, c1.y, c1.z});
    const double width = TextWidth(text, w);
    GlVokKoor mid;
    // An empty text has no width worth shrinking and normally ends here too.
    if (d >= width) { // fits: left-aligned at c1.x
        Midpoint(c1, {c1.x + width, c2.y, c2.z}, mid);
        return CaretPrinted(mid, text, {h, w}, caret);
    }
    const double dz = KoorDistance(c1, {c2.x, c1.y, c2.z});
    // Too wide: the text is measured at size h and scaled to fill the box, so w is no longer used.
    // With h = 0.04, unit = 0.8 and dz = 0.4 the size becomes 0.02. A zero unit gives size 0
    // instead of a division by zero.
    const double unit = TextWidth(text, h);
    Midpoint(c1, c2, mid);
    return CaretPrinted(mid, text, {h, unit > 0 ? h * dz / unit : 0}, caret);
}

void DrawEditCaret(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size, int32_t caret) {
    DrawCaretLine(zoz::CaretAt(pos, text, size, caret), pos.z);
}

void PrintTextCaret(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size, int32_t caret) {
    DrawCaretLine(zoz::CaretPrinted(pos, text, size, caret), pos.z);
}

void DrawTextInBoxCaret(const GlVokKoor& c1, const GlVokKoor& c2, std::string_view text, int32_t caret,
                        double w) {
    const auto line = zoz::CaretInBox(c1, c2, text, caret, w);
    if (!line) return;
    GlVokKoor mid;
    Midpoint(c1, c2, mid);
    DrawCaretLine(line, mid.z);
}

void DrawEdit(const GlVokWndEdit& edit, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool) {
    const EditPlace p = PlaceEdit(edit, w1, w2);
    // Set once, this colour serves both the outline and the text.
    zoz::GlColor(1, 1, 1, static_cast<float>(0.5 * opacity));
    DrawRoundRect(p.C1, p.C2, 3, p.R);
    DrawTextInBox(p.C1, p.C2, edit.Text, p.S);
}

void DrawEditFocused(const GlVokWndEdit& edit, const GlVokKoor& w1, const GlVokKoor& w2, double alpha,
                     int32_t caret, const GlVokKoorPlosk& fill, const GlVokKoorPlosk& outline,
                     const GlVokKoorPlosk& text, const GlVokKoorPlosk& caretColor) {
    // The colour is shared drawing state, so each SetColorAlpha must come right before its own
    // shape. The fill goes first so that it does not cover the rest. Text and caret get the same
    // corners and size, which keeps the caret on a character boundary; a caret of -1 makes the
    // last call draw nothing.
    const EditPlace p = PlaceEdit(edit, w1, w2);
    SetColorAlpha(fill, alpha);
    FillRoundRect(p.C1, p.C2, 3, p.R);
    SetColorAlpha(outline, alpha);
    DrawRoundRect(p.C1, p.C2, 3, p.R);
    SetColorAlpha(text, alpha);
    DrawTextInBox(p.C1, p.C2, edit.Text, p.S);
    SetColorAlpha(caretColor, alpha);
    DrawTextInBoxCaret(p.C1, p.C2, edit.Text, caret, p.S);
}

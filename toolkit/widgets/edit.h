#pragma once
// Edit box: a one-line text field, and the caret drawers that lay a text out exactly as the
// text drawers do and mark the boundary after a given number of characters.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/koor.h"

struct GlVokWnd;

struct GlVokWndEdit {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    std::string Text;
    std::array<uint8_t, 256> Reserved{}; // not used by the toolkit
};

namespace zoz {
// True when an edit box of wnd has the keyboard focus; installed by the window manager, which
// types into that box (nil: no box ever has the focus).
extern bool (*WndEditHasFocus)(const GlVokWnd* wnd);
} // namespace zoz

// Window handle and 1-based index; nothing for a missing window or box. Texts are cut to 255.
// Appends an edit box (corners in window pixels, not tested).
void WndAddEdit(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, std::string_view text);
void WndSetEditText(GlVokWnd*& h, int32_t index, std::string_view text);
// The text; empty for a missing window or box.
std::string WndGetEditText(GlVokWnd*& h, int32_t index);
// GL corners of the 0-based box from the window's GL corners; (0, 0, 0) twice for a missing one.
void EditBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2);
// Outline and text in white at half the opacity; onTop is accepted and not used.
void DrawEdit(const GlVokWndEdit& edit, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
              bool onTop = true);
// Filled box, outline, text and the caret after `caret` characters (-1: none), each colour's
// alpha times `alpha`.
void DrawEditFocused(const GlVokWndEdit& edit, const GlVokKoor& w1, const GlVokKoor& w2, double alpha,
                     int32_t caret, const GlVokKoorPlosk& fill, const GlVokKoorPlosk& outline,
                     const GlVokKoorPlosk& text, const GlVokKoorPlosk& caretColor);

// The caret of a text drawn by DrawTextInBox / PrintText / DrawFontString with the same
// arguments: one vertical line in the current colour. caret counts characters: 0 before the
// first, k after the k-th; any other value draws nothing.
void DrawTextInBoxCaret(const GlVokKoor& c1, const GlVokKoor& c2, std::string_view text, int32_t caret,
                        double w);
void PrintTextCaret(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size, int32_t caret);
void DrawEditCaret(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size, int32_t caret);

namespace zoz {
// A caret line: x and its top and bottom y (GL units).
struct CaretLine {
    double X = 0;
    double Top = 0;
    double Bottom = 0;
};
// Where DrawEditCaret draws (pos: left edge, vertical centre; size (h, w)); none for a caret
// outside 0..length. Follows the current font and skin.
std::optional<CaretLine> CaretAt(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size,
                                 int32_t caret);
// Where PrintTextCaret draws (pos: the text's centre).
std::optional<CaretLine> CaretPrinted(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size,
                                      int32_t caret);
// Where DrawTextInBoxCaret draws.
std::optional<CaretLine> CaretInBox(const GlVokKoor& c1, const GlVokKoor& c2, std::string_view text,
                                    int32_t caret, double w);
} // namespace zoz

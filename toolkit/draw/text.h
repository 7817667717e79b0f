#pragma once
// Text output in world coordinates on the GUI plane (x right, y up): widths, strings in
// the current font (a loaded bitmap font of FontList, or the stroke font when
// CurrentFont is -1), centred and box-fitted text, and rounded rectangles.
// Texts are Windows-1251 bytes. A size is either one double, the width unit w, or a
// GlVokKoor2f (h, w): h the half height of a line, w the width unit. The caller sets the
// colour and line width; nothing here sets a colour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/koor.h"

// glColor4f of the colour with its alpha multiplied by factor.
void SetColorAlpha(const GlVokKoorPlosk& colour, double factor);
// a..z, ё and а..я (not Ё, capitals, digits or signs).
using zoz::IsLowerLetter;

// Width of the text in the current font at width unit w (0.88 w with a skin).
double TextWidth(std::string_view text, double w);
double TextWidth(std::string_view text, const GlVokKoor2f& size); // at size.y

namespace zoz {
// Advance of the stroke font's cursor for character i (0-based) of text at width unit w.
double StrokeAdvance(std::string_view text, std::size_t i, double w);
} // namespace zoz

// The text from pos: its left edge and vertical centre. A loaded font leaves texturing off.
void DrawFontString(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size);
void DrawFontStringAt(const GlVokKoor& pos, std::string_view text, double w); // size (w, w)
void DrawFontString(const GlVokKoor& pos, std::string_view text, double w);   // as DrawFontStringAt
// The text centred on pos.
void PrintText(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size);
void PrintTextAt(const GlVokKoor& pos, std::string_view text, double w);
void PrintText(const GlVokKoor& pos, std::string_view text, double w); // as PrintTextAt
// The text in the box c1 (top left) .. c2 (bottom right), 0.47 of its height high:
// left-aligned when it fits at width unit w, else centred and narrowed to the box width.
void DrawTextInBox(const GlVokKoor& c1, const GlVokKoor& c2, std::string_view text, double w);
// The text centred in the box p..q, its half height 0.47 of the box's smaller side, width unit h.
void DrawSegmentMark(const GlVokKoor& p, const GlVokKoor& q, std::string_view text, double h);

// Outline and fill of the rectangle c1 (top left) .. c2 (bottom right) with corners of
// radius r, n segments each (1..25; nothing is drawn for n < 1, more are drawn as 25).
void DrawRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t n, double r);
void FillRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t n, double r);

#pragma once
// Text widget record: a one-line label scaled to its box.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/koor.h"
#include "toolkit/geometry/types.h"

struct GlVokWndText {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    GlVokWndTextChv Colors{}; // [0] in the top window, [1] in other windows
    int32_t LayoutA = 0;      // 22 or 23: which text procedure draws
    int32_t LayoutB = 0;      // 24 or 25: which variant of it
    std::string Text;
};

namespace zoz {
inline constexpr GlVokWndTextChv TextDefaultColors = {{{0.9, 0.9, 0.9, 0.5}, {0.9, 0.9, 0.9, 0.3}}};
constexpr int32_t TextLayoutADefault = 22;
constexpr int32_t TextLayoutBDefault = 24;
} // namespace zoz

struct GlVokWnd;

// Text widget operations: window handle by reference, 1-based index; a missing window or an index
// outside 1..count does nothing. Corners are window pixels from its top-left corner, y downward;
// any corners are taken. Texts are cut to 255 characters.
void WndAddText(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2, std::string_view text);
void WndSetText(GlVokWnd*& h, int32_t index, std::string_view text);
void WndSetTextColor(GlVokWnd*& h, int32_t index, const GlVokWndTextChv& colors);
void WndSetTextLayout(GlVokWnd*& h, int32_t index, int32_t a, int32_t b);
void WndSetLastTextLayout(GlVokWnd*& h, int32_t a, int32_t b); // on the last text widget
// The label in the window with GL corners w1, w2; opacity multiplies the alpha.
void DrawTextWidget(const GlVokWndText& text, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop);

namespace zoz {
// How a text widget is lettered, by its layout codes A and B.
enum class TextDrawing {
    None,        // any other code: nothing is drawn
    Centred,     // 22, 24: centred on the box, spanning its width
    SegmentMark, // 22, 25: centred, sized by the box's smaller side
    FromLeft,    // 23, 24: from the box's centre rightward, spanning its width
    InBox,       // 23, 25: left-aligned in the box, squeezed when too wide
};
TextDrawing TextWidgetDrawing(int32_t a, int32_t b);
} // namespace zoz

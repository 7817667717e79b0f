#pragma once
// List box record: a scrolling column of coloured text items with three scroll buttons.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/koor.h"
#include "toolkit/geometry/types.h"
#include "toolkit/widgets/button.h"

struct GlVokWndListBox {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    GlVokKoor2f CellHalf; // rewritten by every draw: x half the row height, y the text size
    std::vector<std::string> Items;
    std::vector<GlVokWndTextChv> ItemColors; // one pair per item
    uint8_t Selectable = 0;
    int32_t Selected = 0; // 1-based, 0 none
    GlVokKoor2f Layout;   // x rows shown, y divisor of the text size
    uint8_t Background = 0;
    int32_t FirstVisible = 0; // 1-based item in the top row
    uint8_t EnterFlag = 0;
    std::array<GlVokWndButton, 3> ScrollButtons; // up, down, thumb; corners are fractions of the box
    int32_t Click = 0; // -2 taken, -1 over the box, else the 1-based row under the cursor
};

namespace zoz {
inline constexpr GlVokWndTextChv ListItemDefaultColors = {{{0.8, 0.8, 0.8, 0.8}, {0.45, 0.45, 0.45, 0.45}}};
} // namespace zoz

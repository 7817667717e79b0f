#pragma once
// Text widget record: a one-line label scaled to its box.
#include <cstdint>
#include <string>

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

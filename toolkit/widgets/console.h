#pragma once
// Console widget record: a grid of coloured cells.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/koor.h"

namespace zoz {
// One console cell: content bytes (not read by the system), its colour, one more byte.
struct ConsoleCell {
    std::array<uint8_t, 32> Content{};
    GlVokKoorPlosk Color;
    uint8_t Extra = 0;
};
} // namespace zoz

struct GlVokWndConsole {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    int32_t Columns = 0;
    int32_t Rows = 0;
    int32_t FirstLine = 0; // 0-based first visible line
    std::vector<std::vector<zoz::ConsoleCell>> Lines;
};

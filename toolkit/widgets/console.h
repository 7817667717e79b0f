#pragma once
// Console widget: a grid of coloured cells (columns x rows) showing its lines from a first one.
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

// Fills each visible cell's rectangle in its colour (no opacity factor); contents are not drawn.
// Moves FirstLine back so that the last page is full when fewer lines remain than rows.
void DrawConsoleCells(GlVokWndConsole& console, const GlVokKoor& w1, const GlVokKoor& w2, double opacity = 1,
                      bool onTop = true);

namespace zoz {
// The lines shown: [First, End) of the console's lines, after FirstLine is pulled back into
// 0 .. max(0, lines - rows). Empty for a console without rows or columns.
struct ConsoleView {
    int32_t First = 0;
    int32_t End = 0;
};
ConsoleView ConsoleVisibleLines(GlVokWndConsole& console);
// The GL rectangle of the cell in 0-based column k and visible row j of a console placed at
// C1..C2; false (corners untouched) outside the columns x rows grid.
bool ConsoleCellRect(const GlVokWndConsole& console, const GlVokKoor& c1, const GlVokKoor& c2, int32_t k,
                     int32_t j, GlVokKoor& r1, GlVokKoor& r2);
} // namespace zoz

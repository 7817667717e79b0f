/*
 * Draws a console as a grid of filled rectangles, one for each cell of the visible lines. Each
 * draw first settles the range of lines to show, which may change the stored FirstLine, and then
 * maps column and visible row to a rectangle inside the box.
 */
#include "toolkit/widgets/console.h"

#include <algorithm>
#include <cmath>

#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/placement.h"

zoz::ConsoleView zoz::ConsoleVisibleLines(GlVokWndConsole& console) {
    if (console.Rows <= 0 || console.Columns <= 0) return {};
    const int64_t count = static_cast<int64_t>(console.Lines.size());
    int64_t first = std::max<int64_t>(0, console.FirstLine);
    if (count < first + console.Rows) first = std::max<int64_t>(0, count - console.Rows);
    console.FirstLine = static_cast<int32_t>(first);
    return {static_cast<int32_t>(first),
            static_cast<int32_t>(std::min<int64_t>(count, first + console.Rows))};
}

bool zoz::ConsoleCellRect(const GlVokWndConsole& console, const GlVokKoor& c1, const GlVokKoor& c2, int32_t k,
                          int32_t j, GlVokKoor& r1, GlVokKoor& r2) {
    // This test also turns away a grid with no columns or rows, so the divisions below never
    // divide by zero.
    if (k < 0 || j < 0 || k >= console.Columns || j >= console.Rows) return false;
    const double cw = std::fabs(c1.x - c2.x) / console.Columns;
    const double ch = std::fabs(c1.y - c2.y) / console.Rows;
    r1 = {c1.x + k * cw, c1.y - j * ch, c1.z};
    r2 = {c1.x + (k + 1) * cw, c1.y - (j + 1) * ch, c1.z};
    return true;
}

void DrawConsoleCells(GlVokWndConsole& console, const GlVokKoor& w1, const GlVokKoor& w2, double, bool) {
    GlVokKoor c1, c2;
    zoz::WidgetCorners(console.Corner1, console.Corner2, w1, w2, c1, c2);
    const zoz::ConsoleView view = zoz::ConsoleVisibleLines(console);
    for (int32_t s = view.First; s < view.End; ++s) {
        const auto& line = console.Lines[static_cast<std::size_t>(s)];
        // Cells beyond the column count lie outside the box and are not drawn.
        const int32_t cells =
            static_cast<int32_t>(std::min<std::size_t>(line.size(), std::size_t(console.Columns)));
        for (int32_t k = 0; k < cells; ++k) {
            GlVokKoor r1, r2;
            if (!zoz::ConsoleCellRect(console, c1, c2, k, s - view.First, r1, r2)) continue;
            SetColor(line[static_cast<std::size_t>(k)].Color);
            DrawQuad(r1, {r2.x, r1.y, r1.z}, r2, {r1.x, r2.y, r1.z});
        }
    }
}

#pragma once
// List box: a scrolling column of coloured text items with three scroll buttons of its own.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/koor.h"
#include "toolkit/geometry/types.h"
#include "toolkit/widgets/button.h"

struct GlVokWnd;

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

// All take the window handle and a 1-based list-box index and do nothing for a missing window or
// box (getters: the neutral value stated). Texts are cut to 255 characters.

// Appends a list box (corners in window pixels): no items, nothing selected, first visible 1,
// click -1, background on; layout.x rows are shown, layout.y divides the text size.
void WndAddListBox(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, uint8_t selectable,
                   GlVokKoor2f layout);
void WndAddListItem(GlVokWnd*& h, int32_t index, std::string_view text); // default colours
void WndAddListItemColored(GlVokWnd*& h, int32_t index, std::string_view text, const GlVokWndTextChv& colors);
// Removes every item; first visible 1, nothing selected.
void WndClearList(GlVokWnd*& h, int32_t index);
void WndClearListSel(GlVokWnd*& h, int32_t index);
// The selected item (1-based, 0 none) of a selectable box; -1 when not selectable or missing.
int32_t WndGetListSelIndex(GlVokWnd*& h, int32_t index);
// The selected item's text of a selectable box; empty when none or missing.
std::string WndGetListSelText(GlVokWnd*& h, int32_t index);
// Click field + 1 (0: cursor over no row, -1: already taken or missing box), then marks it taken.
int32_t WndTakeListClick(GlVokWnd*& h, int32_t index);
// GL corners of the 0-based box from the window's GL corners; (0, 0, 0) twice for a missing one.
void ListBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2);
// Draws background, rows from the first visible item, the highlight of the selected row and the
// scroll buttons; applies the up/down button latches and recomputes the cell size and buttons.
void DrawListBox(GlVokWndListBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop);

namespace zoz {

// Rows shown: layout.x rounded to the nearest integer (ties to even), at least 1.
int32_t ListRows(const GlVokWndListBox& box);
// first pulled into 1 .. max(1, count - rows + 1).
int32_t ClampFirstVisible(int64_t first, int64_t count, int64_t rows);

// Where the parts of a list box lie for a box C1..C2 (GL, y upward), without drawing.
struct ListLayout {
    int32_t Rows = 1;      // R
    double HalfRow = 0;    // hr
    double TextSize = 0;   // hw
    double Row = 0;        // h = 2 hr: row height and width of the scroll column
    int32_t FirstItem = 0; // 0-based item in the top row
    int32_t Shown = 0;     // rows holding an item
    GlVokKoor Thumb1;      // thumb corners
    GlVokKoor Thumb2;
    double ThumbRadius = 0;
};
// Also pulls box.FirstVisible into range (a first visible past the end shows the last page).
ListLayout LayOutList(GlVokWndListBox& box, const GlVokKoor& c1, const GlVokKoor& c2);
// Row j (0-based from the top) of the text column.
void ListRowRect(const ListLayout& lay, const GlVokKoor& c1, const GlVokKoor& c2, int32_t j, GlVokKoor& r1,
                 GlVokKoor& r2);
// Applies and clears the up and down buttons' click latches (one item each).
void ListScrollByButtons(GlVokWndListBox& box);
// What DrawListBox works out before it draws, without GL: the box's GL corners c1, c2 in the
// window w1..w2, the scroll by the button latches, the layout, the cell size and the scroll
// buttons' corners.
ListLayout PlaceListBox(GlVokWndListBox& box, const GlVokKoor& w1, const GlVokKoor& w2, GlVokKoor& c1,
                        GlVokKoor& c2);

} // namespace zoz

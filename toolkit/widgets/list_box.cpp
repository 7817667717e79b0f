/*
 * Keeps the list boxes of a window with their items and selection, and lays out and draws their
 * rows and scroll buttons. At each draw PlaceListBox turns the stored fractions into GL corners,
 * applies waiting up and down clicks, pulls the first visible item into range and rewrites the
 * button corners. DrawListBox then paints from the layout it returns. Items and their colours are
 * added and cleared together, so one index serves both.
 */
#include "toolkit/widgets/list_box.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/draw/text.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

namespace {

GlVokWndListBox* ListAt(GlVokWnd* h, int32_t index) {
    return zoz::WidgetAt(h, &GlVokWnd::ListBoxes, index);
}

// layout component rounded to the nearest integer, ties to even; at least 1 so that no size
// divides by zero.
int32_t RoundedAtLeastOne(double v) {
    if (!(v >= 1)) return 1; // also NaN
    // Capped so that the conversion to int32_t cannot overflow. In the default rounding mode 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(std::min(v, 1e9)));
}

// Fraction of `extent` that `d` is; 0 for an empty extent.
double Fraction(double d, double extent) {
    return extent > 0 ? d / extent : 0;
}

} // namespace

void WndAddListBox(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, uint8_t selectable,
                   GlVokKoor2f layout) {
    if (!zoz::WndAlive(h)) return;
    // Same order as ScrollButtons: up, down, thumb.
    static const std::array<std::string, 3> captions = {"Л"_w1251, "V", "I"};
    GlVokWndListBox box;
    box.Corner1 = zoz::WidgetFraction(*h, corner1);
    box.Corner2 = zoz::WidgetFraction(*h, corner2);
    box.Selectable = selectable;
    box.Selected = 0;
    box.Layout = layout;
    box.Background = 1;
    box.FirstVisible = 1;
    box.EnterFlag = 0;
    box.Click = -1;
    for (std::size_t k = 0; k < 3; ++k) {
        GlVokWndButton& b = box.ScrollButtons[k];
        b.Colors = zoz::ButtonDefaultColors;
        b.Caption = captions[k];
        // Only a starting value, as PlaceListBox sets the radius again; the test avoids dividing
        // by a screen height of zero.
        b.Radius = ScreenHeight > 0 ? 2.0 / ScreenHeight : 0;
        b.Repeat = 1;
    }
    h->ListBoxes.push_back(std::move(box));
}

void WndAddListItemColored(GlVokWnd*& h, int32_t index, std::string_view text,
                           const GlVokWndTextChv& colors) {
    GlVokWndListBox* box = ListAt(h, index);
    if (!box) return;
    // Both lists must grow together, because a row looks up its text and its colours by the same
    // index.
    box->Items.push_back(zoz::Cut255(text));
    box->ItemColors.push_back(colors);
}

void WndAddListItem(GlVokWnd*& h, int32_t index, std::string_view text) {
    WndAddListItemColored(h, index, text, zoz::ListItemDefaultColors);
}

void WndClearList(GlVokWnd*& h, int32_t index) {
    GlVokWndListBox* box = ListAt(h, index);
    if (!box) return;
    box->Items.clear();
    box->ItemColors.clear();
    box->FirstVisible = 1;
    box->Selected = 0;
}

void WndClearListSel(GlVokWnd*& h, int32_t index) {
    if (GlVokWndListBox* box = ListAt(h, index)) box->Selected = 0;
}

int32_t WndGetListSelIndex(GlVokWnd*& h, int32_t index) {
    const GlVokWndListBox* box = ListAt(h, index);
    return box && box->Selectable ? box->Selected : -1;
}

std::string WndGetListSelText(GlVokWnd*& h, int32_t index) {
    const GlVokWndListBox* box = ListAt(h, index);
    // Valid selections run from 1 to the item count, so an empty list fails for any value.
    if (!box || !box->Selectable || box->Selected < 1 || std::size_t(box->Selected) > box->Items.size())
        return {};
    return box->Items[std::size_t(box->Selected) - 1];
}

int32_t WndTakeListClick(GlVokWnd*& h, int32_t index) {
    GlVokWndListBox* box = ListAt(h, index);
    if (!box) return -1;
    // The stored -2 makes the next call return -1 until a new value is written to Click, so one
    // click is reported once.
    const int32_t click = box->Click + 1;
    box->Click = -2;
    return click;
}

void ListBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2) {
    c1 = c2 = {};
    if (const GlVokWndListBox* box = ListAt(h, number + 1))
        zoz::WidgetCorners(box->Corner1, box->Corner2, h->GlTopLeft, h->GlBottomRight, c1, c2);
}

int32_t zoz::ListRows(const GlVokWndListBox& box) {
    return RoundedAtLeastOne(box.Layout.x);
}

int32_t zoz::ClampFirstVisible(int64_t first, int64_t count, int64_t rows) {
    // With 10 items and 4 rows the last allowed first item is 7, showing 7 to 10. With 3 items the
    // difference gives 0, and max raises it to 1, since clamp needs its upper bound no lower than
    // its lower one.
    const int64_t last = std::max<int64_t>(1, count - rows + 1);
    return static_cast<int32_t>(std::clamp<int64_t>(first, 1, last));
}

void zoz::ListScrollByButtons(GlVokWndListBox& box) {
    GlVokWndButton& up = box.ScrollButtons[0];
    GlVokWndButton& down = box.ScrollButtons[1];
    // The latch is cleared even when the list cannot move; otherwise a click at the end would stay
    // pending and scroll later, once items were added.
    if (up.Clicked) {
        if (box.FirstVisible > 1) --box.FirstVisible;
        up.Clicked = 0;
    }
    if (down.Clicked) {
        const int64_t count = static_cast<int64_t>(box.Items.size());
        // With 10 items and 4 rows this holds up to a first item of 6, so the last step ends at 7,
        // the same limit as in ClampFirstVisible.
        if (count - ListRows(box) > int64_t(box.FirstVisible) - 1) ++box.FirstVisible;
        down.Clicked = 0;
    }
}

zoz::ListLayout zoz::LayOutList(GlVokWndListBox& box, const GlVokKoor& c1, const GlVokKoor& c2) {
    ListLayout lay;
    lay.Rows = ListRows(box);
    // A box 0.8 high with 4 rows gets half rows of 0.1 and rows of 0.2.
    lay.HalfRow = std::fabs(c1.y - c2.y) / lay.Rows / 2;
    lay.TextSize = std::fabs(c1.x - c2.x) / RoundedAtLeastOne(box.Layout.y) / 2;
    lay.Row = 2 * lay.HalfRow;
    const double h = lay.Row;
    const int64_t count = static_cast<int64_t>(box.Items.size());
    // Must come before the thumb is worked out, since its position and the first item drawn both
    // depend on this value.
    box.FirstVisible = ClampFirstVisible(box.FirstVisible, count, lay.Rows);

    const double top = c1.y - h;                             // T
    // The thumb's track is the box height less one row at each end for the up and down buttons:
    // 0.4 for a box 0.8 high with 4 rows.
    const double track = std::fabs((c2.y + h) - (c1.y - h)); // L
    lay.ThumbRadius = lay.HalfRow;
    // All items fit with room to spare, so the thumb fills the track. This branch also takes the
    // empty list, which keeps a zero count out of the divisions below.
    if (count < lay.Rows) {
        lay.Thumb1 = {c2.x - h, c1.y - h, c1.z};
        lay.Thumb2 = {c2.x, c2.y + h, c2.z};
        lay.FirstItem = 0;
        lay.Shown = static_cast<int32_t>(count);
    } else {
        // a and b are the thumb's top and bottom, measured down the track. With track 0.4, 8
        // items, 4 rows and first item 3, a is 0.1 and b is 0.3; at first item 5, b reaches 0.4,
        // the end of the track.
        const double a = track * (box.FirstVisible - 1) / double(count);
        const double b = track * (double(box.FirstVisible) + lay.Rows - 1) / double(count);
        lay.Thumb1 = {c2.x - h, top - a, c1.z};
        lay.Thumb2 = {c2.x, top - b, c2.z};
        // In a long list the thumb gets shorter than a row, so its radius shrinks to half its own
        // height.
        if (std::fabs(a - b) < h) lay.ThumbRadius = std::fabs(a - b) / 2;
        lay.FirstItem = box.FirstVisible - 1;
        // The clamp above guarantees that a full page of items follows FirstItem, so DrawListBox
        // can index Items without a further test.
        lay.Shown = lay.Rows;
    }
    return lay;
}

void zoz::ListRowRect(const ListLayout& lay, const GlVokKoor& c1, const GlVokKoor& c2, int32_t j,
                      GlVokKoor& r1, GlVokKoor& r2) {
    // y points up, so rows go down by subtraction. The right edge stops one row height short,
    // leaving the scroll column free.
    r1 = {c1.x, c1.y - j * lay.Row, c1.z};
    r2 = {c2.x - lay.Row, c1.y - (j + 1) * lay.Row, c1.z};
}

zoz::ListLayout zoz::PlaceListBox(GlVokWndListBox& box, const GlVokKoor& w1, const GlVokKoor& w2,
                                  GlVokKoor& c1, GlVokKoor& c2) {
    zoz::WidgetCorners(box.Corner1, box.Corner2, w1, w2, c1, c2);
    // Scrolling comes before the layout, so this same draw shows the clicked step and the moved
    // thumb.
    ListScrollByButtons(box);
    const ListLayout lay = LayOutList(box, c1, c2);
    const double h = lay.Row;
    box.CellHalf = {lay.HalfRow, lay.TextSize};

    // The scroll buttons' corners are fractions of the box itself.
    const double bw = std::fabs(c1.x - c2.x), bh = std::fabs(c1.y - c2.y);
    auto toBox = [&](const GlVokKoor& p) {
        return GlVokKoor2f{Fraction(std::fabs(p.x - c1.x), bw), Fraction(std::fabs(p.y - c1.y), bh)};
    };
    GlVokWndButton& up = box.ScrollButtons[0];
    GlVokWndButton& down = box.ScrollButtons[1];
    GlVokWndButton& thumb = box.ScrollButtons[2];
    up.Corner1 = toBox({c2.x - h, c1.y, c1.z});
    up.Corner2 = toBox({c2.x, c1.y - h, c1.z});
    down.Corner1 = toBox({c2.x - h, c2.y + h, c2.z});
    // The button ends at the box's own second corner, which is (1, 1) in box fractions.
    down.Corner2 = {1, 1};
    thumb.Corner1 = toBox(lay.Thumb1);
    thumb.Corner2 = toBox(lay.Thumb2);
    up.Radius = down.Radius = lay.HalfRow;
    thumb.Radius = lay.ThumbRadius;
    return lay;
}

void DrawListBox(GlVokWndListBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop) {
    GlVokKoor c1, c2;
    const zoz::ListLayout lay = zoz::PlaceListBox(box, w1, w2, c1, c2);
    const double h = lay.Row, hr = lay.HalfRow;

    if (box.Background) {
        zoz::GlColor(0, 0.5f, 0, static_cast<float>(0.5 * opacity));
        FillRoundRect(c1, c2, 4, hr);
        zoz::GlColor(0.7f, 0.7f, 0.7f, static_cast<float>(opacity));
        DrawRoundRect(c1, c2, 4, hr);
    }
    DrawRoundRect({c2.x - h, c1.y, c1.z}, c2, 4, hr); // scroll column, in the current colour

    for (int32_t j = 0; j < lay.Shown; ++j) {
        const std::size_t i = std::size_t(lay.FirstItem) + std::size_t(j);
        GlVokKoor r1, r2;
        zoz::ListRowRect(lay, c1, c2, j, r1, r2);
        // Selected counts from 1, so 0 matches no row.
        if (int64_t(i) + 1 == box.Selected) {
            zoz::GlColor(0, 0.5f, 0.8f, static_cast<float>(0.6 * opacity));
            FillRoundRect(r1, r2, 4, hr);
            DrawRoundRect(r1, r2, 4, hr);
        }
        // A row without a stored colour pair falls back to the defaults instead of reading past
        // the end.
        const GlVokWndTextChv& colors =
            i < box.ItemColors.size() ? box.ItemColors[i] : zoz::ListItemDefaultColors;
        // The first colour of the pair is for a window on top, the second for one that is not.
        SetColorAlpha(colors[onTop ? 0 : 1], opacity);
        DrawTextInBox(r1, r2, box.Items[i], lay.TextSize);
    }
    // The buttons' corners are fractions of the list box, so c1 and c2 are passed where a window's
    // own button would get the window corners. This relies on PlaceListBox having just rewritten
    // those fractions.
    for (const GlVokWndButton& b : box.ScrollButtons)
        DrawButton(b, c1, c2, opacity, onTop);
}

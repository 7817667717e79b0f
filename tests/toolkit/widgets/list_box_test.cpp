#include "toolkit/widgets/list_box.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widgets/widget_window.h"

namespace {

class ListBoxTest : public zoz::test::WidgetWindow {
  protected:
    void SetUp() override {
        WidgetWindow::SetUp();
        WndAddListBox(w, {10, 10}, {210, 110}, 1, {4, 10});
    }
    GlVokWndListBox& Box() { return w->ListBoxes[0]; }
};

// A unit box: rows are 1 / R high, the track runs between the two buttons.
const GlVokKoor C1{0, 1, 0}, C2{1, 0, 0};

TEST_F(ListBoxTest, FirstVisibleStaysInRangeForAnyCountRowsAndSteps) {
    for (int n = 0; n <= 9; ++n)
        for (int rows = 1; rows <= 6; ++rows)
            for (int start : {-5, 0, 1, 3, 9, 1000}) {
                GlVokWndListBox& b = Box();
                b.Items.assign(std::size_t(n), "x");
                b.ItemColors.assign(std::size_t(n), zoz::ListItemDefaultColors);
                b.Layout = {double(rows), 10};
                b.FirstVisible = start;
                const int last = std::max(1, n - rows + 1);
                for (int step = 0; step < 12; ++step) {
                    b.ScrollButtons[step % 3 == 0 ? 0 : 1].Clicked = 1; // mostly down, some up
                    zoz::ListScrollByButtons(b);
                    const zoz::ListLayout lay = zoz::LayOutList(b, C1, C2);
                    ASSERT_GE(b.FirstVisible, 1);
                    ASSERT_LE(b.FirstVisible, last) << n << " items, " << rows << " rows";
                    ASSERT_EQ(lay.Shown, std::min(n, rows));
                    ASSERT_LE(lay.FirstItem + lay.Shown, n);
                    ASSERT_EQ(b.ScrollButtons[0].Clicked + b.ScrollButtons[1].Clicked, 0);
                }
            }
}

TEST_F(ListBoxTest, ButtonsScrollOneItemAndStopAtTheLastPage) {
    for (int i = 0; i < 10; ++i)
        WndAddListItem(w, 1, "item");
    Box().FirstVisible = 6;
    Box().ScrollButtons[1].Clicked = 1;
    zoz::ListScrollByButtons(Box());
    EXPECT_EQ(Box().FirstVisible, 7);
    Box().ScrollButtons[1].Clicked = 1;
    zoz::ListScrollByButtons(Box());
    EXPECT_EQ(Box().FirstVisible, 7); // ten items, four rows: 7 is the last page
    Box().ScrollButtons[0].Clicked = 1;
    zoz::ListScrollByButtons(Box());
    EXPECT_EQ(Box().FirstVisible, 6);
}

TEST_F(ListBoxTest, ThumbPositionAndRadius) {
    struct Case {
        int items, first;
        double top, bottom, radius; // thumb y range and corner radius in the unit box, R = 4
    };
    // h = 0.25; the track runs from 0.75 down to 0.25 (L = 0.5).
    const Case cases[] = {
        {3, 1, 0.75, 0.25, 0.125},  // fewer items than rows: the whole track
        {4, 1, 0.75, 0.25, 0.125},  // exactly R items: a = 0, b = L
        {10, 7, 0.45, 0.25, 0.1},   // a = 0.3, b = 0.5, shorter than a row
        {10, 1, 0.75, 0.55, 0.1},   // a = 0, b = 0.2
        {100, 1, 0.75, 0.73, 0.01}, // 100 items: half its length
    };
    for (const Case& c : cases) {
        Box().Items.assign(std::size_t(c.items), "x");
        Box().FirstVisible = c.first;
        const zoz::ListLayout lay = zoz::LayOutList(Box(), C1, C2);
        EXPECT_NEAR(lay.Thumb1.y, c.top, 1e-12) << c.items;
        EXPECT_NEAR(lay.Thumb2.y, c.bottom, 1e-12) << c.items;
        EXPECT_NEAR(lay.Thumb1.x, 0.75, 1e-12);
        EXPECT_NEAR(lay.Thumb2.x, 1.0, 1e-12);
        EXPECT_NEAR(lay.ThumbRadius, c.radius, 1e-12) << c.items;
    }
}

TEST_F(ListBoxTest, ClickFieldIsTakenOnce) {
    EXPECT_EQ(WndTakeListClick(w, 1), 0); // never visited by the frame: -1 + 1
    EXPECT_EQ(WndTakeListClick(w, 1), -1);
    Box().Click = 3;
    EXPECT_EQ(WndTakeListClick(w, 1), 4);
    EXPECT_EQ(WndTakeListClick(w, 1), -1);
    EXPECT_EQ(WndTakeListClick(w, 2), -1);
    GlVokWnd* none = nullptr;
    EXPECT_EQ(WndTakeListClick(none, 1), -1);
}

TEST_F(ListBoxTest, SelectionGettersAndClear) {
    WndAddListItem(w, 1, "one");
    WndAddListItem(w, 1, std::string(300, 'z'));
    EXPECT_EQ(Box().Items[1].size(), 255u);
    EXPECT_EQ(WndGetListSelIndex(w, 1), 0);
    Box().Selected = 1;
    EXPECT_EQ(WndGetListSelText(w, 1), "one");
    Box().Selected = 99; // matches no item
    EXPECT_EQ(WndGetListSelText(w, 1), "");
    Box().FirstVisible = 2;
    WndClearList(w, 1);
    EXPECT_EQ(Box().FirstVisible, 1);
    EXPECT_EQ(WndGetListSelIndex(w, 1), 0);
    EXPECT_TRUE(Box().Items.empty() && Box().ItemColors.empty());

    WndAddListBox(w, {0, 0}, {10, 10}, 0, {4, 10});
    w->ListBoxes[1].Selected = 1;
    EXPECT_EQ(WndGetListSelIndex(w, 2), -1); // not selectable
    EXPECT_EQ(WndGetListSelIndex(w, 3), -1); // missing
    EXPECT_EQ(WndGetListSelText(w, 0), "");
}

} // namespace

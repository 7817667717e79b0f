// Check box, image and console: adders, getters, corners and cell addressing.
#include <gtest/gtest.h>

#include "tests/toolkit/widgets/widget_window.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/console.h"
#include "toolkit/widgets/image.h"

namespace {

class SmallWidgets : public zoz::test::WidgetWindow {};

TEST_F(SmallWidgets, CheckBoxStateCornersAndImageTexture) {
    GlVokWnd*& h = w;
    WndAddCheckBox(h, {100, 30}, {200, 60}, true);
    WndAddCheckBox(h, {0, 0}, {10, 10}, false);
    EXPECT_TRUE(WndGetCheckBox(h, 1));
    EXPECT_FALSE(WndGetCheckBox(h, 2));
    EXPECT_FALSE(WndGetCheckBox(h, 3));
    EXPECT_FALSE(WndGetCheckBox(h, 0));

    // One pixel is 0.01 units across and 0.015 down. The box's top-left pixel (100, 30) lands at x
    // = -2 + 1 = -1 and y = 2 - 0.45 = 1.55.
    const GlVokKoor w1{-2, 2, -5}, w2{2, -1, -5}; // 4 x 3 GL units for 400 x 200 pixels
    const auto& f = h->CheckBoxes[0];
    // Indexed by corner number: 1 to 4 run clockwise from the top left, while 0 and 5 are no
    // corners and give the zero point.
    const GlVokKoor expect[] = {{0, 0, 0},    {-1, 1.55, -5}, {0, 1.55, -5},
                                {0, 1.1, -5}, {-1, 1.1, -5},  {0, 0, 0}};
    for (int corner = 0; corner <= 5; ++corner) {
        const GlVokKoor p = RectCorner(f.Corner1, f.Corner2, corner, w1, w2);
        EXPECT_NEAR(p.x, expect[corner].x, 1e-12) << corner;
        EXPECT_NEAR(p.y, expect[corner].y, 1e-12) << corner;
        EXPECT_NEAR(p.z, expect[corner].z, 1e-12) << corner;
    }
    // CheckBoxRect gets no corners passed in, so the window's own must be set before the call.
    h->GlTopLeft = w1, h->GlBottomRight = w2;
    GlVokKoor c1, c2;
    // Boxes count from 0 here, but from 1 in WndGetCheckBox.
    CheckBoxRect(h, 0, c1, c2);
    EXPECT_NEAR(c1.x, -1, 1e-12);
    EXPECT_NEAR(c2.y, 1.1, 1e-12);
    // No such box: c1.x was -1 from the call before, so 0 shows that the output is overwritten.
    CheckBoxRect(h, 7, c1, c2);
    EXPECT_EQ(c1.x, 0);

    WndAddImage(h, {0, 0}, {10, 10}, 5);
    WndSetImageTexture(h, 1, 9);
    WndSetImageTexture(h, 2, 11); // missing: nothing
    EXPECT_EQ(h->Images[0].Texture, 9u);
}

TEST(Console, VisibleLinesAndCellAddressing) {
    GlVokWndConsole con;
    con.Columns = 4, con.Rows = 3;
    con.Lines.resize(2);
    con.FirstLine = 5; // fewer lines than rows: all of them from the top
    auto v = zoz::ConsoleVisibleLines(con);
    EXPECT_EQ(v.First, 0);
    EXPECT_EQ(v.End, 2);
    con.Lines.resize(10);
    con.FirstLine = 8; // past the last page: the last full page
    v = zoz::ConsoleVisibleLines(con);
    // Ten lines less three rows make 7 the last start; End is one past the last line shown.
    EXPECT_EQ(v.First, 7);
    EXPECT_EQ(v.End, 10);
    con.FirstLine = -4;
    v = zoz::ConsoleVisibleLines(con);
    EXPECT_EQ(v.First, 0);
    EXPECT_EQ(v.End, 3);

    const GlVokKoor c1{0, 3, -1}, c2{4, 0, -1}; // one unit a cell
    GlVokKoor r1, r2;
    // Column 1, row 2, both from 0 with rows counted downwards: x runs 1..2 and y from 3 - 2 = 1
    // to 0.
    ASSERT_TRUE(zoz::ConsoleCellRect(con, c1, c2, 1, 2, r1, r2));
    EXPECT_DOUBLE_EQ(r1.x, 1);
    EXPECT_DOUBLE_EQ(r1.y, 1);
    EXPECT_DOUBLE_EQ(r2.x, 2);
    EXPECT_DOUBLE_EQ(r2.y, 0);
    // Each pair steps just outside the 4 by 3 grid on one side.
    for (auto [k, j] : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(zoz::ConsoleCellRect(con, c1, c2, k, j, r1, r2)) << k << "," << j;

    con.Rows = 0; // no grid: nothing shown, no division by zero
    v = zoz::ConsoleVisibleLines(con);
    EXPECT_EQ(v.End - v.First, 0);
    EXPECT_FALSE(zoz::ConsoleCellRect(con, c1, c2, 0, 0, r1, r2));
}

} // namespace

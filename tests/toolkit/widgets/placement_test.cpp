#include "toolkit/widgets/placement.h"

#include <gtest/gtest.h>

#include "toolkit/window/window.h"

TEST(Placement, PixelsBecomeFractionsOfTheWindowSize) {
    GlVokWnd w;
    w.Width = 400;
    w.Height = 200;
    const GlVokKoor2f f = zoz::WidgetFraction(w, {100, 50});
    EXPECT_DOUBLE_EQ(f.x, 0.25);
    EXPECT_DOUBLE_EQ(f.y, 0.25);
    w.Width = 0; // a record without a size gives 0 on that axis, never a division by zero
    EXPECT_EQ(zoz::WidgetFraction(w, {100, 50}).x, 0);
}

TEST(Placement, CornersFollowTheWindowCornersAndTheirDepths) {
    // The window spans x -2..2 and y 1..-1; its bottom edge is deeper than its top.
    const GlVokKoor w1{-2, 1, -5}, w2{2, -1, -6};
    GlVokKoor c1, c2;
    zoz::WidgetCorners({0.25, 0.5}, {0.75, 1}, w1, w2, c1, c2);
    EXPECT_DOUBLE_EQ(c1.x, -1);
    EXPECT_DOUBLE_EQ(c1.y, 0);
    EXPECT_DOUBLE_EQ(c1.z, -5);
    EXPECT_DOUBLE_EQ(c2.x, 1);
    EXPECT_DOUBLE_EQ(c2.y, -1);
    EXPECT_DOUBLE_EQ(c2.z, -6);
    // The extent is measured without sign: swapped window corners place the same way from w1.
    zoz::WidgetCorners({0.25, 0.5}, {0.75, 1}, {-2, 1, 0}, {-6, 3, 0}, c1, c2);
    EXPECT_DOUBLE_EQ(c1.x, -1);
    EXPECT_DOUBLE_EQ(c1.y, 0);
}

/*
 * Checks how a mouse move in pixels changes a view's turn, tilt and pan, including the optional
 * tilt limit.
 */
#include "toolkit/geometry/view_drag.h"

#include <gtest/gtest.h>

TEST(DragTurn, AThirdOfADegreeAPixelAgainstTheMove) {
    struct Case {
        double tilt, dy;
        std::optional<double> limit;
        double expected;
    } cases[] = {
        {0, -30, {}, 10},
        {80, -60, {}, 100}, // no limit: any tilt
        {80, -60, 90, 80},  // past the limit: kept, not clamped
        {89, -3, 90, 89},   // onto the limit: kept
        {-89, 2.9, 90, -89.0 - 2.9 / 3.0},
    };
    for (const Case& c : cases) {
        double turn = 1, tilt = c.tilt;
        zoz::DragTurn(turn, tilt, {6, c.dy}, c.limit);
        EXPECT_DOUBLE_EQ(tilt, c.expected) << c.tilt << " " << c.dy;
        // 1 - 6 / 3 = -1 in each case: the turn goes through even when the limit refuses the tilt.
        EXPECT_DOUBLE_EQ(turn, -1);
    }
}

TEST(DragPan, OneHundredSeventiethOfAUnitAPixel) {
    double x = 0, y = 0;
    // 17 / 170 is subtracted from x, while -34 / 170 is added to y.
    zoz::DragPan(x, y, {17, -34});
    EXPECT_DOUBLE_EQ(x, -0.1);
    EXPECT_DOUBLE_EQ(y, -0.2);
}

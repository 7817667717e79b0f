/*
 * Steps DrawWindow frame by frame on one detached window and checks how its corners and opacity
 * move, while it is open and after WndClose. The fixture sets up the same screen plane and window
 * before each test, so the glide's expected numbers follow from the frame count. The last two
 * tests call their functions directly, without the fixture.
 */
#include "toolkit/window/window_draw.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace {

// No GL window in this process: DrawWindow runs the glide and the opacity only.
class WindowGlide : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::ResetModules();
        ScreenWidth = 1600, ScreenHeight = 1200;
        PlaneCorners[0][0] = {-4, 3, -1};
        PlaneCorners[0][1] = {4, 3, -1};
        PlaneCorners[0][2] = {4, -3, -1};
        PlaneCorners[0][3] = {-4, -3, -1};
        WndCreate(NewWnd, "w", {400, 300});
        // Kept first, because WndDetach nulls NewWnd; the window itself stays open.
        w = NewWnd;
        WndDetach(NewWnd);
        // On the 8 x 6 plane this is x = -4 + 0.75 * 8 = 2 and y = 3 - 0.3 * 6 = 1.2, the target
        // used below.
        w->CaptionCorner = {0.75, 0.3};
    }
    void TearDown() override { zoz::test::ResetModules(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            DrawWindow(w, 1);
    }
    GlVokWnd* w = nullptr;
};

TEST_F(WindowGlide, CaptionCornerGlidesANinthAndOpacityFollowsTheDistance) {
    const GlVokKoor target{2, 1.2, -1};
    Frames(1);
    EXPECT_NEAR(w->GlCaptionCorner.x, 2.0 / 9, 1e-12);
    EXPECT_NEAR(w->GlCaptionCorner.y, 1.2 / 9, 1e-12);
    EXPECT_EQ(w->GlCaptionCorner.z, -1) << "the depth jumps to the target's";
    // The corner starts 2.3324 from the target and keeps 8/9 of the distance each frame: 2.0732
    // after one, 1.4561 after four.
    EXPECT_NEAR(KoorDistance(w->GlCaptionCorner, target), 2.0732, 1e-4);
    EXPECT_NEAR(w->Opacity, 0.5235, 1e-4);
    Frames(2);
    EXPECT_LT(w->Opacity, 1) << "third frame";
    Frames(1);
    EXPECT_NEAR(KoorDistance(w->GlCaptionCorner, target), 1.4561, 1e-4);
    EXPECT_EQ(w->Opacity, 1) << "fourth frame";
}

TEST_F(WindowGlide, WindowOnItsTargetIsOpaque) {
    w->GlCaptionCorner = {2, 1.2, -1};
    w->Opacity = 0.2;
    Frames(1);
    EXPECT_EQ(w->Opacity, 1);
}

TEST_F(WindowGlide, ClosingWindowFadesByATenthWithoutLowerBound) {
    Frames(60);
    ASSERT_EQ(w->Opacity, 1);
    // WndClose nulls the handle it is given, so a copy is closed and w still reaches the window.
    GlVokWnd* h = w;
    WndClose(h);
    Frames(1);
    EXPECT_NEAR(w->Opacity, 0.9, 1e-12);
    Frames(9);
    EXPECT_NEAR(w->Opacity, 0, 1e-12);
    Frames(5);
    EXPECT_NEAR(w->Opacity, -0.5, 1e-12);
    // All three corners head for the centre of the window.
    Frames(200);
    EXPECT_NEAR(w->GlTopLeft.x, w->GlBottomRight.x, 1e-9);
    EXPECT_NEAR(w->GlCaptionCorner.y, w->GlTopLeft.y, 1e-9);
}

TEST_F(WindowGlide, CaptionSizeFollowsTheStripHeight) {
    Frames(400);
    // The strip spans y 3 - 0.3 * 6 to 3 - 0.375 * 6: 0.45 high.
    EXPECT_NEAR(zoz::WndGlide(*w, 1), 0.325 * 0.45, 1e-9);
}

TEST(CaptionWidthUnit, NarrowedToNinetyTwoPercentOnlyWhenTooWide) {
    struct Case {
        double s, tw, strip, unit;
    } cases[] = {
        {0.1, 0.5, 1.0, 0.1},   // fits
        {0.1, 0.92, 1.0, 0.1},  // exactly 92 %: narrowed to itself
        {0.1, 1.84, 1.0, 0.05}, // twice too wide
        {0.1, 0.0, 0.0, 0.1},   // nothing to measure
    };
    // Above 92 % of the strip the unit shrinks in proportion: 0.1 * 0.92 * 1.0 / 1.84 = 0.05.
    for (const Case& c : cases)
        EXPECT_NEAR(zoz::CaptionWidthUnit(c.s, c.tw, c.strip), c.unit, 1e-12) << c.tw;
}

TEST(WndCornersTest, CopiesTheFirstTwoGlCorners) {
    GlVokWnd w;
    w.GlTopLeft = {1, 2, 3}, w.GlBottomRight = {4, 5, 6}, w.GlCaptionCorner = {7, 8, 9};
    GlVokKoor a, b;
    WndCorners(&w, a, b);
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(b.z, 6);
}

} // namespace

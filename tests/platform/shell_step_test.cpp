#include "platform/shell.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/support/reset_modules.h"

namespace {

// A headless shell: fixed 1280x1024 screen, scripted cursor and messages.
class ShellStepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::ResetModules();
        zoz::PlatformClearMessages();
        zoz::PlatformSetHeadless(1280, 1024);
        zoz::PlatformSetWndProc(ShellWndProc);
        ScreenWidth = 1280, ScreenHeight = 1024, Fullscreen = 1, ScreenMarginSide = 0;
        ShellHooks = {};
        zoz::ShellSleep = [](uint16_t) {};
        zoz::PlatformDispatchMessage({WM_CREATE, 0, 0});
    }
    static void Post(uint32_t m, uint64_t w = 0) { zoz::PlatformPostMessage({m, w, 0}); }
    static bool Step() { return ShellStep(0, false, false); }
};

TEST_F(ShellStepTest, ClickNeedsReleaseWithinNineFrames) {
    struct Case {
        int framesBetween;
        bool click;
    } cases[] = {{0, true}, {8, true}, {9, false}, {20, false}};
    for (const Case& c : cases) {
        Post(WM_LBUTTONDOWN);
        Step();
        EXPECT_TRUE(InputState.MouseHeld[0]);
        for (int i = 0; i < c.framesBetween; ++i) Step();
        Post(WM_LBUTTONUP);
        Step();
        EXPECT_EQ(InputState.MouseClicked[0] != 0, c.click) << c.framesBetween << " frames between";
        EXPECT_FALSE(InputState.MouseHeld[0]);
        Step();
        EXPECT_FALSE(InputState.MouseClicked[0]) << "a click lives for one step";
    }
}

// A move, press and release that all came within one slow frame: each button's step sees the
// cursor where it was at that button, the step after sees it where it is now.
TEST_F(ShellStepTest, ButtonStepsSeeTheCursorWhereItWasAtTheButton) {
    zoz::PlatformSetHeadlessCursor(900, 700);
    zoz::PlatformPostMessage({WM_LBUTTONDOWN, 0, 0, true, 100, 200});
    zoz::PlatformPostMessage({WM_LBUTTONUP, 0, 0, true, 104, 203});
    struct Expect {
        double x, y;
    } steps[] = {{100, 200}, {104, 203}, {900, 700}};
    for (const Expect& e : steps) {
        Step();
        GlVokKoor2f c, first;
        GetMouseSlot(2, c);
        GetMouseSlot(3, first);
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(first.x, e.x);
        EXPECT_EQ(first.y, e.y);
    }
    EXPECT_FALSE(InputState.MouseHeld[0]);
}

TEST_F(ShellStepTest, ReleaseWithoutPressIsAClick) {
    Post(WM_RBUTTONUP);
    Step();
    EXPECT_TRUE(InputState.MouseClicked[1]);
}

TEST_F(ShellStepTest, OneMessagePerStepAndPaintWhenIdle) {
    Post(WM_KEYDOWN, 'A');
    Post(WM_KEYDOWN, 'B');
    Step();
    EXPECT_EQ(GetLastKey(), 'A');
    EXPECT_EQ(zoz::PlatformPendingMessages(), 1u);
    Step();
    EXPECT_EQ(GetLastKey(), 'B');
    Step(); // the paint message resets the per-message values
    EXPECT_EQ(GetLastKey(), 0);
    EXPECT_EQ(GetKeyPressed(), 0);
    EXPECT_TRUE(KeyDown('A'));
}

TEST_F(ShellStepTest, KeyRepeatKeepsTableSet) {
    for (int i = 0; i < 3; ++i) {
        Post(WM_KEYDOWN, VK_LEFT);
        Step();
        EXPECT_EQ(GetLastKey(), VK_LEFT);
        EXPECT_TRUE(KeyDown(VK_LEFT));
    }
    Post(WM_KEYUP, VK_LEFT);
    Step();
    EXPECT_FALSE(KeyDown(VK_LEFT));
    SetLastKey(0);
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(ShellStepTest, WheelSign) {
    auto wheel = [](int16_t delta) { return static_cast<uint64_t>(static_cast<uint16_t>(delta)) << 16; };
    Post(WM_MOUSEWHEEL, wheel(120)); // away from the user
    Step();
    EXPECT_EQ(InputState.MouseWheel, -1);
    Post(WM_MOUSEWHEEL, wheel(-120)); // toward the user
    Step();
    EXPECT_EQ(InputState.MouseWheel, 1);
    Step();
    EXPECT_EQ(InputState.MouseWheel, 0);
}

TEST_F(ShellStepTest, CursorSlotsAndDelta) {
    zoz::PlatformSetHeadlessCursor(100, 200);
    Step();
    zoz::PlatformSetHeadlessCursor(90, 230);
    Step();
    GlVokKoor2f delta, pos;
    GetMouseSlot(1, delta);
    GetMouseSlot(2, pos);
    EXPECT_DOUBLE_EQ(delta.x, 10);  // moved left: positive
    EXPECT_DOUBLE_EQ(delta.y, -30); // moved down: negative
    EXPECT_DOUBLE_EQ(pos.x, 90);
    EXPECT_DOUBLE_EQ(pos.y, 230);
}

TEST_F(ShellStepTest, WindowedCursorLeavingViewportDropsHeld) {
    Fullscreen = 0;
    ScreenMarginSide = 0;
    zoz::PlatformSetHeadlessCursor(500, 500);
    Post(WM_LBUTTONDOWN);
    Step();
    EXPECT_TRUE(MouseButtonHeld(1));
    zoz::PlatformSetHeadlessCursor(1400, 500);
    Step();
    EXPECT_FALSE(InputState.MouseInScreen);
    EXPECT_FALSE(MouseButtonHeld(1));
}

TEST_F(ShellStepTest, DragHidesLeftButton) {
    Post(WM_LBUTTONDOWN);
    Step();
    WndDragActive = true;
    EXPECT_FALSE(MouseButtonHeld(1));
    WndDragActive = false;
    EXPECT_TRUE(MouseButtonHeld(1));
}

TEST_F(ShellStepTest, DestroyEndsTheLoopAndExitKeyToo) {
    Post(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(ShellStep(VK_ESCAPE, false, false));
    EXPECT_TRUE(ShellStep(0, true, false));
    Post(WM_DESTROY);
    EXPECT_TRUE(Step());
    EXPECT_EQ(InputState.Running, 0);
}

// The frame-rate regulator against a scripted clock running at a given rate.
struct Regulated {
    int fps;
    uint8_t userDelay;
    int startDelay;
    int seconds;
    int wantDelay;
    int wantSleeps; // sleeps issued
};

class FrameRateTest : public ::testing::TestWithParam<Regulated> {};

int g_frame = 0, g_fps = 60, g_sleeps = 0;

TEST_P(FrameRateTest, DelayFollowsRate) {
    const Regulated& r = GetParam();
    zoz::test::ResetModules();
    g_frame = 0, g_fps = r.fps, g_sleeps = 0;
    zoz::ShellClockSource = [] {
        zoz::ClockTime t;
        t.second = static_cast<uint16_t>((g_frame / g_fps) % 60 + 1);
        return t;
    };
    zoz::ShellSleep = [](uint16_t) { ++g_sleeps; };
    FrameDelay = r.startDelay;
    UserDelay = r.userDelay;
    for (; g_frame < r.fps * r.seconds; ++g_frame) FrameRateRegulator();
    EXPECT_EQ(FrameDelay, r.wantDelay);
    if (r.wantSleeps >= 0) {
        EXPECT_EQ(g_sleeps, r.wantSleeps);
    }
    zoz::test::ResetModules();
}

INSTANTIATE_TEST_SUITE_P(Table, FrameRateTest,
                         ::testing::Values(
                             // 80 fps rises by one each second (the first second counts no full frame set)
                             Regulated{80, 0, 0, 5, 4, -1},
                             // 50 fps falls by one each second and stops at 0
                             Regulated{50, 0, 3, 6, 0, -1},
                             // 60 fps is inside the band: nothing changes, delay 0 never sleeps
                             Regulated{60, 0, 0, 4, 0, 0},
                             // a user delay sleeps every frame, even at 0, and is never adjusted
                             Regulated{80, 1, 0, 3, 0, 240}));

} // namespace

// The window manager in the real demo program: raising, caption drag, Esc during a drag, closing.
// Screen 1024 x 768, full screen, no skin (built-in colours): the top window's caption strip is
// green, every other one blue.
#include "tests/support/demo_e2e.h"

#include <gtest/gtest.h>
#include <cstdlib>

using namespace zoz::e2e;

namespace {

// Demo window i (0-based) has its top-left corner at (40 + 30 i, 40 + 30 i) and is 400 x 300; the
// "Widgets" window lies in the lower right corner and is on top at start.
class Frame : public DemoTest {
  protected:
    bool TopCaptionAt(int px, int py) {
        auto p = Pixel(px, py);
        return p[1] > 120 && p[1] > 2 * p[2];
    }
    bool LowerCaptionAt(int px, int py) {
        auto p = Pixel(px, py);
        return p[2] > 60 && p[2] > 2 * p[1];
    }
};

TEST_F(Frame, ClickOnALowerWindowBringsItOnTop) {
    ASSERT_TRUE(LowerCaptionAt(55, 52));
    Do("mousemove 55 52 click 1");
    SleepSeconds(0.5);
    EXPECT_TRUE(TopCaptionAt(55, 52));
    EXPECT_TRUE(LowerCaptionAt(600, 440)) << "the window that was on top is not any more";
}

TEST_F(Frame, CaptionDragMovesTheWindowAndEscPutsItBack) {
    for (bool escape : {false, true}) {
        Do("mousemove 55 52 mousedown 1");
        SleepSeconds(0.2);
        Do("mousemove 155 352");
        SleepSeconds(0.2);
        Do("mousemove 255 552");
        SleepSeconds(1.5);
        ASSERT_TRUE(TopCaptionAt(255, 552)) << "the caption follows the cursor";
        if (escape) Do("key Escape");
        SleepSeconds(0.2);
        Do("mouseup 1");
        SleepSeconds(1.5);
        if (escape) {
            EXPECT_TRUE(TopCaptionAt(55, 52)) << "Esc puts it back";
            EXPECT_EQ(Pixel(255, 552), (std::array<int, 3>{0, 0, 0}));
        } else {
            EXPECT_TRUE(TopCaptionAt(255, 552));
            EXPECT_EQ(Pixel(55, 52), (std::array<int, 3>{0, 0, 0})) << "nothing is left at the old place";
            // Back for the second round.
            Do("mousemove 255 552 mousedown 1");
            SleepSeconds(0.2);
            Do("mousemove 55 52");
            SleepSeconds(0.2);
            Do("mouseup 1");
            SleepSeconds(1.5);
        }
    }
}

TEST_F(Frame, ClosedWindowIsGone) {
    ASSERT_TRUE(TopCaptionAt(600, 440));
    Do("key Delete"); // the demo closes its top window on Delete
    SleepSeconds(1.5);
    EXPECT_EQ(Pixel(600, 440), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Pixel(780, 600), (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(TopCaptionAt(115, 110)) << "the highest remaining window is on top";
    EXPECT_TRUE(demo->running());
}

// The "Widgets" window's console: 16 x 8 cells at window pixels (10, 130)-(190, 290), showing lines
// 4..11 of 12; cell k of line s has the colour (k / 15, s / 11, 0.5), drawn without the fade.
TEST_F(Frame, ConsoleShowsItsCellsInTheirColours) {
    const int left = 1024 - 40 - 400 + 10, top = 768 - 40 - 300 + 130;
    auto near = [](std::array<int, 3> p, std::array<int, 3> want) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(p[i] - want[i]) > 6) return false;
        return true;
    };
    EXPECT_TRUE(near(Pixel(left + 5, top + 10), {0, 93, 128})) << "line 4, first cell";
    EXPECT_TRUE(near(Pixel(left + 175, top + 150), {255, 255, 128})) << "line 11, last cell";
}

} // namespace

// The system menu in the real demo program: Ctrl+M shows the start button, its menu opens
// "Программы", and "Выход" ends the shell with exit code 0.
#include "tests/support/demo_e2e.h"

#include <gtest/gtest.h>

using namespace zoz::e2e;

namespace {

using SystemMenu = DemoTest;

// The demo's windows end at y 400 on the left and lie in the lower right corner on the right,
// so the lower left corner, where the start button sits, is black.
TEST_F(SystemMenu, ExitFromTheStartButtonsMenuEndsWithZero) {
    const std::string png = dir.path() + "/shot.png";
    // Right of the button, so that the menu's full height shows: it opens at the cursor on the
    // button, toward the upper right.
    const Geometry corner{36, 420, 520, 348};
    Do("key ctrl+m");
    SleepSeconds(0.8);
    Geometry box;
    ASSERT_TRUE(Screenshot(x.display(), png));
    EXPECT_FALSE(LitBox(png, corner, 40, box)) << "something lies where the menu will open: " << box.x << ","
                                               << box.y << " " << box.width << "x" << box.height;
    // The start button: 30 x 30, one pixel from the left edge, on the bottom edge.
    Do("mousemove 16 753 click 1");
    SleepSeconds(1.0); // the menu fades in
    ASSERT_TRUE(Screenshot(x.display(), png));
    ASSERT_TRUE(LitBox(png, corner, 40, box)) << demo->Log();
    // Two rows opening up and to the right of the cursor: "Программы" above "Выход".
    EXPECT_LE(box.y + box.height, 768);
    EXPECT_GT(box.y + box.height, 745);
    EXPECT_GT(box.height, 10);
    const int cx = box.x + box.width / 2;
    Do("mousemove " + std::to_string(cx) + " " + std::to_string(box.y + box.height / 4) + " click 1");
    SleepSeconds(1.0);
    Geometry wider;
    ASSERT_TRUE(Screenshot(x.display(), png));
    ASSERT_TRUE(LitBox(png, corner, 40, wider));
    EXPECT_GT(wider.x + wider.width, box.x + box.width + 10) << "no submenu opened beside";
    Do("mousemove " + std::to_string(cx) + " " + std::to_string(box.y + box.height * 3 / 4) + " click 1");
    ExitStatus st = demo->Wait(10);
    EXPECT_TRUE(st.exited) << demo->Log();
    EXPECT_EQ(st.code, 0) << demo->Log();
}

// The menu opens with its lower left corner at the cursor on the button, beside "Выход": neither a
// double click nor one more click there chooses it.
TEST_F(SystemMenu, ClickingTheStartButtonAgainLeavesTheShellRunning) {
    Do("key ctrl+m");
    SleepSeconds(0.8);
    Do("mousemove 16 753 click --repeat 2 --delay 80 1");
    SleepSeconds(1.0);
    Do("click 1");
    SleepSeconds(1.0);
    EXPECT_TRUE(demo->running()) << demo->Log();
}

} // namespace

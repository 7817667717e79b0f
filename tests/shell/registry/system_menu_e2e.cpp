// The system menu in the real demo program: Ctrl+M shows the start button, its menu opens
// "Программы", and "Выход" ends the shell with exit code 0.
#include "tests/support/e2e.h"

#include <gtest/gtest.h>

using namespace zoz::e2e;

namespace {

// 1024 x 768, full screen, no resources (the built-in look); the demo's one window lies at
// (40, 40)-(440, 340) and its "Widgets" window in the lower right, so the lower left corner,
// where the start button sits, is black.
TEST(SystemMenu, ExitFromTheStartButtonsMenuEndsWithZero) {
    Xvfb x(1024, 768);
    ASSERT_TRUE(x.ok());
    TempDir dir;
    Program demo(x.display(), DemoBinary(), dir.path(), {"1"});
    ASSERT_TRUE(AnswerBox(x.display(), "Question!", true)) << demo.Log();
    ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << demo.Log();
    SleepSeconds(1.5);
    auto xdo = [&](const std::string& args) { zoz::e2e::Run(x.display(), "xdotool " + args); };
    const std::string png = dir.path() + "/shot.png";
    const Geometry corner{0, 380, 520, 350}; // above the button, right of the screen's edge

    xdo("key ctrl+m");
    SleepSeconds(0.8);
    Geometry box;
    ASSERT_TRUE(Screenshot(x.display(), png));
    EXPECT_FALSE(LitBox(png, corner, 40, box)) << "something lies where the menu will open";
    // The start button: 30 x 30, one pixel from the left edge, on the bottom edge.
    xdo("mousemove 16 753 click 1");
    SleepSeconds(1.0); // the menu fades in
    ASSERT_TRUE(Screenshot(x.display(), png));
    ASSERT_TRUE(LitBox(png, corner, 40, box)) << demo.Log();
    // Two rows opening up and to the right of the cursor: "Программы" above "Выход".
    EXPECT_LT(box.y + box.height, 760);
    EXPECT_GT(box.height, 10);
    const int cx = box.x + box.width / 2;
    xdo("mousemove " + std::to_string(cx) + " " + std::to_string(box.y + box.height / 4) + " click 1");
    SleepSeconds(1.0);
    Geometry wider;
    ASSERT_TRUE(Screenshot(x.display(), png));
    ASSERT_TRUE(LitBox(png, {0, 0, 1024, 735}, 40, wider));
    EXPECT_GT(wider.x + wider.width, box.x + box.width + 10) << "no submenu opened beside";
    xdo("mousemove " + std::to_string(cx) + " " + std::to_string(box.y + box.height * 3 / 4) + " click 1");
    ExitStatus st = demo.Wait(10);
    EXPECT_TRUE(st.exited) << demo.Log();
    EXPECT_EQ(st.code, 0) << demo.Log();
}

} // namespace

// Context menus in the real demo program: a right click opens the menu at the cursor, the row
// under the cursor lights up, a click on the submenu item opens its submenu beside it, a click on
// an action runs it once and closes the tree, Esc closes it. Screen 1024 x 768, full screen, no
// resources: the built-in look and the stroke font.
#include "tests/support/demo_e2e.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "toolkit/draw/text.h"

using namespace zoz::e2e;

namespace {

// The menu's measures in pixels: the text size is the screen's height / 70, rows are twice
// that, the icon style's rows 1.7 times more, and a menu is as wide as its widest caption.
const double Ts = 768.0 / 70, Row = 2 * Ts, IconRow = 2 * 1.7 * Ts;
double Widest(std::initializer_list<const char*> captions) {
    double w = 0;
    for (const char* c : captions)
        w = std::max(w, TextWidth(c, Ts));
    return w;
}
const double RootWidth = Widest({"Caption on/off", "Message", "More", "Unavailable"});
const double SubWidth = Widest({"Close window", "Deeper", "Not here"}) + IconRow;

// The menu opens over the "Widgets" window, which lies in the lower right corner and is on top.
constexpr int X0 = 620, Y0 = 470;
int RowY(int i) {
    return int(Y0 + (i + 0.5) * Row);
}

class ContextMenu : public DemoTest {
  protected:
    bool LightAt(int px, int py) {
        const auto p = Pixel(px, py);
        return std::min({p[0], p[1], p[2]}) > 150;
    }
    bool GreenAt(int px, int py) {
        const auto p = Pixel(px, py);
        return p[1] > p[0] + 60 && p[1] > p[2] + 60;
    }
    int Count(const std::string& line) {
        const std::string log = demo->Log();
        int n = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    }
    void OpenMenuAtX0Y0() {
        Do("mousemove " + std::to_string(X0) + " " + std::to_string(Y0) + " click 3");
        SleepSeconds(1);
    }
};

TEST_F(ContextMenu, RightClickOpensAtTheCursorAndHighlightsTheRowUnderIt) {
    const int right = int(X0 + 0.9 * RootWidth);
    ASSERT_FALSE(LightAt(right, RowY(1)));
    OpenMenuAtX0Y0();
    EXPECT_TRUE(LightAt(right, RowY(1))) << "the panel, right and below the cursor";
    EXPECT_FALSE(LightAt(X0 - 8, Y0 - 8)) << "nothing left of or above it";
    EXPECT_FALSE(LightAt(int(X0 + RootWidth + 8), RowY(1)));
    Do("mousemove " + std::to_string(X0 + 20) + " " + std::to_string(RowY(1)));
    SleepSeconds(0.5);
    EXPECT_TRUE(GreenAt(right, RowY(1))) << "the hovered row";
    EXPECT_TRUE(LightAt(right, RowY(0))) << "the others stay as they are";
}

TEST_F(ContextMenu, SubmenuOpensBesideItsItemAndAnActionRunsOnceAndClosesTheTree) {
    OpenMenuAtX0Y0();
    Do("mousemove " + std::to_string(X0 + 20) + " " + std::to_string(RowY(2)) + " click 1");
    SleepSeconds(1);
    // No room on its right: it opens left of its parent, from the middle of the item's row down.
    const int subRight = int(X0 - 0.1 * SubWidth), subRow2 = int(RowY(2) + 2.5 * IconRow);
    EXPECT_TRUE(LightAt(subRight, subRow2)) << "the submenu's last row";
    EXPECT_FALSE(LightAt(int(X0 - SubWidth - 8), subRow2));
    EXPECT_TRUE(demo->running());

    ASSERT_EQ(Count("menu: caption toggled"), 0);
    Do("mousemove " + std::to_string(X0 + 20) + " " + std::to_string(RowY(0)) + " click 1");
    SleepSeconds(1);
    EXPECT_EQ(Count("menu: caption toggled"), 1) << demo->Log();
    EXPECT_FALSE(LightAt(int(X0 + 0.9 * RootWidth), RowY(1))) << "the menu closed";
    EXPECT_FALSE(LightAt(subRight, subRow2)) << "and its submenu";
    const auto strip = Pixel(700, 440); // the window's caption strip, green while shown
    EXPECT_LT(strip[1], 120) << "the action hid the caption strip";
}

TEST_F(ContextMenu, EscClosesTheTree) {
    OpenMenuAtX0Y0();
    Do("mousemove " + std::to_string(X0 + 20) + " " + std::to_string(RowY(2)) + " click 1");
    SleepSeconds(1);
    ASSERT_TRUE(LightAt(int(X0 + 0.9 * RootWidth), RowY(1)));
    Do("key Escape");
    SleepSeconds(1);
    EXPECT_FALSE(LightAt(int(X0 + 0.9 * RootWidth), RowY(1)));
    EXPECT_FALSE(LightAt(int(X0 - 0.1 * SubWidth), int(RowY(2) + 2.5 * IconRow)));
    EXPECT_TRUE(demo->running());
    EXPECT_EQ(Count("menu:"), 0);
}

} // namespace

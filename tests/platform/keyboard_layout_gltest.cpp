// The layout query follows the X server's keyboard group while the program runs.
#include "platform/sys.h"
#include "platform/text.h"
#include "toolkit/widgets/keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#undef None
#undef Success

namespace {

// Locks the core keyboard's group from a connection of the test's own, as a layout switch does.
void LockGroup(Display* d, unsigned group) {
    ASSERT_TRUE(XkbLockGroup(d, XkbUseCoreKbd, group));
    XSync(d, False);
}

TEST(KeyboardLayout, FollowsTheServersGroupWithinOneCall) {
    ASSERT_EQ(std::system("setxkbmap -layout us,ru"), 0);
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    LockGroup(d, 0);
    EXPECT_EQ(zoz::PlatformKeyboardLayoutName(), "00000409");
    EXPECT_EQ(KeyboardLayoutName(), "EN");
    LockGroup(d, 1);
    EXPECT_EQ(zoz::PlatformKeyboardLayoutName(), "00000419");
    std::string t;
    KeyToChar('A', t);
    EXPECT_EQ(t, "ф"_w1251);
    LockGroup(d, 0);
    KeyToChar('A', t);
    EXPECT_EQ(t, "a");
    XCloseDisplay(d);
}

TEST(KeyboardLayout, AnotherLayoutIsNotUsEnglish) {
    ASSERT_EQ(std::system("setxkbmap -layout de"), 0);
    EXPECT_EQ(KeyboardLayoutName(), "RU");
    ASSERT_EQ(std::system("setxkbmap -layout us"), 0);
    EXPECT_EQ(KeyboardLayoutName(), "EN");
}

} // namespace

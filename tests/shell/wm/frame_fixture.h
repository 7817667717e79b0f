#pragma once
// Fixture of the window-manager frame tests.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/sys.h"
#include "shell/shell_hooks.h"
#include "shell/wm/widget_input.h"
#include "shell/wm/wm.h"
#include "tests/support/reset_modules.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace zoz::test {

// A headless shell on a 1600 x 1200 screen whose GUI plane is 8 x 6 world units (200 pixels a
// unit): frames run through the main-loop step with scripted messages and cursor, and nothing is
// drawn. The keyboard layout is US English.
class HeadlessFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetModules();
        zoz::PlatformClearMessages();
        zoz::PlatformSetHeadless(1600, 1200);
        zoz::PlatformSetWndProc(ShellWndProc);
        ScreenWidth = 1600, ScreenHeight = 1200, Fullscreen = 1;
        ScreenMarginSide = ScreenMarginTop = ScreenMarginBottom = 0;
        PlaneCorners[0][0] = {-4, 3, 0};
        PlaneCorners[0][1] = {4, 3, 0};
        PlaneCorners[0][2] = {4, -3, 0};
        PlaneCorners[0][3] = {-4, -3, 0};
        ShellHooks = {};
        InstallShellHooks();
        zoz::ShellSleep = [](uint16_t) {};
        zoz::WmPlaySound = [](std::string_view n) { Sounds.emplace_back(n); };
        zoz::WmPlayRandomNoSound = [] { Sounds.emplace_back("no"); };
        zoz::PlatformSetKeyboardLayoutOverride("00000409");
        Sounds.clear();
        zoz::PlatformDispatchMessage({WM_CREATE, 0, 0});
        Move(0, 0);
    }
    // The sounds played, by name ("no" for one of the random ones).
    static inline std::vector<std::string> Sounds;

    void TearDown() override {
        ResetModules();
        zoz::WmPlaySound = nullptr;
        zoz::WmPlayRandomNoSound = nullptr;
        zoz::PlatformSetKeyboardLayoutOverride("");
    }

    // A 400 x 300 window with its top-left corner at pixel (x, y), settled in its place.
    static GlVokWnd* Open(int x, int y, zoz::WndProc proc = nullptr) {
        WndCreate(NewWnd, "w", {400, 300});
        GlVokWnd* w = NewWnd;
        WndSetRect(NewWnd, 1, {double(x), double(y)});
        WndSetProc(NewWnd, proc);
        WndDetach(NewWnd);
        return w;
    }
    static void Settle() { Steps(80); }
    static void Post(uint32_t m, uint64_t w = 0) { zoz::PlatformPostMessage({m, w, 0}); }
    static void Move(int x, int y) { zoz::PlatformSetHeadlessCursor(x, y); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            ShellStep(0, false, false);
    }
    // Press and release at (x, y), one step each.
    static void Click(int x, int y) {
        Move(x, y);
        Post(WM_LBUTTONDOWN);
        Post(WM_LBUTTONUP);
        Steps(2);
    }
    static void Key(int vk) {
        Post(WM_KEYDOWN, uint64_t(vk));
        Steps(1);
    }
    // One wheel step over (x, y): +1 toward the user, -1 away.
    static void Wheel(int x, int y, int step) {
        Move(x, y);
        Post(WM_MOUSEWHEEL, uint64_t(uint16_t(int16_t(step > 0 ? -WHEEL_DELTA : WHEEL_DELTA))) << 16);
        Steps(1);
    }
};

} // namespace zoz::test

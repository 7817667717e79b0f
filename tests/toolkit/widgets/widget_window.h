#pragma once
// Fixture of the widget tests: a detached 400 x 200 window on a 1600 x 1000 screen.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "tests/support/reset_modules.h"
#include "toolkit/window/window.h"

namespace zoz::test {

class WidgetWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetModules();
        ScreenWidth = 1600;
        ScreenHeight = 1000;
        WndCreate(NewWnd, "w", {400, 200});
        w = NewWnd;
        WndDetach(NewWnd);
    }
    void TearDown() override { ResetModules(); }
    GlVokWnd* w = nullptr;
};

} // namespace zoz::test

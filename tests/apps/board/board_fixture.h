#pragma once
// A board window as the board's start makes it (defaults set), on a 1600 x 1200 screen, without GL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "apps/board/board.h"
#include "platform/input.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_screen.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace zoz::test {

// The test's temporary folder made the current one while it lives (saves and snapshots are
// relative to it).
using ScopedTempDir = TempWorkingFolder;

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UseTestScreen();
        board = NewBoard();
    }
    void TearDown() override { ResetModules(); }

    static GlVokWnd* NewBoard() {
        WndCreate(NewWnd, "board", {1600, 40});
        GlVokWnd* w = NewWnd;
        WndDetach(NewWnd);
        DoskaSetDefaults(w);
        return w;
    }

    // The caption and text of the top window, a message box when one was just shown.
    static std::string TopCaption() { return TopWnd() ? TopWnd()->Caption : std::string(); }
    static std::string TopText() {
        return TopWnd() && !TopWnd()->Texts.empty() ? TopWnd()->Texts[0].Text : std::string();
    }

    GlVokWnd* board = nullptr;
};

} // namespace zoz::test

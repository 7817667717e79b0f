#pragma once
// A board window as the board's start makes it (defaults set), on a 1600 x 1200 screen, without GL.
#include <gtest/gtest.h>

#include "apps/board/board.h"
#include "platform/input.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace zoz::test {

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetWindowList();
        ResetPlane();
        ScreenWidth = 1600;
        ScreenHeight = 1200;
        PlaneCorners[0][0] = {-4, 3, 0};
        PlaneCorners[0][1] = {4, 3, 0};
        PlaneCorners[0][2] = {4, -3, 0};
        PlaneCorners[0][3] = {-4, -3, 0};
        board = NewBoard();
    }
    void TearDown() override { ResetWindowList(); }

    static GlVokWnd* NewBoard() {
        WndCreate(NewWnd, "board", {1600, 40});
        GlVokWnd* w = NewWnd;
        WndDetach(NewWnd);
        DoskaSetDefaults(w);
        return w;
    }

    GlVokWnd* board = nullptr;
};

} // namespace zoz::test

#pragma once
// Whole frames of the headless shell with the board open (DoskaProgramStart) on a 1600 x 1200
// screen, in a temporary folder; the point under the pointer is scripted (Pointer, PointerOn) and
// the cursor rests over the scene, clear of the strip.
#include <gtest/gtest.h>

#include "apps/board/board.h"
#include "apps/board/frame.h"
#include "apps/board/panel.h"
#include "apps/board/snapshots.h"
#include "tests/apps/board/board_fixture.h"
#include "tests/shell/wm/frame_fixture.h"

namespace zoz::test {

class BoardFrames : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        Pointer = {};
        PointerOn = true;
        Board.pickSource = [](GlVokKoor& p) {
            p = Pointer;
            return PointerOn;
        };
        DoskaProgramStart(nullptr);
        ASSERT_FALSE(WndList.empty());
        board = WndList.back();
        Move(800, 700);
        Settle();
    }
    static inline GlVokKoor Pointer;
    static inline bool PointerOn = true;
    GlVokWnd* board = nullptr;
    ScopedTempDir dir;
};

} // namespace zoz::test

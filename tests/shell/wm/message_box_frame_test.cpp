// A message box answered as a user answers it: press and release over its "ОK" button.
#include <gtest/gtest.h>

#include "tests/shell/wm/frame_fixture.h"
#include "toolkit/dialogs/message_box.h"

namespace {

using MessageBoxFrame = zoz::test::HeadlessFrame;

// The 320 x 100 box is centred on the 1600 x 1200 screen: its button (130, 70)-(190, 95) lies
// around screen pixel (800, 632).
constexpr int OkX = 640 + 160, OkY = 550 + 82;

TEST_F(MessageBoxFrame, OkClosesOnlyTheBox) {
    GlVokWnd* owner = Open(100, 100);
    WndMessageBox(owner, "t", "text");
    GlVokWnd* box = TopWnd();
    Settle();
    Click(OkX, OkY);
    EXPECT_TRUE(box->Closing);
    EXPECT_FALSE(owner->Closing);
    EXPECT_TRUE(owner->Linked.empty());
    Steps(30); // the closing animation ends, the box is gone
    EXPECT_EQ(WndList.size(), 1u);
    EXPECT_EQ(TopWnd(), owner);
}

TEST_F(MessageBoxFrame, ClosingTheOwnerTakesTheBoxAlong) {
    GlVokWnd* owner = Open(100, 100);
    WndMessageBox(owner, "a", "x");
    WndMessageBox(owner, "b", "x");
    Settle();
    CloseWndCallback(owner);
    Steps(30);
    EXPECT_TRUE(WndList.empty());
}

} // namespace

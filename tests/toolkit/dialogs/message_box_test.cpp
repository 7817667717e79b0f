/*
 * Opens message boxes on a test screen and checks their layout and how closing ties them to an
 * owner window. Tests make a window with MakeOwner, call WndMessageBox and fetch the new box with
 * TopWnd. The outcome is then read from the Closing flags and the owner's Linked list. Windows
 * live in global state, so TearDown resets the modules after each test.
 */
#include "toolkit/dialogs/message_box.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/test_screen.h"

#include "platform/input.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace {

class MessageBox : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::UseTestScreen();
    }
    void TearDown() override { zoz::test::ResetModules(); }

    static GlVokWnd* MakeOwner() {
        WndCreate(NewWnd, "owner", {400, 300});
        // Copied before the detach, so the result does not depend on what WndDetach leaves in
        // NewWnd.
        GlVokWnd* w = NewWnd;
        WndDetach(NewWnd);
        return w;
    }
    static void Close(GlVokWnd* w) { WndClose(w); }
    // Presses a box's only button as the window manager does.
    static void PressOk(GlVokWnd* box) { zoz::ButtonFire(box, box->Buttons[0]); }
};

TEST_F(MessageBox, BuildsTheBoxOnTopAndDetached) {
    GlVokWnd* owner = MakeOwner();
    WndMessageBox(owner, std::string(300, 't'), "text");
    ASSERT_EQ(WndList.size(), 2u);
    GlVokWnd* box = TopWnd();
    EXPECT_EQ(NewWnd, nullptr);
    EXPECT_EQ(box->CreatorHandle, nullptr);
    // The 300-character title is cut to 255.
    EXPECT_EQ(box->Caption.size(), 255u);
    EXPECT_EQ(box->Width, 320);
    EXPECT_EQ(box->Height, 100);
    ASSERT_EQ(box->Texts.size(), 1u);
    EXPECT_EQ(box->Texts[0].Text, "text");
    // Corners are stored as fractions of the window's size: 5 pixels of 320 give 0.015625.
    EXPECT_DOUBLE_EQ(box->Texts[0].Corner1.x, 5.0 / 320);
    EXPECT_DOUBLE_EQ(box->Texts[0].Corner2.y, 65.0 / 100);
    ASSERT_EQ(box->Buttons.size(), 1u);
    EXPECT_EQ(box->Buttons[0].Caption, "ОK"_w1251);
    EXPECT_DOUBLE_EQ(box->Buttons[0].Corner1.x, 130.0 / 320);
    EXPECT_DOUBLE_EQ(box->Buttons[0].Corner2.y, 95.0 / 100);
    ASSERT_EQ(box->UserMemory.Pointers.size(), 1u);
    // The tie is kept on both sides: the box holds its owner in pointer slot 0, and the owner
    // lists the box in Linked.
    EXPECT_EQ(box->UserMemory.Pointers[0], owner);
    ASSERT_EQ(owner->Linked.size(), 1u);
    EXPECT_EQ(owner->Linked[0], box);
}

TEST_F(MessageBox, ClosesWithItsOwner) {
    GlVokWnd* owner = MakeOwner();
    WndMessageBox(owner, "t", "x");
    GlVokWnd* box = TopWnd();
    Close(owner);
    EXPECT_TRUE(box->Closing);
}

TEST_F(MessageBox, TwoBoxesOfOneOwnerCloseOneAtATime) {
    GlVokWnd* owner = MakeOwner();
    WndMessageBox(owner, "a", "x");
    GlVokWnd* a = TopWnd();
    WndMessageBox(owner, "b", "x");
    GlVokWnd* b = TopWnd();
    PressOk(a);
    EXPECT_TRUE(a->Closing);
    EXPECT_FALSE(b->Closing);
    EXPECT_FALSE(owner->Closing);
    // Only the link of the closed box goes; b stays tied to the owner.
    ASSERT_EQ(owner->Linked.size(), 1u);
    EXPECT_EQ(owner->Linked[0], b);
}

TEST_F(MessageBox, WithoutOwnerClosesAlone) {
    GlVokWnd* other = MakeOwner();
    WndMessageBox(nullptr, "t", "x");
    GlVokWnd* box = TopWnd();
    EXPECT_EQ(box->UserMemory.Pointers[0], nullptr);
    PressOk(box);
    EXPECT_TRUE(box->Closing);
    EXPECT_FALSE(other->Closing);
}

TEST_F(MessageBox, OkAfterTheOwnerWasDestroyedTouchesNothing) {
    GlVokWnd* owner = MakeOwner();
    WndMessageBox(owner, "t", "x");
    GlVokWnd* box = TopWnd();
    WndUnlink(owner, box); // the box outlives its owner
    // Index 0 is the owner, the first window made.
    WndDestroy(0);
    PressOk(box);
    EXPECT_TRUE(box->Closing);
}

} // namespace

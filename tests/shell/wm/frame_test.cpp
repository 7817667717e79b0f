/*
 * Runs the window manager through whole main-loop steps, with posted messages and a scripted
 * cursor in place of a user, and checks the window order, the positions, the sounds and the
 * procedure calls. WndList runs from the lowest window to the top one, which the expected orders
 * rely on. A test opens windows, lets them settle in their places, posts input and steps; input
 * has no effect until a step takes it from the queue. Window corners are fractions of the 1600 x
 * 1200 screen, while cursor positions are pixels.
 */
#include "shell/wm/wm.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/shell/wm/frame_fixture.h"

namespace {

std::vector<std::pair<GlVokWnd*, int>> Calls; // window procedure calls with the processing flag

void Record(GlVokWnd* w) {
    Calls.push_back({w, w->Processing});
}
// Records before asking, so its own entry stands ahead of the calls the request brings about.
void AskOutOfTurn(GlVokWnd* w) {
    Record(w);
    SetWndToProcess(w);
}
void CloseSelf(GlVokWnd* w) {
    WndClose(w);
}

class Frame : public zoz::test::HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        // Calls is a global and would otherwise carry entries, with pointers to windows of an
        // earlier test, into this one.
        Calls.clear();
    }
};

TEST_F(Frame, ClickRaisesTheWindowUnderTheCursorWithASoundOnlyWhenItWasNotOnTop) {
    GlVokWnd* a = Open(100, 100);
    GlVokWnd* b = Open(300, 200); // on top, overlapping a's lower right part
    Settle();
    // The sound counts add up over the rows, so the order matters. Window a covers x 100 to 500
    // and y 100 to 400, b covers x 300 to 700 and y 200 to 500; (450, 350) lies in both and goes
    // to a only because the first row raised it.
    struct Case {
        int x, y;
        GlVokWnd* top;
        std::size_t sounds;
    } cases[] = {
        {150, 150, a, 1},   // only a lies there: raised, with the sound
        {150, 150, a, 1},   // a again: already on top, no sound
        {450, 350, a, 1},   // both lie there: the top one takes it
        {650, 450, b, 2},   // only b
        {1500, 1100, b, 2}, // nothing there
    };
    for (const Case& c : cases) {
        Click(c.x, c.y);
        EXPECT_EQ(TopWnd(), c.top) << c.x << "," << c.y;
        EXPECT_EQ(Sounds.size(), c.sounds) << c.x << "," << c.y;
    }
    for (const std::string& s : Sounds)
        EXPECT_EQ(s, "SystemClickWindow");
    EXPECT_EQ(WndList.size(), 2u);
}

TEST_F(Frame, CtrlTabSendsTheTopWindowToTheBottom) {
    GlVokWnd* a = Open(0, 0);
    GlVokWnd* b = Open(100, 100);
    GlVokWnd* c = Open(200, 200);
    // Ctrl counts as held from its key-down until a key-up arrives, whereas Tab is seen for one
    // message only.
    Key(VK_CONTROL);
    Key(VK_TAB);
    EXPECT_EQ(WndList, (std::vector<GlVokWnd*>{c, a, b}));
    Steps(1); // the key lives for one message: no further cycling
    EXPECT_EQ(WndList, (std::vector<GlVokWnd*>{c, a, b}));
    Post(WM_KEYUP, VK_CONTROL);
    Key(VK_TAB);
    EXPECT_EQ(WndList, (std::vector<GlVokWnd*>{c, a, b})) << "Tab alone";
}

TEST_F(Frame, CaptionDragMovesTheWindowAndEscPutsItBack) {
    for (bool escape : {false, true}) {
        zoz::ResetWindowList();
        GlVokWnd* w = Open(400, 300);
        Settle();
        // Kept as they were before the press; both endings of the drag are measured against these.
        const GlVokKoor2f tl = w->TopLeft, br = w->BottomRight, cc = w->CaptionCorner;
        Move(500, 320); // on the caption strip
        Post(WM_LBUTTONDOWN);
        Steps(1);
        ASSERT_TRUE(WndDragActive);
        EXPECT_FALSE(MouseButtonHeld(1)) << "programs do not see the drag's button";
        // The cursor goes 160 pixels right and 120 down from the press, which is 0.1 of the screen
        // on either axis, and the corners must shift by just that.
        Move(660, 440);
        Steps(3);
        EXPECT_DOUBLE_EQ(w->TopLeft.x, tl.x + 160.0 / 1600);
        EXPECT_DOUBLE_EQ(w->BottomRight.y, br.y + 120.0 / 1200);
        EXPECT_DOUBLE_EQ(w->CaptionCorner.x, cc.x + 160.0 / 1600);
        EXPECT_EQ(InputState.MouseSlots[0].x, 0) << "the cursor delta is hidden";
        if (escape) {
            Key(VK_ESCAPE);
            EXPECT_FALSE(WndDragActive);
            EXPECT_EQ(GetLastKey(), 0) << "Esc is swallowed";
            // Compared exactly, not approximately: Esc has to bring back the very values from
            // before the drag, with no rounding left over.
            EXPECT_EQ(w->TopLeft.x, tl.x);
            EXPECT_EQ(w->CaptionCorner.y, cc.y);
            // The button is still down here, so this move would start a second drag if holding
            // alone were enough.
            Move(900, 900);
            Steps(2);
            EXPECT_EQ(w->TopLeft.x, tl.x) << "no drag after Esc while still held";
            Post(WM_LBUTTONUP);
            Steps(1);
        } else {
            Post(WM_LBUTTONUP);
            Steps(1);
            EXPECT_FALSE(WndDragActive);
            Move(900, 900);
            Steps(2);
            EXPECT_DOUBLE_EQ(w->TopLeft.x, tl.x + 160.0 / 1600) << "the new place stays";
        }
    }
}

TEST_F(Frame, PressOnTheBodyDragsOnlyWithTheDragByBodyFlag) {
    GlVokWnd* w = Open(400, 300);
    Settle();
    Move(600, 500);
    Post(WM_LBUTTONDOWN);
    Steps(1);
    EXPECT_FALSE(WndDragActive);
    Post(WM_LBUTTONUP);
    Steps(1);
    // The flag is set only after the button has been released, so that the next message is a fresh
    // press at the same point.
    w->DragByBody = 1;
    Post(WM_LBUTTONDOWN);
    Steps(1);
    EXPECT_TRUE(WndDragActive);
}

TEST_F(Frame, ClosedWindowIsRetiredAfterTwentyFiveFramesOfClosing) {
    int frame = 0, closeOn = 3;
    // The lambda captures nothing and reaches the frame number through statics. They are assigned
    // apart from their declarations so that a repeated run points at its own local variable and
    // not at one that is gone.
    static int* counter;
    counter = &frame;
    static int closeFrame;
    closeFrame = closeOn;
    GlVokWnd* keep = Open(0, 0);
    Open(500, 500, [](GlVokWnd* w) {
        if (*counter == closeFrame) WndClose(w);
    });
    // With the close on frame 3 the loop runs frames 1 to 27 and the window is still listed; the
    // step after it is frame 28, 25 after the close, and removes it.
    for (frame = 1; frame <= closeOn + 24; ++frame)
        Steps(1);
    EXPECT_EQ(WndList.size(), 2u) << "listed while frame n + 25 begins";
    Steps(1);
    EXPECT_EQ(WndList, (std::vector<GlVokWnd*>{keep})) << "gone before frame n + 26";
}

TEST_F(Frame, OutOfTurnPassRunsTheWindowsBelowWithTheProcessingFlag) {
    GlVokWnd* a = Open(0, 0, Record);
    GlVokWnd* b = Open(0, 0, Record);
    GlVokWnd* c = Open(0, 0, AskOutOfTurn);
    GlVokWnd* d = Open(0, 0, Record);
    Steps(1);
    using V = std::vector<std::pair<GlVokWnd*, int>>;
    // First comes the ordinary round from the lowest window to the top with flag 0, then the extra
    // pass. That covers only a and b, which lie below the asking c; neither c itself nor d above
    // it runs again.
    EXPECT_EQ(Calls, (V{{a, 0}, {b, 0}, {c, 0}, {d, 0}, {a, 1}, {b, 1}}));
    EXPECT_EQ(OutOfTurnWnd, nullptr);
    EXPECT_EQ(a->Processing, 0);
}

// Faults a user can provoke: none may crash or leave the frame holding a stale window.
TEST_F(Frame, DragEndsWhenItsWindowClosesOrTheListChanges) {
    // Three ways for the dragged window to stop being the top one or to go away while the button
    // is still held.
    enum What { CloseDragged, OpenAnother, CycleAway };
    for (What what : {CloseDragged, OpenAnother, CycleAway}) {
        zoz::ResetWindowList();
        GlVokWnd* other = Open(0, 0);
        GlVokWnd* w = Open(400, 300);
        Settle();
        const GlVokKoor2f otherTl = other->TopLeft;
        Move(500, 320);
        Post(WM_LBUTTONDOWN);
        Steps(1);
        ASSERT_TRUE(WndDragActive);
        if (what == CloseDragged) WndClose(w);
        if (what == OpenAnother) Open(800, 800);
        if (what == CycleAway) {
            Key(VK_CONTROL);
            Key(VK_TAB);
            ASSERT_EQ(TopWnd(), other);
        }
        // A drag still running would now carry along whatever window is on top, and the Esc below
        // would put the dragged window's old corners on it.
        Move(700, 600);
        Steps(2);
        EXPECT_FALSE(WndDragActive) << what;
        Key(VK_ESCAPE);
        EXPECT_EQ(other->TopLeft.x, otherTl.x) << "the other window keeps its place: " << what;
        Post(WM_KEYUP, VK_CONTROL);
        Post(WM_LBUTTONUP);
        // Lets the released button and key be taken from the queue before the next round.
        Steps(40);
    }
}

TEST_F(Frame, EveryWindowClosingAtOnce) {
    for (int i = 0; i < 3; ++i)
        Open(100 * i, 100 * i, CloseSelf);
    Settle(); // closed on the first frame, retired on the 26th
    EXPECT_TRUE(WndList.empty());
    // Clicks and Ctrl+Tab must also cope with a list that has no top window.
    Click(200, 200);
    Key(VK_CONTROL);
    Key(VK_TAB);
    EXPECT_TRUE(WndList.empty());
}

TEST_F(Frame, ClosingWindowTakesNoClick) {
    GlVokWnd* below = Open(400, 300);
    GlVokWnd* top = Open(400, 300);
    Settle();
    // A copy goes to WndClose, so top can still be used below whatever the call does to its
    // argument.
    GlVokWnd* h = top;
    WndClose(h);
    WndList = {below, top}; // a closing window left on top
    // Both windows cover the same place, so the click can reach the lower one only by passing over
    // the closing one.
    Click(600, 450);
    EXPECT_EQ(TopWnd(), below);
    EXPECT_FALSE(WndDragActive);
}

TEST_F(Frame, SingleWindow) {
    GlVokWnd* w = Open(400, 300);
    Settle();
    Key(VK_CONTROL);
    Key(VK_TAB);
    Post(WM_KEYUP, VK_CONTROL);
    // A press on the caption of a window already on top: nothing to raise, hence no sound.
    Click(500, 320);
    EXPECT_EQ(TopWnd(), w);
    EXPECT_TRUE(Sounds.empty());
    GlVokWnd* h = w;
    WndClose(h);
    // More than the 25 frames a closing window stays listed.
    Steps(30);
    EXPECT_TRUE(WndList.empty());
}

} // namespace

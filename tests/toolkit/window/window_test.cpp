/*
 * Checks the window list and the calls that work on window handles: creating, raising, moving,
 * linking, closing and destroying. WndList is shared state whose order matters, since its last
 * entry is the top window, so the fixture resets the modules after each test. Closing only marks a
 * window and leaves it in the list, whereas destroying removes it and frees its memory. Many tests
 * therefore keep a second pointer to a window after its handle has been cleared.
 */
#include "toolkit/window/window.h"

#include <gtest/gtest.h>

#include "tests/support/test_screen.h"

#include "platform/input.h"
#include "toolkit/window/plane.h"

namespace {

void Nop(GlVokWnd*) {}

class WindowList : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expected fractions assume a 1600 x 1200 screen, on which a 400 x 300 window covers a
        // quarter of each axis, from 0.375 to 0.625 when centred.
        zoz::test::UseTestScreen();
    }
    void TearDown() override { zoz::test::ResetModules(); }

    // A detached 400 x 300 window, made as every builder makes one.
    static GlVokWnd* Make() {
        // NewWnd must be null here, as WndCreate does nothing on a handle that is already set; the
        // detach below clears it for the next call.
        WndCreate(NewWnd, "w", {400, 300});
        GlVokWnd* w = NewWnd;
        WndDetach(NewWnd);
        return w;
    }
    // Closes through a copy, as a button procedure does.
    static void Close(GlVokWnd* w) { WndClose(w); }
};

TEST_F(WindowList, CreateCentresTheWindowInScreenFractions) {
    GlVokWnd* h = nullptr;
    // The caption is longer than the 255 characters a window keeps, so the size check below sees
    // it cut.
    WndCreate(h, std::string(300, 'c'), {400, 300});
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(TopWnd(), h);
    EXPECT_DOUBLE_EQ(h->TopLeft.x, 0.375);
    EXPECT_DOUBLE_EQ(h->TopLeft.y, 0.375);
    EXPECT_DOUBLE_EQ(h->BottomRight.x, 0.625);
    EXPECT_DOUBLE_EQ(h->BottomRight.y, 0.625);
    // The caption strip is 40 pixels high, inside the window.
    EXPECT_DOUBLE_EQ(h->CaptionCorner.x, 0.625);
    // The window's top is at 0.375 * 1200 = 450 pixels and y grows downwards, so the strip ends at
    // 450 + 40 = 490.
    EXPECT_DOUBLE_EQ(h->CaptionCorner.y, 490.0 / 1200);
    EXPECT_DOUBLE_EQ(h->Scale, 0.06);
    EXPECT_EQ(h->Caption.size(), 255u);
    EXPECT_EQ(h->Owner, "Unknown Corporation & Program");
    EXPECT_EQ(h->UserLine, "User");
    EXPECT_EQ(h->ProgramKind, 26);
    EXPECT_EQ(h->Width, 400);
    EXPECT_EQ(h->Height, 300);
    EXPECT_EQ(h->CaptionStrip, 1);
    EXPECT_EQ(h->Body, 1);
    // The window holds the address of the caller's variable, which is how one side can be cleared
    // from the other; WndDetach below clears both.
    EXPECT_EQ(h->CreatorHandle, &h);
    EXPECT_EQ(h->Colors[1][4].a, 0.7); // r
    EXPECT_EQ(h->Colors[1][4].d, 0.4); // alpha
    EXPECT_TRUE(WndIsActive(h));

    GlVokWnd* first = h;
    WndCreate(h, "second", {10, 10}); // the handle is still set: nothing
    EXPECT_EQ(WndList.size(), 1u);
    WndDetach(h);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(first->CreatorHandle, nullptr);
    EXPECT_EQ(WndList.size(), 1u); // detaching leaves the window open
}

TEST_F(WindowList, ClosingTheOwnerClosesItsLinkedBoxButTheBoxAloneLeavesTheOwner) {
    GlVokWnd* owner = Make();
    GlVokWnd* box = Make();
    owner->Buttons.resize(1);
    owner->Buttons[0].Callback = Nop;
    WndSetProc(owner, Nop);
    // Links run one way: closing the first window closes the second, not the reverse.
    WndLink(owner, box);

    Close(box);
    EXPECT_EQ(box->Closing, 1);
    EXPECT_EQ(owner->Closing, 0);
    EXPECT_EQ(TopWnd(), owner); // the highest open window is raised

    GlVokWnd* box2 = Make();
    WndLink(owner, box2);
    WndLink(box2, owner); // a cycle ends at windows already closing
    // WndClose nulls its argument, so owner keeps the pointer for the checks that follow.
    GlVokWnd* h = owner;
    WndClose(h);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(box2->Closing, 1);
    EXPECT_EQ(owner->Closing, 1);
    // Both callbacks were set to Nop above, so null here shows that closing cleared them.
    EXPECT_EQ(owner->Proc, nullptr);
    EXPECT_EQ(owner->Buttons[0].Callback, nullptr);
    EXPECT_EQ(owner->CloseFrames, 0);
    // Every corner collapses onto the centre.
    for (const GlVokKoor2f& c : {owner->TopLeft, owner->BottomRight, owner->CaptionCorner}) {
        EXPECT_DOUBLE_EQ(c.x, 0.5);
        EXPECT_DOUBLE_EQ(c.y, 0.5);
    }
}

TEST_F(WindowList, RaiseTopSwapsTheHighestOpenWindowUpAndKeepsAllClosingOrder) {
    GlVokWnd* a = Make();
    GlVokWnd* b = Make();
    GlVokWnd* c = Make();
    GlVokWnd* d = Make();
    // Set beforehand so that the checks below can see the close end both drags.
    WndDragActive = ListScrollDragActive = true;
    // Marked directly instead of through WndClose, which would also raise a window and change the
    // order before the step being checked.
    c->Closing = 1;
    Close(d); // d and c are closing: b swaps places with d, a stays
    EXPECT_EQ(WndList, (std::vector<GlVokWnd*>{a, d, c, b}));
    EXPECT_FALSE(WndDragActive);
    EXPECT_FALSE(ListScrollDragActive);

    Close(a);
    Close(b);
    std::vector<GlVokWnd*> before = WndList;
    WndRaiseTop();
    EXPECT_EQ(WndList, before); // every window closing: the order stays

    zoz::ResetWindowList();
    WndRaiseTop(); // an empty list is left alone
    EXPECT_EQ(TopWnd(), nullptr);
}

// In mode 1 a zero coordinate means "leave this axis", so {100, 0} moves x alone, by 100 / 1600 -
// 0.375 = -0.3125. Mode 3 places the bottom right corner at the point instead. Modes 0 and 2 move
// nothing.
TEST_F(WindowList, SetRectMovesOnlyTheGivenAxesKeepingTheSize) {
    struct Case {
        int mode;
        GlVokKoor2f point;
        double dx, dy; // expected shift in fractions
    } cases[] = {
        {1, {100, 0}, 100.0 / 1600 - 0.375, 0},
        {1, {0, 600}, 0, 0.5 - 0.375},
        {3, {1600, 1200}, 1 - 0.625, 1 - 0.625},
        {2, {100, 100}, 0, 0},
        {0, {100, 100}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        // Each case starts from a newly centred window, so the shifts do not add up.
        zoz::ResetWindowList();
        GlVokWnd* w = Make();
        WndSetRect(w, k.mode, k.point);
        EXPECT_DOUBLE_EQ(w->TopLeft.x, 0.375 + k.dx);
        EXPECT_DOUBLE_EQ(w->TopLeft.y, 0.375 + k.dy);
        EXPECT_DOUBLE_EQ(w->BottomRight.x, 0.625 + k.dx);
        EXPECT_DOUBLE_EQ(w->BottomRight.y, 0.625 + k.dy);
        EXPECT_DOUBLE_EQ(w->CaptionCorner.x, 0.625 + k.dx);
        EXPECT_DOUBLE_EQ(w->CaptionCorner.y, 490.0 / 1200 + k.dy);
    }
}

TEST_F(WindowList, DestroyIgnoresPositionsOutOfRange) {
    GlVokWnd* a = Make();
    GlVokWnd* b = Make();
    WndDestroy(-1);
    // With two windows the valid positions are 0 and 1, so 2 is the first one past the end.
    WndDestroy(2);
    ASSERT_EQ(WndList, (std::vector<GlVokWnd*>{a, b}));
    WndDestroy(0);
    EXPECT_EQ(WndList, (std::vector<GlVokWnd*>{b}));
}

// Run under AddressSanitizer: every step after the destroy would report a use of freed memory.
TEST_F(WindowList, ADestroyedWindowIsNeverReachedThroughLinksOutOfTurnOrStaleHandles) {
    GlVokWnd* owner = Make();
    GlVokWnd* box = Make();
    WndLink(owner, box);
    // Linked twice on purpose: destroying the box has to remove every occurrence, not just the
    // first.
    WndLink(owner, box);
    SetWndToProcess(box);
    ASSERT_EQ(OutOfTurnWnd, box);

    GlVokWnd* stale = box;
    // The box was made second, so it sits at position 1; from here on stale holds a freed address.
    WndDestroy(1);
    EXPECT_TRUE(owner->Linked.empty());
    EXPECT_EQ(OutOfTurnWnd, nullptr);

    // The calls below must recognise a dead handle by its address alone, without reading through
    // it.
    WndSetCaption(stale, "x");
    WndSetRect(stale, 1, {1, 1});
    WndLink(owner, stale);
    SetWndToProcess(stale);
    EXPECT_EQ(WndUserMemory(stale), nullptr);
    EXPECT_EQ(zoz::WidgetAt(stale, &GlVokWnd::Buttons, 1), nullptr);
    EXPECT_TRUE(owner->Linked.empty());
    EXPECT_EQ(OutOfTurnWnd, nullptr);
    WndClose(stale);
    // Closing walks the owner's links, which would reach the freed box if one were left.
    Close(owner);
    EXPECT_EQ(owner->Closing, 1);
}

TEST_F(WindowList, NilHandlesDoNothingAndGettersAreNeutral) {
    // An open window is present so that a nil call falling back to some other window would show in
    // the last two checks.
    GlVokWnd* open = Make();
    GlVokWnd* nil = nullptr;
    WndDetach(nil);
    WndSetProc(nil, Nop);
    WndSetPaintProc(nil, Nop);
    WndSetCaption(nil, "x");
    WndSetOwner(nil, "x");
    WndSetProgramKind(nil, 27);
    WndToggleCaption(nil);
    WndSetRect(nil, 1, {1, 1});
    WndLink(nil, open);
    WndLink(open, nullptr);
    WndUnlink(nil, open);
    SetWndToProcess(nil);
    WndClose(nil);
    CloseWndCallback(nullptr);
    EXPECT_EQ(WndUserMemory(nil), nullptr);
    EXPECT_FALSE(WndIsActive(nil));
    EXPECT_FALSE(WndProcessingFlag(nil));
    EXPECT_EQ(OutOfTurnWnd, nullptr);
    EXPECT_TRUE(open->Linked.empty());
    EXPECT_EQ(open->Closing, 0);
}

TEST_F(WindowList, WidgetAtTakesOneBasedIndexesUpTo256) {
    GlVokWnd* w = Make();
    // Resized before the table takes element addresses, which a later resize could invalidate. 300
    // buttons exist, so index 257 is refused by the limit of 256 and not by the array's size.
    w->Buttons.resize(300);
    struct Case {
        GlVokWnd* wnd;
        int32_t index;
        GlVokWndButton* want;
    } cases[] = {
        {w, 1, &w->Buttons[0]}, {w, 256, &w->Buttons[255]}, {w, 257, nullptr},
        {w, 0, nullptr},        {w, -1, nullptr},           {nullptr, 1, nullptr},
    };
    for (const Case& k : cases)
        EXPECT_EQ(zoz::WidgetAt(k.wnd, &GlVokWnd::Buttons, k.index), k.want) << k.index;
    EXPECT_EQ(zoz::WidgetAt(w, &GlVokWnd::Edits, 1), nullptr); // an empty array
}

TEST_F(WindowList, SettersAndUnlinkChangeOnlyTheirField) {
    GlVokWnd* w = Make();
    GlVokWnd* other = Make();
    WndSetOwner(w, std::string(256, 'o'));
    WndSetProgramKind(w, 28);
    WndToggleCaption(w);
    WndLink(w, other);
    WndLink(w, other);
    // Linking does not filter duplicates: two links less one leaves the single entry checked
    // below.
    WndUnlink(w, other); // the first occurrence only
    EXPECT_EQ(w->Owner.size(), 255u);
    EXPECT_EQ(w->ProgramKind, 28);
    EXPECT_EQ(w->CaptionStrip, 0);
    EXPECT_EQ(w->Linked.size(), 1u);
    // Only the top window is active, and other was made after w.
    EXPECT_FALSE(WndIsActive(w));
    EXPECT_TRUE(WndIsActive(other));
    w->Processing = 1;
    EXPECT_TRUE(WndProcessingFlag(w));
}

TEST(UserMemory, FreeEmptiesArraysAndZeroesNumbers) {
    GlVokWndUserMemory m;
    m.Ints1 = {1, 2};
    m.Friends.resize(3);
    m.Mesh.points.resize(4);
    m.Int = 5;
    m.Camera[4] = 2.5;
    m.DDPoints.resize(1);
    FreeUserMemory(m);
    EXPECT_TRUE(m.Ints1.empty());
    EXPECT_TRUE(m.Friends.empty());
    EXPECT_TRUE(m.Mesh.points.empty());
    EXPECT_TRUE(m.DDPoints.empty());
    EXPECT_EQ(m.Int, 0);
    EXPECT_EQ(m.Camera[4], 0);
}

} // namespace

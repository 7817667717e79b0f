// The top window's widgets fed with the mouse and the keys through the real input state.
#include "shell/wm/widget_input.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/shell/wm/frame_fixture.h"
#include "toolkit/draw/text.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/window.h"

namespace {

int CallbackRuns = 0;
void CountRun(GlVokWnd*) {
    ++CallbackRuns;
}

// Whether the left button reached the window's procedure, frame by frame.
std::vector<bool> HeldSeen;
void WatchHeld(GlVokWnd*) {
    HeldSeen.push_back(MouseButtonHeld(1));
}

// A 400 x 300 window at screen pixel (400, 300) holding one widget of every kind that takes input;
// At(x, y) turns its window pixels into screen pixels.
//   button with callback (10, 50)-(100, 74), button without (110, 50)-(200, 74)
//   combo box (10, 90)-(190, 115): "First", "Second", "Third", unfolding down to y 165
//   check box (150, 145)-(170, 160) and edit box (20, 145)-(140, 160), under the unfolded list's
//   third row
//   check box (10, 200)-(30, 220); empty combo box (10, 250)-(190, 275)
//   edit box (210, 50)-(390, 75) "abc" (the first one)
//   list box (210, 90)-(390, 290), selectable, 5 rows of 40, 20 items; scroll column x 350..390
class WidgetInput : public zoz::test::HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        CallbackRuns = 0;
        HeldSeen.clear();
        w = OpenWidgetWindow();
        Settle();
        Sounds.clear();
    }
    static GlVokWnd* OpenWidgetWindow() {
        GlVokWnd* h = Open(400, 300, WatchHeld);
        GlVokWnd* w = h;
        WndAddButton(h, {10, 50}, {100, 74}, "call", CountRun);
        WndAddButtonNoProc(h, {110, 50}, {200, 74}, "latch");
        WndAddComboBox(h, {10, 90}, {190, 115});
        for (const char* item : {"First", "Second", "Third"})
            WndAddComboItem(h, 1, item);
        WndAddCheckBox(h, {150, 145}, {170, 160}, false);
        WndAddCheckBox(h, {10, 200}, {30, 220}, false);
        WndAddComboBox(h, {10, 250}, {190, 275});
        WndAddEdit(h, {210, 50}, {390, 75}, "abc");
        WndAddEdit(h, {20, 145}, {140, 160}, "");
        WndAddListBox(h, {210, 90}, {390, 290}, 1, {5, 20});
        for (int k = 1; k <= 20; ++k)
            WndAddListItem(h, 1, "Item " + std::to_string(k));
        return w;
    }
    static int X(int wx) { return 400 + wx; }
    static int Y(int wy) { return 300 + wy; }
    void ClickAt(int wx, int wy) { Click(X(wx), Y(wy)); }
    void PressAt(int wx, int wy) {
        Move(X(wx), Y(wy));
        Post(WM_LBUTTONDOWN);
        Steps(1);
    }
    void Release() {
        Post(WM_LBUTTONUP);
        Steps(1);
    }
    void CtrlTab() {
        Key(VK_CONTROL);
        Key(VK_TAB);
        Post(WM_KEYUP, VK_CONTROL);
        Steps(1);
    }
    GlVokWndListBox& List() { return w->ListBoxes[0]; }
    static int Count(const std::string& sound) {
        int n = 0;
        for (const std::string& s : Sounds)
            n += s == sound;
        return n;
    }
    GlVokWnd* w = nullptr;
};

TEST_F(WidgetInput, ButtonsFireOnReleaseAndWithRepeatOnEveryHeldFrame) {
    struct Case {
        int x; // window pixel x of the button
        bool repeat;
        int runs;   // callback runs
        bool latch; // the click latch afterwards
        int sounds; // "SystemButton3"
    } cases[] = {
        {50, false, 1, false, 1}, // the callback once, on the release, with its sound
        {50, true, 5, false, 1},  // also on the press frame and the 3 held frames, silently
        {150, false, 0, true, 0}, // no callback: the latch, no sound
        {150, true, 0, true, 0},
    };
    for (const Case& c : cases) {
        CallbackRuns = 0;
        Sounds.clear();
        GlVokWnd* h = w;
        WndSetButtonRepeat(h, c.x < 100 ? 1 : 2, c.repeat);
        PressAt(c.x, 60);
        Steps(3);
        Release();
        EXPECT_EQ(CallbackRuns, c.runs) << c.x << " " << c.repeat;
        EXPECT_EQ(WndButtonClicked(h, 2), c.latch) << c.x << " " << c.repeat;
        EXPECT_FALSE(WndButtonClicked(h, 2)) << "the latch is cleared by reading it";
        EXPECT_EQ(Count("SystemButton3"), c.sounds);
        WndSetButtonRepeat(h, c.x < 100 ? 1 : 2, 0);
    }
    CallbackRuns = 0;
    PressAt(50, 60);
    Move(X(50), Y(150));
    Release();
    EXPECT_EQ(CallbackRuns, 0) << "released away from the button";
}

// A heavy frame: the pointer came to the button, pressed, released and went on before the next
// frame began. The click acts on the button it was pressed on.
TEST_F(WidgetInput, AClickWithinOneSlowFrameActsWhereItWasMade) {
    for (uint32_t m : {WM_LBUTTONDOWN, WM_LBUTTONUP})
        zoz::PlatformPostMessage({m, 0, 0, true, X(50), Y(60)});
    Move(X(300), Y(250));
    Steps(2);
    EXPECT_EQ(CallbackRuns, 1);
    EXPECT_EQ(Count("SystemButton3"), 1);
}

// The close button closes its window; the window that comes on top does not take the same release.
TEST_F(WidgetInput, CloseButtonClosesItsWindowAndTheWindowBelowKeepsTheRelease) {
    GlVokWnd* below = w;
    GlVokWnd* h = below;
    WndAddCheckBox(h, {365, 5}, {395, 35}, false); // exactly under the close button of the window above
    GlVokWnd* top = Open(400, 300);
    h = top;
    WndAddCloseButton(h);
    WndAddCheckBox(h, {365, 5}, {395, 35}, false); // and one under its own close button
    Settle();
    ClickAt(380, 20);
    EXPECT_TRUE(top->Closing);
    EXPECT_EQ(TopWnd(), below);
    EXPECT_EQ(Count("SystemButton3"), 1);
    EXPECT_FALSE(below->CheckBoxes.back().Checked);
    EXPECT_FALSE(top->CheckBoxes.back().Checked) << "a window that closed takes no more input";
    Steps(30);
    EXPECT_EQ(WndList, (std::vector<GlVokWnd*>{below}));
}

TEST_F(WidgetInput, ComboBoxOpensOnAReleaseAndARowReleasePicksIt) {
    GlVokWnd* h = w;
    ClickAt(100, 102);
    EXPECT_TRUE(ComboOpen);
    EXPECT_EQ(ComboOpenWnd, w);
    EXPECT_EQ(w->ComboBoxes[0].Open, 1);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"SystemButton2"}));
    Steps(60); // unfolded: rows of 25 pixels from y 90
    ClickAt(100, 127);
    EXPECT_EQ(WndGetComboIndex(h, 1), 2);
    EXPECT_FALSE(ComboOpen);
    EXPECT_EQ(w->ComboBoxes[0].Open, 0);
    EXPECT_EQ(Sounds.back(), "SystemButton4");

    // The unfolded list keeps the press from the edit box and the release from the check box lying
    // under its third row.
    ClickAt(100, 102);
    Steps(60);
    PressAt(60, 152);
    EXPECT_FALSE(EditFocus);
    Move(X(160), Y(152));
    Release();
    EXPECT_EQ(WndGetComboIndex(h, 1), 3);
    EXPECT_FALSE(w->CheckBoxes[0].Checked);
}

TEST_F(WidgetInput, OpenComboBoxCloses) {
    GlVokWnd* other = Open(1100, 800);
    enum How { Escape, PressOutside, OtherWindowOnTop };
    for (How how : {Escape, PressOutside, OtherWindowOnTop}) {
        if (TopWnd() != w) Click(X(300), Y(20));
        ClickAt(100, 102);
        Steps(60);
        ASSERT_TRUE(ComboOpen) << how;
        if (how == Escape) {
            Key(VK_ESCAPE);
            EXPECT_EQ(GetLastKey(), 0) << "Esc is swallowed";
        }
        if (how == PressOutside) ClickAt(100, 230);
        if (how == OtherWindowOnTop) CtrlTab();
        Steps(1);
        EXPECT_FALSE(ComboOpen) << how;
        EXPECT_EQ(ComboOpenWnd, nullptr) << how;
        EXPECT_EQ(w->ComboBoxes[0].Open, 0) << how;
        EXPECT_EQ(WndGetComboIndex(w, 1), 0) << "nothing picked: " << how;
    }
    EXPECT_EQ(TopWnd(), other);
}

TEST_F(WidgetInput, ComboBoxWithoutItemsHasNothingToOpen) {
    ClickAt(100, 262);
    Steps(5);
    EXPECT_FALSE(ComboOpen);
    EXPECT_EQ(w->ComboBoxes[1].Open, 0);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(WidgetInput, CheckBoxTogglesOnEachRelease) {
    for (bool want : {true, false}) {
        ClickAt(20, 210);
        EXPECT_EQ(WndGetCheckBox(w, 2), want);
    }
    EXPECT_EQ(Sounds, (std::vector<std::string>{"SystemButton2", "SystemButton2"}));
}

TEST_F(WidgetInput, EditBoxKeys) {
    struct Case {
        std::vector<int> keys;
        const char* text;
        int caret;
        bool focus;
        int noSounds;
    } cases[] = {
        {{VK_LEFT, VK_BACK}, "ac", 1, true, 0},
        {{VK_HOME, VK_DELETE}, "bc", 0, true, 0},
        {{VK_HOME, VK_BACK, VK_LEFT}, "abc", 0, true, 0},
        {{VK_HOME, 'Q'}, "qabc", 1, true, 0},
        {{VK_RIGHT, VK_DELETE, VK_LEFT, VK_LEFT, VK_RIGHT}, "abc", 2, true, 0},
        {{VK_HOME, VK_END, '7'}, "abc7", 4, true, 0},
        {{VK_SHIFT, VK_TAB, VK_CONTROL}, "abc", 3, true, 0},
        {{VK_F1, VK_UP}, "abc", 3, true, 2}, // keys that type nothing
        {{'X', VK_RETURN}, "abcx", 4, false, 0},
        {{'X', VK_BACK, VK_BACK, VK_BACK, VK_ESCAPE}, "abc", 0, false, 0},
    };
    for (const Case& c : cases) {
        GlVokWnd* h = w;
        WndSetEditText(h, 1, "abc");
        Sounds.clear();
        ClickAt(300, 62);
        ASSERT_TRUE(EditFocus);
        ASSERT_EQ(Sounds, (std::vector<std::string>{"SystemButton2"}));
        EXPECT_EQ(EditCaret, 3) << "the caret starts at the end";
        for (int k : c.keys)
            Key(k);
        std::memset(InputState.KeyTable, 0, sizeof InputState.KeyTable);
        EXPECT_EQ(WndGetEditText(h, 1), c.text) << c.text;
        EXPECT_EQ(EditFocus, c.focus) << c.text;
        if (c.focus) {
            EXPECT_EQ(EditCaret, c.caret) << c.text;
        } else {
            EXPECT_EQ(GetLastKey(), 0) << "Enter and Esc are swallowed: " << c.text;
        }
        EXPECT_EQ(Count("no"), c.noSounds) << c.text;
        if (EditFocus) Key(VK_RETURN);
    }
}

TEST_F(WidgetInput, EmptyEditBoxLeftThenBackspaceLeavesItAsItWas) {
    GlVokWnd* h = w;
    WndSetEditText(h, 1, "");
    ClickAt(300, 62);
    Key(VK_LEFT);
    Key(VK_BACK);
    EXPECT_EQ(WndGetEditText(h, 1), "");
    EXPECT_EQ(EditCaret, 0);
    EXPECT_TRUE(EditFocus);
}

TEST_F(WidgetInput, RussianLayoutTypesCyrillic) {
    zoz::PlatformSetKeyboardLayoutOverride("00000419");
    GlVokWnd* h = w;
    WndSetEditText(h, 1, "");
    ClickAt(300, 62);
    Key('Q');
    Key('W');
    EXPECT_EQ(WndGetEditText(h, 1), "йц"_w1251);
}

// A full text takes no more; the caret stays within the text.
TEST_F(WidgetInput, FullEditBoxKeepsTwoHundredFiftyFiveCharacters) {
    GlVokWnd* h = w;
    WndSetEditText(h, 1, std::string(255, 'a'));
    ClickAt(300, 62);
    Key('B');
    EXPECT_EQ(WndGetEditText(h, 1), std::string(255, 'a')) << "typed at the end: nothing fits";
    EXPECT_EQ(EditCaret, 255);
    Key(VK_HOME);
    Key('B');
    EXPECT_EQ(WndGetEditText(h, 1), "b" + std::string(254, 'a'));
    EXPECT_EQ(EditCaret, 1);
}

TEST_F(WidgetInput, CaretFollowsATextTheProgramShortened) {
    GlVokWnd* h = w;
    ClickAt(300, 62); // caret 3
    WndSetEditText(h, 1, "x");
    Key(VK_BACK);
    EXPECT_EQ(WndGetEditText(h, 1), "");
    EXPECT_EQ(EditCaret, 0);
}

TEST_F(WidgetInput, EditFocusEnds) {
    GlVokWnd* other = Open(1100, 800);
    enum How { PressOutside, OtherWindowOnTop };
    for (How how : {PressOutside, OtherWindowOnTop}) {
        if (TopWnd() != w) Click(X(300), Y(20));
        ClickAt(300, 62);
        ASSERT_TRUE(EditFocus) << how;
        Key('Z');
        if (how == PressOutside) ClickAt(100, 230);
        if (how == OtherWindowOnTop) CtrlTab();
        EXPECT_FALSE(EditFocus) << how;
        EXPECT_EQ(WndGetEditText(w, 1), "abcz") << "the text stays: " << how;
        Key('Y');
        EXPECT_EQ(WndGetEditText(w, 1), "abcz") << "no more typing: " << how;
        GlVokWnd* h = w;
        WndSetEditText(h, 1, "abc");
    }
    EXPECT_EQ(TopWnd(), other);
}

TEST_F(WidgetInput, OneClickMovesTheFocusFromOneEditBoxToAnother) {
    ClickAt(300, 62);
    Key('X');
    ClickAt(80, 152); // straight into the second box
    ASSERT_TRUE(EditFocus);
    EXPECT_EQ(EditFocusIndex, 1);
    Key('Y');
    ClickAt(300, 62);
    EXPECT_EQ(EditCaret, 4) << "the caret at the end";
    Key('Z');
    EXPECT_EQ(WndGetEditText(w, 1), "abcxz");
    EXPECT_EQ(WndGetEditText(w, 2), "y");
}

TEST_F(WidgetInput, WheelScrollsTheListUnderTheCursorWithinItsItems) {
    struct Step {
        int wheel, first;
    } steps[] = {{1, 2}, {1, 3}, {-1, 2}, {-1, 1}, {-1, 1}};
    for (const Step& s : steps) {
        Wheel(X(300), Y(150), s.wheel);
        Steps(1);
        EXPECT_EQ(List().FirstVisible, s.first);
    }
    for (int i = 0; i < 30; ++i)
        Wheel(X(300), Y(150), 1);
    EXPECT_EQ(List().FirstVisible, 16) << "the last page: items 16..20";
    EXPECT_EQ(InputState.MouseWheel, 0) << "swallowed over a list box";
    Wheel(X(100), Y(150), -1);
    EXPECT_EQ(InputState.MouseWheel, -1) << "kept elsewhere";
    EXPECT_EQ(List().FirstVisible, 16);
}

TEST_F(WidgetInput, ScrollButtonsScrollOneItemPerHeldFrame) {
    PressAt(370, 270); // the down button
    Steps(3);
    EXPECT_EQ(List().FirstVisible, 4);
    Release();
    Steps(1);
    EXPECT_EQ(List().FirstVisible, 6) << "the release scrolls once more";
    PressAt(370, 110); // the up button
    Release();
    Steps(1);
    EXPECT_EQ(List().FirstVisible, 4);
}

// Track from pixel 449 (19 below the up button) to 558 (8 below the down button's top).
TEST_F(WidgetInput, ThumbDragFollowsTheCursorAndEndsWithTheButton) {
    PressAt(370, 145); // on the thumb (y 130..160)
    ASSERT_TRUE(ListScrollDragActive);
    EXPECT_EQ(ListDragTop, 449);
    EXPECT_EQ(ListDragBottom, 558);
    EXPECT_FALSE(MouseButtonHeld(1)) << "programs do not see the drag's button";
    EXPECT_EQ(List().FirstVisible, 1);
    struct Step {
        int y, first;
    } steps[] = {{203, 10}, {400, 16}, {100, 1}, {230, 15}};
    for (const Step& s : steps) {
        Move(X(370), Y(s.y));
        Steps(1);
        EXPECT_EQ(List().FirstVisible, s.first) << s.y;
        EXPECT_EQ(InputState.MouseSlots[0].y, 0) << "the movement is hidden";
    }
    Release();
    EXPECT_FALSE(ListScrollDragActive);
    Move(X(370), Y(100));
    Steps(2);
    EXPECT_EQ(List().FirstVisible, 15) << "the list stays where the drag left it";
}

TEST_F(WidgetInput, PressOnARowSelectsItAndIsSwallowed) {
    GlVokWnd* h = w;
    PressAt(300, 150); // row 2
    EXPECT_EQ(WndGetListSelIndex(h, 1), 2);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"SystemButton2"}));
    HeldSeen.clear();
    Steps(1);
    EXPECT_EQ(HeldSeen, (std::vector<bool>{false})) << "the procedure does not see the press";
    Release();
    Wheel(X(300), Y(150), 1); // item 3 in row 2 now
    Move(X(300), Y(150));
    Post(WM_RBUTTONDOWN);
    Steps(1);
    EXPECT_EQ(WndGetListSelIndex(h, 1), 3) << "a right press selects too";
    Post(WM_RBUTTONUP);
    Steps(1);
    PressAt(300, 150);
    Release();
    EXPECT_EQ(Count("SystemButton2"), 2) << "no sound for the selected row";
    EXPECT_EQ(WndTakeListClick(h, 1), 3) << "the click field names the row under the cursor";
    Key(VK_RETURN);
    EXPECT_EQ(List().EnterFlag, 1);
}

TEST_F(WidgetInput, PressOnAListThatCannotSelectIsNotSwallowed) {
    List().Selectable = 0;
    PressAt(300, 150);
    Steps(1);
    EXPECT_EQ(List().Selected, 0);
    EXPECT_EQ(HeldSeen.back(), true);
    Release();
}

TEST_F(WidgetInput, OpenContextMenuKeepsTheMouseFromTheWidgetsButNotTheKeysFromTheFocusedBox) {
    ClickAt(300, 62);
    ASSERT_TRUE(EditFocus);
    Move(1200, 200); // the menu opens there, away from the window
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, "Item", zoz::MenuItemAction, CountRun);
    MenuPopup(NewMenu, &w, nullptr);
    Steps(10);
    ASSERT_FALSE(NoContextMenuOpen());
    Sounds.clear();
    Move(X(20), Y(210));
    Release();
    EXPECT_FALSE(WndGetCheckBox(w, 2)) << "a release over a check box";
    Wheel(X(300), Y(150), 1);
    EXPECT_EQ(List().FirstVisible, 1) << "the wheel over a list box";
    EXPECT_EQ(InputState.MouseWheel, 1);
    EXPECT_EQ(List().Click, -2);
    Key('Q');
    EXPECT_EQ(WndGetEditText(w, 1), "abcq") << "the focused edit box still types";
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(CallbackRuns, 0);
}

TEST_F(WidgetInput, HintLiesBesideTheCursorTowardTheMiddle) {
    GlVokWndHint hint;
    for (const char* line : {"one", "three", "two"})
        ButtonHintAddLine(hint, line);
    const double widest = TextWidth("three", HintTextSize);
    const GlVokKoor p{1, 2, 0};
    struct Case {
        double cursorX, left;
    } cases[] = {{100, 1 + 0.004}, {799, 1 + 0.004}, {800, 1 - 0.004 - widest}, {1500, 1 - 0.004 - widest}};
    for (const Case& c : cases) {
        GlVokKoor c1, c2;
        zoz::HintBox(hint, p, c.cursorX, c1, c2);
        EXPECT_DOUBLE_EQ(c1.x, c.left) << c.cursorX;
        EXPECT_NEAR(c2.x - c1.x, widest, 1e-12);
        EXPECT_DOUBLE_EQ(c1.y, 2);
        EXPECT_NEAR(c1.y - c2.y, 3 * 2 * HintTextSize, 1e-12);
    }
}

// State naming a window is dropped when the window is destroyed, and a saved widget number is
// checked against the window's widgets, so a window created at a freed address is never indexed
// out of range.
TEST_F(WidgetInput, DestroyedWindowLeavesNoStateBehind) {
    enum What { Combo, Edit, Thumb };
    for (What what : {Combo, Edit, Thumb}) {
        if (what == Combo) ClickAt(100, 102);
        if (what == Edit) ClickAt(300, 62);
        if (what == Thumb) PressAt(370, 145);
        ASSERT_TRUE(ComboOpen || EditFocus || ListScrollDragActive) << what;
        WndDestroy(0);
        EXPECT_FALSE(ComboOpen || EditFocus || ListScrollDragActive) << what;
        EXPECT_EQ(ComboOpenWnd, nullptr);
        EXPECT_EQ(EditFocusWnd, nullptr);
        EXPECT_EQ(ListDragWnd, nullptr);
        w = Open(400, 300); // a bare window, likely at the freed address
        Settle();
        Key('A');
        ClickAt(100, 102);
        Release();
        zoz::ResetWindowList();
        w = OpenWidgetWindow();
        Settle();
    }
}

TEST_F(WidgetInput, SavedNumbersBeyondTheWindowsWidgetsAreNotUsed) {
    zoz::ResetWindowList();
    w = Open(400, 300);
    Settle();
    ComboOpen = true, ComboOpenWnd = w, ComboOpenIndex = 1;
    EditFocus = true, EditFocusWnd = w, EditFocusIndex = 2;
    ListScrollDragActive = true, ListDragWnd = w, ListDragBox = 3, ListDragWndCount = 1;
    InputState.MouseHeld[0] = 1;
    Key('A');
    EXPECT_FALSE(ComboOpen);
    EXPECT_FALSE(EditFocus);
    EXPECT_FALSE(ListScrollDragActive);
}

} // namespace

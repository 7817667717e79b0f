// Context menus in the headless window-manager frame: popping up at the cursor, clicks, Esc, the
// submenu beside its item, the owner going away, and menus popped up at the screen's corners.
#include <gtest/gtest.h>
#include <string>

#include "tests/shell/wm/frame_fixture.h"
#include "toolkit/widgets/context_menu.h"

namespace {

// Drives context menus by posting mouse and key messages to the headless frame and checking the
// shared menu state after a set number of frames. Window procedures build a menu in the global
// NewMenu when they see a press and hand it to MenuPopup; the tests then follow it through
// OpenMenu. Choosing the action goes through Act, so Runs tells whether and how often an item
// fired. Caption and SubBuilder let a test alter the menu the procedures build, and must be set
// before the press that builds it.
int Runs = 0;
void Act(GlVokWnd*) {
    ++Runs;
}
std::string Caption = "Act";

// Submenu builder: it fills the same global NewMenu as the procedures, but finishes it into result
// instead of popping it up, so the caller gets a menu that is not yet open.
GlVokContextMenu* BuildLeaf(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, "Leaf", zoz::MenuItemAction, Act);
    GlVokContextMenu* result = nullptr;
    MenuFinishSubmenu(NewMenu, &owner, nullptr, result);
    return result;
}
// A builder that also pops its submenu up as a root menu.
GlVokContextMenu* BuildAndPop(GlVokWnd* owner) {
    GlVokContextMenu* sub = BuildLeaf(owner);
    MenuPopup(sub, &owner, nullptr);
    return sub;
}
zoz::MenuBuilder SubBuilder = BuildLeaf;

// A right press anywhere pops up the window's menu: an action, a submenu, a greyed item.
void PopOnRightPress(GlVokWnd* w) {
    // Without this check a menu would be built in every frame the procedure runs, not once per
    // press.
    if (InputState.MouseEvent != MouseRightDown) return;
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, Caption, zoz::MenuItemAction, Act);
    MenuAddItem(NewMenu, "Sub", zoz::MenuItemBuilder, SubBuilder);
    MenuAddItem(NewMenu, "Grey", zoz::MenuItemGreyed, nullptr);
    MenuPopup(NewMenu, &w, nullptr);
}
// The same, popping up the menu it built the first time again and again.
void PopTheSameMenu(GlVokWnd* w) {
    if (InputState.MouseEvent != MouseRightDown) return;
    // NewMenu doubles as the memory of the menu already built: while it is set, the same object is
    // popped up again, and once it is null the next press builds a fresh one.
    if (!NewMenu) {
        MenuCreate(NewMenu);
        MenuAddItem(NewMenu, Caption, zoz::MenuItemAction, Act);
    }
    MenuPopup(NewMenu, &w, nullptr);
}

// A left press pops up the window's menu.
void PopOnLeftPress(GlVokWnd* w) {
    // An open menu also stops the procedure, so a second press can choose an item instead of
    // starting another menu.
    if (InputState.MouseEvent != MouseLeftDown || OpenMenu) return;
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, Caption, zoz::MenuItemAction, Act);
    MenuPopup(NewMenu, &w, nullptr);
}

// 200 pixels a world unit: pixel (px, py) is (-4 + px / 200, 3 - py / 200); rows are 2 * 6 / 70
// world units (about 34 pixels) high.
class MenuFrame : public zoz::test::HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        // RowPixel computes with this size, so the pixel positions in the tests hold only while it
        // stays 6 / 70.
        MenuTextSize = 6.0 / 70;
        Runs = 0;
        // Some tests change the caption and the builder, and both are globals, so they are put
        // back before each test.
        Caption = "Act";
        SubBuilder = BuildLeaf;
    }
    static GlVokKoor World(int px, int py) { return {-4 + px / 200.0, 3 - py / 200.0, 0}; }
    // Middle of row i, counted from 0, in a menu whose top edge is at pixel top. With top 600, row
    // 0 gives 600 + int(17.14) = 617 and row 1 gives 600 + int(51.43) = 651.
    static int RowPixel(int top, int i) { return top + int((i + 0.5) * 2 * MenuTextSize * 200); }
    // Right click at (x, y), then frames for the menu to unfold.
    static void RightClick(int x, int y) {
        Move(x, y);
        Post(WM_RBUTTONDOWN);
        Post(WM_RBUTTONUP);
        Steps(20);
    }
    // Leaves the button down, so a test can look at the state between press and release;
    // ReleaseLeft completes the click.
    static void Press(int x, int y) {
        Move(x, y);
        Post(WM_LBUTTONDOWN);
        Steps(1);
    }
    static void ReleaseLeft() {
        Post(WM_LBUTTONUP);
        Steps(1);
    }
};

TEST_F(MenuFrame, RightClickPopsTheMenuUpAtTheCursor) {
    GlVokWnd* w = Open(400, 300, PopOnRightPress);
    Settle();
    RightClick(500, 400);
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(PoppedMenu, nullptr);
    EXPECT_EQ(OpenMenu->Owner, w);
    EXPECT_EQ(OpenMenu->Direction, zoz::MenuRightDown);
    EXPECT_DOUBLE_EQ(MenuAnchor.x, World(500, 400).x);
    EXPECT_DOUBLE_EQ(OpenMenu->Position.y, World(500, 400).y) << "its top-left corner at the cursor";
    EXPECT_GT(OpenMenu->Fade, 0.9);
    EXPECT_FALSE(NoContextMenuOpen());
}

TEST_F(MenuFrame, ReleaseOnAnActionRunsItOnce) {
    GlVokWnd* below = Open(500, 380);
    GlVokWnd* w = Open(0, 0, PopOnRightPress);
    // Puts w last, hence on top. The lower window still lies under the clicked pixels, so a press
    // leaking through the menu would raise it and fail the TopWnd check.
    WndList = {below, w};
    Settle();
    RightClick(600, 400); // over the lower window
    ASSERT_NE(OpenMenu, nullptr);
    Press(610, RowPixel(400, 0));
    EXPECT_EQ(TopWnd(), w) << "the press over the menu does not reach the window below it";
    EXPECT_EQ(OpenMenu->Visible, 1);
    ReleaseLeft();
    EXPECT_EQ(Runs, 1);
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(OpenMenu->Visible, 0) << "closed in the frame of the release";
    EXPECT_EQ(MenuCloseAll, 0);
    EXPECT_TRUE(NoContextMenuOpen());
    Steps(20);
    EXPECT_EQ(OpenMenu, nullptr) << "released once faded";
    EXPECT_EQ(Runs, 1);
}

TEST_F(MenuFrame, ThePressThatOpenedAMenuChoosesNothingInIt) {
    Open(0, 0, PopOnLeftPress);
    Settle();
    Press(600, 600);
    ASSERT_NE(OpenMenu, nullptr);
    Steps(20);
    Move(610, RowPixel(600, 0)); // over the action, the button still held
    Steps(1);
    ReleaseLeft();
    EXPECT_EQ(Runs, 0);
    EXPECT_EQ(OpenMenu->Visible, 1);
    Press(610, RowPixel(600, 0)); // the next click chooses
    ReleaseLeft();
    EXPECT_EQ(Runs, 1);
}

TEST_F(MenuFrame, NoItemLiesUnderTheCursorThatOpenedTheMenu) {
    Open(0, 0, PopOnRightPress);
    Settle();
    for (auto [x, y] : {std::pair{600, 600}, {1599, 1199}, {0, 1199}}) {
        RightClick(x, y);
        ASSERT_EQ(OpenMenu->Visible, 1);
        Press(x, y);
        ReleaseLeft();
        EXPECT_EQ(Runs, 0) << x << "," << y;
        // Closes this menu and lets it fade, so that the next position starts without an open one.
        Key(VK_ESCAPE);
        Steps(20);
    }
}

TEST_F(MenuFrame, EscOrAPressOutsideClosesTheTree) {
    GlVokWnd* below = Open(900, 100);
    Open(0, 0, PopOnRightPress);
    Settle();
    RightClick(600, 600);
    Key(VK_ESCAPE);
    // Closing only clears Visible; the menu object stays in OpenMenu while it fades, so it can
    // still be read here.
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(OpenMenu->Visible, 0);
    EXPECT_EQ(GetLastKey(), 0) << "Esc is taken";

    RightClick(600, 600);
    ASSERT_EQ(OpenMenu->Visible, 1);
    Press(1000, 200);
    EXPECT_EQ(OpenMenu->Visible, 0);
    EXPECT_EQ(TopWnd(), below) << "once the menu is closed the press goes on to the windows";
    ReleaseLeft();
    EXPECT_EQ(Runs, 0);
}

TEST_F(MenuFrame, SubmenuOpensBesideItsItemAndItsActionClosesTheWholeTree) {
    Open(0, 0, PopOnRightPress);
    Settle();
    RightClick(600, 600);
    GlVokContextMenu* root = OpenMenu;
    Press(610, RowPixel(600, 1));
    ReleaseLeft();
    GlVokContextMenu* sub = root->Items[1].Child;
    ASSERT_NE(sub, nullptr);
    Steps(30);
    const zoz::MenuSizes s = zoz::MenuMeasures(*root);
    EXPECT_NEAR(sub->Position.x, root->Position.x + s.width, 1e-3) << "on the parent's right edge";
    // The tolerance of 0.01 is two pixels, which covers RowPixel cutting 651.43 down to 651.
    EXPECT_NEAR(sub->Position.y, World(0, RowPixel(600, 1)).y, 0.01) << "from the middle of its row";

    // The inverse of World for x, plus 10 pixels to land inside the submenu.
    const int subLeft = int((sub->Position.x + 4) * 200) + 10;
    // The submenu's top is the middle of its parent row, pixel 651, so its own first row is
    // centred at 651 + 17 = 668.
    Press(subLeft, RowPixel(RowPixel(600, 1), 0));
    ReleaseLeft();
    EXPECT_EQ(Runs, 1);
    EXPECT_FALSE(root->Visible || sub->Visible);
}

TEST_F(MenuFrame, MenuClosesWithItsOwnerAndNeverReachesIt) {
    for (bool destroy : {false, true}) {
        Open(1200, 900); // the frame runs menus while some window is open
        GlVokWnd* w = Open(0, 0, PopOnRightPress);
        Settle();
        RightClick(600, 600);
        ASSERT_NE(OpenMenu, nullptr);
        GlVokContextMenu* root = OpenMenu;
        Press(610, RowPixel(600, 1));
        ReleaseLeft(); // the submenu, owned by w too
        GlVokContextMenu* sub = root->Items[1].Child;
        ASSERT_NE(sub, nullptr);
        // Index 1 is w, because the other window was opened first; the reset at the end of the
        // round keeps that true for the second one.
        if (destroy)
            WndDestroy(1);
        else
            WndClose(w);
        // Both menus are read before another frame runs, since the frames that follow release
        // them.
        EXPECT_FALSE(root->Visible || sub->Visible) << destroy;
        EXPECT_EQ(root->Owner, nullptr);
        EXPECT_EQ(sub->Owner, nullptr);
        Press(610, RowPixel(600, 0));
        ReleaseLeft();
        EXPECT_EQ(Runs, 0) << "a closed menu runs nothing: " << destroy;
        Steps(40);
        EXPECT_EQ(OpenMenu, nullptr);
        zoz::ResetWindowList();
    }
}

TEST_F(MenuFrame, MenuWithAVeryLongCaptionStaysOnScreenAtEveryCorner) {
    Caption = std::string(255, 'W');
    Open(0, 0, PopOnRightPress);
    Settle();
    for (auto [x, y] : {std::pair{0, 0}, {1599, 0}, {1599, 1199}, {0, 1199}, {2, 600}}) {
        RightClick(x, y);
        ASSERT_NE(OpenMenu, nullptr);
        const GlVokContextMenu& m = *OpenMenu;
        const zoz::MenuSizes s = zoz::MenuMeasures(m);
        // The stored caption is cut below the 255 characters given.
        EXPECT_LT(m.Items[0].Caption.size(), 255u);
        EXPECT_GE(m.Position.x, -4 - 1e-9) << x << "," << y;
        // The drawn extent is the full size times Fade, so the bounds -4..4 and -3..3 are checked
        // against what is visible.
        EXPECT_LE(m.Position.x + s.width * m.Fade, 4 + 1e-9) << x << "," << y;
        EXPECT_LE(m.Position.y, 3 + 1e-9) << x << "," << y;
        EXPECT_GE(m.Position.y - s.height * m.Fade, -3 - 1e-9) << x << "," << y;
    }
}

TEST_F(MenuFrame, MenuNearTheBottomRightCornerUnfoldsUpAndLeftOutOfTheCursor) {
    Open(0, 0, PopOnRightPress);
    Settle();
    Move(1590, 1190);
    // Only the press and a single frame, not RightClick with its 20 frames, so the unfolding can
    // be watched from its start.
    Post(WM_RBUTTONDOWN);
    Steps(1);
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(OpenMenu->Direction, zoz::MenuLeftUp);
    for (int frame = 1; frame <= 5; ++frame) {
        Steps(1);
        const zoz::MenuSizes s = zoz::MenuMeasures(*OpenMenu);
        const double f = OpenMenu->Fade;
        // Position is the top-left corner, so as Fade grows it must move left and up by just the
        // added size to keep the bottom-right corner at the anchor, here (3.95, -2.95).
        EXPECT_NEAR(OpenMenu->Position.x + s.width * f, MenuAnchor.x, 1e-12) << frame;
        EXPECT_NEAR(OpenMenu->Position.y - s.height * f, MenuAnchor.y, 1e-12) << frame;
    }
}

TEST_F(MenuFrame, MenuPoppedUpAgainOrASubmenuPoppedUpAsARootIsKeptOnce) {
    GlVokWnd* w = Open(0, 0, PopTheSameMenu);
    Settle();
    RightClick(600, 600);
    GlVokContextMenu* first = OpenMenu;
    ASSERT_NE(first, nullptr);
    RightClick(610, RowPixel(600, 0)); // over the open menu: it stays open
    EXPECT_EQ(OpenMenu, first) << "the same menu, anchored anew";
    EXPECT_DOUBLE_EQ(MenuAnchor.x, World(610, 0).x);
    RightClick(100, 100); // outside: the press closes it, and the menu popped up again is released
    EXPECT_EQ(OpenMenu, nullptr);
    EXPECT_EQ(NewMenu, nullptr) << "no variable keeps the released menu";
    RightClick(100, 100);
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(OpenMenu->Visible, 1);

    WndSetProc(w, PopOnRightPress);
    // Has to precede the right click, because the procedure passes SubBuilder on while building
    // the menu.
    SubBuilder = BuildAndPop;
    RightClick(600, 600);
    GlVokContextMenu* root = OpenMenu;
    Press(610, RowPixel(600, 1));
    ReleaseLeft();
    ASSERT_NE(OpenMenu, root) << "the popped submenu is the open menu now";
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(OpenMenu->Items[0].Caption, "Leaf");
    Steps(20);
    // Popped up as a root, the submenu has its corner at the cursor (610, 651) instead of at the
    // parent's right edge, so x 620 is 10 pixels inside it.
    Press(620, RowPixel(RowPixel(600, 1), 0)); // it opened where the cursor was
    ReleaseLeft();
    EXPECT_EQ(Runs, 1);
}

} // namespace

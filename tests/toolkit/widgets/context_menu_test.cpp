// Context menus without GL: building and releasing trees, caption cutting, placing at the plane's
// edges, hover and clicks, the fade and the release of faded submenus.
#include "toolkit/widgets/context_menu.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <string>

#include "platform/input.h"
#include "tests/support/reset_modules.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/text.h"
#include "toolkit/window/plane.h"

namespace {
std::atomic<long> LiveAllocations{0};
}

// Live heap blocks, so that a test can see a tree released in full.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    LiveAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    if (p) LiveAllocations.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

int Runs = 0;
GlVokWnd* RanWith = nullptr;
void Act(GlVokWnd* owner) {
    ++Runs;
    RanWith = owner;
}

GlVokContextMenu* Finish(GlVokWnd* owner) {
    GlVokContextMenu* result = nullptr;
    MenuFinishSubmenu(NewMenu, &owner, nullptr, result);
    return result;
}
GlVokContextMenu* BuildLeaf(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, "Leaf", zoz::MenuItemAction, Act);
    return Finish(owner);
}
GlVokContextMenu* BuildMiddle(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, "Deeper", zoz::MenuItemBuilder, BuildLeaf);
    return Finish(owner);
}
GlVokContextMenu* BuildNothing(GlVokWnd*) {
    return nullptr;
}
GlVokContextMenu* BuildOpenRoot(GlVokWnd*) {
    return OpenMenu;
}

// Ten world units of plane: x from -5 to 5, y from 4 down to -4; captions at size 0.1.
class ContextMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::ResetModules();
        PlaneCorners[0][0] = {-5, 4, 0};
        PlaneCorners[0][1] = {5, 4, 0};
        PlaneCorners[0][2] = {5, -4, 0};
        PlaneCorners[0][3] = {-5, -4, 0};
        MenuTextSize = 0.1;
        Runs = 0;
        RanWith = nullptr;
    }
    void TearDown() override { zoz::test::ResetModules(); }

    // A root menu, open at full size with its top-left corner at (x, y), as the frame leaves it.
    static GlVokContextMenu* Open(double x = 0, double y = 0) {
        MenuCreate(NewMenu);
        MenuAddItem(NewMenu, "Act", zoz::MenuItemAction, Act);
        MenuAddItem(NewMenu, "Sub", zoz::MenuItemBuilder, BuildMiddle);
        MenuAddItem(NewMenu, "Grey", zoz::MenuItemGreyed, nullptr);
        OpenMenu = NewMenu;
        OpenMenu->Position = {x, y, 0};
        OpenMenu->Direction = zoz::MenuRightDown;
        OpenMenu->Fade = 1;
        MenuMeasure(OpenMenu);
        return OpenMenu;
    }
    // The middle of item i.
    static GlVokKoor Row(const GlVokContextMenu* m, std::size_t i) {
        return zoz::MenuItemAnchor(*m, zoz::MenuMeasures(*m), i);
    }
    // A left-button release at p.
    static bool Release(GlVokContextMenu* m, const GlVokKoor& p) {
        InputState.MouseEvent = MouseLeftUp;
        return MenuProcess(m, p);
    }
};

TEST_F(ContextMenu, BuildingSetsTheLastItemsIdAndIgnoresNilAndEmptyMenus) {
    MenuCreate(NewMenu);
    GlVokContextMenu* m = NewMenu;
    EXPECT_EQ(m->Visible, 1);
    EXPECT_EQ(m->Style, zoz::MenuStyleRows);
    EXPECT_EQ(m->ItemScale, 1.7);
    EXPECT_EQ(m->TextSize, 0.1);
    EXPECT_EQ(m->CellSize.x, 4.0);

    MenuPopup(m, nullptr, nullptr);
    EXPECT_EQ(PoppedMenu, nullptr) << "a menu without items does not pop up";
    GlVokContextMenu* result = m;
    MenuFinishSubmenu(NewMenu, nullptr, nullptr, result);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(NewMenu, m) << "an empty submenu is not handed over";

    for (const char* c : {"a", "b", "c"})
        MenuAddItem(m, c, zoz::MenuItemAction, Act);
    MenuSetItemId(m, std::string(300, 'i'), {4, 2});
    EXPECT_EQ(m->Items[2].Id.size(), 255u);
    EXPECT_EQ(m->Items[2].IconSize.x, 4);
    for (int k : {0, 1}) {
        EXPECT_TRUE(m->Items[std::size_t(k)].Id.empty());
        EXPECT_EQ(m->Items[std::size_t(k)].IconSize.y, 1);
    }
    MenuAddItem(m, std::string(300, 'x'), zoz::MenuItemGreyed, nullptr);
    EXPECT_EQ(m->Items[3].Caption.size(), 255u);
    MenuAddItem(nullptr, "x", 1, Act);
    MenuSetItemId(nullptr, "x", {1, 1});
    MenuSetStyle(nullptr, 13);

    GlVokWnd* owner = reinterpret_cast<GlVokWnd*>(0x10); // compared only
    MenuPopup(m, &owner, Act);
    EXPECT_EQ(PoppedMenu, m);
    EXPECT_EQ(m->Owner, owner);
    EXPECT_EQ(NewMenu, m) << "the popped menu stays in NewMenu";
    MenuCreate(NewMenu);
    EXPECT_EQ(PoppedMenu, m) << "a new menu does not touch the popped one";
    EXPECT_EQ(m->Items.size(), 4u);
}

TEST_F(ContextMenu, FreeingATreeReleasesEveryMenuOnceAndClearsTheSharedVariables) {
    const long before = LiveAllocations.load();
    GlVokContextMenu* root = Open();
    Release(root, Row(root, 1)); // builds the middle menu
    GlVokContextMenu* middle = root->Items[1].Child;
    ASSERT_NE(middle, nullptr);
    middle->Fade = 1;
    Release(root, Row(middle, 0)); // builds the leaf under it
    GlVokContextMenu* leaf = middle->Items[0].Child;
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(root->Items[1].Kind, zoz::MenuItemSubmenu);
    NewMenu = leaf, PoppedMenu = middle;

    MenuCloseTree(root);
    EXPECT_FALSE(root->Visible || middle->Visible || leaf->Visible);
    MenuCloseTree(root); // already closed: nothing more

    MenuFree(root);
    EXPECT_EQ(OpenMenu, nullptr);
    EXPECT_EQ(NewMenu, nullptr);
    EXPECT_EQ(PoppedMenu, nullptr);
    EXPECT_EQ(LiveAllocations.load(), before) << "all three menus and their items are gone";
    MenuFree(nullptr);
}

TEST_F(ContextMenu, NoMenuIsOpenWhileTheLastOneFadesOut) {
    EXPECT_TRUE(NoContextMenuOpen());
    GlVokContextMenu* m = Open();
    m->Fade = 0.05;
    EXPECT_FALSE(NoContextMenuOpen()) << "unfolding";
    MenuCloseTree(m);
    m->Fade = 0.9;
    EXPECT_TRUE(NoContextMenuOpen()) << "fading out";
}

TEST_F(ContextMenu, OverWideCaptionsAreShortenedOncePassByPass) {
    // Capitals and dots of the stroke font are 2.25 units wide after a lead of 2.45: at size 1 on
    // a plane 90 wide (limit 30), 12 characters fit.
    PlaneCorners[0][0].x = -45, PlaneCorners[0][2].x = 45;
    MenuTextSize = 1;
    struct Case {
        std::string caption, cut;
    } cases[] = {
        {std::string(30, 'A'), "AAAAAAAAA..."},
        {std::string(12, 'A'), std::string(12, 'A')},
        {"ABCDEFGHIJKLMN...", "ABCDEFGHI..."},
    };
    MenuCreate(NewMenu);
    for (const Case& c : cases)
        MenuAddItem(NewMenu, c.caption, zoz::MenuItemAction, Act);
    MenuMeasure(NewMenu);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(NewMenu->Items[i].Caption, cases[i].cut) << i;
    EXPECT_DOUBLE_EQ(NewMenu->Width, TextWidth(std::string(30, 'A'), 1.0)) << "measured before the cut";
    MenuMeasure(NewMenu);
    EXPECT_DOUBLE_EQ(NewMenu->Width, TextWidth(std::string(12, 'A'), 1.0));

    NewMenu->Items[0].Caption = std::string(40, 'A');
    MenuMeasure(NewMenu);
    EXPECT_EQ(NewMenu->Items[0].Caption.size(), 40u) << "cut once only";

    MenuFree(NewMenu);
    MenuCreate(NewMenu); // too narrow a plane for anything: down to 4 characters, never below
    PlaneCorners[0][2].x = PlaneCorners[0][0].x;
    MenuAddItem(NewMenu, "ABCDEFGH", zoz::MenuItemAction, Act);
    MenuAddItem(NewMenu, "ABCD", zoz::MenuItemAction, Act);
    MenuMeasure(NewMenu);
    EXPECT_EQ(NewMenu->Items[0].Caption, "A...");
    EXPECT_EQ(NewMenu->Items[1].Caption, "ABCD");
    MenuFree(NewMenu);
}

TEST_F(ContextMenu, RootOpensTowardTheRoomAndStaysOnThePlaneAtEveryCorner) {
    struct Case {
        double x, y;
        int32_t direction;
    } cases[] = {
        {-5, 4, zoz::MenuRightDown}, {5, 4, zoz::MenuLeftDown},  {5, -4, zoz::MenuLeftUp},
        {-5, -4, zoz::MenuRightUp},  {0, 0, zoz::MenuRightDown},
    };
    for (const Case& c : cases) {
        GlVokContextMenu* m = Open(c.x, c.y);
        MenuFitDirection(m);
        EXPECT_EQ(m->Direction, c.direction) << c.x << "," << c.y;
        MenuApplyDirection(m);
        const zoz::MenuSizes s = zoz::MenuMeasures(*m);
        const double e = 1e-12;
        EXPECT_GE(m->Position.x, -5 - e) << c.x << "," << c.y;
        EXPECT_LE(m->Position.x + s.width, 5 + e) << c.x << "," << c.y;
        EXPECT_LE(m->Position.y, 4 + e) << c.x << "," << c.y;
        EXPECT_GE(m->Position.y - s.height, -4 - e) << c.x << "," << c.y;
        MenuFree(m);
    }
    GlVokContextMenu* m = Open();
    m->Style = 14;
    MenuFitDirection(m);
    EXPECT_EQ(m->Direction, zoz::MenuRightDown) << "a style without layout";
}

TEST_F(ContextMenu, SubmenuTurnsAtThePlaneEdgesBesideItsParent) {
    // Parent 2 wide; the submenu 1 wide and 0.6 high, anchored in the middle of a parent row.
    struct Case {
        double x, y;
        int32_t parentDirection, direction;
        double left;
    } cases[] = {
        {0, 0, zoz::MenuRightDown, zoz::MenuRightDown, 1},   // room everywhere: right of the parent
        {3.5, 0, zoz::MenuRightDown, zoz::MenuLeftDown, -2}, // the right edge: left of the parent
        {0, -3.7, zoz::MenuRightDown, zoz::MenuRightUp, 1},  // the bottom: upward
        {-3.5, 0, zoz::MenuLeftUp, zoz::MenuRightUp, 1},     // the left edge, from a leftward parent
        {0, 3.7, zoz::MenuLeftUp, zoz::MenuLeftDown, -2},    // the top, from an upward parent
    };
    for (const Case& c : cases) {
        MenuCreate(NewMenu);
        GlVokContextMenu* sub = NewMenu;
        for (int i = 0; i < 3; ++i)
            MenuAddItem(sub, "x", zoz::MenuItemAction, Act);
        sub->Width = 1;
        sub->Fade = 1;
        sub->Position = {c.x, c.y, 0};
        sub->Direction = c.parentDirection;
        MenuPlaceSubmenu(sub, 0, 1.0);
        EXPECT_EQ(sub->Direction, c.direction) << c.x << "," << c.y;
        MenuApplyDirection(sub);
        EXPECT_DOUBLE_EQ(sub->Position.x, c.x + c.left) << c.x << "," << c.y;
        const bool up = c.direction == zoz::MenuRightUp || c.direction == zoz::MenuLeftUp;
        EXPECT_DOUBLE_EQ(sub->Position.y, up ? c.y + 0.6 : c.y)
            << "its top, or its bottom on the row's middle";
        MenuFree(sub);
    }
}

TEST_F(ContextMenu, ReleaseOverAnActionRunsItOnceAndAsksToCloseTheTree) {
    GlVokContextMenu* m = Open();
    GlVokWnd* owner = reinterpret_cast<GlVokWnd*>(0x20);
    m->Owner = owner;
    InputState.MouseEvent = MouseLeftDown; // a press only hovers
    EXPECT_TRUE(MenuProcess(m, Row(m, 0)));
    EXPECT_EQ(Runs, 0);
    EXPECT_TRUE(Release(m, Row(m, 0)));
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(RanWith, owner);
    EXPECT_EQ(InputState.MouseEvent, 0) << "nothing else sees the release";
    EXPECT_EQ(MenuCloseAll, 1);
    MenuProcess(m, Row(m, 0));
    EXPECT_EQ(Runs, 1) << "the release was taken";

    // Greyed and unknown kinds do nothing; an action given a builder's kind runs nothing.
    m->Items[0].Kind = 7;
    Release(m, Row(m, 0));
    Release(m, Row(m, 2));
    m->Items[0] = {};
    m->Items[0].Kind = zoz::MenuItemBuilder;
    m->Items[0].Proc = Act;
    Release(m, Row(m, 0));
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(m->Items[0].Kind, zoz::MenuItemBuilder);
}

TEST_F(ContextMenu, HoverTestsTheWholeMenuAndItsBorder) {
    GlVokContextMenu* m = Open(1, 1);
    const zoz::MenuSizes s = zoz::MenuMeasures(*m);
    const GlVokKoor corner{1 + s.width, 1 - s.height, 0};
    EXPECT_TRUE(PointInRect({1, 1, 0}, corner, {1, 1 - s.height / 2, 0})) << "on the left edge";
    EXPECT_TRUE(PointInRect({1, 1, 0}, corner, corner));
    EXPECT_FALSE(PointInRect({1, 1, 0}, corner, {1 + s.width + 0.01, 1, 0}));
    EXPECT_FALSE(MenuProcess(m, {0.5, 0.5, 0}));

    m->Fade = 0.18; // too small for hover and clicks, yet over the menu
    EXPECT_TRUE(Release(m, Row(m, 0)));
    EXPECT_EQ(Runs, 0);
    EXPECT_EQ(InputState.MouseEvent, MouseLeftUp);

    // The icon style hovers over 1.7 caption widths while its rows span caption and icon column.
    m->Fade = 1;
    m->Style = zoz::MenuStyleIcons;
    const zoz::MenuSizes icons = zoz::MenuMeasures(*m);
    EXPECT_DOUBLE_EQ(icons.hoverWidth, 1.7 * m->Width);
    EXPECT_DOUBLE_EQ(icons.width, m->Width + 2 * 1.7 * 0.1);
    m->Style = 10;
    EXPECT_FALSE(MenuProcess(m, Row(m, 0))) << "no layout, no hover";
}

TEST_F(ContextMenu, SubmenuOpensOnAReleaseOnlyAndTogglesKeepingItsFade) {
    GlVokContextMenu* m = Open();
    InputState.MouseEvent = 0;
    for (int i = 0; i < 3; ++i)
        MenuProcess(m, Row(m, 1));
    EXPECT_EQ(m->Items[1].Child, nullptr) << "hovering opens nothing";

    Release(m, Row(m, 1));
    GlVokContextMenu* sub = m->Items[1].Child;
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Visible, 1);
    EXPECT_EQ(sub->Fade, 0);
    EXPECT_EQ(sub->Direction, zoz::MenuRightDown);
    const GlVokKoor anchor = Row(m, 1);
    EXPECT_DOUBLE_EQ(sub->Position.x, anchor.x + zoz::MenuMeasures(*m).width / 2)
        << "on the parent's right edge";
    EXPECT_DOUBLE_EQ(sub->Position.y, anchor.y);
    EXPECT_EQ(sub->Owner, nullptr);

    sub->Fade = 0.6;
    Release(m, Row(m, 1));
    EXPECT_EQ(sub->Visible, 0);
    Release(m, Row(m, 1));
    EXPECT_EQ(sub->Visible, 1);
    EXPECT_EQ(sub->Fade, 0.6) << "reopened where its fade was";

    Release(m, Row(m, 2)); // a greyed item still closes the other submenus
    EXPECT_EQ(sub->Visible, 0);
    EXPECT_EQ(m->Items[1].Child, sub);
}

TEST_F(ContextMenu, BuilderGivingNothingOrAMenuOfTheTreeOpensNothing) {
    GlVokContextMenu* m = Open();
    for (zoz::MenuBuilder b : {BuildNothing, BuildOpenRoot}) {
        m->Items[1].Builder = b;
        Release(m, Row(m, 1));
        EXPECT_EQ(m->Items[1].Kind, zoz::MenuItemBuilder);
        EXPECT_EQ(m->Items[1].Child, nullptr);
    }
    MenuFree(m); // with the root refused as its own submenu, it is released once
}

TEST_F(ContextMenu, FadeRisesWhileOpenAndAFadedSubmenuIsReleased) {
    GlVokContextMenu* m = Open();
    m->Fade = 0;
    MenuDraw(m);
    EXPECT_DOUBLE_EQ(m->Fade, 1.0 / 7);
    MenuDraw(m);
    EXPECT_NEAR(m->Fade, 0.265, 0.001);

    m->Fade = 1;
    Release(m, Row(m, 1));
    GlVokContextMenu* sub = m->Items[1].Child;
    ASSERT_NE(sub, nullptr);
    for (int i = 0; i < 40; ++i)
        MenuDraw(m);
    EXPECT_GT(sub->Fade, 0.99);
    MenuCloseTree(m);
    int frames = 0;
    while (m->Fade >= 0.1) {
        MenuDraw(m);
        ++frames;
    }
    EXPECT_EQ(frames, 15) << "a root closed at full size falls below 0.1 after 15 frames";
    for (int i = 0; i < 15; ++i)
        MenuDraw(m);
    EXPECT_LT(sub->Fade, 0.01) << "below 0.01 after 30 frames";
    EXPECT_EQ(m->Items[1].Child, sub);
    MenuDraw(m);
    EXPECT_EQ(m->Items[1].Child, nullptr) << "released by its parent's next frame";
    EXPECT_EQ(m->Items[1].Kind, zoz::MenuItemBuilder);

    m->Style = 99; // no layout: it still animates
    m->Visible = 1;
    const double f = m->Fade;
    MenuDraw(m);
    EXPECT_DOUBLE_EQ(m->Fade, (6 * f + 1) / 7);
}

TEST_F(ContextMenu, ClosedMenuFadingOutTakesNoClick) {
    GlVokContextMenu* m = Open();
    MenuCloseTree(m);
    m->Fade = 0.9;
    EXPECT_TRUE(Release(m, Row(m, 0))) << "still over it";
    EXPECT_EQ(Runs, 0);
    EXPECT_EQ(MenuCloseAll, 0);
}

} // namespace

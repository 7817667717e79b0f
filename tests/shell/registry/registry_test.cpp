/*
 * Checks on a headless frame which program kinds may run side by side, how the warning about a
 * conflict is laid out, and what menus and start buttons the shell builds. Windows made by the
 * fixture land in the global WndList, which the launch check reads, so a test's window counts
 * depend on what it opened before. Registered programs pass from ProgramList into the applications
 * menu, while the Ctrl+M tests send input and then step the shell until the windows have reacted.
 */
#include "shell/registry/registry.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "shell/registry/system_menu.h"
#include "shell/sysprogs/sysprogs.h"
#include "tests/shell/wm/frame_fixture.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/window.h"

namespace {

class Registry : public zoz::test::HeadlessFrame {
  protected:
    // The window is built through the global NewWnd and its pointer is copied before WndDetach, so
    // the result does not depend on what NewWnd holds afterwards.
    static GlVokWnd* OfKind(int32_t kind, const std::string& caption = "w") {
        WndCreate(NewWnd, caption, {200, 100});
        WndSetProgramKind(NewWnd, kind);
        GlVokWnd* w = NewWnd;
        WndDetach(NewWnd);
        return w;
    }
    static std::vector<std::string> Captions(const GlVokContextMenu* m) {
        std::vector<std::string> out;
        for (const ContextMenuItem& i : m->Items)
            out.push_back(i.Caption);
        return out;
    }
};

void Nothing(GlVokWnd*) {}

TEST_F(Registry, KindConflicts) {
    // Kind 26 gets on with 26, 27 and 28. Kind 27 may run twice, but 27 and 28 refuse each other
    // in either order, and 28 also refuses a second 28. An unlisted kind such as 99 starts even
    // beside 28.
    struct Case {
        int32_t open, launching;
        bool allowed;
    } cases[] = {
        {26, 26, true},  {26, 27, true}, {26, 28, true},  {27, 26, true},  {27, 27, true},
        {27, 28, false}, {28, 26, true}, {28, 27, false}, {28, 28, false}, {28, 99, true},
    };
    for (const Case& c : cases) {
        // Each row needs an empty list: the size is then 1 for the open window alone, or 2 with
        // the warning on top of it.
        zoz::ResetWindowList();
        OfKind(c.open);
        EXPECT_EQ(CanLaunchProgram(c.launching), c.allowed)
            << c.open << " open, " << c.launching << " starting";
        // A refusal opens the warning window, nothing else; an allowed start opens nothing.
        EXPECT_EQ(WndList.size(), c.allowed ? 1u : 2u);
    }
    // A closing window still counts until it is destroyed.
    zoz::ResetWindowList();
    GlVokWnd* viewer = OfKind(28);
    CloseWndCallback(viewer);
    EXPECT_FALSE(CanLaunchProgram(27));
}

TEST_F(Registry, WarningWindowForTwoConflicts) {
    GlVokWnd* a = OfKind(28, "Cube");
    WndSetOwner(a, "Me");
    OfKind(28, std::string(300, 'k'));
    ASSERT_FALSE(CanLaunchProgram(28));
    GlVokWnd* w = TopWnd();
    EXPECT_EQ(w->Caption, "Предупреждение."_w1251);
    EXPECT_EQ(w->Width, 300);
    EXPECT_EQ(w->Height, 200);
    ASSERT_EQ(w->Texts.size(), 5u);
    // The first three texts are fixed; one line for each conflicting window follows from index 3,
    // with the owner in brackets after the caption.
    EXPECT_EQ(w->Texts[3].Text, "Cube  (Me)");
    EXPECT_EQ(w->Texts[4].Text.size(), 255u); // cut
    // Corners are fractions of the window's height of 200. The lines are 20 high and 25 apart, 125
    // to 145 and then 150 to 170, so the second ends exactly where the button begins.
    EXPECT_DOUBLE_EQ(w->Texts[3].Corner1.y, 125.0 / 200);
    EXPECT_DOUBLE_EQ(w->Texts[3].Corner2.y, 145.0 / 200);
    EXPECT_DOUBLE_EQ(w->Texts[4].Corner1.y, 150.0 / 200);
    EXPECT_DOUBLE_EQ(w->Texts[4].Corner2.y, 170.0 / 200);
    EXPECT_EQ(w->Texts[4].LayoutA, 23);
    EXPECT_EQ(w->Texts[4].LayoutB, 25);
    EXPECT_DOUBLE_EQ(w->Texts[4].Colors[0].a, 1.0);
    EXPECT_DOUBLE_EQ(w->Texts[4].Colors[0].b, 0.3);
    ASSERT_EQ(w->Buttons.size(), 1u);
    EXPECT_EQ(w->Buttons[0].Caption, "Ок"_w1251);
    EXPECT_DOUBLE_EQ(w->Buttons[0].Corner1.y, 170.0 / 200);
    EXPECT_DOUBLE_EQ(w->Buttons[0].Corner2.y, 195.0 / 200);
    EXPECT_EQ(w->Buttons[0].Callback, CloseWndCallback);
}

TEST_F(Registry, ProgramsListInRegistrationOrderThenTheSystemPrograms) {
    RegisterProgram("Doska (Beta)", "DoskaProgram", Nothing);
    RegisterProgram("N-мерный куб"_w1251, "NDProgram", Nothing);
    RegisterProgram("Записная книжка"_w1251, "ZapisnayaProgram", Nothing);
    RegisterProgram("6-угольник Коха"_w1251, "ProgrammaKoh6U", Nothing);
    RegisterProgram(std::string(300, 't'), "DoskaProgram", Nothing); // same id twice is kept
    ASSERT_EQ(ProgramList.size(), 5u);
    EXPECT_EQ(ProgramList[4].Title.size(), 255u);
    // Drops the duplicate again, so that the menu below has four programs and the system entry at
    // index 4.
    ProgramList.pop_back();

    GlVokContextMenu* apps = BuildApplicationsMenu(nullptr);
    ASSERT_NE(apps, nullptr);
    EXPECT_EQ(Captions(apps),
              (std::vector<std::string>{"Doska (Beta)", "N-мерный куб"_w1251, "Записная книжка"_w1251,
                                        "6-угольник Коха"_w1251, "Cистемные"_w1251}));
    EXPECT_EQ(apps->Style, zoz::MenuStyleIcons);
    EXPECT_EQ(apps->Items[1].Id, "NDProgram");
    EXPECT_EQ(apps->Items[1].Kind, zoz::MenuItemAction);
    EXPECT_EQ(apps->Items[4].Kind, zoz::MenuItemBuilder);
    EXPECT_EQ(apps->Items[4].Id, "SystemDir");
    EXPECT_DOUBLE_EQ(apps->Items[4].IconSize.x, 4.0);
    EXPECT_EQ(NewMenu, nullptr);

    GlVokContextMenu* sys = BuildSystemDirMenu(nullptr);
    ASSERT_NE(sys, nullptr);
    ASSERT_EQ(sys->Items.size(), 4u);
    EXPECT_EQ(sys->Items[0].Id, "SystemFontsMgr");
    EXPECT_EQ(sys->Items[3].Proc, OpenTaskManager);
    // Both menus were built directly and never opened, so the test has to free them itself.
    MenuFree(apps);
    MenuFree(sys);
}

TEST_F(Registry, CtrlMOpensStartButtonsInTheCornerAndTheirMenu) {
    OfKind(26);
    for (int i = 0; i < 2; ++i) {
        Key(VK_CONTROL);
        Key('M');
        // Ctrl is released in each round, so that the next round is a fresh key press.
        Post(WM_KEYUP, VK_CONTROL);
        Steps(1);
    }
    ASSERT_EQ(WndList.size(), 3u);
    // Index 0 is the window of kind 26. The two presses add one start button window each, in the
    // same place.
    for (std::size_t i = 1; i < 3; ++i) {
        GlVokWnd* m = WndList[i];
        EXPECT_EQ(m->Caption, "ZVMenu");
        EXPECT_EQ(m->UserLine, "System");
        EXPECT_EQ(m->CaptionStrip, 0);
        EXPECT_EQ(m->Body, 0);
        // Fractions of the 1600 x 1200 plane: one pixel from the left, and 30 above the bottom
        // edge. A click at y 1185 therefore hits the middle of the button's height.
        EXPECT_DOUBLE_EQ(m->TopLeft.x, 1.0 / 1600);
        EXPECT_DOUBLE_EQ(m->TopLeft.y, 1170.0 / 1200);
        EXPECT_EQ(m->Buttons.at(0).Texture1, "SystemMenu1");
    }
    Settle();
    Click(15, 1185);
    Steps(1);
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(Captions(OpenMenu), (std::vector<std::string>{"Программы"_w1251, "Выход"_w1251}));
    EXPECT_EQ(OpenMenu->Owner, TopWnd());
}

TEST_F(Registry, ClickingTheStartButtonAgainChoosesNothingInItsMenu) {
    MenuTextSize = 6.0 / 70; // as the shell sets it for this plane
    OfKind(26);
    Key(VK_CONTROL);
    Key('M');
    Post(WM_KEYUP, VK_CONTROL);
    Settle();
    // A double click, then one more click once the menu is up: the menu pops up with a corner at the
    // cursor, beside the last item.
    Click(15, 1185);
    Click(15, 1185);
    Steps(20);
    Click(15, 1185);
    Steps(20);
    // Had a click chosen the exit entry, ShellStep would return true, as it does in the next test.
    EXPECT_EQ(InputState.Running, 1);
    EXPECT_FALSE(ShellStep(0, false, false));
}

TEST_F(Registry, ExitEndsTheLoopAtTheEndOfTheFrame) {
    OfKind(26);
    ASSERT_EQ(InputState.Running, 1);
    SystemOffClick(nullptr);
    EXPECT_TRUE(ShellStep(0, false, false));
}

} // namespace

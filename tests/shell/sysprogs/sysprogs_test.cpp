/*
 * Opens each small system window (frame delay, task manager, key reader, font chooser, sound
 * manager) through its opener, then calls its window procedure by hand, one call standing for one
 * frame. The tests set globals such as FrameDelay, FontList or SoundList, or put a click, a
 * selection or a key in place, call the procedure and read the window's texts and flags back.
 * Those globals outlive a test, so TearDown calls ResetModules. Many steps build on the state the
 * step before left behind, so their order matters.
 */
#include "shell/sysprogs/sysprogs.h"

#include <gtest/gtest.h>

#include "tests/support/test_screen.h"

#include "platform/input.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "shell/sound/sound.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/draw/font.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace {

class SystemProgramsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::UseTestScreen();
    }
    void TearDown() override { zoz::test::ResetModules(); }
    // Opens a program and returns its window, the new top one.
    static GlVokWnd* Open(zoz::WndProc opener) {
        opener(nullptr);
        return TopWnd();
    }
    // The pointer is copied out of the shared NewWnd before WndDetach, so the result does not
    // depend on what NewWnd holds afterwards.
    static GlVokWnd* Plain(const char* caption) {
        WndCreate(NewWnd, caption, {100, 100});
        GlVokWnd* w = NewWnd;
        WndDetach(NewWnd);
        return w;
    }
    // Hands the key straight to the shell's message handler, with no queue and no frame step
    // between, so the next procedure call can already see it.
    static void Key(int vk) { ShellWndProc(WM_KEYDOWN, uint64_t(vk), 0); }
    // Items count from 1, and 0 means no selection.
    static void Select(GlVokWnd* w, int32_t item) { w->ListBoxes[0].Selected = item; }
    // Texts count from 1 here, as in the window calls. An index outside the list, 0 included,
    // throws from at() instead of reading stray memory.
    static std::string Text(GlVokWnd* w, int i) { return w->Texts.at(std::size_t(i) - 1).Text; }
};

// The values sit on the edges of the bands: up to 39, 40 to 54, 55 to 75, 76 to 90, and from 91.
// In each row the first three parts of the second colour, and its fourth, are 0.625 of the
// first's: 0.8 gives 0.5 and 0.4 gives 0.25.
TEST_F(SystemProgramsTest, FpsBands) {
    struct Case {
        int fps;
        GlVokKoorPlosk first, second;
    } cases[] = {
        {55, {0, 0.8, 0, 0.8}, {0, 0.5, 0, 0.5}},      {75, {0, 0.8, 0, 0.8}, {0, 0.5, 0, 0.5}},
        {76, {0.8, 0, 0.8, 0.8}, {0.5, 0, 0.5, 0.5}},  {90, {0.8, 0, 0.8, 0.8}, {0.5, 0, 0.5, 0.5}},
        {91, {0.4, 0, 0.8, 0.8}, {0.25, 0, 0.5, 0.5}}, {54, {0.8, 0.8, 0, 0.8}, {0.5, 0.5, 0, 0.5}},
        {40, {0.8, 0.8, 0, 0.8}, {0.5, 0.5, 0, 0.5}},  {39, {0.8, 0, 0, 0.8}, {0.5, 0, 0, 0.5}},
    };
    for (const Case& c : cases) {
        GlVokWndTextChv t = zoz::FpsBandColors(c.fps);
        for (int k = 0; k < 2; ++k) {
            const GlVokKoorPlosk& got = t[std::size_t(k)];
            const GlVokKoorPlosk& want = k == 0 ? c.first : c.second;
            EXPECT_DOUBLE_EQ(got.a, want.a) << c.fps;
            EXPECT_DOUBLE_EQ(got.b, want.b) << c.fps;
            EXPECT_DOUBLE_EQ(got.c, want.c) << c.fps;
            EXPECT_DOUBLE_EQ(got.d, want.d) << c.fps;
        }
    }
}

TEST_F(SystemProgramsTest, StatusWindowShowsModeAndClock) {
    GlVokWnd* w = Open(OpenDelayWindow);
    EXPECT_EQ(w->Caption, "Delay");
    EXPECT_EQ(w->CaptionStrip, 0);
    EXPECT_EQ(w->DragByBody, 1);
    EXPECT_EQ(w->UserLine, "System");
    // The lower right corner is a fraction of a 1600 x 1200 screen, so the window ends 10 pixels
    // short of both edges.
    EXPECT_DOUBLE_EQ(w->BottomRight.x, 1590.0 / 1600);
    EXPECT_DOUBLE_EQ(w->BottomRight.y, 1190.0 / 1200);
    FpsClock[0] = 9, FpsClock[1] = 5, FpsClock[2] = 7, FpsClock[3] = 3;
    DelayWindowProc(w);
    EXPECT_EQ(Text(w, 3), "9:5:7:3"); // the clock from the first frame
    EXPECT_EQ(Text(w, 4), " ");       // the rest waits for a new second
    // User mode wins over automatic and shows its number even when that is 0, so {1, 1, 0} gives
    // "0" and not "On". Automatic alone shows "On" only while the delay is 0. With both flags off
    // the delay of 7 is ignored.
    struct Case {
        uint8_t autoDelay, userDelay;
        int delay;
        const char* shown;
    } cases[] = {{1, 0, 0, "On"}, {1, 0, 7, "7"}, {0, 0, 7, "Off"}, {0, 1, 12, "12"}, {1, 1, 0, "0"}};
    for (const Case& c : cases) {
        AutoDelay = c.autoDelay, UserDelay = c.userDelay, FrameDelay = c.delay;
        // Raised before every call, because texts 4 and 5 are rewritten only when a new second has
        // begun.
        Fps = 60, FpsNewSecond = 1;
        DelayWindowProc(w);
        EXPECT_EQ(Text(w, 5), c.shown);
        EXPECT_EQ(Text(w, 4), "60");
    }
}

TEST_F(SystemProgramsTest, ToggleLeavesUserModeThenFlipsAutomatic) {
    // With both flags set the first toggle only drops user mode and leaves automatic on; the
    // flipping starts with the second call.
    AutoDelay = 1, UserDelay = 1;
    DelayToggle(nullptr);
    EXPECT_EQ(UserDelay, 0);
    EXPECT_EQ(AutoDelay, 1);
    DelayToggle(nullptr);
    EXPECT_EQ(AutoDelay, 0);
    DelayToggle(nullptr);
    EXPECT_EQ(AutoDelay, 1);
}

TEST_F(SystemProgramsTest, TypedDelayRules) {
    AutoDelay = 1, UserDelay = 0, FrameDelay = 5;
    GlVokWnd* w = Open(OpenDelayConfig);
    // Combo lines: 1 is automatic, 2 is no delay, 3 is set by the user.
    EXPECT_EQ(WndGetComboIndex(w, 1), 1);
    EXPECT_EQ(w->Edits[0].Text, "Введите задержку"_w1251);
    // Choosing the user-set mode keeps the delay while the box holds no number.
    WndSetComboIndex(w, 1, 3);
    DelayConfigProc(w);
    EXPECT_EQ(UserDelay, 1);
    EXPECT_EQ(FrameDelay, 5);
    // The rows run in order and each starts from the delay the last one left: "12a" is no number,
    // so the 40 before it stays. An empty box does count, as 0, and a number too long is cut to
    // MaxTypedDelay. The closing 7 is what the checks below rely on.
    struct Case {
        const char* typed;
        int delay;
    } cases[] = {{"40", 40}, {"12a", 40}, {"", 0}, {"1000", 1000}, {"99999999999999", zoz::MaxTypedDelay},
                 {"7", 7}};
    for (const Case& c : cases) {
        WndSetEditText(w, 1, c.typed);
        DelayConfigProc(w);
        EXPECT_EQ(FrameDelay, c.delay) << c.typed;
    }
    EXPECT_EQ(Text(w, 4), "Осуществляумая задержка - 7"_w1251);
    // Not on top: the box is not read.
    Plain("over");
    WndSetEditText(w, 1, "3");
    DelayConfigProc(w);
    EXPECT_EQ(FrameDelay, 7);
    // The combo follows the flags when something else changes them.
    UserDelay = 0, AutoDelay = 0;
    // The window is still below "over" here, yet flags and combo go on following each other; being
    // on top matters only for the edit box.
    DelayConfigProc(w);
    EXPECT_EQ(WndGetComboIndex(w, 1), 2);
    AutoDelay = 1;
    DelayConfigProc(w);
    EXPECT_EQ(WndGetComboIndex(w, 1), 1);
    // Now the other way round: a line chosen in the combo since the last call changes the flag,
    // where above a changed flag moved the combo.
    WndSetComboIndex(w, 1, 2);
    DelayConfigProc(w);
    EXPECT_EQ(AutoDelay, 0);
    EXPECT_EQ(Text(w, 4), "Осуществляумая задержка - 7"_w1251); // shown anew with the next second
    FpsNewSecond = 1;
    DelayConfigProc(w);
    EXPECT_EQ(Text(w, 4), "Задержка не осуществляется"_w1251);
}

TEST_F(SystemProgramsTest, TaskManagerListsAndRebuildsOnCountChange) {
    GlVokWnd* a = Plain("a");
    GlVokWnd* tm = Open(OpenTaskManager);
    // The manager lists itself too, and the lines run from the lowest window to the top one.
    ASSERT_EQ(tm->ListBoxes[0].Items.size(), 2u);
    EXPECT_EQ(tm->ListBoxes[0].Items[0], "a    <User>");
    EXPECT_EQ(tm->ListBoxes[0].Items[1], "Диспетчер Задач    <User>"_w1251);
    EXPECT_EQ(Text(tm, 1), "Окон: 2"_w1251);
    // Only a change in the number of windows triggers a rebuild, so a new caption stays unseen
    // until "b" arrives and brings the count to 3.
    a->Caption = "renamed";
    TaskMgrProc(tm);
    EXPECT_EQ(tm->ListBoxes[0].Items[0], "a    <User>"); // same count: no rebuild
    Plain("b");
    TaskMgrProc(tm);
    ASSERT_EQ(tm->ListBoxes[0].Items.size(), 3u);
    EXPECT_EQ(tm->ListBoxes[0].Items[0], "renamed    <User>");
    EXPECT_EQ(Text(tm, 1), "Окон: 3"_w1251);
}

TEST_F(SystemProgramsTest, UnloadSelectedAllAndTheDeleteKey) {
    GlVokWnd* a = Plain("a");
    GlVokWnd* b = Plain("b");
    GlVokWnd* tm = Open(OpenTaskManager);
    TaskMgrUnloadSelected(tm); // no selection: nothing
    EXPECT_FALSE(a->Closing || b->Closing);
    Select(tm, 1);
    TaskMgrUnloadSelected(tm);
    EXPECT_TRUE(a->Closing);
    // Delete on top closes the selection and is taken away from the other windows.
    Select(tm, 2);
    // The manager was opened last and is on top, which it must be to act on the key.
    Key(VK_DELETE);
    TaskMgrProc(tm);
    EXPECT_TRUE(b->Closing);
    EXPECT_EQ(GetLastKey(), 0);
    // Delete while another window is on top does nothing here.
    GlVokWnd* c = Plain("c");
    TaskMgrProc(tm);
    Select(tm, 4);
    Key(VK_DELETE);
    TaskMgrProc(tm);
    EXPECT_FALSE(c->Closing);
    // Unloading everything includes the manager's own window.
    TaskMgrUnloadAll(tm);
    EXPECT_TRUE(c->Closing);
    EXPECT_TRUE(tm->Closing);
}

TEST_F(SystemProgramsTest, UnloadPassesOverAWindowDestroyedSinceTheList) {
    Plain("a");
    GlVokWnd* tm = Open(OpenTaskManager);
    // Between two frames one window goes and another comes: the count is the same, the list stale.
    WndDestroy(0);
    GlVokWnd* fresh = Plain("fresh");
    // The allocator usually hands the freed address to the new window, but not always (never under
    // the address sanitizer): the line is made to name it as it then would.
    tm->UserMemory.Pointers[0] = fresh;
    TaskMgrProc(tm);
    ASSERT_EQ(tm->UserMemory.Pointers.size(), 2u);
    Select(tm, 1);
    TaskMgrUnloadSelected(tm);
    EXPECT_FALSE(fresh->Closing);
    TaskMgrUnloadAll(tm);
    EXPECT_FALSE(fresh->Closing);
    EXPECT_TRUE(tm->Closing);
}

TEST_F(SystemProgramsTest, KeyReaderShowsCharacterAndCode) {
    GlVokWnd* w = Open(OpenReadKey);
    EXPECT_EQ(Text(w, 1), "Нажмите что-нибудь"_w1251);
    ReadKeyProc(w);
    EXPECT_EQ(Text(w, 1), "Нажмите что-нибудь"_w1251); // no key this frame
    // The key-down message carries the virtual key, 65, while the character shown is what that key
    // types without Shift, a small "a".
    Key('A');
    Plain("on top"); // it reads keys on top or not
    ReadKeyProc(w);
    EXPECT_EQ(Text(w, 1), "Вы нажали \"a\" ReadKey =65."_w1251);
    // A key that types no character leaves the quotes empty, but its code is still shown.
    Key(VK_SHIFT);
    ReadKeyProc(w);
    EXPECT_EQ(Text(w, 1), "Вы нажали \"\" ReadKey =16."_w1251);
}

TEST_F(SystemProgramsTest, FontChooserStepsAndCaption) {
    GlVokWnd* w = Open(OpenFontChooser);
    FontChooserProc(w);
    // The built-in font, CurrentFont -1, takes the first place, so the position is CurrentFont + 2
    // out of the list size + 1.
    EXPECT_EQ(w->Caption, "Выбор Шрифта (1/1)."_w1251);
    // Picture 1 marks a direction with nothing left to step to, picture 2 one that can still be
    // stepped.
    EXPECT_EQ(w->Buttons[0].Texture1, "l1");
    EXPECT_EQ(w->Buttons[1].Texture1, "p1");
    w->Buttons[1].Clicked = 1;
    FontChooserProc(w);
    EXPECT_EQ(CurrentFont, -1); // nothing to step to
    w->Buttons[0].Clicked = 1;
    FontChooserProc(w);
    EXPECT_EQ(CurrentFont, -1);

    zoz::ResetWindowList();
    FontList.resize(2);
    FontList[0].name = "One";
    FontList[1].name = "Two";
    w = Open(OpenFontChooser);
    // Three clicks from -1 reach 0, then 1, and the third finds no further font, so the choice
    // stays at the end and does not wrap.
    for (int i = 0; i < 3; ++i) {
        w->Buttons[1].Clicked = 1;
        FontChooserProc(w);
    }
    EXPECT_EQ(CurrentFont, 1);
    EXPECT_EQ(w->Caption, "Выбор Шрифта (3/3)."_w1251);
    EXPECT_EQ(w->Buttons[0].Texture1, "l2");
    EXPECT_EQ(w->Buttons[1].Texture1, "p1");
    EXPECT_EQ(Text(w, 1), "Тип : Растровый"_w1251);
    EXPECT_EQ(Text(w, 2), "Имя : Two"_w1251);
    w->Buttons[0].Clicked = 1;
    FontChooserProc(w);
    EXPECT_EQ(Text(w, 2), "Имя : One"_w1251);
    EXPECT_EQ(w->Buttons[1].Texture1, "p2");
    // The check box is the flag; the margin has no bound.
    w->CheckBoxes[0].Checked = 1;
    FontChooserProc(w);
    EXPECT_EQ(FitTextHeight, 1);
    FontMargin = 0;
    // The margin buttons' handlers rewrite text 5 themselves; no procedure call is needed in
    // between.
    FontMarginDec(w);
    EXPECT_EQ(FontMargin, -1);
    EXPECT_EQ(Text(w, 5), "-1");
    FontMarginInc(w);
    FontMarginInc(w);
    EXPECT_EQ(Text(w, 5), "1");
}

TEST_F(SystemProgramsTest, SoundManagerListsTheTableAndPlaysOnEnterOrButton) {
    SoundList = {{"beep", "Sounds\\beep.wav"}, {"SystemBeep", "Sounds\\SystemBeep.wav"}};
    GlVokWnd* w = Open(OpenSoundManager);
    ASSERT_EQ(w->ListBoxes[0].Items.size(), 2u);
    EXPECT_EQ(w->ListBoxes[0].Items[1], "SystemBeep");
    EXPECT_DOUBLE_EQ(w->ListBoxes[0].ItemColors[1][0].d, 0.8);
    // Enter with a selection plays it by name: a name the table lacks is reported.
    SoundList.clear();
    // The report is turned into a message box window, which makes it visible to the test as a
    // second entry in WndList.
    zoz::SoundReportBox = [](const std::string&, const std::string& text) {
        WndMessageBox(nullptr, "r", text);
    };
    Select(w, 2);
    Key(VK_RETURN);
    SoundMgrProc(w);
    ASSERT_EQ(WndList.size(), 2u);
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Don`t may playing sound. ( SystemBeep ) ");
    // Neither key nor button: nothing.
    SetLastKey(0);
    SoundMgrProc(w);
    EXPECT_EQ(WndList.size(), 2u);
}

TEST_F(SystemProgramsTest, SubmenuListsTheFourInOrder) {
    // Checked first and fatally, because the loop below indexes the table up to 3.
    ASSERT_EQ(SystemProgramCount, 4);
    const char* ids[] = {"SystemFontsMgr", "SystemSoundsMgr", "SystemReadKey", "SystemTaskMgr"};
    const char* captions[] = {"Выбор шрифтов"_w1251, "Менеджер звуков"_w1251, "Считыватель клавиш"_w1251,
                              "Диспетчер задач"_w1251};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(SystemPrograms[i].Id, ids[i]);
        EXPECT_STREQ(SystemPrograms[i].Caption, captions[i]);
        ASSERT_NE(SystemPrograms[i].Open, nullptr);
    }
}

} // namespace

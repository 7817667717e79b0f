// The board's start and its menus, without GL.
#include "apps/board/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/board/frame.h"
#include "apps/board/save_file.h"
#include "apps/board/snapshots.h"
#include "apps/koch/koch.h"
#include "apps/ncube/ncube.h"
#include "apps/notebook/notebook.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/registry/registry.h"
#include "tests/apps/board/board_fixture.h"
#include "toolkit/dialogs/color_dialog.h"
#include "toolkit/widgets/context_menu.h"

namespace {

using zoz::test::ScopedTempDir;

// Each test starts with an empty window list, so it can count windows and take WndList.back() as
// the one opened last. SetUp must run the base first: that creates a board of its own, and the
// reset then drops it. Left in place, that board would make the first Start here a second board,
// which the program refuses.
class Panel : public zoz::test::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        zoz::ResetWindowList(); // the fixture's board: each test opens its own
    }
    // Opens the board and returns its window.
    static GlVokWnd* Start() {
        const std::size_t before = WndList.size();
        DoskaProgramStart(nullptr);
        // A result that isn't null only says that some window was added. A refused start adds its
        // warning window, so back() may be that warning; a test that depends on having the board
        // has to check ProgramKind, as the first one does.
        return WndList.size() > before ? WndList.back() : nullptr;
    }
    // Built with the fixture object, so before SetUp, and destroyed after TearDown. GoogleTest
    // makes a new fixture for each test, so no test shares its folder with another.
    ScopedTempDir dir;
};

TEST_F(Panel, TheBoardIsAStripAcrossTheTopWithItsEightButtons) {
    // The numbered file has to exist before Start: the 5 expected in BoardInt below is one more
    // than its 4.
    zoz::CreateDir("Buffer");
    zoz::CreateDir("Buffer\\ZSD");
    ASSERT_TRUE(zoz::WriteFileBytes("Buffer\\ZSD\\4.zsd", "x", 1));
    GlVokWnd* w = Start();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ProgramKind, zoz::ProgramKindBoard);
    EXPECT_EQ(w->Proc, DoskaFrame);
    EXPECT_EQ(w->Caption, "Панель Управления"_w1251);
    EXPECT_EQ(w->Width, 1600);
    // Corners are fractions of the screen while Width is in pixels, so a strip 1600 wide on a 1600
    // pixel screen runs from 0 to 1.
    EXPECT_NEAR(w->TopLeft.x, 0, 1e-4);
    EXPECT_NEAR(w->TopLeft.y, 0, 1e-4);
    EXPECT_NEAR(w->BottomRight.x, 1, 1e-4);
    // ASSERT rather than EXPECT, because the lines below index the buttons up to 7 without any
    // check.
    ASSERT_EQ(w->Buttons.size(), 8u);
    const char* captions[] = {"Файл"_w1251, "Навигация"_w1251, "",  "",
                              "",           "Сечение"_w1251,   "X", "Опции"_w1251};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(w->Buttons[i].Caption, captions[i]) << i;
    // The tool buttons without captions show their pictures and hints.
    EXPECT_EQ(w->Buttons[2].Texture1, "point");
    EXPECT_EQ(w->Buttons[2].Texture2, "point_pressed");
    EXPECT_EQ(w->Buttons[2].Texture3, "point_over");
    EXPECT_EQ(w->Buttons[3].Texture1, "Line");
    EXPECT_EQ(w->Buttons[4].Texture1, "Plosk");
    EXPECT_EQ(w->Buttons[2].Hint.Lines.size(), 3u);
    EXPECT_EQ(w->Buttons[3].Hint.Lines.size(), 2u);
    EXPECT_EQ(w->Buttons[4].Hint.Lines.size(), 2u);
    // The Latin and Cyrillic letters look the same but differ in bytes: 0x43 against 0xD1 in
    // Windows-1251. Retyping the hint in Cyrillic would break this check.
    EXPECT_EQ(w->Buttons[5].Hint.Lines[0][0], 'C'); // a Latin C
    EXPECT_EQ(w->Buttons[6].Callback, CloseWndCallback);
    // Field a is the first channel of a colour, not its alpha, so a = 1 with b = 0 gives the red.
    EXPECT_DOUBLE_EQ(w->Buttons[6].Colors[7].a, 1); // pressed: red
    EXPECT_DOUBLE_EQ(w->Buttons[6].Colors[7].b, 0);
    // The x of the right-hand buttons counts from the screen's right edge: "X" ends 5 pixels inside.
    EXPECT_NEAR(w->Buttons[6].Corner2.x, 1595.0 / 1600.0, 1e-9);
    EXPECT_EQ(BoardInt(w), (std::vector<int32_t>{1, 1, 1, -1, 5, -1}));
    EXPECT_EQ(BoardColor(w).size(), 12u);
    EXPECT_EQ(BoardFlag(w)[zoz::BoardFlagFaces], 1);
}

TEST_F(Panel, ABoardDoesNotStartBesideAViewer) {
    WndCreate(NewWnd, "viewer", {200, 200});
    // The kind is set through NewWnd, so this belongs between WndCreate and WndDetach.
    WndSetProgramKind(NewWnd, zoz::ProgramKindViewer);
    WndDetach(NewWnd);
    // The result is ignored on purpose: the refusal opens a warning, so it would not be null even
    // though no board started.
    Start();
    for (const GlVokWnd* w : WndList)
        EXPECT_NE(w->ProgramKind, zoz::ProgramKindBoard);
    EXPECT_EQ(WndList.size(), 2u); // the viewer and the warning
}

TEST_F(Panel, ASecondBoardIsRefusedWithTheWarningNamingTheFirst) {
    // Needed before Start: the Owner expected below is the registered title, and ProgramList[0]
    // must exist to be called.
    RegisterBuiltinPrograms();
    GlVokWnd* first = Start();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner, "Doska (Beta)");
    ProgramList[0].Entry(nullptr); // "Программы" -> the board, as the system menu calls it
    ASSERT_EQ(WndList.size(), 2u) << "the board and the warning";
    const GlVokWnd* warning = WndList.back();
    EXPECT_EQ(warning->Caption, "Предупреждение."_w1251);
    ASSERT_EQ(warning->Texts.size(), 4u);
    // The line is built from the first board's caption, two spaces and its Owner in brackets. The
    // Owner has brackets of its own, hence the double one at the end.
    EXPECT_EQ(warning->Texts[3].Text, "Панель Управления  (Doska (Beta))"_w1251);
}

TEST(Registration, TheBuiltInProgramsInMenuOrder) {
    // The program list is global. Resetting first keeps entries of earlier tests out of the count,
    // even when such a test left early through a failed ASSERT and never reached its closing
    // reset.
    zoz::test::ResetModules();
    RegisterBuiltinPrograms();
    const RegisteredProgram want[] = {
        {"Doska (Beta)", "DoskaProgram", DoskaProgramStart},
        {"N-мерный куб"_w1251, "NDProgram", NDProgramStart},
        {"Записная книжка"_w1251, "ZapisnayaProgram", ZapisnayaProgramStart},
        {"6-угольник Коха"_w1251, "ProgrammaKoh6U", ProgrammaKoh6UStart},
    };
    ASSERT_EQ(ProgramList.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(ProgramList[i].Title, want[i].Title) << i;
        EXPECT_EQ(ProgramList[i].Id, want[i].Id) << i;
        EXPECT_EQ(ProgramList[i].Entry, want[i].Entry) << i;
    }
    zoz::test::ResetModules();
}

TEST(Registration, TheBoardIsTheFirstProgram) {
    zoz::test::ResetModules();
    RegisterBuiltinPrograms();
    ASSERT_FALSE(ProgramList.empty());
    // The place in the list matters as well as the content: the second-board test starts the board
    // through ProgramList[0].
    EXPECT_EQ(ProgramList[0].Title, "Doska (Beta)");
    EXPECT_EQ(ProgramList[0].Id, "DoskaProgram");
    EXPECT_EQ(ProgramList[0].Entry, DoskaProgramStart);
    zoz::test::ResetModules();
}

TEST_F(Panel, TheFileMenuAndANewPolyhedronFromIt) {
    GlVokWnd* w = Start();
    DoskaFileMenu(w);
    ASSERT_NE(PoppedMenu, nullptr);
    const GlVokContextMenu& menu = *PoppedMenu;
    ASSERT_EQ(menu.Items.size(), 6u);
    EXPECT_EQ(menu.Items[0].Kind, zoz::MenuItemBuilder);
    EXPECT_EQ(menu.Items[0].Builder, PolyhedraMenu);
    EXPECT_EQ(menu.Items[3].Proc, DoskaUndo);
    EXPECT_EQ(menu.Items[3].Caption, "Отменить      [Ctrl+Z]"_w1251);
    EXPECT_EQ(menu.Items[4].Proc, DoskaRedo);
    EXPECT_EQ(menu.Items[5].Proc, CloseWndCallback);
    EXPECT_EQ(menu.Owner, w);

    // Called directly, the builder hands back a menu that the test owns, hence the MenuFree at the
    // end.
    GlVokContextMenu* polyhedra = PolyhedraMenu(w);
    ASSERT_NE(polyhedra, nullptr);
    ASSERT_EQ(polyhedra->Items.size(), 10u);
    // Something built on the old solid is put in first, so that the empty lists below prove that
    // choosing a new polyhedron clears it.
    BoardUserPoints(w) = {{3, 3, 3}};
    BoardSegments(w).push_back({});
    polyhedra->Items[1].Proc(w); // "Гексаэдр (Куб)"
    EXPECT_EQ(BoardPolyhedron(w).points.size(), 8u);
    EXPECT_EQ(BoardEdges(w).size(), 12u);
    EXPECT_TRUE(BoardUserPoints(w).empty());
    EXPECT_TRUE(BoardSegments(w).empty());
    EXPECT_EQ(BoardFlag(w)[zoz::BoardFlagChanged], 1);
    polyhedra->Items[3].Proc(w); // "Додекаэдр"
    EXPECT_EQ(BoardPolyhedron(w).points.size(), 20u);
    MenuFree(polyhedra);
}

TEST_F(Panel, EveryColourItemOpensTheChooserOnItsSlot) {
    GlVokWnd* w = Start();
    SettingsMenu(w);
    ASSERT_NE(PoppedMenu, nullptr);
    ASSERT_EQ(PoppedMenu->Items.size(), 3u);
    EXPECT_EQ(PoppedMenu->Items[0].Builder, ColoursMenu);
    EXPECT_EQ(PoppedMenu->Items[2].Proc, SaveBufferWindow);
    GlVokContextMenu* colours = ColoursMenu(w);
    ASSERT_NE(colours, nullptr);
    // The point tool's two markers (slots 3 and 5) are in no menu.
    const int32_t slots[] = {0, 2, 1, 4, 9, 10, 8, 6, 7, 11};
    ASSERT_EQ(colours->Items.size(), std::size(slots));
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        colours->Items[i].Proc(w);
        GlVokWnd* chooser = TopWnd();
        ASSERT_NE(chooser, w);
        ASSERT_EQ(chooser->UserMemory.Pointers.size(), 1u);
        // Addresses are compared, not colours: two slots may hold equal colours, but only the
        // right slot has this address. Item 1, for example, must edit slot 2.
        EXPECT_EQ(chooser->UserMemory.Pointers[0], &BoardColor(w)[std::size_t(slots[i])]) << i;
        // Each chooser is cancelled before the next item runs, so that they don't pile up over the
        // board.
        ColorDlgCancel(chooser);
    }
    MenuFree(colours);
}

// A load replaces the colours in the board's own storage, so an open chooser keeps editing the
// board's colour instead of freed memory.
TEST_F(Panel, AChooserOpenDuringALoadStillEditsTheBoard) {
    GlVokWnd* w = Start();
    ASSERT_TRUE(DoskaSaveZsd(w, "state.zsd"));
    WndColorDialog(&BoardColor(w)[zoz::BoardColorBackground], "x", w);
    GlVokWnd* chooser = TopWnd();
    ASSERT_TRUE(DoskaLoadZsd("state.zsd", w, false));
    EXPECT_EQ(chooser->UserMemory.Pointers[0], &BoardColor(w)[zoz::BoardColorBackground]);
    chooser->UserMemory.Colors[0] = {0.5, 0.25, 0, 1};
    // Run by hand in place of a frame: it writes the dialog's colour through the stored pointer,
    // so the 0.5 must turn up in the board's slot.
    ColorDlgProc(chooser);
    EXPECT_DOUBLE_EQ(BoardColor(w)[zoz::BoardColorBackground].a, 0.5);
}

TEST_F(Panel, ClosingTheBoardClosesItsWindows) {
    GlVokWnd* w = Start();
    WndColorDialog(&BoardColor(w)[0], "x", w);
    SaveBufferWindow(w);
    w->Buttons[6].Callback(w);
    // Closing only marks a window; it leaves the list in later frames. That is why the board, the
    // chooser and the save window can still be examined here.
    for (const GlVokWnd* x : WndList)
        EXPECT_TRUE(x->Closing);
}

} // namespace

// The real shell: the geometry board, open from the start, and a viewer refuse to run together;
// each refusal is the warning window, and nothing else opens.
#include "tests/support/shell_e2e.h"

#include <gtest/gtest.h>

using namespace zoz::e2e;

namespace {

// The board's strip runs across the top of the 1600 x 1000 screen, its close button "X" at
// (1570, 5)-(1595, 30); its scene below is empty (black). A warning window for one conflict is
// 300 x 175, centred; the N-cube viewer's window lies at (10, 265)-(210, 735).
class BoardAndViewers : public ShellTest {
  protected:
    void SetUp() override {
        Binary = ShellBinary();
        KeepMenuPlace = true; // the N-cube's window comes to lie where the menu opens
        ShellTest::SetUp();
    }
    const Geometry warning{650, 412, 300, 175}, ncube{10, 265, 200, 470};
};

TEST_F(BoardAndViewers, EachIsRefusedWhileTheOtherIsOpen) {
    Do("key ctrl+m"); // a window of its own keeps the shell open once the board is closed
    SleepSeconds(0.8);
    const std::string board = Shot("board");
    StartProgram("NDProgram");
    const std::string refused = Shot("refused");
    EXPECT_GT(DifferentPixels(board, refused, warning, 30), 5000) << "no warning window" << demo->Log();
    EXPECT_LT(DifferentPixels(board, refused, ncube, 30), 200) << "the viewer opened beside the board";
    ClickAt(650 + 150, 412 + 157, 1.0); // the warning's "Ок"
    ClickAt(1582, 17, 1.5);             // the board's "X"
    ASSERT_TRUE(demo->running()) << demo->Log();
    const std::string empty = Shot("empty");
    StartProgram("NDProgram");
    const std::string viewer = Shot("viewer");
    EXPECT_GT(DifferentPixels(empty, viewer, ncube, 30), 5000) << "the viewer did not open" << demo->Log();
    StartProgram("DoskaProgram");
    EXPECT_GT(DifferentPixels(viewer, Shot("refused2"), warning, 30), 5000) << "no warning window";
    EXPECT_TRUE(demo->running());
}

} // namespace

namespace {

using RealShell = BoardAndViewers;

// "Выход" in the start button's menu ends the shell, board and all, with exit code 0.
TEST_F(RealShell, ExitFromTheSystemMenuEndsWithZero) {
    OpenPrograms();
    ClickAt(Root.x + Root.width / 2, Root.y + Row + Row / 2, 0);
    ExitStatus st = demo->Wait(10);
    EXPECT_TRUE(st.exited) << demo->Log();
    EXPECT_EQ(st.code, 0) << demo->Log();
}

} // namespace

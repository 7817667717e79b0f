// The N-cube and Koch viewers started from the system menu of the real demo program: their figures
// drawn in their colours, moving with the wheel and the buttons, and one viewer refused while the
// other is open.
#include "tests/support/shell_e2e.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

using namespace zoz::e2e;

namespace {

// The N-cube's window lies at (10, 265)-(210, 735). Its 3-cube, seen face on, has its near face
// 173 pixels around the screen's centre, the far one 124: the near face's left edge runs down
// x = 627. The Koch window lies at (1460, 365)-(1590, 635); its figure's first hexagon has a side
// through (894, 121).
class Viewers : public ShellTest {
  protected:
    void SetUp() override {
        KeepMenuPlace = true; // the viewers' windows and figures lie where the menu opens
        ShellTest::SetUp();
    }
    // The cursor comes to rest before the press: the viewers follow a left drag.
    void Press(int px, int py) {
        Do("mousemove " + std::to_string(px) + " " + std::to_string(py));
        SleepSeconds(0.3);
        Do("click 1");
        SleepSeconds(0.6);
    }
    // Lit by the shell's light, the N-cube's edges and the Koch figure show as much green as blue.
    static bool Cyan(int r, int g, int b) { return g > 60 && std::abs(g - b) <= 30 && r < g / 2; }
    static bool Green(int r, int g, int b) { return g > 60 && g > b + 30 && r < g / 2; }
    void Wheel(int button) {
        Do("mousemove 800 500");
        SleepSeconds(0.3);
        Do("click " + std::to_string(button));
        SleepSeconds(0.6);
    }

    const Geometry ncubeWindow{10, 265, 200, 470}, kochWindow{1460, 365, 130, 270};
};

TEST_F(Viewers, NCubeOpensFromTheSystemMenuAndMoves) {
    const std::string before = Shot("before");
    StartProgram("NDProgram");
    const std::string opened = Shot("opened");
    EXPECT_GT(DifferentPixels(before, opened, ncubeWindow, 30), 5000)
        << "no window at the left" << demo->Log();
    EXPECT_GT(MatchingPixels(opened, {622, 470, 11, 60}, Cyan), 20) << "the near face's left edge";
    EXPECT_GT(MatchingPixels(opened, {617, 317, 20, 20}, Green), 3) << "the mark at its top corner";
    const Geometry figure{450, 100, 700, 800};
    Wheel(4); // away from the user: nearer
    const std::string nearer = Shot("nearer");
    EXPECT_GT(DifferentPixels(opened, nearer, figure, 30), 300);
    Press(150, 330); // "+": the 4-cube, twice the vertices
    const std::string four = Shot("four");
    EXPECT_GT(DifferentPixels(nearer, four, figure, 30), 500);
    EXPECT_GT(MatchingPixels(four, figure, Green), MatchingPixels(nearer, figure, Green));
    EXPECT_TRUE(demo->running());
}

TEST_F(Viewers, KochOpensFromTheSystemMenuAndGrows) {
    const std::string before = Shot("before");
    StartProgram("ProgrammaKoh6U");
    const std::string opened = Shot("opened");
    EXPECT_GT(DifferentPixels(before, opened, kochWindow, 30), 3000)
        << "no window at the right" << demo->Log();
    EXPECT_GT(MatchingPixels(opened, {884, 111, 20, 20}, Cyan), 5) << "a side of the first hexagon";
    const Geometry figure{400, 40, 800, 920};
    Press(1493, 440); // "+": depth 3
    const std::string deeper = Shot("deeper");
    EXPECT_GT(DifferentPixels(opened, deeper, figure, 30), 500);
    EXPECT_GT(MatchingPixels(deeper, figure, Cyan), MatchingPixels(opened, figure, Cyan))
        << "three times the loops";
    Wheel(5); // toward the user: farther away
    EXPECT_GT(DifferentPixels(deeper, Shot("farther"), figure, 30), 500);
    EXPECT_TRUE(demo->running());
}

// With the N-cube open the Koch viewer is refused: the warning window shows at the centre and no
// Koch window opens. Once the warning and the N-cube are closed, it starts.
TEST_F(Viewers, SecondViewerIsRefusedUntilTheFirstIsClosed) {
    StartProgram("NDProgram");
    const std::string ncube = Shot("ncube");
    StartProgram("ProgrammaKoh6U");
    const std::string refused = Shot("refused");
    const Geometry warning{650, 413, 300, 175};
    EXPECT_GT(DifferentPixels(ncube, refused, warning, 30), 3000) << "no warning window" << demo->Log();
    EXPECT_LT(DifferentPixels(ncube, refused, kochWindow, 30), 50) << "a Koch window opened";
    ClickAt(800, 570, 1.0); // "Ок"
    ClickAt(110, 715, 1.5); // "Выход"
    const std::string closed = Shot("closed");
    EXPECT_GT(DifferentPixels(refused, closed, warning, 30), 3000) << "the warning stayed";
    Geometry lit;
    EXPECT_FALSE(LitBox(closed, {10, 345, 200, 390}, 40, lit))
        << "the N-cube stayed"; // below the demo's window
    StartProgram("ProgrammaKoh6U");
    EXPECT_GT(DifferentPixels(closed, Shot("koch"), kochWindow, 30), 3000) << "no Koch window" << demo->Log();
}

} // namespace

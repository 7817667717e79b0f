// The N-cube and Koch viewers started from the system menu of the real demo program: their figures
// drawn in their colours, moving with the wheel and the buttons, and one viewer refused while the
// other is open.
#include "tests/support/e2e.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "shell/registry/registry.h"

using namespace zoz::e2e;

namespace {

// 1600 x 1000, full screen, no resources (no skin, the stroke font): the demo's one window at
// (40, 40)-(440, 340), its "Widgets" window at (1160, 660)-(1560, 960). Menus open from the start
// button in the lower left corner toward the upper right.
//
// The N-cube's window lies at (10, 265)-(210, 735). Its 3-cube, seen face on, has its near face
// 173 pixels around the screen's centre, the far one 124: the near face's left edge runs down
// x = 627. The Koch window lies at (1460, 365)-(1590, 635); its figure's first hexagon has a side
// through (894, 121).
class Viewers : public ::testing::Test {
  protected:
    static constexpr int W = 1600, H = 1000;
    void SetUp() override {
        ASSERT_TRUE(x.ok());
        zoz::ResetProgramList();
        RegisterBuiltinPrograms(); // as the demo registers them
        demo =
            std::make_unique<Program>(x.display(), DemoBinary(), dir.path(), std::vector<std::string>{"1"});
        ASSERT_TRUE(AnswerBox(x.display(), "Question!", true)) << demo->Log();
        ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << demo->Log();
        SleepSeconds(2); // the windows glide into place
    }
    void Do(const std::string& xdotool) { zoz::e2e::Run(x.display(), "xdotool " + xdotool); }
    // The cursor comes to rest before the click, so that the press is no drag to the viewers.
    void ClickAt(int px, int py) {
        Do("mousemove " + std::to_string(px) + " " + std::to_string(py));
        SleepSeconds(0.3);
        Do("click 1");
    }
    std::string Shot(const std::string& name) {
        const std::string png = dir.path() + "/" + name + ".png";
        EXPECT_TRUE(Screenshot(x.display(), png));
        return png;
    }
    // The lit box of a menu panel that opened right of `left` over the black lower part of the screen.
    Geometry PanelRightOf(int left) {
        Geometry box;
        EXPECT_TRUE(LitBox(Shot("menu"), {left, 350, 1100 - left, H - 350}, 40, box)) << demo->Log();
        return box;
    }
    // The program's row in "Программы": the registry's order, then "Cистемные".
    static int RowOf(const std::string& id) {
        const auto at = std::find_if(ProgramList.begin(), ProgramList.end(),
                                     [&](const RegisteredProgram& p) { return p.Id == id; });
        EXPECT_NE(at, ProgramList.end()) << id;
        return int(at - ProgramList.begin());
    }
    // Start button, "Программы", the program. The panels are measured the first time, over black;
    // later they open at the same place, over whatever windows lie there by then.
    void OpenProgram(const std::string& id) {
        if (!menu) {
            Do("key ctrl+m");
            SleepSeconds(0.6);
        }
        ClickAt(16, H - 15);
        SleepSeconds(0.9);
        if (!menu) root = PanelRightOf(36); // right of the button: the panel's full height
        const int row = root.height / 2;    // two rows, every level has the same row height
        ClickAt(root.x + root.width / 2, root.y + row / 2);
        SleepSeconds(0.9);
        if (!menu) {
            programs = PanelRightOf(root.x + root.width + 2);
            EXPECT_NEAR(programs.height, (int(ProgramList.size()) + 1) * row, 6);
        }
        menu = true;
        ClickAt(programs.x + programs.width / 2, programs.y + row * RowOf(id) + row / 2);
        SleepSeconds(1.5); // the menu closes, the program's window glides in
    }
    // Lit by the shell's light the N-cube's edges and the Koch figure show as much green as blue.
    static bool Cyan(int r, int g, int b) { return g > 60 && std::abs(g - b) <= 30 && r < g / 2; }
    static bool Green(int r, int g, int b) { return g > 60 && g > b + 30 && r < g / 2; }

    const Geometry ncubeWindow{10, 265, 200, 470}, kochWindow{1460, 365, 130, 270};
    const Geometry figure{450, 100, 700, 800};
    Xvfb x{W, H};
    TempDir dir;
    std::unique_ptr<Program> demo;
    bool menu = false;
    Geometry root, programs;
};

TEST_F(Viewers, NCubeOpensFromTheSystemMenuAndMoves) {
    const std::string before = Shot("before");
    OpenProgram("NDProgram");
    const std::string opened = Shot("opened");
    EXPECT_GT(DifferentPixels(before, opened, ncubeWindow, 30), 5000)
        << "no window at the left" << demo->Log();
    EXPECT_GT(MatchingPixels(opened, {622, 470, 11, 60}, Cyan), 20) << "the near face's left edge";
    EXPECT_GT(MatchingPixels(opened, {617, 317, 20, 20}, Green), 3) << "the mark at its top corner";
    // The wheel away from the user brings the figure nearer.
    Do("mousemove 800 500");
    SleepSeconds(0.3);
    Do("click 4");
    SleepSeconds(0.6);
    const std::string nearer = Shot("nearer");
    EXPECT_GT(DifferentPixels(opened, nearer, figure, 30), 300);
    // "+": the 4-cube, twice the vertices.
    ClickAt(150, 330);
    SleepSeconds(0.6);
    const std::string four = Shot("four");
    EXPECT_GT(DifferentPixels(nearer, four, figure, 30), 500);
    EXPECT_GT(MatchingPixels(four, figure, Green), MatchingPixels(nearer, figure, Green));
    EXPECT_TRUE(demo->running());
}

TEST_F(Viewers, KochOpensFromTheSystemMenuAndGrows) {
    const std::string before = Shot("before");
    OpenProgram("ProgrammaKoh6U");
    const std::string opened = Shot("opened");
    EXPECT_GT(DifferentPixels(before, opened, kochWindow, 30), 3000)
        << "no window at the right" << demo->Log();
    EXPECT_GT(MatchingPixels(opened, {884, 111, 20, 20}, Cyan), 5) << "a side of the first hexagon";
    const Geometry whole{400, 40, 800, 920};
    ClickAt(1493, 440); // "+": depth 3
    SleepSeconds(0.6);
    const std::string deeper = Shot("deeper");
    EXPECT_GT(DifferentPixels(opened, deeper, whole, 30), 500);
    EXPECT_GT(MatchingPixels(deeper, whole, Cyan), MatchingPixels(opened, whole, Cyan))
        << "three times the loops";
    // The wheel toward the user moves the figure away.
    Do("mousemove 800 500");
    SleepSeconds(0.3);
    Do("click 5");
    SleepSeconds(0.6);
    const std::string farther = Shot("farther");
    EXPECT_GT(DifferentPixels(deeper, farther, whole, 30), 500);
    EXPECT_TRUE(demo->running());
}

// With the N-cube open the Koch viewer is refused: the warning window shows at the centre and no
// Koch window opens. Once the warning and the N-cube are closed, it starts.
TEST_F(Viewers, SecondViewerIsRefusedUntilTheFirstIsClosed) {
    OpenProgram("NDProgram");
    const std::string ncube = Shot("ncube");
    OpenProgram("ProgrammaKoh6U");
    const std::string refused = Shot("refused");
    const Geometry warning{650, 413, 300, 175};
    EXPECT_GT(DifferentPixels(ncube, refused, warning, 30), 3000) << "no warning window" << demo->Log();
    EXPECT_LT(DifferentPixels(ncube, refused, kochWindow, 30), 50) << "a Koch window opened";
    ClickAt(800, 570); // "Ок"
    SleepSeconds(1.0);
    ClickAt(110, 715); // "Выход"
    SleepSeconds(1.5);
    const std::string closed = Shot("closed");
    EXPECT_GT(DifferentPixels(refused, closed, warning, 30), 3000) << "the warning stayed";
    Geometry lit;
    EXPECT_FALSE(LitBox(closed, {10, 345, 200, 390}, 40, lit))
        << "the N-cube stayed"; // below the demo's window
    OpenProgram("ProgrammaKoh6U");
    const std::string koch = Shot("koch");
    EXPECT_GT(DifferentPixels(closed, koch, kochWindow, 30), 3000) << "no Koch window" << demo->Log();
}

} // namespace

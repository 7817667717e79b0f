/*
 * Runs a real program on its own X display, steers it with xdotool and finds its menus by the lit
 * pixels of screenshots. OpenPrograms measures the panels and sets Row, from which the two program
 * starters work out where to click, so they call it before using Row.
 */
#include "tests/support/shell_e2e.h"

#include <csignal>

#include "shell/registry/registry.h"

namespace zoz::e2e {

void ShellTest::SetUp() {
    ASSERT_TRUE(x.ok());
    // The program runs in this folder, so the resources must be there before Start.
    ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
    Start();
}

void ShellTest::Start() {
    const std::vector<std::string> args =
        Binary == DemoBinary() ? std::vector<std::string>{"1"} : std::vector<std::string>{};
    demo = std::make_unique<Program>(x.display(), Binary, dir.path(), args);
    // The question is answered before the main window is looked for.
    ASSERT_TRUE(AnswerBox(x.display(), "Question!", true)) << demo->Log();
    ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << demo->Log();
    SleepSeconds(2); // the windows glide into place
}

void ShellTest::Restart() {
    demo->Signal(SIGTERM);
    // The old process must be gone before Start launches another; the folder is not copied afresh,
    // so files the program left there remain.
    ASSERT_TRUE(demo->Wait(20).exited) << demo->Log();
    Start();
}

void ShellTest::Do(const std::string& xdotool) {
    zoz::e2e::Run(x.display(), "xdotool " + xdotool);
}

void ShellTest::ClickAt(int px, int py, double settle) {
    Do("mousemove " + std::to_string(px) + " " + std::to_string(py) + " click 1");
    SleepSeconds(settle);
}

std::string ShellTest::Shot(const std::string& name) {
    const std::string png = dir.path() + "/" + name + ".png";
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(Screenshot(x.display(), png));
    return png;
}

Geometry ShellTest::SettledLitBox(const Geometry& area) {
    // A menu unfolds over several frames, and a loaded machine draws few of them: wait until the
    // box is the same in two screenshots in a row.
    Geometry last{}, box{};
    for (double t = 0; t < 8; t += 0.2) {
        if (LitBox(Shot("settling"), area, 40, box) && box.x == last.x && box.y == last.y &&
            box.width == last.width && box.height == last.height)
            return box;
        last = box;
        SleepSeconds(0.2);
    }
    ADD_FAILURE() << "nothing settled in " << area.x << "," << area.y << " " << area.width << "x"
                  << area.height << "\n"
                  << demo->Log();
    return box;
}

Geometry ShellTest::PanelRightOf(int left) {
    // The area ends at x 1100 and starts at y 350, which leaves out both demo windows: one ends at
    // y 340, the other begins at x 1160.
    return SettledLitBox({left, 350, 1100 - left, H - 350});
}

Geometry ShellTest::OpenPrograms() {
    Do("key ctrl+m");
    SettledLitBox({1, H - 30, 30, 30}); // the start button
    ClickAt(16, H - 15, 0.3);
    if (!KeepMenuPlace || Root.height == 0) Root = PanelRightOf(36); // right of the button: its full height
    // Two rows share the panel: a height of 60 gives Row 30, and the click lands 15 below the top.
    Row = Root.height / 2;                                           // "Программы" and "Выход"
    ClickAt(Root.x + Root.width / 2, Root.y + Row / 2, 0.3);
    if (!KeepMenuPlace || Programs.height == 0) Programs = PanelRightOf(Root.x + Root.width + 2);
    return Programs;
}

void ShellTest::StartProgram(const std::string& id) {
    // The demo registers the built-in programs as the shell does.
    zoz::ResetProgramList();
    RegisterBuiltinPrograms();
    int row = 0;
    while (row < int(ProgramList.size()) && ProgramList[std::size_t(row)].Id != id)
        ++row;
    ASSERT_LT(row, int(ProgramList.size())) << id << " is not registered";
    const Geometry programs = OpenPrograms();
    // One row more than the registered programs, for the system submenu: 5 programs at Row 30 make
    // 180, give or take 6.
    ASSERT_NEAR(programs.height, Row * (int(ProgramList.size()) + 1), 6);
    ClickAt(programs.x + programs.width / 2, programs.y + Row * row + Row / 2, 1.2);
}

void ShellTest::StartSystemProgram(int k) {
    const Geometry programs = OpenPrograms();
    // Measured up from the bottom edge, so the number of programs does not matter.
    ClickAt(programs.x + programs.width / 2, programs.y + programs.height - Row / 2,
            0.3); // "Cистемные", last
    const Geometry system = PanelRightOf(programs.x + programs.width + 2);
    ASSERT_NEAR(system.height, 4 * Row, 6) << "four system programs";
    // k must be 0 to 3, as a larger one clicks below the panel.
    ClickAt(system.x + system.width / 2, system.y + Row * k + Row / 2, 1.2);
}

} // namespace zoz::e2e

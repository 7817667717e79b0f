// The system programs opened from the system menu of the real demo program, with the shipped
// resource set: the key reader, the task manager and the font chooser.
#include "tests/support/e2e.h"

#include <gtest/gtest.h>
#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>

using namespace zoz::e2e;

namespace {

// 1600 x 1000, full screen: the demo's one window at (40, 40)-(440, 340), its "Widgets" window at
// (1160, 660)-(1560, 960). Menus open from the start button in the lower left corner toward the
// upper right, over black.
class SystemPrograms : public ::testing::Test {
  protected:
    static constexpr int W = 1600, H = 1000;
    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
        Start();
    }
    void Start() {
        demo =
            std::make_unique<Program>(x.display(), DemoBinary(), dir.path(), std::vector<std::string>{"1"});
        ASSERT_TRUE(AnswerBox(x.display(), "Question!", true)) << demo->Log();
        ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << demo->Log();
        SleepSeconds(2); // the windows glide into place
    }
    void Do(const std::string& xdotool) { zoz::e2e::Run(x.display(), "xdotool " + xdotool); }
    void ClickAt(int px, int py) {
        Do("mousemove " + std::to_string(px) + " " + std::to_string(py) + " click 1");
    }
    std::string Shot(const std::string& name) {
        const std::string png = dir.path() + "/" + name + ".png";
        EXPECT_TRUE(Screenshot(x.display(), png));
        return png;
    }
    // The lit box of a menu panel that opened right of `left` (screen x), or fails.
    Geometry PanelRightOf(int left) {
        Geometry box;
        EXPECT_TRUE(LitBox(Shot("menu"), {left, 350, 1100 - left, H - 350}, 40, box)) << demo->Log();
        return box;
    }
    // Opens the start button's menu, then "Программы", then "Cистемные", then its item k (0-based).
    void OpenSystemProgram(int k) {
        Do("key ctrl+m");
        SleepSeconds(0.6);
        ClickAt(16, H - 15);
        SleepSeconds(0.9);
        const Geometry root = PanelRightOf(36); // right of the button: the panel's full height
        const int row = root.height / 2;        // two rows, every level has the same row height
        ClickAt(root.x + root.width / 2, root.y + row / 2);
        SleepSeconds(0.9);
        const Geometry programs = PanelRightOf(root.x + root.width + 2);
        ClickAt(programs.x + programs.width / 2, programs.y + programs.height - row / 2); // its last row
        SleepSeconds(0.9);
        const Geometry system = PanelRightOf(programs.x + programs.width + 2);
        ASSERT_NEAR(system.height, 4 * row, 6) << "four system programs";
        ClickAt(system.x + system.width / 2, system.y + row * k + row / 2);
        SleepSeconds(1.2); // the menu closes, the program's window glides in
    }
    std::string Log() const { return demo->Log(); }
    Xvfb x{W, H};
    TempDir dir;
    std::unique_ptr<Program> demo;
};

// The 300 x 80 key reader opens centred; its text changes with a key press.
TEST_F(SystemPrograms, KeyReaderShowsTheKey) {
    const std::string before = Shot("before");
    OpenSystemProgram(2);
    const std::string opened = Shot("opened");
    const Geometry reader{650, 460, 300, 80};
    EXPECT_GT(DifferentPixels(before, opened, reader, 30), 1000) << "no key reader at the centre";
    Do("key a");
    SleepSeconds(0.5);
    const Geometry text{655, 505, 230, 30};
    EXPECT_GT(DifferentPixels(opened, Shot("pressed"), text, 30), 50) << "its text did not change";
}

// The sound manager opens centred; the task manager's "Run Delay" opens the status window in the
// lower right corner, and its "Config" the configuration window.
TEST_F(SystemPrograms, SoundManagerAndTheDelayWindowsOpen) {
    const std::string before = Shot("before");
    OpenSystemProgram(1);
    const std::string sounds = Shot("sounds");
    EXPECT_GT(DifferentPixels(before, sounds, {560, 180, 480, 640}, 30), 20000) << "no sound manager";
    ClickAt(560 + 440, 180 + 620); // its "Закрыть", out of the menus' way
    SleepSeconds(1.2);
    OpenSystemProgram(3);
    ClickAt(640 + 195, 160 + 655); // "Run Delay"
    SleepSeconds(1.5);
    const std::string delay = Shot("delay");
    const Geometry status{W - 210, H - 110, 200, 100};
    EXPECT_GT(DifferentPixels(before, delay, status, 30), 3000) << "no status window";
    ClickAt(W - 210 + 175, H - 110 + 52); // "Config"
    SleepSeconds(1.5);
    EXPECT_GT(DifferentPixels(delay, Shot("config"), {480, 400, 640, 200}, 30), 20000)
        << "no configuration window";
}

// The task manager lists the windows bottom to top; unloading the first line closes "Demo 1".
TEST_F(SystemPrograms, TaskManagerUnloadsTheChosenWindow) {
    const std::string before = Shot("before");
    const Geometry demo1{40, 40, 400, 300};
    OpenSystemProgram(3);
    // The 320 x 680 window at (640, 160); its list box (10, 50)-(310, 590) shows 30 rows of 18 px.
    ClickAt(640 + 100, 160 + 50 + 9);
    SleepSeconds(0.4);
    ClickAt(640 + 115, 160 + 615); // "Выгрузить"
    SleepSeconds(1.5);
    const std::string after = Shot("after");
    Geometry lit;
    EXPECT_FALSE(LitBox(after, demo1, 40, lit)) << "Demo 1 is still drawn";
    EXPECT_GT(DifferentPixels(before, after, demo1, 30), 10000);
}

// The font chooser's choice is saved for the next start, and the next start draws with it.
TEST_F(SystemPrograms, FontChoiceSurvivesARestart) {
    const Geometry caption{40, 40, 400, 40};     // Demo 1's caption strip
    const std::string initial = Shot("initial"); // with the shipped bitmap font
    OpenSystemProgram(0);
    // The 640 x 208 chooser at (480, 396): the previous-font button (10, 50)-(50, 90) steps back
    // to the stroke font; the save button lies at (10, 130)-(400, 160).
    ClickAt(480 + 30, 396 + 70);
    SleepSeconds(0.5);
    ClickAt(480 + 200, 396 + 145);
    SleepSeconds(0.5);
    const std::string live = Shot("live");
    EXPECT_GT(DifferentPixels(initial, live, caption, 40), 50) << "the caption did not change its font";
    demo->Signal(SIGTERM);
    ASSERT_TRUE(demo->Wait(20).exited);
    std::ifstream cfg(dir.path() + "/Fonts/Default.cfg");
    std::stringstream text;
    text << cfg.rdbuf();
    EXPECT_EQ(text.str(), "\r\n-\r\n2\r\n"); // the stroke font has no name
    Start();
    OpenSystemProgram(0); // the same scene as before the restart
    EXPECT_LT(DifferentPixels(live, Shot("restarted"), caption, 40), 20) << "not drawn with the saved font";
}

} // namespace

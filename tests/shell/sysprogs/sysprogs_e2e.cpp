// The system programs opened from the system menu of the real demo program, with the shipped
// resource set: the key reader, the task manager and the font chooser.
#include "tests/support/shell_e2e.h"

#include <gtest/gtest.h>
#include <csignal>
#include <fstream>
#include <sstream>

using namespace zoz::e2e;

namespace {

using SystemPrograms = ShellTest;

// The 300 x 80 key reader opens centred; its text changes with a key press.
TEST_F(SystemPrograms, KeyReaderShowsTheKey) {
    const std::string before = Shot("before");
    StartSystemProgram(2);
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
    StartSystemProgram(1);
    const std::string sounds = Shot("sounds");
    EXPECT_GT(DifferentPixels(before, sounds, {560, 180, 480, 640}, 30), 20000) << "no sound manager";
    ClickAt(560 + 440, 180 + 620); // its "Закрыть", out of the menus' way
    SleepSeconds(1.2);
    StartSystemProgram(3);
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
    StartSystemProgram(3);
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
    StartSystemProgram(0);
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
    StartSystemProgram(0); // the same scene as before the restart
    EXPECT_LT(DifferentPixels(live, Shot("restarted"), caption, 40), 20) << "not drawn with the saved font";
}

// With a sound device open (OpenAL's null device), "Выгрузить Все" closes
// every window: the shell ends with code 1 and has closed the device on that way out too.
class SoundDeviceOpen : public ShellTest {
  protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        ShellTest::SetUp();
    }
    void TearDown() override {
        unsetenv("ALSOFT_DRIVERS");
    }
};

TEST_F(SoundDeviceOpen, UnloadAllEndsWithOneAndTheDeviceClosed) {
    StartSystemProgram(3);
    ClickAt(640 + 115, 160 + 655); // "Выгрузить Все"
    ExitStatus st = demo->Wait(20);
    EXPECT_TRUE(st.exited) << demo->Log();
    EXPECT_EQ(st.code, 1) << demo->Log();
    EXPECT_EQ(demo->Log().find("not closed"), std::string::npos) << demo->Log();
    EXPECT_EQ(demo->Log().find("no sound device"), std::string::npos) << demo->Log();
}

} // namespace

#include "tests/support/e2e.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zoz::e2e;

namespace {

struct Started {
    std::string window;
    Geometry geometry;
};

// Starts the shell in an empty folder and answers the full-screen question.
Started StartShell(const Xvfb& x, Program& shell, bool fullscreen) {
    Started s;
    EXPECT_TRUE(AnswerBox(x.display(), "Question!", fullscreen)) << shell.Log();
    s.window = FindWindow(x.display(), "ZE Zozivu");
    EXPECT_FALSE(s.window.empty()) << shell.Log();
    if (!s.window.empty()) {
        EXPECT_TRUE(WindowGeometry(x.display(), s.window, s.geometry));
    }
    return s;
}

// Framed: the frame's outer size is the desktop's, its client below the caption.
TEST(Startup, NoGivesFramedWindowOfDesktopSize) {
    Xvfb x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(x.StartWindowManager());
    TempDir dir;
    Program shell(x.display(), DemoBinary(), dir.path());
    Started s = StartShell(x, shell, false);
    EXPECT_FALSE(WindowIsBorderless(x.display(), s.window));
    Geometry outer;
    ASSERT_TRUE(FrameGeometry(x.display(), s.window, outer));
    EXPECT_EQ(outer.x, 0);
    EXPECT_EQ(outer.y, 0);
    EXPECT_EQ(outer.width, 1024);
    EXPECT_EQ(outer.height, 768);
    EXPECT_LT(s.geometry.height, 768);
    ASSERT_TRUE(CloseWindow(x.display(), s.window));
    ExitStatus st = shell.Wait(20);
    EXPECT_TRUE(st.exited) << shell.Log();
    EXPECT_EQ(st.code, 0) << shell.Log();
}

// The lit boxes inside `areas` once each is found and two screenshots in a row agree (the windows
// have glided in); false when that does not happen in 20 seconds.
bool SettledBoxes(const Xvfb& x, const std::string& png, const std::vector<Geometry>& areas,
                  std::vector<Geometry>& boxes) {
    std::vector<Geometry> last;
    auto same = [](const Geometry& a, const Geometry& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    for (double t = 0; t < 20; t += 0.3) {
        boxes.assign(areas.size(), {});
        bool all = Screenshot(x.display(), png);
        for (std::size_t i = 0; all && i < areas.size(); ++i)
            all = LitBox(png, areas[i], 40, boxes[i]) &&
                  (last.size() == boxes.size() && same(boxes[i], last[i]));
        if (all) return true;
        last = boxes;
        SleepSeconds(0.3);
    }
    return false;
}

// Framed, the shell draws for the client area it really has: the board's strip spans it from
// edge to edge and the start button sits in its bottom-left corner.
TEST(Startup, FramedWindowIsFilledToItsEdges) {
    Xvfb x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(x.StartWindowManager());
    TempDir dir;
    ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
    Program shell(x.display(), ShellBinary(), dir.path());
    Started s = StartShell(x, shell, false);
    ASSERT_FALSE(s.window.empty());
    const std::string png = dir.path() + "/framed.png";
    Geometry c;
    ASSERT_TRUE(WindowGeometry(x.display(), s.window, c));
    ASSERT_LT(c.height, 768);
    std::vector<Geometry> boxes;
    const Geometry top{c.x, c.y, c.width, 60}, corner{c.x, c.y + c.height - 80, 80, 80};
    ASSERT_TRUE(SettledBoxes(x, png, {top}, boxes)) << shell.Log(); // the board is up
    zoz::e2e::Run(x.display(), "xdotool windowactivate --sync " + s.window + " key ctrl+m");
    ASSERT_TRUE(SettledBoxes(x, png, {top, corner}, boxes)) << shell.Log();
    const Geometry &strip = boxes[0], &button = boxes[1];
    const int right = c.x + c.width, bottom = c.y + c.height;
    EXPECT_LE(strip.x, c.x + 3);
    EXPECT_LE(strip.y, c.y + 3);
    EXPECT_GE(strip.x + strip.width, right - 3) << "the strip stops short of the right edge";
    EXPECT_LE(button.x, c.x + 3);
    EXPECT_GE(button.y + button.height, bottom - 3) << "the start button floats above the bottom";
    EXPECT_LE(button.height, 32);
    ASSERT_TRUE(CloseWindow(x.display(), s.window));
    EXPECT_TRUE(shell.Wait(20).exited) << shell.Log();
}

TEST(Startup, YesGivesBorderlessWindowAtOrigin) {
    Xvfb x(800, 600);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(x.StartWindowManager());
    TempDir dir;
    Program shell(x.display(), DemoBinary(), dir.path());
    Started s = StartShell(x, shell, true);
    EXPECT_EQ(s.geometry.x, 0);
    EXPECT_EQ(s.geometry.y, 0);
    EXPECT_EQ(s.geometry.width, 800);
    EXPECT_EQ(s.geometry.height, 600);
    EXPECT_TRUE(WindowIsBorderless(x.display(), s.window));
    ASSERT_TRUE(CloseWindow(x.display(), s.window));
    ExitStatus st = shell.Wait(20);
    EXPECT_TRUE(st.exited);
}

// In an empty folder the shell makes its resource folders and opens the board; once its "X"
// closes it, no window is open and the process ends with code 1.
TEST(Startup, EmptyFolderGetsResourceFoldersThenNoWindowEndsWithOne) {
    Xvfb x(640, 480);
    ASSERT_TRUE(x.ok());
    TempDir dir;
    Program shell(x.display(), ShellBinary(), dir.path());
    ASSERT_TRUE(AnswerBox(x.display(), "Question!", true));
    ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << shell.Log();
    SleepSeconds(2);
    EXPECT_TRUE(shell.running()) << shell.Log();
    zoz::e2e::Run(x.display(), "xdotool mousemove 623 17 click 1");
    ExitStatus st = shell.Wait(30);
    EXPECT_TRUE(st.exited) << shell.Log();
    EXPECT_EQ(st.code, 1) << shell.Log();
    for (const char* folder : {"Buffer", "Fonts", "Textures", "Skins", "Sounds"})
        EXPECT_EQ(zoz::e2e::Run("", "test -d '" + dir.path() + "/" + folder + "' && echo yes"), "yes\n") << folder;
}

TEST(Startup, NoDisplayEndsWithMessageAndCodeZero) {
    TempDir dir;
    Program shell(":999", ShellBinary(), dir.path());
    ExitStatus st = shell.Wait(20);
    EXPECT_TRUE(st.exited);
    EXPECT_EQ(st.code, 0);
    EXPECT_NE(shell.Log().find("Could not register the Application Window!"), std::string::npos) << shell.Log();
}

} // namespace

// What the user sees of the window besides its drawing, and how it ends on a termination
// signal: the shell's icon and arrow cursor, no screen saver while it runs, damaged pictures skipped with a
// warning instead of ending the shell, and a clean exit with code 0.
TEST(Startup, IconNoScreenSaverDamagedPicturesAndTermination) {
    Xvfb x(800, 600);
    ASSERT_TRUE(x.ok());
    zoz::e2e::Run(x.display(), "xset s 2 0");
    TempDir dir;
    ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
    zoz::e2e::Run("", "sh -c 'echo broken > " + dir.path() + "/Textures/broken.png'");
    zoz::e2e::Run("", "sh -c 'cp " + dir.path() + "/Fonts/DejaVuSans.zsf " + dir.path() + "/Fonts/Broken.zsf; echo x > " +
                dir.path() + "/Fonts/Broken.png'");
    Program shell(x.display(), DemoBinary(), dir.path(), {"1"});
    Started s = StartShell(x, shell, true);
    ASSERT_FALSE(s.window.empty());
    int w = 0, h = 0;
    EXPECT_TRUE(WindowIcon(x.display(), s.window, w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    // Over the window the pointer is the arrow, not the bare server's cross.
    zoz::e2e::Run(x.display(), "xdotool mousemove 400 300");
    SleepSeconds(0.3);
    PointerLook cursor;
    ASSERT_TRUE(CurrentCursor(x.display(), cursor));
    EXPECT_TRUE(cursor.name == "left_ptr" || (cursor.xhot < cursor.width / 3 && cursor.yhot < cursor.height / 3))
        << cursor.name << " " << cursor.width << "x" << cursor.height << " hot " << cursor.xhot << "," << cursor.yhot;
    SleepSeconds(3.5); // past the saver's timeout without input
    EXPECT_FALSE(SaverShowing(x.display()));
    EXPECT_TRUE(shell.running()) << shell.Log();
    shell.Signal(SIGTERM);
    ExitStatus st = shell.Wait(20);
    EXPECT_TRUE(st.exited);
    EXPECT_EQ(st.code, 0) << shell.Log();
    const std::string log = shell.Log();
    EXPECT_NE(log.find("Warning: image skipped: Textures\\broken.png"), std::string::npos) << log;
    EXPECT_NE(log.find("Font \"Broken\" is not installed"), std::string::npos) << log;
    EXPECT_EQ(log.find("Run-time error"), std::string::npos) << log;
}

// Without a sound card the console gets one clear line, not the audio libraries' own.
TEST(Startup, NoSoundCardIsOneLine) {
    Xvfb x(640, 480);
    ASSERT_TRUE(x.ok());
    TempDir dir;
    ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
    Program shell(x.display(), DemoBinary(), dir.path(), {"1"});
    Started s = StartShell(x, shell, true);
    ASSERT_FALSE(s.window.empty());
    SleepSeconds(1.5);
    shell.Signal(SIGTERM);
    shell.Wait(20);
    const std::string log = shell.Log();
    if (log.find("no sound device") == std::string::npos) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(log.find("ALSA lib"), std::string::npos) << log;
    EXPECT_EQ(log.find("AL lib"), std::string::npos) << log;
}

// Temporary files that replacing writes of a killed run left in the folders the shell writes are
// gone once it has started; files of other names stay.
TEST(Startup, LeftoverTemporaryFilesAreRemovedAtStart) {
    Xvfb x(640, 480);
    ASSERT_TRUE(x.ok());
    TempDir dir;
    const pid_t ended = fork(); // a writer that is gone
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    const std::string leftover = ".zoz-" + std::to_string(ended) + "-00c0ffee.tmp";
    const std::string d = "'" + dir.path() + "/";
    zoz::e2e::Run("", "mkdir -p " + d + "Fonts' " + d + "Buffer/ZSD' " + d + "Program Files/Notepad'");
    const std::vector<std::string> folders = {"", "Fonts/", "Buffer/ZSD/", "Program Files/Notepad/"};
    for (const std::string& f : folders)
        zoz::e2e::Run("", "sh -c \"echo half > " + d + f + leftover + "'; echo mine > " + d + f +
                              "keep.tmp1'\"");
    Program shell(x.display(), ShellBinary(), dir.path());
    ASSERT_TRUE(AnswerBox(x.display(), "Question!", true));
    ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << shell.Log();
    SleepSeconds(1);
    for (const std::string& f : folders) {
        EXPECT_EQ(zoz::e2e::Run("", "test -e " + d + f + leftover + "' && echo left"), "") << f << leftover;
        EXPECT_EQ(zoz::e2e::Run("", "test -e " + d + f + "keep.tmp1' && echo kept"), "kept\n") << f;
    }
    shell.Signal(SIGTERM);
    EXPECT_TRUE(shell.Wait(20).exited);
}

// A warning is on the console the moment it is made, not when the shell ends: the line about a
// broken sound file is in the log (a file, buffered as a pipe is) while the shell still runs.
TEST(Startup, WarningReachesTheLogWhileTheShellRuns) {
    Xvfb x(640, 480);
    ASSERT_TRUE(x.ok());
    TempDir dir;
    ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
    zoz::e2e::Run("", "sh -c 'echo broken > " + dir.path() + "/Sounds/broken.wav'");
    Program shell(x.display(), DemoBinary(), dir.path(), {"1"});
    Started s = StartShell(x, shell, true);
    ASSERT_FALSE(s.window.empty());
    bool seen = false;
    for (double t = 0; t < 10 && !seen; t += 0.2) {
        seen = shell.Log().find("Warning: sound file \"Sounds\\broken.wav\" skipped") != std::string::npos;
        if (!seen) SleepSeconds(0.2);
    }
    EXPECT_TRUE(shell.running());
    EXPECT_TRUE(seen) << shell.Log();
    shell.Signal(SIGKILL);
    shell.Wait(20);
}

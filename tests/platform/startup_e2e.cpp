#include "tests/support/e2e.h"

#include <gtest/gtest.h>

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

// In an empty folder the shell makes its resource folders; with no window open
// afterwards the process ends with code 1.
TEST(Startup, EmptyFolderGetsResourceFoldersThenNoWindowEndsWithOne) {
    Xvfb x(640, 480);
    ASSERT_TRUE(x.ok());
    TempDir dir;
    Program shell(x.display(), ShellBinary(), dir.path());
    ASSERT_TRUE(AnswerBox(x.display(), "Question!", true));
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

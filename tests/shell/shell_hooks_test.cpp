#include "shell/shell_hooks.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "shell/sound/sound.h"
#include "tests/support/reset_modules.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

// With the shell's hooks in place, a sound the table lacks is reported in a message box of
// the toolkit, free-standing, on top.
TEST(ShellHooks, UnknownSoundOpensAMessageBox) {
    zoz::test::ResetModules();
    ScreenWidth = 1600, ScreenHeight = 1200;
    InstallShellHooks();
    testing::internal::CaptureStdout();
    PlaySoundOrReport("xyz");
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(WndList.size(), 1u);
    GlVokWnd* box = TopWnd();
    EXPECT_EQ(box->Caption, "Error (In KVL System)");
    ASSERT_EQ(box->Texts.size(), 1u);
    EXPECT_EQ(box->Texts[0].Text, "Don`t may playing sound. ( xyz ) ");
    EXPECT_EQ(box->UserMemory.Pointers.at(0), nullptr);
    zoz::test::ResetModules();
}

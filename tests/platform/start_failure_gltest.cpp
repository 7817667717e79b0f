// Each start-up stage that the system can refuse ends the process with its
// message and exit code 0.
#include "platform/shell.h"

#include <gtest/gtest.h>

namespace {

struct FailureRow {
    zoz::StartFailure stage;
    bool fullscreen;
    // Matched as a regular expression against the child's stderr, so special characters in a new
    // row need escaping.
    const char* message;
};

class StartFailureTest : public ::testing::TestWithParam<FailureRow> {};

TEST_P(StartFailureTest, EndsWithMessageAndCodeZero) {
    // Runs the test binary afresh for the child, which then inherits no threads from this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FailureRow& row = GetParam();
    // The globals set inside change only in the child. A start that succeeds exits with 3, which
    // fails the check for 0.
    EXPECT_EXIT(
        {
            zoz::PlatformBoxesToConsoleOnly = true;
            zoz::InjectedStartFailure = row.stage;
            OpenGLWindow("ZE Zozivu", 320, 240, row.fullscreen, 32);
            std::exit(3); // not reached when the stage fails
        },
        ::testing::ExitedWithCode(0), row.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartFailureTest,
    ::testing::Values(
        FailureRow{zoz::StartFailure::RegisterClass, false, "Could not register the Application Window!"},
        FailureRow{zoz::StartFailure::DisplayMode, true, "Screen resolution is not supported by your gfx card!"},
        FailureRow{zoz::StartFailure::CreateWindow, false, "Could not create Application Window!"},
        FailureRow{zoz::StartFailure::PixelFormat, false, "Could not initialise Application Window!"}));

TEST(StartSuccess, OpensWindowAndRunsCreateMessage) {
    // No child process here: a stage still set would end the whole test run, not just this test.
    zoz::InjectedStartFailure = zoz::StartFailure::None;
    ASSERT_TRUE(OpenGLWindow("ZE Zozivu", 320, 240, false, 32));
    EXPECT_EQ(InputState.Running, 1);
    EXPECT_EQ(ScreenWidth, 320);
    EXPECT_EQ(ColorBits, 32);
    // The window belongs to the test process, so it would otherwise outlive this test.
    zoz::PlatformDestroyWindow();
}

} // namespace

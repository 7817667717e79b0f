// No sound device: the engine runs silent and nothing fails.
#include "shell/sound/sound.h"
#include "shell/sound/sound_loader.h"
#include "tests/shell/sound/sound_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(SoundSilent, NoDeviceLoadsNamesAndPlaysNothing) {
    // A driver that does not exist leaves the default device unavailable.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    zoz::test::TempWorkingFolder folder;
    std::filesystem::create_directory("Sounds");
    zoztest::WriteBytes("Sounds/SystemWelcom2.wav", zoztest::ToneWav(2205));
    zoztest::WriteBytes("Sounds/beep.wav", zoztest::ToneWav(2205));

    testing::internal::CaptureStdout();
    zoz::LoadSoundsForeground(nullptr);
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("no sound device"), std::string::npos) << console;
    EXPECT_FALSE(zoz::SoundDeviceOpen());
    ASSERT_EQ(zoz::CopySoundList().size(), 2u);

    testing::internal::CaptureStdout();
    PlaySoundByName("beep");
    PlaySoundOrReport("beep"); // a known name is not reported, even when silent
    PlayRandomNoSound();
    PlaySource(1);
    SetSource(0, {1, 2, 3}, {0, 0, 0}, true);
    SetListener({0, 0, 0}, {0, 0, 0}, {0, 0, -1}, {0, 1, 0});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(zoz::SoundPlaying(1));
    CloseSound();
    CloseSound();
    EXPECT_TRUE(zoz::CopySoundList().empty());
}

// The start-up loader thread filling the sound tables while the main thread plays
// sounds and lists them (built to run under ThreadSanitizer).
#include "shell/sound/sound.h"
#include "shell/sound/sound_loader.h"
#include "tests/shell/sound/sound_files.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int Count = 40;

// Starting at 100 keeps each number at three digits, "s100" to "s139", so the alphabetical listing
// order is also the numeric one.
std::string Name(int i) { return "s" + std::to_string(100 + i); }

class SoundThread : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        zoz::test::ResetModules();
        std::filesystem::create_directory("Sounds");
        for (int i = 0; i < Count; ++i) zoztest::WriteBytes("Sounds/" + Name(i) + ".wav", zoztest::ToneWav(2000));
    }
    void TearDown() override { zoz::test::ResetModules(); }
    zoz::test::TempWorkingFolder folder;
};

} // namespace

TEST_F(SoundThread, MainThreadPlaysWhileLoaderFillsTables) {
    ASSERT_TRUE(zoz::StartSoundLoading(nullptr));
    std::size_t seen = 0;
    // The limit on rounds ends the loop even if the loader stalls; the size check after it then
    // fails.
    for (int round = 0; round < 100000 && seen < Count; ++round) {
        // A copy is examined, so the loader can go on adding entries meanwhile.
        auto list = zoz::CopySoundList();
        // Entries appear whole and in listing order.
        for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i].name, Name(static_cast<int>(i)));
        seen = list.size();
        // Cycles through all names, many not loaded yet in early rounds; those must be passed
        // over.
        PlaySoundByName(Name(round % Count));
        PlayRandomNoSound();
        zoz::SoundPlaying(static_cast<int32_t>(seen));
    }
    zoz::WaitSoundLoading();
    EXPECT_EQ(zoz::CopySoundList().size(), static_cast<std::size_t>(Count));
    PlaySoundByName(Name(7));
    // "s107" stands at index 7 and sounds are numbered from 1, hence 8.
    EXPECT_TRUE(zoz::SoundPlaying(8));
}

TEST_F(SoundThread, CloseWaitsForTheLoader) {
    ASSERT_TRUE(zoz::StartSoundLoading(nullptr));
    PlaySoundByName(Name(0));
    // Closing right after the start must leave nothing behind: a loader still running could
    // otherwise add entries after the list was emptied.
    CloseSound();
    EXPECT_TRUE(zoz::CopySoundList().empty());
    EXPECT_FALSE(zoz::SoundDeviceOpen());
}

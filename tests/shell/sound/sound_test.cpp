// The engine on a device that plays into nothing (real timing, no sound card).
#include "shell/sound/sound.h"
#include "shell/sound/sound_loader.h"
#include "tests/shell/sound/sound_files.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using zoztest::ToneWav;
using zoztest::WriteBytes;

namespace {

// The folder member is constructed before SetUp and destroyed after TearDown, so relative paths
// such as "Sounds" land in it and the modules are reset while it still exists. Resetting on both
// sides keeps loaded sounds and the open device from leaking between tests.
class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read once per process, before the first device is opened.
        setenv("ALSOFT_DRIVERS", "null", 1);
        zoz::test::ResetModules();
    }
    void TearDown() override { zoz::test::ResetModules(); }
    zoz::test::TempWorkingFolder folder;
};

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const SoundEntry& e : zoz::CopySoundList()) out.push_back(e.name);
    return out;
}

// The recorders are plain functions and keep their results in globals, so a test has to clear
// these before it loads.
std::vector<zoz::SoundSplashStage> Stages;
std::vector<std::string> SplashFiles;
void RecordSplash(zoz::SoundSplashStage stage, int index, int last, const std::string& file) {
    Stages.push_back(stage);
    if (stage == zoz::SoundSplashStage::SoundLoaded)
        SplashFiles.push_back(std::to_string(index) + "/" + std::to_string(last) + " " + file);
}

std::string BoxCaption, BoxText;
void RecordBox(const std::string& caption, const std::string& text) {
    BoxCaption = caption;
    BoxText = text;
}

} // namespace

TEST_F(Sound, LoadsSoundsFolderSkipsBadFilesAndPlaysByName) {
    std::filesystem::create_directory("Sounds");
    // Tones of 22050 frames last one second, long enough to be still playing when the test asks.
    WriteBytes("Sounds/Alpha.wav", ToneWav(22050));
    WriteBytes("Sounds/SYSTEMBUTTON3.WAV", ToneWav(22050));
    WriteBytes("Sounds/SystemWelcom2.wav", ToneWav(44100));
    WriteBytes("Sounds/bad.wav", std::vector<unsigned char>(100, 'x'));
    WriteBytes("Sounds/float.wav", zoztest::MakeWav(3, 1, 22050, 32, std::vector<unsigned char>(400)));
    auto cut = ToneWav(1000);
    // Half the bytes are gone but the RIFF size still names the full length, which is the reason
    // expected on the console.
    cut.resize(cut.size() / 2);
    WriteBytes("Sounds/cut.wav", cut);
    // Valid WAV bytes under another extension: the file must not be listed at all, not even as
    // skipped.
    WriteBytes("Sounds/readme.txt", ToneWav(100));

    Stages.clear();
    SplashFiles.clear();
    testing::internal::CaptureStdout();
    zoz::LoadSoundsForeground(RecordSplash);
    std::string console = testing::internal::GetCapturedStdout();

    ASSERT_EQ(Names(), (std::vector<std::string>{"Alpha", "SYSTEMBUTTON3", "SystemWelcom2"}));
    EXPECT_EQ(zoz::CopySoundList()[0].path, "Sounds\\Alpha.wav");
    for (const char* bad : {"Sounds\\bad.wav\" skipped: not a RIFF WAVE", "Sounds\\float.wav\" skipped: not integer PCM",
                            "Sounds\\cut.wav\" skipped: RIFF chunk size past the end"})
        EXPECT_NE(console.find(bad), std::string::npos) << console;

    using S = zoz::SoundSplashStage;
    std::vector<S> want{S::Init, S::FindFolder, S::FindSounds};
    // Six files are reported, the three bad ones included. Capitals sort before small letters, so
    // "Alpha.wav" has index 0 and "float.wav" index 5, the last.
    want.insert(want.end(), 6, S::SoundLoaded);
    want.push_back(S::Finished);
    EXPECT_EQ(Stages, want);
    EXPECT_EQ(SplashFiles.front(), "0/5 Alpha.wav");
    EXPECT_EQ(SplashFiles.back(), "5/5 float.wav");

    // The welcome sound plays once loading is done; the rest waits to be played.
    EXPECT_TRUE(zoz::SoundPlaying(3));
    // Sounds are numbered from 1 in list order, and skipped files take no number: Alpha is 1 and
    // SystemWelcom2 is 3.
    EXPECT_FALSE(zoz::SoundPlaying(1));
    PlaySoundByName("Alpha");
    EXPECT_TRUE(zoz::SoundPlaying(1));
    PlaySoundByName("SystemButton3"); // names are matched with case
    EXPECT_FALSE(zoz::SoundPlaying(2));
    PlaySoundByName("nothing");
    // With three sounds loaded, 0 and 99 lie outside 1 to 3 and must be ignored.
    PlaySource(0);
    PlaySource(99);
    EXPECT_FALSE(zoz::SoundPlaying(99));

    CloseSound();
    EXPECT_TRUE(zoz::CopySoundList().empty());
    EXPECT_FALSE(zoz::SoundDeviceOpen());
    // The name is no longer in the list after closing, so this call must simply return.
    PlaySoundByName("Alpha");
}

TEST_F(Sound, MissingFolderIsCreatedAndNothingPlays) {
    Stages.clear();
    zoz::LoadSoundsForeground(RecordSplash);
    EXPECT_TRUE(zoz::SoundDeviceOpen());
    EXPECT_TRUE(std::filesystem::is_directory("Sounds"));
    EXPECT_TRUE(zoz::CopySoundList().empty());
    using S = zoz::SoundSplashStage;
    // With nothing to load, the stages end at FindSounds: neither SoundLoaded nor Finished is
    // reported.
    EXPECT_EQ(Stages, (std::vector<S>{S::Init, S::FindFolder, S::FindSounds}));
    PlaySoundByName("SystemWelcom2");
    PlayRandomNoSound();
}

TEST_F(Sound, FirstOfTwoEqualNamesPlays) {
    std::filesystem::create_directories("A");
    std::filesystem::create_directories("B");
    WriteBytes("A/x.wav", ToneWav(22050));
    WriteBytes("B/x.wav", ToneWav(22050));
    InitSound();
    LoadSound("A\\x.wav", false);
    LoadSound("B\\x.wav", false);
    LoadSound("A\\missing.wav", false);
    // Equal names are both kept, and the missing file adds no entry. Lookup by name then stops at
    // the first match, so B's sound can be reached only by its number, 2.
    ASSERT_EQ(Names(), (std::vector<std::string>{"x", "x"}));
    PlaySoundByName("x");
    EXPECT_TRUE(zoz::SoundPlaying(1));
    EXPECT_FALSE(zoz::SoundPlaying(2));
}

TEST_F(Sound, RandomNoSoundPlaysExactlyOne) {
    InitSound();
    PlayRandomNoSound(); // none loaded: nothing, no report
    std::filesystem::create_directory("Sounds");
    for (int i = 1; i <= 20; ++i) {
        std::string name = (i < 10 ? "no0" : "no") + std::to_string(i);
        WriteBytes("Sounds/" + name + ".wav", ToneWav(22050));
        LoadSound("Sounds\\" + name + ".wav", false);
    }
    PlayRandomNoSound();
    int playing = 0;
    // Each playing sound adds 1, so the sum shows both that one was chosen and that no second one
    // started. The one-second tones cannot run out in between.
    for (int n = 1; n <= 20; ++n) playing += zoz::SoundPlaying(n);
    EXPECT_EQ(playing, 1);
}

TEST_F(Sound, ReportsUnknownNameInBoxAndConsole) {
    WriteBytes("beep.wav", ToneWav(22050));
    InitSound();
    LoadSound("beep.wav", false);
    zoz::SoundReportBox = RecordBox;
    BoxText.clear();
    testing::internal::CaptureStdout();
    PlaySoundOrReport("beep");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(zoz::SoundPlaying(1));
    EXPECT_EQ(BoxText, "");

    testing::internal::CaptureStdout();
    PlaySoundOrReport("xyz");
    // The console line is the box's caption, a space, the box's text, which itself ends in a
    // space, and a newline.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error (In KVL System) Don`t may playing sound. ( xyz ) \n");
    EXPECT_EQ(BoxCaption, "Error (In KVL System)");
    EXPECT_EQ(BoxText, "Don`t may playing sound. ( xyz ) ");
}

TEST(SoundNames, FromPaths) {
    struct Case {
        std::string path, name;
    } cases[] = {
        {"Sounds\\SystemWelcom2.wav", "SystemWelcom2"},
        {"beep.wav", "beep"},
        {"a\\b\\c.wav", "c"},
        {"Sounds\\.wav", ""},
        {"abc", ""},
        {"Sounds\\" + std::string(300, 'n') + ".wav", std::string(255 - 7 - 4, 'n')},
    };
    // The name is what follows the last backslash, less four characters for the extension,
    // whatever they are; "abc" therefore gives nothing. The long path is first cut to 255
    // characters, so 255 - 7 for "Sounds\" - 4 leaves 244 letters.
    for (const Case& c : cases) EXPECT_EQ(zoz::SoundNameFromPath(c.path), c.name) << c.path;
    // Positions count from 1 and both ends are included, so 2 to 4 gives "ell". A reversed range
    // is empty, an end past the text is clipped, and positions wrap at 256: 257 to 258 reads as 1
    // to 2.
    EXPECT_EQ(CopyChars("hello", 2, 4), "ell");
    EXPECT_EQ(CopyChars("hello", 4, 2), "");
    EXPECT_EQ(CopyChars("hello", 257, 258), "he");
    EXPECT_EQ(CopyChars("hello", 3, 9), "llo");
    EXPECT_EQ(CopyChars("", 0, 2147483647), "");
}

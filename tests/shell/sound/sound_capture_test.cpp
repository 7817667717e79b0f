// What a played sound really sends to the device, captured by the wave-file writer.
#include "shell/sound/sound.h"
#include "tests/shell/sound/sound_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

TEST(SoundCapture, PlayedToneReachesTheOutput) {
    zoz::test::TempWorkingFolder folder;
    std::string out = folder.Path() + "/out.wav";
    std::ofstream("alsoft.conf") << "[general]\ndrivers=wave\nsample-type=int16\nchannels=mono\nfrequency=22050\n"
                                    "[wave]\nfile="
                                 << out << "\n";
    setenv("ALSOFT_CONF", (folder.Path() + "/alsoft.conf").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");

    zoztest::WriteBytes("tone.wav", zoztest::ToneWav(4410)); // 0.2 s
    InitSound();
    ASSERT_TRUE(zoz::SoundDeviceOpen());
    LoadSound("tone.wav", false);
    PlaySoundByName("tone");
    ASSERT_TRUE(zoz::SoundPlaying(1));
    // The writer runs in real time: wait for the end of the sound, at most 20 s.
    for (int i = 0; i < 2000 && zoz::SoundPlaying(1); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(zoz::SoundPlaying(1));
    CloseSound();

    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u);
    std::size_t data = 0;
    for (std::size_t i = 12; i + 8 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], "data", 4) == 0) {
            data = i + 8;
            break;
        }
    ASSERT_NE(data, 0u);
    int loud = 0;
    for (std::size_t i = data; i + 2 <= bytes.size(); i += 2) {
        int16_t v = static_cast<int16_t>(static_cast<unsigned char>(bytes[i]) | bytes[i + 1] << 8);
        if (v > 10000 || v < -10000) ++loud;
    }
    // Most of the tone's 4410 frames come through at close to full strength.
    EXPECT_GT(loud, 3000);
}

// The widgets of the real demo program under the mouse and the keyboard: typing into the edit box,
// the combo box, the list box's wheel, a check box, a hint, a button with its sound and a close
// button. Screen 1024 x 768, full screen, no skin, the stroke font; the only sound is
// "SystemButton3", and what the program plays is captured by OpenAL Soft's wave writer.
#include "tests/support/demo_e2e.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/shell/sound/sound_files.h"

using namespace zoz::e2e;

namespace {

// The "Widgets" window lies at (584, 428)-(984, 728) and is on top at start: combo box at screen
// (594, 478)-(774, 503) with three rows of 25 pixels when unfolded, edit box "Edit me" at
// (594, 518)-(774, 543). Demo window 3 lies at (100, 100)-(500, 400): Button 1 (with a procedure
// and a hint) at (110, 150)-(200, 174), its progress bar at (110, 310)-(300, 330) filled to a
// quarter, check boxes at (320, 265)-(340, 285) and on, the list box at (320, 295)-(490, 390), the
// close button at (465, 105)-(495, 135).
class WidgetInput : public DemoTest {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.path() + "/Sounds");
        zoztest::WriteBytes(dir.path() + "/Sounds/SystemButton3.wav", zoztest::ToneWav(11025)); // 0.5 s
        std::ofstream(dir.path() + "/alsoft.conf")
            << "[general]\ndrivers=wave\nsample-type=int16\nchannels=mono\n"
               "frequency=22050\n[wave]\nfile="
            << Captured() << "\n";
        setenv("ALSOFT_CONF", (dir.path() + "/alsoft.conf").c_str(), 1);
        unsetenv("ALSOFT_DRIVERS");
        DemoTest::SetUp();
    }
    void TearDown() override { unsetenv("ALSOFT_CONF"); }
    std::string Captured() const { return dir.path() + "/captured.wav"; }
    // An xdotool command, then time for the frames that answer it.
    void Act(const std::string& xdotool, double settle = 0.4) {
        Do(xdotool);
        SleepSeconds(settle);
    }
    // The cursor away from every window, so that no hover overlay is drawn.
    void Park() { Act("mousemove 1010 10"); }
    // A screenshot of its own (its file's path).
    std::string Shot() {
        const std::string png = dir.path() + "/shot" + std::to_string(shots++) + ".png";
        EXPECT_TRUE(Screenshot(x.display(), png));
        return png;
    }
    // Two screenshots alike inside the area to within a few levels in every channel.
    static bool Same(const std::string& a, const std::string& b, const Geometry& area) {
        return DifferentPixels(a, b, area, 8) == 0;
    }
    // Samples of the captured output louder than a quiet level.
    int LoudSamples() {
        std::ifstream in(Captured(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t data = bytes.find("data");
        if (data == std::string::npos) return -1;
        int loud = 0;
        for (std::size_t i = data + 8; i + 2 <= bytes.size(); i += 2) {
            const int16_t v = int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
            loud += v > 10000 || v < -10000;
        }
        return loud;
    }
    int shots = 0;
};

TEST_F(WidgetInput, EditBoxTakesTypedTextAndEscRestoresTheOldText) {
    Park();
    const Geometry box{590, 514, 189, 34};
    const std::string initial = Shot();
    Act("mousemove 684 530 click 1");
    Act("key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace Return");
    Park();
    EXPECT_FALSE(Same(Shot(), initial, box)) << "the text is gone";
    Act("mousemove 684 530 click 1");
    Act("type 'Edit me'");
    Act("key Return");
    Park();
    EXPECT_TRUE(Same(Shot(), initial, box)) << "the typed word is drawn as the program drew it";
    Act("mousemove 684 530 click 1");
    Act("type 'word'");
    Park();
    EXPECT_FALSE(Same(Shot(), initial, box)) << "typing shows";
    Act("key Escape");
    EXPECT_TRUE(Same(Shot(), initial, box)) << "Esc restores the text of before";
    EXPECT_TRUE(demo->running());
}

TEST_F(WidgetInput, ComboBoxUnfoldsAndARowIsPicked) {
    Park();
    const Geometry shown{596, 480, 150, 22}; // the selected item's text
    const std::string none = Shot();
    const auto below = Pixel(760, 548); // between the edit box and the console, covered when unfolded
    Act("mousemove 684 490 click 1", 1.0);
    EXPECT_GT(Pixel(760, 548)[0], below[0] + 100) << "the list unfolds over what lies below";
    // Picks the row at pixel y of the unfolded list; the screen once the list has folded.
    const auto pick = [&](int rowY, bool open) {
        if (open) Act("mousemove 684 490 click 1", 1.0);
        Act("mousemove 684 " + std::to_string(rowY) + " click 1");
        Park();
        SleepSeconds(1);
        return Shot();
    };
    const std::string second = pick(515, false);
    EXPECT_FALSE(Same(second, none, shown)) << "the picked item shows in the box";
    EXPECT_FALSE(Same(pick(540, true), second, shown)) << "the third row";
    EXPECT_TRUE(Same(pick(515, true), second, shown)) << "the second row again";
}

TEST_F(WidgetInput, DemoWindowListCheckBoxHintButtonAndCloseButton) {
    Act("mousemove 300 110 click 1"); // raise demo window 3 by its caption
    Park();

    // The area changes with the first input and comes back as it was with the second.
    const auto changesAndBack = [&](const Geometry& area, const std::string& there, const std::string& back) {
        const std::string before = Shot();
        Act(there);
        Park();
        EXPECT_FALSE(Same(Shot(), before, area)) << there;
        Act(back);
        Park();
        EXPECT_TRUE(Same(Shot(), before, area)) << back;
    };
    changesAndBack({322, 297, 150, 91}, "mousemove 400 340 click 5",
                   "mousemove 400 340 click 4"); // the wheel
    changesAndBack({320, 265, 21, 21}, "mousemove 330 275 click 1",
                   "mousemove 330 275 click 1"); // a check box

    auto yellow = [](std::array<int, 3> p) { return p[0] > 150 && p[1] > 150 && p[2] < 100; };
    EXPECT_FALSE(yellow(Pixel(190, 195)));
    Act("mousemove 155 162");
    EXPECT_TRUE(yellow(Pixel(190, 195))) << "the hint's box lies right of and below the cursor";

    const int loudBefore = LoudSamples();
    EXPECT_EQ(loudBefore, 0) << "nothing played so far";
    const auto bar = Pixel(167, 320);
    Act("click 1", 1.5);
    EXPECT_GT(LoudSamples(), loudBefore + 5000) << "\"SystemButton3\" played";
    EXPECT_GT(Pixel(167, 320)[1], bar[1] + 40) << "the button's procedure moved the progress bar on";

    Act("mousemove 480 120 click 1", 1.5);
    EXPECT_EQ(Pixel(480, 300), (std::array<int, 3>{0, 0, 0})) << "the close button closed the window";
    EXPECT_TRUE(demo->running());
}

} // namespace

#pragma once
// Fixture of the end-to-end tests on the demo program: the demo with three cascaded windows and the
// "Widgets" window on a 1024 x 768 screen, full screen, in a folder without resources (no skin,
// the stroke font), its windows settled; input through xdotool, pixels from screenshots.
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/e2e.h"

namespace zoz::e2e {

class DemoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(x.ok());
        demo =
            std::make_unique<Program>(x.display(), DemoBinary(), dir.path(), std::vector<std::string>{"3"});
        ASSERT_TRUE(AnswerBox(x.display(), "Question!", true)) << demo->Log();
        ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << demo->Log();
        SleepSeconds(2); // the windows glide into place
    }
    void Do(const std::string& xdotool) { zoz::e2e::Run(x.display(), "xdotool " + xdotool); }
    std::array<int, 3> Pixel(int px, int py) {
        const std::string png = dir.path() + "/probe.png";
        EXPECT_TRUE(Screenshot(x.display(), png));
        return ScreenshotPixel(png, px, py);
    }
    Xvfb x{1024, 768};
    TempDir dir;
    std::unique_ptr<Program> demo;
};

} // namespace zoz::e2e

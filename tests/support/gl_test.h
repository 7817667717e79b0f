#pragma once
// A GL context for drawing tests and benchmarks: one hidden window with the
// shell's fixed GL state, opened once per process, and pixel probes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/koor.h"

namespace zoz::test {

// Opens (once) a hidden GL window of width x height and applies the shell's GL
// state; sets ScreenWidth and ScreenHeight. False when no display or context.
bool OpenGlWindow(int width = 640, int height = 480);
void CloseGlWindow();
// Starts the window system in the build's generated resource folder, which becomes the working
// folder, as the shell starts with it (sounds silent): the plane calibrated, fonts, textures,
// skins and sounds loaded. Once per process; false when the folder is missing.
bool LoadResourceSet();

// RGBA of the back-buffer pixel at (x, y), y counted from the top row as on screen.
std::array<uint8_t, 4> PixelAt(int x, int yFromTop);
// The whole back buffer as RGBA bytes, rows from the bottom (compare two pictures with it).
std::vector<uint8_t> ReadPicture();
// Where the GL point p lands in the current matrices and viewport: pixel x, and y from the top.
std::array<int, 2> ProjectToPixel(const GlVokKoor& p);
// The brightest back-buffer pixel within `reach` pixels of where p lands.
std::array<uint8_t, 4> BrightestNear(const GlVokKoor& p, int reach = 2);
// Depth of the back-buffer pixel (0..1), y from the top.
float DepthAt(int x, int yFromTop);
// Puts back the shell GL state, clears colour and depth, identity modelview.
void ClearGl();
// After ClearGl: world units are GL pixels (y up) in an orthographic view, and colours
// come out unlit, unblended and unsmoothed, so drawn shapes can be probed exactly.
void UsePixelView();
// True when every channel of a is within tol of b.
bool Near(const std::array<uint8_t, 4>& a, const std::array<uint8_t, 4>& b, int tol = 8);

// "r,g,b" of a probed pixel, for failure messages.
std::string ShowRgb(const std::array<uint8_t, 4>& c);

// Fixture: the window is opened before the first test and stays open; each test starts cleared.
class GlTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(OpenGlWindow()) << "no GL context (is DISPLAY set?)"; }
    void SetUp() override { ClearGl(); }
};

// GlTest with the shared point-sphere and cube meshes built for the suite.
class GlMeshTest : public GlTest {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// GlMeshTest for the mark drawers: every module reset after the suite, the drawers' kept arrays
// with them, and the view their pictures are taken in.
class GlMarksTest : public GlMeshTest {
  protected:
    static void TearDownTestSuite();
    // Cleared and untextured, a slanting perspective view six units off, translucent green.
    static void View();
};

} // namespace zoz::test

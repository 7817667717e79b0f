// The pointer acts on what is drawn under it: after a step, mouse slot 2 names the
// viewport pixel under the pointer, framed (with a window manager's frame) or full screen.
#include "tests/support/e2e.h"
#include "tests/support/reset_modules.h"

#include "platform/shell.h"

#include <GL/gl.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace zoz::e2e;

namespace {

// Draws a red square three pixels wide around slot 2: with p.x at 400 it spans 399 to 402, so it
// covers pixels 399, 400 and 401.
void DrawMarkerAtSlot() {
    GlVokKoor2f p;
    GetMouseSlot(2, p);
    // Lighting or a texture could change the red, and the depth test could reject the square.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, ScreenWidth, ScreenHeight, 0, -1, 1); // y downward, as the slots count
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 0, 0, 1);
    glBegin(GL_QUADS);
    glVertex2d(p.x - 1, p.y - 1);
    glVertex2d(p.x + 2, p.y - 1);
    glVertex2d(p.x + 2, p.y + 2);
    glVertex2d(p.x - 1, p.y + 2);
    glEnd();
    zoz::PlatformSwapBuffers();
}

// One X server for the whole process: the platform keeps its display connection.
class CursorMapping : public ::testing::TestWithParam<bool> {
  protected:
    // The window manager starts only on a working server; the test itself asserts ok() before it
    // uses the display.
    static void SetUpTestSuite() {
        server = new Xvfb(800, 600);
        if (server->ok()) server->StartWindowManager();
    }
    static void TearDownTestSuite() { delete server; }
    static Xvfb* server;
};
Xvfb* CursorMapping::server = nullptr;

TEST_P(CursorMapping, SlotTwoIsThePixelUnderThePointer) {
    const bool fullscreen = GetParam();
    Xvfb& x = *server;
    ASSERT_TRUE(x.ok());
    // The display has to be named before the window opens, as the server is chosen through this
    // variable.
    setenv("DISPLAY", x.display().c_str(), 1);
    zoz::test::ResetModules();
    ShellHooks = {};
    ASSERT_TRUE(OpenGLWindow("ZE Zozivu", 800, 600, fullscreen, 32));
    zoz::ApplyShellGLState();
    std::string id = FindWindow(x.display(), "ZE Zozivu");
    ASSERT_FALSE(id.empty());
    SleepSeconds(0.5);
    TempDir dir;
    // Screen positions near the centre, the lower left and the upper right, so that a shift or a
    // flipped axis shows at one of them at least.
    for (auto [sx, sy] : {std::pair{400, 300}, std::pair{37, 590}, std::pair{790, 25}}) {
        zoz::e2e::Run(x.display(), "xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy));
        for (int i = 0; i < 3; ++i) ShellStep(0, false, false);
        DrawMarkerAtSlot();
        // Leaves time for the swapped frame to reach the screen before the shot.
        SleepSeconds(0.2);
        std::string shot = dir.path() + "/shot.png";
        ASSERT_TRUE(Screenshot(x.display(), shot));
        auto hit = ScreenshotPixel(shot, sx, sy);
        GlVokKoor2f slot;
        GetMouseSlot(2, slot);
        EXPECT_GT(hit[0], 200) << "no marker under the pointer at " << sx << "," << sy << " slot " << slot.x << "," << slot.y << " rect " << GLWndRect.left << "," << GLWndRect.top;
        EXPECT_LT(hit[1], 50);
        // The marker reaches one pixel to each side, so six pixels away has to be free of red. The
        // probe stays on the 800 pixel screen: 790 is checked at 796.
        auto off = ScreenshotPixel(shot, sx + 6 < 800 ? sx + 6 : sx - 6, sy);
        EXPECT_LT(off[0], 50) << "marker too wide or misplaced";
    }
    zoz::PlatformDestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Modes, CursorMapping, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FullScreen" : "Framed"; });

} // namespace

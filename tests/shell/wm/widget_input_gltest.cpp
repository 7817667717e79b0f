// Button hints drawn by the frame: beside the cursor toward the middle of the screen, in the
// built-in look and from the skin's hint panel, whose border list may be short.
#include <GL/gl.h>
#include <vector>

#include "platform/input.h"
#include "shell/wm/wm.h"
#include "tests/demo/demo_scene.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/draw/skin.h"
#include "toolkit/window/window.h"

namespace {

// One demo window on a 640 x 480 screen, its top-left corner at (left, 40): "Button 1", with a
// two-line hint, lies at (left + 10, 90)-(left + 100, 114).
class Hint : public zoz::test::GlTest {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(zoz::test::OpenGlWindow()) << "no GL context (is DISPLAY set?)";
        ASSERT_TRUE(zoz::test::LoadResourceSet());
        Skin = CurrentSkin;
    }
    void TearDown() override {
        zoz::test::ResetModulesKeepingResources();
        CurrentSkin = Skin;
    }
    // Frames with the cursor on Button 1 of the window at (left, 40), while it settles there.
    void HoverButton(int left, int frames = 80) {
        zoz::demo::OpenDemoWindows(1);
        GlVokWnd* h = WndList.back();
        WndSetRect(h, 1, {double(left), 40});
        InputState.MouseSlots[1] = {double(left + 55), 102};
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    static std::vector<uint8_t> Frame() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        WndManagerFrame();
        std::vector<uint8_t> pixels(std::size_t(ScreenWidth) * ScreenHeight * 4);
        glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    static bool Yellow(int x, int y) {
        const auto p = zoz::test::PixelAt(x, y);
        return p[0] > 150 && p[1] > 150 && p[2] < 100;
    }
    static inline int32_t Skin = -1;
};

TEST_F(Hint, LiesRightOfTheCursorInTheLeftHalfAndLeftOfItInTheRightHalf) {
    CurrentSkin = -1;
    struct Case {
        int left;     // window's left edge
        int yellowAt; // x offset from the cursor of a point inside the hint's second line
        int clearAt;  // and of a point on the other side
    } cases[] = {{40, 30, -30}, {400, -30, 30}};
    for (const Case& c : cases) {
        HoverButton(c.left);
        const int cursor = c.left + 55;
        EXPECT_TRUE(Yellow(cursor + c.yellowAt, 118)) << c.left;
        EXPECT_FALSE(Yellow(cursor + c.clearAt, 118)) << c.left;
        EXPECT_FALSE(Yellow(cursor + c.yellowAt, 140)) << "two lines high: " << c.left;
        zoz::ResetWindowList();
    }
}

// Missing border numbers are zeros: a list of one number draws as that number and three zeros.
TEST_F(Hint, SkinnedPanelWithAShortBorderListTakesZerosForTheMissingNumbers) {
    ASSERT_NE(Skin, -1) << "the shipped resource set has a skin";
    GlVokSkin& skin = SkinList[std::size_t(Skin)];
    ASSERT_NE(skin.HINTTEXTURE, -1);
    const std::vector<double> shipped = skin.ARREALHINT;
    HoverButton(40, 400); // the glide comes to rest: frames repeat pixel for pixel
    EXPECT_TRUE(Frame() == Frame());
    skin.ARREALHINT = {0.25};
    const std::vector<uint8_t> shortList = Frame();
    skin.ARREALHINT = {0.25, 0, 0, 0};
    const std::vector<uint8_t> zeros = Frame();
    skin.ARREALHINT = shipped;
    const std::vector<uint8_t> full = Frame();
    EXPECT_TRUE(shortList == zeros);
    EXPECT_FALSE(shortList == full) << "the border numbers shape the panel";
}

} // namespace

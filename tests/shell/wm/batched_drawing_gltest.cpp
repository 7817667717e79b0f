// The windows drawn batched and drawn immediately give the same picture, pixel for pixel: in the
// built-in look and skinned with the shipped resource set, with windows still gliding in
// (translucent, overlapping) and settled.
#include <GL/gl.h>
#include <string>
#include <vector>

#include "platform/input.h"
#include "shell/wm/wm.h"
#include "tests/demo/demo_scene.h"
#include "tests/support/gl_test.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/window/window.h"

namespace {

// What drawing a window changes: its glide and fade, the combo boxes' turning indicators and
// the list boxes' first visible lines.
struct Placement {
    GlVokKoor topLeft, bottomRight, caption;
    double opacity;
    std::vector<GlVokWndComboBox> combos;
    std::vector<GlVokWndListBox> lists;
};

class BatchedDrawing : public zoz::test::GlTest {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(zoz::test::OpenGlWindow()) << "no GL context (is DISPLAY set?)";
        ASSERT_TRUE(zoz::test::LoadResourceSet()) << "no resource folder";
        Skin = CurrentSkin, Font = CurrentFont;
    }
    void TearDown() override {
        zoz::ResetBatching();
        zoz::ResetWindowList();
        CurrentSkin = Skin, CurrentFont = Font;
    }

    // The windows' glide state, so that a frame can be drawn twice from the same state.
    std::vector<Placement> Save() {
        std::vector<Placement> s;
        for (const GlVokWnd* w : WndList)
            s.push_back({w->GlTopLeft, w->GlBottomRight, w->GlCaptionCorner, w->Opacity, w->ComboBoxes,
                         w->ListBoxes});
        return s;
    }
    void Restore(const std::vector<Placement>& s) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            GlVokWnd* w = WndList[i];
            w->GlTopLeft = s[i].topLeft, w->GlBottomRight = s[i].bottomRight;
            w->GlCaptionCorner = s[i].caption, w->Opacity = s[i].opacity;
            w->ComboBoxes = s[i].combos, w->ListBoxes = s[i].lists;
        }
    }
    static std::vector<uint8_t> Frame(bool batched) {
        zoz::SetBatching(batched);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        zoz::WmSetupGuiGl();
        zoz::WmDrawWindows();
        std::vector<uint8_t> pixels(std::size_t(ScreenWidth) * ScreenHeight * 4);
        glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    void ExpectSamePicture(int framesBefore) {
        zoz::demo::OpenDemoScene(4);
        for (int i = 0; i < framesBefore; ++i)
            Frame(true);
        const std::vector<Placement> state = Save();
        const long drawsBefore = zoz::BatchDrawCount();
        const std::vector<uint8_t> immediate = Frame(false);
        EXPECT_EQ(zoz::BatchDrawCount(), drawsBefore);
        Restore(state);
        const std::vector<uint8_t> batched = Frame(true);
        EXPECT_GT(zoz::BatchDrawCount(), drawsBefore);
        // Colours reach the rasteriser per vertex instead of per primitive; perspective-correct
        // interpolation may round them a level or two apart. Anything drawn in a wrong order
        // differs by far more.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < batched.size(); ++i)
            differing += std::abs(int(batched[i]) - int(immediate[i])) > 2;
        EXPECT_EQ(differing, 0u) << "bytes differing after " << framesBefore << " frames";
        // Something was drawn: the picture is not the clear colour alone.
        std::size_t lit = 0;
        for (std::size_t i = 0; i < batched.size(); i += 4)
            lit += batched[i] + batched[i + 1] + batched[i + 2] > 60;
        EXPECT_GT(lit, batched.size() / 4 / 20);
    }
    static inline int32_t Skin = -1, Font = -1;
};

TEST_F(BatchedDrawing, SkinnedWindowsLookTheSameWhileGlidingAndSettled) {
    ASSERT_NE(CurrentSkin, -1) << "the shipped skin did not load";
    ExpectSamePicture(3);
    zoz::ResetWindowList();
    ExpectSamePicture(80);
}

TEST_F(BatchedDrawing, BuiltInLookIsTheSameWhileGlidingAndSettled) {
    CurrentSkin = -1, CurrentFont = -1;
    ExpectSamePicture(3);
    zoz::ResetWindowList();
    ExpectSamePicture(80);
}

} // namespace

// The windows drawn batched and drawn immediately give the same picture, pixel for pixel: in the
// built-in look and skinned with the shipped resource set, with windows still gliding in
// (translucent, overlapping) and settled. Leaving out the quads of blank glyphs, or what a higher
// window's opaque body paints over, changes no pixel either.
#include <GL/gl.h>
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "shell/wm/wm.h"
#include "tests/demo/demo_scene.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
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
        zoz::test::ResetModulesKeepingResources();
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
        return Frame();
    }
    static std::vector<uint8_t> Frame() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        zoz::WmSetupGuiGl();
        zoz::WmDrawWindows();
        std::vector<uint8_t> pixels(std::size_t(ScreenWidth) * ScreenHeight * 4);
        glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // The demo scene after `framesBefore` frames, drawn once the old way and once the new way
    // from the same state (`usePath`(false), `usePath`(true)); bytes may differ by `tolerance`.
    void ExpectSamePicture(int framesBefore, const std::function<void(bool)>& usePath, int tolerance) {
        zoz::demo::OpenDemoScene(4);
        for (int i = 0; i < framesBefore; ++i)
            Frame(true);
        const std::vector<Placement> state = Save();
        usePath(false);
        const std::vector<uint8_t> before = Frame();
        Restore(state);
        usePath(true);
        const std::vector<uint8_t> after = Frame();
        std::size_t differing = 0;
        for (std::size_t i = 0; i < after.size(); ++i)
            differing += std::abs(int(after[i]) - int(before[i])) > tolerance;
        EXPECT_EQ(differing, 0u) << "bytes differing after " << framesBefore << " frames";
        // Something was drawn: the picture is not the clear colour alone.
        std::size_t lit = 0;
        for (std::size_t i = 0; i < after.size(); i += 4)
            lit += after[i] + after[i + 1] + after[i + 2] > 60;
        EXPECT_GT(lit, after.size() / 4 / 20);
    }
    void ExpectSamePicture(int framesBefore) {
        long drawsBefore = -1, immediateDraws = -1;
        // Colours reach the rasteriser per vertex instead of per primitive; perspective-correct
        // interpolation may round them a level or two apart. Anything drawn in a wrong order
        // differs by far more.
        ExpectSamePicture(
            framesBefore,
            [&](bool batched) {
                (batched ? immediateDraws : drawsBefore) = zoz::BatchDrawCount();
                zoz::SetBatching(batched);
            },
            2);
        EXPECT_EQ(immediateDraws, drawsBefore) << "the immediate frame sent array draws";
        EXPECT_GT(zoz::BatchDrawCount(), immediateDraws);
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

TEST_F(BatchedDrawing, LeavingOutBlankGlyphsChangesNoPixel) {
    ASSERT_NE(CurrentFont, -1) << "the shipped font did not load";
    GlVokFont& font = FontList[std::size_t(CurrentFont)];
    ASSERT_TRUE(font.blank[' ']) << "the shipped font's blank is not found blank";
    const std::array<bool, 256> blank = font.blank;
    auto usePath = [&](bool skipping) {
        if (skipping)
            font.blank = blank;
        else
            font.blank.fill(false); // every glyph drawn as a quad
    };
    ExpectSamePicture(3, usePath, 0);
    zoz::ResetWindowList();
    ExpectSamePicture(80, usePath, 0);
    font.blank = blank;
}

TEST_F(BatchedDrawing, LeavingOutWhatOpaqueBodiesPaintOverChangesNoPixel) {
    ASSERT_NE(CurrentSkin, -1) << "the shipped skin did not load";
    long covered = 0;
    auto usePath = [&](bool covering) {
        zoz::WmSetCovering(covering);
        covered = zoz::BatchCoveredCount();
    };
    ExpectSamePicture(3, usePath, 0);
    zoz::ResetWindowList();
    ExpectSamePicture(80, usePath, 0);
    EXPECT_GT(zoz::BatchCoveredCount(), covered) << "nothing of the settled windows was left out";
    zoz::WmSetCovering(true);
}

TEST_F(BatchedDrawing, AWindowWithAPaintProcedureLeavesEveryWindowWhole) {
    zoz::demo::OpenDemoScene(4);
    GlVokWnd* lowest = WndList.front();
    WndSetPaintProc(lowest, [](GlVokWnd*) {});
    for (int i = 0; i < 80; ++i)
        Frame(true);
    const long covered = zoz::BatchCoveredCount();
    Frame(true);
    EXPECT_EQ(zoz::BatchCoveredCount(), covered);
}

} // namespace

// Check box, image, list box and combo box drawn in a real GL context, probed by pixel.
#include <GL/gl.h>
#include <cmath>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/window/window.h"

using zoz::test::PixelAt;

namespace {

// A window as large as the viewport, on the plane z = -1 of the view: window pixels are screen
// pixels.
class WidgetsGl : public zoz::test::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        const double ay = std::tan(M_PI / 6), ax = ay * ScreenWidth / ScreenHeight;
        w1 = {-ax, ay, -1}, w2 = {ax, -ay, -1};
        WndCreate(h, "t", {double(ScreenWidth), double(ScreenHeight)});
    }
    void TearDown() override { zoz::test::ResetModules(); }
    void Clear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
    GlVokWnd* h = nullptr;
    GlVokKoor w1, w2;
};

// Largest red value in the 5 x 5 pixels around (x, y).
int MaxRedAround(int x, int y) {
    int best = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            best = std::max(best, int(PixelAt(x + dx, y + dy)[0]));
    return best;
}

TEST_F(WidgetsGl, CheckBoxShowsARedCrossOnlyWhenChecked) {
    WndAddCheckBox(h, {100, 100}, {200, 200}, false);
    DrawCheckBox(h->CheckBoxes[0], w1, w2, 1);
    auto inside = PixelAt(130, 170);
    EXPECT_GT(inside[1], 60); // green box
    EXPECT_LT(inside[0], 20);
    EXPECT_LT(MaxRedAround(150, 150), 20);

    Clear();
    h->CheckBoxes[0].Checked = 1;
    DrawCheckBox(h->CheckBoxes[0], w1, w2, 1);
    EXPECT_GT(MaxRedAround(150, 150), 60); // the cross's centre
    EXPECT_GT(MaxRedAround(125, 125), 60); // on the diagonal from the top-left corner
    EXPECT_LT(PixelAt(160, 130)[0], 20);   // off the cross the box stays green
}

TEST_F(WidgetsGl, ImageShowsItsTextureUpright) {
    // Two rows stored bottom first: blue at the bottom, red on top.
    const uint8_t texels[] = {0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    WndAddImage(h, {100, 100}, {300, 300}, tex);
    DrawWndImage(h->Images[0], w1, w2, 1);
    EXPECT_TRUE(zoz::test::Near(PixelAt(200, 130), {255, 0, 0, 255}, 12));
    EXPECT_TRUE(zoz::test::Near(PixelAt(200, 270), {0, 0, 255, 255}, 12));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    Clear();
    WndSetImageTexture(h, 1, 0); // no texture: nothing drawn
    DrawWndImage(h->Images[0], w1, w2, 1);
    EXPECT_LT(PixelAt(200, 130)[0], 5);
    glDeleteTextures(1, &tex);
}

TEST_F(WidgetsGl, ListBoxShowsRRowsFromTheFirstVisibleItem) {
    // 400 x 200 pixels, four rows of 50; the scroll column is the rightmost 50 pixels.
    WndAddListBox(h, {100, 100}, {500, 300}, 1, {4, 20});
    for (int i = 0; i < 10; ++i)
        WndAddListItem(h, 1, "x");
    GlVokWndListBox& box = h->ListBoxes[0];
    auto highlightedRows = [&](int first, int selected) {
        Clear();
        box.FirstVisible = first, box.Selected = selected;
        DrawListBox(box, w1, w2, 1, true);
        std::string rows;
        for (int j = 0; j < 4; ++j)
            rows += PixelAt(400, 125 + 50 * j)[2] > 60 ? '#' : '.';
        return rows;
    };
    EXPECT_EQ(highlightedRows(4, 5), ".#..");
    EXPECT_EQ(highlightedRows(4, 7), "...#");
    EXPECT_EQ(highlightedRows(4, 8), "...."); // the item after the last row
    EXPECT_EQ(highlightedRows(4, 3), "....");
    EXPECT_EQ(highlightedRows(5, 5), "#...");
    EXPECT_EQ(highlightedRows(9, 10), "...#"); // past the last page: the last page is shown
    EXPECT_EQ(box.FirstVisible, 7);

    // Thumb of items 4..7 of 10: the track (pixels 150..250) from 180 to 220.
    highlightedRows(4, 0);
    EXPECT_GT(int(PixelAt(475, 200)[1]), int(PixelAt(475, 165)[1]) + 15);
    EXPECT_GT(int(PixelAt(475, 200)[1]), int(PixelAt(475, 235)[1]) + 15);
}

TEST_F(WidgetsGl, UnfoldedComboBoxCoversTheWidgetsBelowIt) {
    WndAddCheckBox(h, {100, 200}, {200, 260}, false);
    WndAddComboBox(h, {100, 100}, {300, 140});
    for (const char* item : {"a", "b", "c", "d", "e"})
        WndAddComboItem(h, 1, item);
    GlVokWndComboBox& combo = h->ComboBoxes[0];
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Clear();
            DrawCheckBox(h->CheckBoxes[0], w1, w2, 1);
            DrawComboBox(combo, w1, w2, 1, true);
        }
    };
    frames(150);
    EXPECT_LT(PixelAt(150, 230)[0], 30); // closed: the check box shows
    EXPECT_GT(PixelAt(150, 230)[1], 60);

    combo.Open = 1;
    frames(150);
    EXPECT_GT(PixelAt(150, 230)[0], 150); // the unfolded list (five rows of 40 px) covers it
    EXPECT_NEAR(combo.Unfolded.y, w1.y - 2 * std::tan(M_PI / 6) * 300 / ScreenHeight, 1e-3);
}

} // namespace

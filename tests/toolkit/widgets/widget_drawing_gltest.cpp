// Nine-slice panels and the skinned and flat button faces, drawn for real and probed.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/skin_panel.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/text.h"

namespace {

using Rgba = std::array<uint8_t, 4>;
using zoz::test::Near;
using zoz::test::PixelAt;

// A 3 x 3 picture, one colour per nine-slice piece, listed top row first as the image shows it.
const Rgba kCells[9] = {
    {255, 0, 0, 255},   {0, 255, 0, 255},     {0, 0, 255, 255},     // top-left, top, top-right
    {255, 255, 0, 255}, {255, 0, 255, 255},   {0, 255, 255, 255},   // left, middle, right
    {255, 255, 255, 255}, {128, 0, 0, 255},   {0, 128, 0, 255},     // bottom-left, bottom, bottom-right
};

// The rectangle used throughout: 4 x 3 world units at depth 6, corner pieces 0.5 wide.
const GlVokKoor P1{-2, 1.5, -6}, P2{2, -1.5, -6};
constexpr double kCorner = 0.5;

class SkinDrawing : public zoz::test::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        zoz::ResetSkins();
        if (texture_ == 0) texture_ = MakeCellTexture();
        Fresh();
    }
    // A cleared frame with the colours drawn as given: no lighting, no texturing left on.
    static void Fresh() {
        zoz::test::ClearGl();
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_1D);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
    }
    void TearDown() override { zoz::ResetSkins(); }

    // GL keeps the bottom row first: the image's last row goes up first.
    static GLuint MakeCellTexture() {
        uint8_t data[9 * 4];
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                for (int c = 0; c < 4; ++c)
                    data[(row * 3 + col) * 4 + c] = kCells[(2 - row) * 3 + col][c];
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        return t;
    }

    // A current skin whose window body (active) and button at rest in the top window use the
    // picture, cut into thirds; the inactive body and the lower window's button have no texture.
    void UseSkin() {
        GlVokSkin skin;
        skin.Textures = {texture_};
        skin.WINDOWTEXTURE1 = 0;
        skin.BUTTONTEXTURE1 = 0;
        skin.ARREALWINDOW1 = {1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3};
        skin.ARREALBUTTON1 = skin.ARREALWINDOW1;
        skin.COLORBUTTONTEXTURE1 = {1, 1, 1, 1};
        SkinList.push_back(skin);
        CurrentSkin = 0;
    }

    // The pixel under a world point.
    static Rgba At(double x, double y, double z = -6) {
        GLdouble mv[16], pr[16], wx, wy, wz;
        GLint vp[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
        return PixelAt(int(std::lround(wx)), ScreenHeight - 1 - int(std::lround(wy)));
    }

    static void ExpectNinePieces() {
        const double in = kCorner / 2; // halfway into a corner piece
        const struct {
            double x, y;
            int cell;
        } probes[] = {
            {P1.x + in, P1.y - in, 0}, {0, P1.y - in, 1},          {P2.x - in, P1.y - in, 2},
            {P1.x + in, 0, 3},         {0, 0, 4},                  {P2.x - in, 0, 5},
            {P1.x + in, P2.y + in, 6}, {0, P2.y + in, 7},          {P2.x - in, P2.y + in, 8},
            // the middle stretches right up to the corner columns
            {P1.x + kCorner + 0.1, P1.y - kCorner - 0.1, 4}, {P2.x - kCorner - 0.1, P2.y + kCorner + 0.1, 4},
        };
        for (const auto& p : probes) {
            const Rgba got = At(p.x, p.y);
            EXPECT_TRUE(Near(got, kCells[p.cell], 12))
                << "at (" << p.x << ", " << p.y << ") piece " << p.cell << ": " << int(got[0]) << " "
                << int(got[1]) << " " << int(got[2]);
        }
    }

    static GLuint texture_;
};
GLuint SkinDrawing::texture_ = 0;

TEST_F(SkinDrawing, PanelCornersKeepTheirCellsAndTheMiddleStretches) {
    glColor4f(1, 1, 1, 1);
    DrawSkinPanel(P1, P2, texture_, kCorner, 1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3);
    ExpectNinePieces();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(SkinDrawing, WindowPanelUsesTheSlotOfItsStateOnly) {
    UseSkin();
    glColor4f(1, 1, 1, 1);
    DrawWndFramePanel(P1, P2, false, kCorner); // inactive slot -1: nothing
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 0, 0}, 4) || Near(At(0, 0), {0, 0, 0, 255}, 4));
    DrawWndFramePanel(P1, P2, true, kCorner);
    ExpectNinePieces();
}

TEST_F(SkinDrawing, ButtonIsSkinnedOnTopAndFlatWhereTheSlotIsMissing) {
    // The button spans the window's middle half: GL x -1..1, y 0.75..-0.75.
    GlVokWndButton b;
    b.Corner1 = {0.25, 0.25};
    b.Corner2 = {0.75, 0.75};
    b.Colors = zoz::ButtonDefaultColors;
    b.Radius = 2.0 / ScreenHeight;
    const Rgba green{0, 64, 0, 0}, blue{0, 0, 64, 0}; // half-alpha fills over black
    auto rgb = [](Rgba c) { return Rgba{c[0], c[1], c[2], 0}; };

    DrawButton(b, P1, P2, 1, true); // no skin: the flat look of the top window
    EXPECT_TRUE(Near(rgb(At(0, 0)), green, 8));
    Fresh();
    DrawButton(b, P1, P2, 1, false); // of a lower window
    EXPECT_TRUE(Near(rgb(At(0, 0)), blue, 8));

    UseSkin();
    Fresh();
    DrawButton(b, P1, P2, 1, false); // BUTTONTEXTURE4 is -1: still flat
    EXPECT_TRUE(Near(rgb(At(0, 0)), blue, 8));
    Fresh();
    DrawButton(b, P1, P2, 1, true); // BUTTONTEXTURE1 set: the picture's middle cell
    EXPECT_TRUE(Near(At(0, 0), kCells[4], 12));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

// Bright pixels (any channel above 24) in the screen rectangle x0..x1, y0..y1 (y from the top).
int LitPixels(int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgba p = PixelAt(x, y);
            lit += p[0] > 24 || p[1] > 24 || p[2] > 24;
        }
    return lit;
}

TEST_F(SkinDrawing, TextWidgetLettersInsideItsBox) {
    GlVokWndText t;
    t.Corner1 = {0.25, 0.4};
    t.Corner2 = {0.75, 0.6}; // GL x -1..1, y 0.3..-0.3
    t.Colors = zoz::TextDefaultColors;
    t.LayoutA = zoz::TextLayoutADefault;
    t.LayoutB = zoz::TextLayoutBDefault;
    t.Text = "HWH";
    t.Colors[0] = {1, 1, 1, 1};
    DrawTextWidget(t, P1, P2, 1, true);
    // The box in pixels, from two of its corners.
    GLdouble mv[16], pr[16], ax, ay, bx, by, z;
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    gluProject(-1, 0.3, -6, mv, pr, vp, &ax, &ay, &z);
    gluProject(1, -0.3, -6, mv, pr, vp, &bx, &by, &z);
    const int left = int(ax), right = int(bx), top = ScreenHeight - 1 - int(ay), bottom = ScreenHeight - 1 - int(by);
    const int inside = LitPixels(left, top, right, bottom);
    EXPECT_GT(inside, 50);
    // Nothing around the box, a margin of 3 pixels left for smoothing.
    const int all = LitPixels(left - 40, top - 40, right + 40, bottom + 40);
    const int nearBox = LitPixels(left - 3, top - 3, right + 3, bottom + 3);
    EXPECT_EQ(all, nearBox);
    // The label spans most of the box: lit pixels in its left and right quarters.
    const int quarter = (right - left) / 4;
    EXPECT_GT(LitPixels(left, top, left + quarter, bottom), 0);
    EXPECT_GT(LitPixels(right - quarter, top, right, bottom), 0);
}

} // namespace

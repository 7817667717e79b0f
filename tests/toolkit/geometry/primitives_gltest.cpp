/*
 * Draws quads, lines, textured quads and meshes in a view where one world unit is one pixel, then
 * reads single pixels back to see what landed where. A 2 x 2 texture with a different colour in
 * each texel makes a flip, a turn or a wrong texture rectangle visible as swapped quadrants. The
 * fixture sets white as the current colour, which leaves the texels unchanged under modulation.
 * Several tests also pin down the GL state a call leaves behind, since later drawing depends on
 * it.
 */
#include "toolkit/geometry/primitives.h"

#include <GL/gl.h>

#include <array>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"

namespace {

using zoz::test::GlTest;
using zoz::test::Near;
using zoz::test::PixelAt;
using Rgba = std::array<uint8_t, 4>;

const Rgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

// World units are GL pixels (y up) in these tests; the colours come out unlit.
class Primitives : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        zoz::test::UsePixelView();
        SetColor({1, 1, 1, 1});
    }
    void TearDown() override {
        if (texture) glDeleteTextures(1, &texture);
    }
    // A 2 x 2 texture: red at (s, t) = (0, 0), green (1, 0), blue (0, 1), white (1, 1).
    GLuint Checker() {
        const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        // The default minifying filter needs mipmaps, and with level 0 alone the texture would be
        // incomplete and not be applied. Nearest sampling also keeps each quadrant a pure texel
        // colour.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        return texture;
    }
    // Pixel at GL coordinates (x, y up).
    static Rgba At(int x, int y) { return PixelAt(x, ScreenHeight - 1 - y); }
    // The quadrants of the box 100..300 x 100..300: top-left, top-right, bottom-right, bottom-left.
    static void ExpectQuadrants(const Rgba& tl, const Rgba& tr, const Rgba& br, const Rgba& bl) {
        // Samples sit at the quadrants' centres, 50 pixels from the nearest edge, so rounding at
        // the borders cannot matter.
        EXPECT_TRUE(Near(At(150, 250), tl));
        EXPECT_TRUE(Near(At(250, 250), tr));
        EXPECT_TRUE(Near(At(250, 150), br));
        EXPECT_TRUE(Near(At(150, 150), bl));
    }
    // Zero while a test has made no texture; TearDown then has nothing to delete.
    GLuint texture = 0;
};

// Top-left and bottom-right corners of the sampled box, with y up.
const GlVokKoor P{100, 300, -1}, Q{300, 100, -1};

TEST_F(Primitives, QuadAndLineDrawWhereTheyAreGiven) {
    SetColor({1, 0, 0, 1});
    DrawQuad({100, 100, 0}, {200, 100, 0}, {200, 200, 0}, {100, 200, 0});
    SetColor({0, 0, 1, 1});
    // x = 300.5 is the centre of pixel column 300, so the line does not fall on the border between
    // two columns.
    DrawLine({300.5, 50, 0}, {300.5, 400, 0});
    EXPECT_TRUE(Near(At(150, 150), Red));
    EXPECT_FALSE(Near(At(250, 150), Red));
    EXPECT_TRUE(Near(At(300, 200), Blue));
    EXPECT_FALSE(Near(At(302, 200), Blue));
}

TEST_F(Primitives, WholeTextureTopLeftIsTheImageTop) {
    glBindTexture(GL_TEXTURE_2D, Checker());
    glEnable(GL_TEXTURE_2D);
    DrawTexQuad(P, Q);
    DisableTexturing();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    ExpectQuadrants(Blue, White, Green, Red);
}

TEST_F(Primitives, TextureRectangleInImageCoordinates) {
    glBindTexture(GL_TEXTURE_2D, Checker());
    glEnable(GL_TEXTURE_2D);
    DrawTexQuadRect(P, Q, {0, 0}, {1, 1}); // the whole image: as DrawTexQuad
    ExpectQuadrants(Blue, White, Green, Red);
    zoz::test::ClearGl();
    SetUp();
    glBindTexture(GL_TEXTURE_2D, Checker());
    glEnable(GL_TEXTURE_2D);
    // Image coordinates run down from the top, texture t runs up: y from 0.5 to 1 becomes t from
    // 0.5 to 0, which with s from 0.5 to 1 is the green texel.
    DrawTexQuadRect(P, Q, {0.5, 0.5}, {1, 1}); // the image's bottom-right quarter
    ExpectQuadrants(Green, Green, Green, Green);
}

TEST_F(Primitives, BoundTextureQuadBindsAndSwitchesTexturingOff) {
    const GLuint t = Checker();
    // Checker leaves its texture bound; unbinding it means the colours can only appear if the call
    // binds t itself.
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_TEXTURE_2D);
    // These are plain texture coordinates, not image ones: P takes (0, 1), the blue texel.
    DrawBoundTexQuad(P, Q, {0, 1}, {1, 0}, t); // as the image widget draws
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    ExpectQuadrants(Blue, White, Green, Red);
}

TEST_F(Primitives, FourCornerQuadUnflipped) {
    glBindTexture(GL_TEXTURE_2D, Checker());
    glEnable(GL_TEXTURE_2D);
    // Corners listed from the bottom-right, so the texture turns half a turn.
    DrawTexQuad4({300, 100, 0}, {100, 100, 0}, {100, 300, 0}, {300, 300, 0}, {0, 1}, {1, 0});
    DisableTexturing();
    // The corners take (0, 1), (1, 1), (1, 0) and (0, 0) in the order listed, so the bottom-right
    // is blue and the bottom-left white.
    ExpectQuadrants(Green, Red, Blue, White);
}

TEST_F(Primitives, TexturedQuadColourModulates) {
    glBindTexture(GL_TEXTURE_2D, Checker());
    glEnable(GL_TEXTURE_2D);
    SetColor({1, 0, 0, 1});
    DrawTexQuad(P, Q);
    DisableTexturing();
    // Red times blue or green is black; red times white or red stays red.
    ExpectQuadrants(Rgba{0, 0, 0, 255}, Red, Rgba{0, 0, 0, 255}, Red);
}

TEST_F(Primitives, MatrixHelpers) {
    TranslateMatrix(1, 2, 3);
    TranslateMatrix(1, 0, 0);
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    // Translations add to the current matrix, 1 + 1 = 2 in x. GL stores columns first, so the
    // shift is in elements 12 to 14.
    EXPECT_EQ(m[12], 2);
    EXPECT_EQ(m[13], 2);
    EXPECT_EQ(m[14], 3);
    LoadIdentityMatrix();
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[12], 0);
    EXPECT_EQ(m[0], 1);
}

TEST_F(Primitives, TwoSidedMeshShowsBothWindings) {
    GlVokObj3 o;
    o.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    o.faces = {{0, 1, 2, 3}}; // counter-clockwise on screen
    SetColor({1, 0, 0, 1});
    DrawObj3TwoSided(o, {100, 100, 0}, 100);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    o.faces = {{3, 2, 1, 0}}; // clockwise
    SetColor({0, 1, 0, 1});
    DrawObj3TwoSided(o, {300, 100, 0}, 100);
    EXPECT_TRUE(Near(At(150, 150), Red));
    EXPECT_TRUE(Near(At(350, 150), Green));
    EXPECT_FALSE(Near(At(250, 150), Red));
    // Even an empty mesh leaves culling off, so callers cannot count on their own setting
    // surviving the call.
    glEnable(GL_CULL_FACE);
    DrawObj3TwoSided(GlVokObj3{}, {0, 0, 0}, 1);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
}

TEST_F(Primitives, PointSphereIsARoundMark) {
    zoz::BuildSharedMeshes();
    SetColor({0, 0, 1, 1});
    DrawPointSphere({320, 240, 0}, 50);
    EXPECT_TRUE(Near(At(320, 240), Blue));
    EXPECT_TRUE(Near(At(320 + 45, 240), Blue));
    EXPECT_TRUE(Near(At(320, 240 - 45), Blue));
    // The point is about 56.6 from the centre, beyond the radius of 50.
    EXPECT_FALSE(Near(At(320 + 40, 240 + 40), Blue)); // outside the circle, inside its square
    EXPECT_FALSE(Near(At(320 + 55, 240), Blue));
    zoz::FreeSharedMeshes();
}

} // namespace

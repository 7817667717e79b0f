/*
 * Reads back state and pixels of the context that GlTest sets up: depth bits, viewport, enabled
 * features, the clear colour and one drawn quad.
 */
#include "tests/support/gl_test.h"

#include "platform/shell.h"

#include <GL/gl.h>

using zoz::test::GlTest;
using zoz::test::PixelAt;

class GlContext : public GlTest {};

TEST_F(GlContext, CompatibilityContextWithDepth) {
    GLint depth = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    EXPECT_GE(depth, 24);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], ScreenWidth);
    EXPECT_EQ(vp[3], ScreenHeight);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(GlContext, ClearIsBlackAndQuadDraws) {
    // A cleared pixel may come back with alpha 255 or 0, so both are accepted.
    EXPECT_TRUE(zoz::test::Near(PixelAt(10, 10), {0, 0, 0, 255}, 1) ||
                zoz::test::Near(PixelAt(10, 10), {0, 0, 0, 0}, 1));
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 0, 0, 1);
    glBegin(GL_QUADS); // a quad at depth 6 around the view's centre
    glVertex3f(-1, -1, -6);
    glVertex3f(1, -1, -6);
    glVertex3f(1, 1, -6);
    glVertex3f(-1, 1, -6);
    glEnd();
    // Restores what the fixture's state had enabled.
    glEnable(GL_LIGHTING);
    auto c = PixelAt(ScreenWidth / 2, ScreenHeight / 2);
    EXPECT_GT(c[0], 200);
    EXPECT_LT(c[1], 40);
    // Cleared depth is 1 by default, so a smaller value shows that the quad wrote depth.
    EXPECT_LT(zoz::test::DepthAt(ScreenWidth / 2, ScreenHeight / 2), 1.0f);
}

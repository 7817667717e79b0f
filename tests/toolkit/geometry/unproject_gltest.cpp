#include "toolkit/geometry/unproject.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/geometry/primitives.h"

namespace {

using zoz::test::GlTest;

// The eye-space point at depth z of GL pixel coordinate (px, glRow) under the shell's projection.
GlVokKoor EyePoint(double px, double glRow, double z) {
    const double t = std::tan(30.0 * M_PI / 180) * -z;
    const double aspect = double(ScreenWidth) / ScreenHeight;
    return {(2 * px / ScreenWidth - 1) * t * aspect, (2 * glRow / ScreenHeight - 1) * t, z};
}

void ExpectNear(const GlVokKoor& p, const GlVokKoor& q, double tol) {
    EXPECT_NEAR(p.x, q.x, tol);
    EXPECT_NEAR(p.y, q.y, tol);
    EXPECT_NEAR(p.z, q.z, tol);
}

// A quad at z = -6 over the screen's top half.
void DrawTopHalf() {
    glDisable(GL_LIGHTING);
    DrawQuad({-20, 20, -6}, {20, 20, -6}, {20, 0, -6}, {-20, 0, -6});
}

class Unprojection : public GlTest {
  protected:
    void TearDown() override { zoz::test::ResetModules(); }
};

TEST_F(Unprojection, KnownPixelsOfADrawnQuad) {
    DrawTopHalf();
    const struct {
        GlVokKoor2f screen;
        double px, glRow;
    } cases[] = {
        {{320, 100}, 320, 479 - 100}, {{10, 0}, 10, 479}, // the top row is GL row ScreenHeight - 1
        {{2.5, 50}, 2, 429},                              // halves round to even
        {{3.5, 50.5}, 4, 429},        {{639, 200}, 639, 279},
    };
    for (const auto& c : cases) {
        GlVokKoor w;
        UnprojectKoor(c.screen, w);
        ExpectNear(w, EyePoint(c.px, c.glRow, -6), 2e-3);
        EXPECT_TRUE(KoorInWorld(w));
    }
}

TEST_F(Unprojection, EmptyPixelLiesOnTheFarPlaneOutsideTheWorld) {
    DrawTopHalf();
    GlVokKoor w;
    UnprojectKoor({320, 400}, w); // the bottom half is empty
    EXPECT_LT(w.z, -9000); // the far plane, 10000 away, within the precision of the inverted matrices
    EXPECT_FALSE(KoorInWorld(w));
}

TEST_F(Unprojection, CachedMatricesUnlessRefreshed) {
    DrawTopHalf();
    GlVokKoor first, cached, fresh;
    UnprojectKoor({320, 100}, first);
    TranslateMatrix(0, 0, -1); // the same depth now means a point one unit further along +z in object space
    Unproject(0, {320, 100}, cached);
    Unproject(UnprojectRefresh, {320, 100}, fresh);
    ExpectNear(cached, first, 1e-9);
    EXPECT_NEAR(fresh.z, first.z + 1, 1e-6);
}

TEST_F(Unprojection, TheCursorSlot) {
    DrawTopHalf();
    InputState.MouseSlots[1] = {100, 20};
    GlVokKoor w;
    UnprojectMouse(w);
    ExpectNear(w, EyePoint(100, 459, -6), 2e-3);
}

} // namespace

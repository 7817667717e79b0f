// The GUI-plane calibration against a real GL drawable.
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"

#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "toolkit/window/plane.h"

#include <GL/gl.h>
#include <cmath>

namespace {

class Calibration : public zoz::test::GlTest {
  protected:
    void TearDown() override {
        ScreenWidth = 640, ScreenHeight = 480, Fullscreen = 1;
        zoz::ApplyShellGLState();
        zoz::test::ResetModules();
    }
};

// World point on the calibration quad (eye depth 0.109) under viewport pixel (x, y from the top).
GlVokKoor Expected(double x, double y) {
    const double d = 6 - 5.891, t = std::tan(M_PI / 6), aspect = double(ScreenWidth) / ScreenHeight;
    const double py = ScreenHeight - y - 1;
    return {(2 * x / ScreenWidth - 1) * d * t * aspect, (2 * py / ScreenHeight - 1) * d * t, 5.891};
}

TEST_F(Calibration, FullScreenMarginsAndCornersFollowTheFrustum) {
    Fullscreen = 1;
    zoz::CalibrateGuiPlane();
    EXPECT_EQ(ScreenMarginTop, 1);
    EXPECT_EQ(ScreenMarginSide, 1);
    EXPECT_EQ(ScreenMarginBottom, 1);
    const GlVokKoor want[4] = {Expected(1, 1), Expected(639, 1), Expected(639, 479), Expected(1, 479)};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(PlaneCorners[0][k].x, want[k].x, 2e-4) << k;
        EXPECT_NEAR(PlaneCorners[0][k].y, want[k].y, 2e-4) << k;
        EXPECT_NEAR(PlaneCorners[0][k].z, 5.891, 1e-3) << k;
    }
    const double w = std::fabs(PlaneCorners[0][2].x - PlaneCorners[0][0].x);
    const double h = std::fabs(PlaneCorners[0][2].y - PlaneCorners[0][0].y);
    EXPECT_NEAR(MenuTextSize, std::min(w, h) / 70, 1e-12);
}

// A viewport taller and wider than the drawable overhangs its top and right: those pixels are
// not covered, in either mode.
TEST_F(Calibration, UncoveredRowsAboveTheDrawableBecomeTheTopMargin) {
    ScreenWidth = 660, ScreenHeight = 500; // drawable stays 640 x 480
    zoz::ApplyShellGLState();
    for (uint8_t mode : {1, 0}) {
        Fullscreen = mode;
        zoz::CalibrateGuiPlane();
        EXPECT_EQ(ScreenMarginTop, 20) << int(mode); // rows 0..19 lie above the drawable
        EXPECT_EQ(ScreenMarginSide, 1) << int(mode);
        EXPECT_EQ(ScreenMarginBottom, 1) << int(mode);
    }
}

// A framed window draws in its client area alone: the plane starts at its first row.
TEST_F(Calibration, FramedViewportOfTheDrawableLosesNoRows) {
    Fullscreen = 0;
    zoz::CalibrateGuiPlane();
    EXPECT_EQ(ScreenMarginTop, 1);
    EXPECT_NEAR(PlaneCorners[0][0].y, Expected(1, 1).y, 2e-4);
}

} // namespace

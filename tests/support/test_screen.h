#pragma once
// The screen headless tests assume: 1600 x 1200 pixels over a GUI plane of 8 x 6 world units
// (200 pixels a unit, the plane's top-left corner at (-4, 3)), every module at its start.
#include "platform/input.h"
#include "tests/support/reset_modules.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace zoz::test {

inline void UseTestScreen() {
    ResetModules();
    ScreenWidth = 1600;
    ScreenHeight = 1200;
    PlaneCorners[0][0] = {-4, 3, 0};
    PlaneCorners[0][1] = {4, 3, 0};
    PlaneCorners[0][2] = {4, -3, 0};
    PlaneCorners[0][3] = {-4, -3, 0};
}

} // namespace zoz::test

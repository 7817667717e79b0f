/*
 * Holds the shared GUI plane corners and menu text size, and resets both.
 */
#include "toolkit/window/plane.h"

GlVokKoor PlaneCorners[PlaneLayerMax + 1][4] = {};
double MenuTextSize = zoz::MenuTextSizeInitial;

void zoz::ResetPlane() {
    for (auto& layer : PlaneCorners)
        for (auto& c : layer)
            c = GlVokKoor{};
    MenuTextSize = MenuTextSizeInitial;
}

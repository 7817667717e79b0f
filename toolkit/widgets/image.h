#pragma once
// Image widget record: a textured rectangle.
#include <cstdint>

#include "platform/koor.h"

struct GlVokWndImage {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    uint32_t Texture = 0; // GL texture name, 0 none
};

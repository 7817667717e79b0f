#pragma once
// Check box record: a toggle flipped by a click.
#include <cstdint>

#include "platform/koor.h"

struct GlVokWndCheckBox {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    uint8_t Checked = 0;
};

#pragma once
// Edit box record: a one-line text field.
#include <array>
#include <cstdint>
#include <string>

#include "platform/koor.h"

struct GlVokWndEdit {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    std::string Text;
    std::array<uint8_t, 256> Reserved{}; // not used by the toolkit
};

#pragma once
// Combo box record: the selected item of a list, unfolding downward when open.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/koor.h"

struct GlVokWndComboBox {
    GlVokKoor2f Corner1; // the closed box, fractions of the window size
    GlVokKoor2f Corner2;
    GlVokKoor Unfolded; // lower-right GL corner of the unfolded list, written by every draw
    GlVokKoor Screen1;  // the box's GL corners, written by every draw and highlight
    GlVokKoor Screen2;
    std::vector<std::string> Items;
    int32_t Selected = 0; // 0-based, -1 none
    uint8_t Open = 0;
    double Unfold = 0; // animation state
    std::array<uint8_t, 8> Spare{};
    double Phase = 0; // indicator phase, 0 <= phase < 9.2
};

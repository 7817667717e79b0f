#pragma once
// Button record and its hint. Corners are fractions of the window's pixel size
// (x / width, y / height, y downward from the window's top edge).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/koor.h"
#include "toolkit/window/proc.h"

// Text size at which a hint line's width is measured.
constexpr double HintTextSize = 0.0016;

// A button's hint: its lines in the order added and the widest line's width at HintTextSize.
struct GlVokWndHint {
    std::vector<std::string> Lines;
    double Widest = 0;
};

struct GlVokWndButton {
    GlVokKoor2f Corner1;             // top-left, fraction of the window size
    GlVokKoor2f Corner2;             // bottom-right
    std::string Caption;             // drawn centred
    zoz::WndProc Callback = nullptr; // run on a click; nil: the click sets Clicked
    uint8_t Clicked = 0;             // click latch, read and cleared by the caller
    uint8_t Repeat = 0;              // fire on every frame while held
    double Radius = 0;               // corner radius, GL units (2 / ScreenHeight at creation)
    GlVokWndHint Hint;
    std::array<GlVokKoorPlosk, 8> Colors{}; // slots 1..8 at [0]..[7]
    std::string Texture1;                   // face at rest
    std::string Texture2;                   // face while pressed
    std::string Texture3;                   // face while hovered
};

namespace zoz {
// Colour slots copied into every new button: face fill, face outline, caption (window on top);
// the same three for other windows; hover overlay; pressed overlay.
inline constexpr std::array<GlVokKoorPlosk, 8> ButtonDefaultColors = {{
    {0, 0.5, 0, 0.5},
    {0.9, 0.9, 0.9, 0.7},
    {0.8, 0.8, 0.8, 0.5},
    {0, 0, 0.5, 0.5},
    {0.4, 0.4, 0.4, 0.5},
    {0.55, 0.55, 0.55, 0.66},
    {0, 0.8, 0.8, 0.45},
    {0.8, 0.8, 0.8, 0.45},
}};
} // namespace zoz

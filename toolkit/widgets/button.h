#pragma once
// Button record and its hint. Corners are fractions of the window's pixel size
// (x / width, y / height, y downward from the window's top edge).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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

struct GlVokWnd;

// Button operations. Each takes the window handle by reference and, where a button is named, its
// 1-based index; a nil or closed-and-destroyed window or an index outside 1..count does nothing
// (getters give false). Corners are window pixels from its top-left corner, y downward. Texts are
// cut to 255 characters.

// Appends a button with the default colours and an empty hint; refused unless c1 lies strictly
// left of and above c2.
void WndAddButton(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2, std::string_view caption, zoz::WndProc callback);
void WndAddButtonNoProc(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2, std::string_view caption);
// The 30 x 30 close button 5 pixels inside the top-right corner, faces "close" (rest), "close2"
// (hovered) and "close3" (pressed).
void WndAddCloseButton(GlVokWnd*& h);
void WndSetButtonCaption(GlVokWnd*& h, int32_t index, std::string_view caption);
void WndSetButtonTexture(GlVokWnd*& h, int32_t index, std::string_view name); // face at rest
// Face textures at rest / pressed / hovered of the last button added; nothing without buttons.
void WndSetLastButtonTex1(GlVokWnd*& h, std::string_view name);
void WndSetLastButtonTex2(GlVokWnd*& h, std::string_view name);
void WndSetLastButtonTex3(GlVokWnd*& h, std::string_view name);
// Colour slot 1..8 of the last button added; nothing for another slot or without buttons.
void WndSetLastButtonColor(GlVokWnd*& h, int32_t slot, const GlVokKoorPlosk& color);
// Nonzero: the button fires on every frame while it is held.
void WndSetButtonRepeat(GlVokWnd*& h, int32_t index, uint8_t value);
// The click latch, cleared by reading it.
bool WndButtonClicked(GlVokWnd*& h, int32_t index);
void WndAddButtonHint(GlVokWnd*& h, int32_t index, std::string_view line);
// Appends a line; Widest follows the widest line measured at HintTextSize.
void ButtonHintAddLine(GlVokWndHint& hint, std::string_view line);

// True when the GL point p lies on the button's GL rectangle (edges included) in the window with
// GL corners w1 (top-left) and w2 (bottom-right). No GL needed.
bool ButtonHit(const GlVokWndButton& b, const GlVokKoor& p, const GlVokKoor& w1, const GlVokKoor& w2);

// The button at rest in the window with GL corners w1, w2; opacity multiplies every alpha.
void DrawButton(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop);
// The overlays drawn over a button of the top window while it is pressed / hovered.
void DrawButtonPressed(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2);
void DrawButtonHover(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2);

namespace zoz {
// A click on b in wnd: runs its callback with the window (true), or sets its click latch (false).
bool ButtonFire(GlVokWnd* wnd, GlVokWndButton& b);
// Width unit of a caption of text height t on a face w wide: the caption spans 85 % of w at most.
// 0 (draw no caption) when it cannot be measured: an empty caption, t or w not above 0.
double ButtonCaptionUnit(std::string_view caption, double w, double t);
} // namespace zoz

#pragma once
// Check box: a toggle the frame flips on a click; also the corner procedure of widget rectangles.
#include <cstddef>
#include <cstdint>

#include "platform/koor.h"

struct GlVokWnd;
struct GlVokSkin;

struct GlVokWndCheckBox {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    uint8_t Checked = 0;
};

// Appends a check box; corners in window pixels, not tested. Nothing for a missing window.
void WndAddCheckBox(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, bool checked);
// Checked state of the 1-based box; false for a missing window or box.
bool WndGetCheckBox(GlVokWnd*& h, int32_t index);
// GL corners of the 0-based box from the window's GL corners; (0, 0, 0) twice for a missing one.
void CheckBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2);
// Skinned when the skin gives both check-box textures, else a green rounded box, red cross when checked.
void DrawCheckBox(const GlVokWndCheckBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop = true);
// Corner 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left of the widget rectangle
// (fractions c1, c2) placed in the window W1..W2; any other number gives (0, 0, 0).
GlVokKoor RectCorner(const GlVokKoor2f& c1, const GlVokKoor2f& c2, int32_t corner, const GlVokKoor& w1,
                     const GlVokKoor& w2);

namespace zoz {
// Binds the skin's texture `slot` and draws it over c1..c2 with texture rectangle `element` of the
// skin's check-box list, or the whole texture when the list is too short; false (nothing drawn)
// when the slot gives no texture. The colour is the caller's.
bool DrawCheckBoxTexture(const GlVokSkin& skin, int32_t slot, std::size_t element, const GlVokKoor& c1,
                         const GlVokKoor& c2);
} // namespace zoz

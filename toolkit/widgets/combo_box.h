#pragma once
// Combo box: the selected item of a list in a one-line box with an indicator at its right end;
// when open the whole list unfolds downward with a smooth animation.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/koor.h"

struct GlVokWnd;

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

// Window handle and 1-based index; nothing for a missing window or box (getters: 0).
// Appends a closed combo box without items (corners in window pixels, not tested).
void WndAddComboBox(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2);
void WndAddComboItem(GlVokWnd*& h, int32_t index, std::string_view text); // cut to 255
// Selects the 1-based item (0 or less: none); an item beyond the count is kept and shows no text.
void WndSetComboIndex(GlVokWnd*& h, int32_t index, int32_t item);
// The selected 1-based item, 0 for none or a missing box.
int32_t WndGetComboIndex(GlVokWnd*& h, int32_t index);
// GL corners of the 0-based box from the window's GL corners; (0, 0, 0) twice for a missing one.
void ComboBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2);
// One frame: advances phase and unfolding, stores the corners, draws the closed box fading out and
// the unfolded list fading in. onTop is accepted and not used.
void DrawComboBox(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop);
// The hover highlight of a closed box in the four given colours; stores the corners.
void DrawComboHighlight(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double alpha,
                        const GlVokKoorPlosk& boxFill, const GlVokKoorPlosk& boxOutline,
                        const GlVokKoorPlosk& indicatorFill, const GlVokKoorPlosk& indicatorOutline);

namespace zoz {
// Advances the indicator phase (0, 0.2, ..., 9, then 0) and the unfolding one frame and returns
// the drop fraction f (0: closed box only, 1: list only). A box without items stays folded: 0.
double ComboStep(GlVokWndComboBox& box);
// What DrawComboBox works out before it draws, without GL: the box's screen corners in the window
// w1..w2, one step of ComboStep (its drop fraction is returned) and the unfolded list's corner.
double PlaceComboBox(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2);
// Height of one row of the unfolded list as last drawn; 0 for a box without items.
double ComboRowHeight(const GlVokWndComboBox& box);
} // namespace zoz

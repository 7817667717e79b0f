#pragma once
// The colour chooser: a window that edits one RGBA colour of its caller in place. Every change
// shows at once wherever the caller draws the colour; "Выбрать" keeps it, "Отмена" puts back
// exactly the colour the chooser opened with. Each click on "-" or "+" steps a channel by 0.005
// within 0..1; "Ещё" offers eight presets that set red, green and blue and keep alpha.
//
// State in the chooser's user memory: Pointers [target], Colors [working, saved].
#include <array>
#include <string_view>

#include "toolkit/geometry/types.h"
#include "toolkit/window/proc.h"

struct GlVokWnd;

// Opens "Выбор Цвета " + title, linked to owner (may be nil). The target must stay where it is
// while the chooser is open; the link closes the chooser with its owner. Nothing for a nil target.
void WndColorDialog(GlVokKoorPlosk* target, std::string_view title, GlVokWnd* owner);
// Every frame: the target takes the working colour; the bars, swatches and the value text follow.
void ColorDlgProc(GlVokWnd* chooser);
void ColorDlgChoose(GlVokWnd* chooser); // closes; the target keeps the working colour
void ColorDlgCancel(GlVokWnd* chooser); // the target gets the saved colour back; closes
void ColorDlgPresetMenu(GlVokWnd* chooser);

namespace zoz {

constexpr double ColorDlgStepSize = 0.005;
// v + delta, a result past 0 or 1 set to that bound.
double ColorDlgStepValue(double v, double delta);

struct ColorPreset {
    const char* caption; // Windows-1251
    double r, g, b;
};
extern const std::array<ColorPreset, 8> ColorDlgPresets;
// The menu action of preset i (0-based), called with the chooser.
WndProc ColorDlgPresetAction(std::size_t i);

// Button numbers: "Выбрать", "Отмена", then "-" and "+" of red, green, blue and alpha, then "Ещё".
constexpr int32_t ColorDlgChooseButton = 1, ColorDlgCancelButton = 2, ColorDlgMoreButton = 11;
constexpr int32_t ColorDlgMinusButton(int channel) {
    return 3 + 2 * channel;
}
constexpr int32_t ColorDlgPlusButton(int channel) {
    return 4 + 2 * channel;
}

} // namespace zoz

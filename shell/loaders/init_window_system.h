#pragma once
// Start-up of the window system: the GUI-plane calibration, then the resource
// folders and their loading, each stage drawn as a splash with a "Total" bar.
#include <cstdint>
#include <string_view>

// Runs once from the GL set-up, after the GL state exists and before the first frame.
void InitWindowSystem();

namespace zoz {
// Finds the screen margins and PlaneCorners by reading back the depth of a quad
// drawn across the view; MenuTextSize follows from the corners.
void CalibrateGuiPlane();
// Whether the current folder lists an entry named exactly `name` (case counts; a
// file of that name counts too).
bool EntryPresent(std::string_view name);
// The splash progress value (the bar stands at it on the next splash).
extern double SplashProgress;
} // namespace zoz

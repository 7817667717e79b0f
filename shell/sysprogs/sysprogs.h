#pragma once
// The system programs of the system menu's "Cистемные" submenu (font chooser, sound manager,
// key reader, task manager) and the frame-delay windows the task manager opens. Each opener is
// a menu action: it takes the menu's owner window and ignores it. Every window is built
// through NewWnd and detached; its procedure runs every frame, on top or not.
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/geometry/types.h"
#include "toolkit/window/proc.h"

struct GlVokWnd;

// One system program as the "Cистемные" submenu lists it, in menu order.
struct SystemProgram {
    const char* Caption; // Windows-1251
    const char* Id;      // menu item id, also the name of its icon texture
    zoz::WndProc Open;
};
// The four programs of the submenu; count in SystemProgramCount.
extern const SystemProgram SystemPrograms[];
extern const int32_t SystemProgramCount;

// Task manager: the open windows, one line each, unloaded one at a time or all at once.
void OpenTaskManager(GlVokWnd* owner);
void TaskMgrProc(GlVokWnd* wnd);
void TaskMgrUnloadSelected(GlVokWnd* wnd);
void TaskMgrUnloadAll(GlVokWnd* wnd);

// Key reader: the last key's character in the active layout and its virtual-key code.
void OpenReadKey(GlVokWnd* owner);
void ReadKeyProc(GlVokWnd* wnd);

// Sound manager: the loaded sounds by name; plays the selected one.
void OpenSoundManager(GlVokWnd* owner);
void SoundMgrProc(GlVokWnd* wnd);

// Frame-delay status window ("Delay") and its configuration window.
void OpenDelayWindow(GlVokWnd* owner);
void DelayToggle(GlVokWnd* wnd);
void DelayWindowProc(GlVokWnd* wnd);
void OpenDelayConfig(GlVokWnd* wnd);
void DelayConfigProc(GlVokWnd* wnd);

// Font chooser: steps through the stroke font and the loaded fonts, saves the default.
void OpenFontChooser(GlVokWnd* owner);
void FontChooserProc(GlVokWnd* wnd);
void FontMarginDec(GlVokWnd* wnd);
void FontMarginInc(GlVokWnd* wnd);

namespace zoz {

// A typed frame delay is held to this many milliseconds: a longer one would sleep the shell on
// every frame and freeze it.
constexpr int32_t MaxTypedDelay = 1000;

// The colours of a frames-per-second number by its band.
GlVokWndTextChv FpsBandColors(int32_t fps);
// Hours, minutes, seconds and hundredths of FpsClock joined by ":" without leading zeros.
std::string FpsClockText();
// The configuration window's delay status line for the current pacing globals.
std::string DelayStatusLine();
// The status window's delay text: the delay in user-set mode, "On" / the delay in automatic
// mode, "Off" otherwise.
std::string DelayStatusValue();
// A typed delay: true with the value (0 for an empty text, at most MaxTypedDelay) when every
// character is a digit.
bool ParseTypedDelay(std::string_view text, int32_t& delay);

} // namespace zoz

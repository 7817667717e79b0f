#pragma once
// The GL window over SDL2: one window with a compatibility-profile context, the
// desktop size, window rectangle, cursor position, buffer swap and message boxes.
#include <cstdint>
#include <string>
#include <string_view>

namespace zoz {

struct PlatformRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Initialises video; false (with SDL's reason in `why`) when there is no display.
bool PlatformInitVideo(std::string* why = nullptr);
// Desktop resolution of the first display.
bool PlatformDesktopSize(int32_t& width, int32_t& height);
// Opens the GL window: full screen is borderless at (0, 0); framed is placed by the
// window manager. `hidden` keeps it unmapped (drawing tests). Caption in Windows-1251. The
// window takes its icon from zozivu.png in the current folder and shows the arrow cursor.
bool PlatformCreateWindow(std::string_view caption, int32_t width, int32_t height, bool fullscreen,
                          bool hidden = false);
// Creates the GL context (RGBA, 32 bits, double buffer, depth >= 24) and makes it current.
bool PlatformCreateContext();
void PlatformDestroyWindow(); // context and window
bool PlatformHasWindow();
void PlatformSwapBuffers();
// Outer rectangle of the GL window, in screen pixels, as ShellStep's cursor mapping expects it.
void PlatformWindowRect(PlatformRect& r);
// Size in pixels of the area the window really draws in: a framed window's client area.
void PlatformDrawableSize(int32_t& width, int32_t& height);
// Cursor position in screen pixels.
void PlatformCursorPos(int32_t& x, int32_t& y);

enum class BoxAnswer { Yes, No, Ok };
// The question box: text, caption, Yes/No buttons; blocks until answered.
BoxAnswer PlatformAskYesNo(std::string_view text, std::string_view caption);
// An error box with only OK; the text also goes to the console (a box may be impossible).
void PlatformErrorBox(std::string_view text, std::string_view caption);

// Tests that cannot answer a box: errors go to the console only.
extern bool PlatformBoxesToConsoleOnly;

// For tests and benchmarks without a window: fixed screen, cursor set by the caller.
void PlatformSetHeadless(int32_t width, int32_t height);
void PlatformSetHeadlessCursor(int32_t x, int32_t y);

} // namespace zoz

#pragma once
// Win32-style messages for the GL window's procedure, made from SDL events.
// The queue keeps Win32's rhythm: callers take one message per frame, key repeat
// arrives as repeated key-downs, and a paint message is pending whenever the
// queue is otherwise empty. Mouse motion is read by position, never queued; a button message
// keeps where the cursor was when the button went down or up.
#include <cstdint>

#include "platform/input_codes.h"

constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;

constexpr uint64_t SC_SCREENSAVE = 0xF140;
constexpr uint64_t SC_MONITORPOWER = 0xF170;
constexpr int WHEEL_DELTA = 120;

struct ZozMsg {
    uint32_t message = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    // Mouse buttons: where the cursor was, in screen pixels, when the button went down or up.
    bool atCursor = false;
    int32_t cursorX = 0, cursorY = 0;
};

using ZozWndProc = int64_t (*)(uint32_t message, uint64_t wParam, int64_t lParam);

namespace zoz {

void PlatformSetWndProc(ZozWndProc proc);
// Takes the next message without blocking: a queued one, else WM_PAINT while a
// window exists (or in headless mode); false only when there is no window at all.
bool PlatformPeekMessage(ZozMsg& msg);
// Where the cursor was when the message last taken was made: false when it carried no place
// (only mouse-button messages do).
bool PlatformMessageCursor(int32_t& x, int32_t& y);
// Calls the window procedure with the message and returns its result.
int64_t PlatformDispatchMessage(const ZozMsg& msg);
// Appends a message to the queue (the SDL event translation and tests use it).
void PlatformPostMessage(const ZozMsg& msg);
void PlatformClearMessages();
std::size_t PlatformPendingMessages();

// Win32 virtual-key code of a key at the given SDL scancode (the US layout's key at
// that position); 0 for keys the system does not know.
int VirtualKeyFromScancode(int scancode);

} // namespace zoz

// The default procedure: nothing to do for the messages that reach it here.
inline int64_t DefWindowProcZ(uint32_t, uint64_t, int64_t) { return 0; }

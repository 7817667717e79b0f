/*
 * Translates window messages into InputState, which ShellStep and the small getters below read.
 * Key, wheel and mouse event describe just the latest message, while KeyTable and Running persist
 * across messages.
 */
#include "platform/shell.h"

InputStateRec InputState;
int32_t ScreenWidth = 0, ScreenHeight = 0, ColorBits = 32;
uint8_t Fullscreen = 0;
int32_t ScreenMarginTop = 0, ScreenMarginBottom = 0, ScreenMarginSide = 0;
bool WndDragActive = false, ListScrollDragActive = false;

int64_t ShellWndProc(uint32_t message, uint64_t wParam, int64_t lParam) {
    InputStateRec& in = InputState;
    // Cleared for every message, so an event does not survive into the next one handled.
    in.KeyPressed = 0;
    in.LastKey = 0;
    in.MouseWheel = 0;
    in.MouseEvent = 0;
    switch (message) {
    case WM_CREATE:
        in.Running = 1;
        return 0;
    case WM_PAINT:
        return 0;
    case WM_DESTROY:
        in.Running = 0;
        zoz::PlatformPostMessage({WM_QUIT, 0, 0});
        return 0;
    case WM_KEYDOWN:
        in.LastKey = static_cast<int32_t>(wParam);
        in.KeyPressed = 1;
        // The mask keeps the index within 0 to 255, the range KeyDown accepts.
        in.KeyTable[wParam & 0xFF] = 1;
        break;
    case WM_KEYUP:
        in.KeyTable[wParam & 0xFF] = 0;
        break;
    case WM_LBUTTONDOWN: in.MouseEvent = MouseLeftDown; break;
    case WM_RBUTTONDOWN: in.MouseEvent = MouseRightDown; break;
    case WM_MBUTTONDOWN: in.MouseEvent = MouseMiddleDown; break;
    case WM_LBUTTONUP: in.MouseEvent = MouseLeftUp; break;
    case WM_RBUTTONUP: in.MouseEvent = MouseRightUp; break;
    case WM_MBUTTONUP: in.MouseEvent = MouseMiddleUp; break;
    case WM_MOUSEWHEEL: {
        // The wheel distance is the signed high word: 0xFF88 reads as -120 and gives +1. Without
        // the signed cast it would be 65416 and the direction would be lost.
        auto delta = static_cast<int16_t>((wParam >> 16) & 0xFFFF);
        in.MouseWheel = delta < 0 ? 1 : -1; // toward the user gives +1
        break;
    }
    case WM_SYSCOMMAND:
        // The low four bits are reserved for the system and masked off before comparing. Returning
        // here keeps the default handler from starting the screen saver or powering down the
        // monitor.
        if ((wParam & 0xFFF0) == SC_SCREENSAVE || (wParam & 0xFFF0) == SC_MONITORPOWER) return 0;
        break;
    default:
        break;
    }
    return DefWindowProcZ(message, wParam, lParam);
}

int32_t GetMouseEvent() { return InputState.MouseEvent; }
int32_t GetLastKey() { return InputState.LastKey; }
uint8_t GetKeyPressed() { return InputState.KeyPressed; }
bool KeyDown(int vk) { return vk >= 0 && vk <= 255 && InputState.KeyTable[vk] != 0; }

// SetLastKey(0) consumes the key: both fields change together, so later readers see no key press.
void SetLastKey(int32_t k) {
    InputState.KeyPressed = k != 0 ? 1 : 0;
    InputState.LastKey = k;
}

void GetMouseSlot(int n, GlVokKoor2f& out) {
    // Slots are numbered from 1; any other n leaves out untouched.
    if (n >= 1 && n <= 3) out = InputState.MouseSlots[n - 1];
}

bool MouseButtonHeld(int n) {
    if (n < 1 || n > 3) return false;
    // While a window or list is being dragged, the left button reads as up, so other controls
    // polling it do not react to the drag.
    if (n == 1 && (WndDragActive || ListScrollDragActive)) return false;
    return InputState.MouseHeld[n - 1] != 0;
}

void GetCursorKoor(GlVokKoor2f& out) {
    int32_t x = 0, y = 0;
    zoz::PlatformCursorPos(x, y);
    out = {static_cast<double>(x), static_cast<double>(y)};
}

void ResetInputState() {
    InputState = InputStateRec{};
    WndDragActive = false;
    ListScrollDragActive = false;
}

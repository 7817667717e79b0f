/*
 * Turns SDL events into Win32-style messages and hands them out one at a time. PlatformPeekMessage
 * lets Translate append a message for each SDL event it maps, then pops the oldest one and keeps a
 * copy in q.taken, which PlatformMessageCursor answers from. Dispatching is a separate step: it
 * calls the installed procedure directly and touches neither the queue nor q.taken, so the cursor
 * place stays that of the last message peeked. The queue has no lock, so posting and taking belong
 * on one thread.
 */
#include "platform/messages.h"

#include "platform/gl_window.h"

#include <SDL2/SDL.h>
#include <deque>

namespace zoz {

SDL_Window* PlatformSdlWindow();
bool PlatformIsHeadless();

namespace {

struct Queue {
    std::deque<ZozMsg> messages;
    ZozWndProc proc = nullptr;
    ZozMsg taken; // the message last taken
};
Queue q;

// Packs lParam the Win32 way: repeat count 1 in bit 0, scancode in bits 16-23, bit 30 for a key
// that was already down, bit 31 for a release. The scancode is SDL's, not the keyboard's own. For
// A, SDL scancode 4, the first press gives 0x00040001, a repeat 0x40040001 and the release
// 0xC0040001.
int64_t KeyLParam(const SDL_KeyboardEvent& k, bool up) {
    int64_t l = 1 | (static_cast<int64_t>(k.keysym.scancode & 0xFF) << 16);
    if (k.repeat || up) l |= int64_t(1) << 30;
    if (up) l |= int64_t(1) << 31;
    return l;
}

void Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        PlatformPostMessage({WM_DESTROY, 0, 0});
        break;
    case SDL_WINDOWEVENT:
        // SDL can raise SDL_QUIT as well when the last window closes, so one click on the close
        // button may queue WM_DESTROY twice.
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) PlatformPostMessage({WM_DESTROY, 0, 0});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int vk = VirtualKeyFromScancode(e.key.keysym.scancode);
        // An unmapped key is dropped on press and release alike, so the procedure never sees half
        // of a pair.
        if (vk == 0) break;
        bool up = e.type == SDL_KEYUP;
        PlatformPostMessage({up ? WM_KEYUP : WM_KEYDOWN, static_cast<uint64_t>(vk), KeyLParam(e.key, up)});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Stays 0 for other buttons, such as the side ones, and then nothing is posted.
        uint32_t m = 0;
        if (e.button.button == SDL_BUTTON_LEFT) m = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        if (e.button.button == SDL_BUTTON_RIGHT) m = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        if (e.button.button == SDL_BUTTON_MIDDLE) m = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        // The cursor as it was at the press or release, the event's window position on the screen:
        // by the time a slow frame takes the message it may be elsewhere.
        int wx = 0, wy = 0;
        if (SDL_Window* w = PlatformSdlWindow()) SDL_GetWindowPosition(w, &wx, &wy);
        if (m) PlatformPostMessage({m, 0, 0, true, wx + e.button.x, wy + e.button.y});
        break;
    }
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign, so negating it gives both settings the same
        // meaning. A purely sideways scroll has y = 0 and posts nothing.
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        // One message per notch, delta in the high word: positive away from the user.
        for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
            int16_t delta = static_cast<int16_t>(notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
            // The cast through uint16_t stops a negative delta from spreading its sign into the
            // upper bits: -120 becomes 0xFF88 and wParam 0xFF880000.
            PlatformPostMessage({WM_MOUSEWHEEL, static_cast<uint64_t>(static_cast<uint16_t>(delta)) << 16, 0});
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void PlatformSetWndProc(ZozWndProc proc) { q.proc = proc; }

bool PlatformPeekMessage(ZozMsg& msg) {
    // Without a window SDL is not polled, and the queue holds just what PlatformPostMessage was
    // given.
    if (PlatformSdlWindow()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Translate(e);
    }
    if (!q.messages.empty()) {
        msg = q.messages.front();
        q.messages.pop_front();
        q.taken = msg;
        return true;
    }
    // This paint message is made on the spot and never queued, so PlatformPendingMessages does not
    // count it. Storing it in q.taken also drops the cursor place of an earlier click.
    if (PlatformSdlWindow() || PlatformIsHeadless()) {
        msg = {WM_PAINT, 0, 0};
        q.taken = msg;
        return true;
    }
    return false;
}

// On false x and y are left as they were.
bool PlatformMessageCursor(int32_t& x, int32_t& y) {
    if (!q.taken.atCursor) return false;
    x = q.taken.cursorX, y = q.taken.cursorY;
    return true;
}

int64_t PlatformDispatchMessage(const ZozMsg& msg) {
    return q.proc ? q.proc(msg.message, msg.wParam, msg.lParam) : 0;
}

void PlatformPostMessage(const ZozMsg& msg) { q.messages.push_back(msg); }
// Forgets the last taken message too, so an old click place cannot be reported; the window
// procedure stays installed.
void PlatformClearMessages() {
    q.messages.clear();
    q.taken = {};
}
std::size_t PlatformPendingMessages() { return q.messages.size(); }

// The ranges rely on SDL numbering these keys in sequence. SDL puts 0 after 9, in the top row and
// on the keypad, so both zeros are handled in the switch: keypad 3 gives VK_NUMPAD0 + 3 by the
// range, keypad 0 its own case.
int VirtualKeyFromScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return VK_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
    case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
    case SDL_SCANCODE_BACKSLASH: case SDL_SCANCODE_NONUSBACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    case SDL_SCANCODE_GRAVE: return VK_OEM_3;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return VK_OEM_2;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    case SDL_SCANCODE_PRINTSCREEN: return VK_SNAPSHOT;
    case SDL_SCANCODE_PAUSE: return VK_PAUSE;
    case SDL_SCANCODE_INSERT: return VK_INSERT;
    case SDL_SCANCODE_HOME: return VK_HOME;
    case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
    case SDL_SCANCODE_DELETE: return VK_DELETE;
    case SDL_SCANCODE_END: return VK_END;
    case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
    case SDL_SCANCODE_RIGHT: return VK_RIGHT;
    case SDL_SCANCODE_LEFT: return VK_LEFT;
    case SDL_SCANCODE_DOWN: return VK_DOWN;
    case SDL_SCANCODE_UP: return VK_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    // Left and right modifiers share one code, so the virtual key alone does not tell the sides
    // apart.
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return VK_MENU;
    default: return 0;
    }
}

} // namespace zoz

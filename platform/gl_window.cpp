#include "platform/gl_window.h"

#include "platform/image.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "platform/text.h"

#include <SDL2/SDL.h>
#include <malloc.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zoz {

bool XQueryCursor(int32_t& x, int32_t& y); // sys.cpp
bool XWindowManagerRunning();              // sys.cpp

namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoUp = false;
    bool headless = false;
    int32_t headlessW = 0, headlessH = 0;
    int32_t cursorX = 0, cursorY = 0;
    SDL_Cursor* arrow = nullptr;
};
WindowState g;

// The shell's icon, beside the resource folders.
constexpr const char* IconFile = "zozivu.png";

// A framed window's outer size is the desktop's, as the shell expects: once the
// window manager has framed it, shrink the client by the frame and put the frame
// at the origin. The shell then lays out by the client's size (PlatformDrawableSize).
void FitFrameToDesktop(int width, int height) {
    if (!XWindowManagerRunning()) return; // nobody will frame it
    int top = 0, left = 0, bottom = 0, right = 0;
    for (int i = 0; i < 300; ++i) { // a busy window manager may take a while
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(g.window, &top, &left, &bottom, &right) == 0 &&
            top + left + bottom + right > 0)
            break;
        SDL_Delay(10);
    }
    if (top + left + bottom + right == 0) return; // no window manager: no frame
    SDL_SetWindowMinimumSize(g.window, 1, 1);
    const int w = width - left - right, h = height - top - bottom;
    SDL_SetWindowSize(g.window, w, h);
    SDL_SetWindowPosition(g.window, left, top);
    // The window manager answers the resize in its own time; the size read afterwards must be the
    // one it granted.
    for (int i = 0; i < 100; ++i) {
        SDL_PumpEvents();
        int cw = 0, ch = 0;
        SDL_GL_GetDrawableSize(g.window, &cw, &ch);
        if (cw == w && ch == h) break;
        SDL_Delay(10);
    }
}

// The shell's icon from the resource folder (the window keeps the system's when it cannot be
// read) and the standard arrow over the window.
void SetIconAndCursor() {
    try {
        Image icon = LoadImage(IconFile);
        if (icon.channels == 4) {
            // Our images are stored bottom row first, SDL's surfaces top row first.
            const int pitch = icon.width * 4;
            std::vector<std::uint8_t> rows(icon.pixels.size());
            for (int y = 0; y < icon.height; ++y)
                std::memcpy(&rows[std::size_t(y) * pitch],
                            &icon.pixels[std::size_t(icon.height - 1 - y) * pitch], std::size_t(pitch));
            if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon.width, icon.height, 32,
                                                                    pitch, SDL_PIXELFORMAT_RGBA32)) {
                SDL_SetWindowIcon(g.window, s); // copies the pixels
                SDL_FreeSurface(s);
            }
        }
    } catch (const ImageError&) {
    }
    if (!g.arrow) g.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (g.arrow) SDL_SetCursor(g.arrow);
    SDL_ShowCursor(SDL_ENABLE);
}

} // namespace

bool PlatformBoxesToConsoleOnly = false;

SDL_Window* PlatformSdlWindow() {
    return g.window;
}

bool PlatformInitVideo(std::string* why) {
    if (g.videoUp) return true;
    // A real display only: never fall back to an off-screen or dummy driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    g.videoUp = true;
    return true;
}

bool PlatformDesktopSize(int32_t& width, int32_t& height) {
    if (g.headless) {
        width = g.headlessW, height = g.headlessH;
        return true;
    }
    SDL_DisplayMode mode;
    if (!g.videoUp || SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    width = mode.w, height = mode.h;
    return true;
}

bool PlatformCreateWindow(std::string_view caption, int32_t width, int32_t height, bool fullscreen,
                          bool hidden) {
    if (!g.videoUp || g.window) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24); // picking reads world points back from depth
    Uint32 flags = SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    int x = SDL_WINDOWPOS_UNDEFINED, y = SDL_WINDOWPOS_UNDEFINED;
    // Full screen is a borderless window over the whole desktop at (0, 0): the
    // desktop already runs at the size we want, so no mode switch is needed.
    if (fullscreen) flags |= SDL_WINDOW_BORDERLESS, x = 0, y = 0;
    std::string title = Cp1251ToUtf8(caption);
    g.window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!g.window) return false;
    if (fullscreen)
        SDL_SetWindowPosition(g.window, 0, 0);
    else if (!hidden)
        FitFrameToDesktop(width, height);
    SetIconAndCursor();
    // The shell is the desktop: no screen saver comes on while it runs.
    SDL_DisableScreenSaver();
    return true;
}

bool PlatformCreateContext() {
    if (!g.window) return false;
    // The GL driver allocates and frees its vertex buffers around every batch it draws. Keep
    // that memory in the heap: handing it back to the system and faulting fresh pages in again
    // cost a third of a busy frame.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    g.context = SDL_GL_CreateContext(g.window);
    if (!g.context) return false;
    if (SDL_GL_MakeCurrent(g.window, g.context) != 0) return false;
    SDL_GL_SetSwapInterval(0);
    return true;
}

void PlatformDestroyWindow() {
    if (g.context) {
        SDL_GL_MakeCurrent(g.window, nullptr);
        SDL_GL_DeleteContext(g.context);
        g.context = nullptr;
    }
    if (g.window) {
        SDL_DestroyWindow(g.window);
        g.window = nullptr;
    }
    if (g.arrow) {
        SDL_FreeCursor(g.arrow);
        g.arrow = nullptr;
    }
}

bool PlatformHasWindow() {
    return g.window != nullptr;
}

void PlatformSwapBuffers() {
    if (g.window) SDL_GL_SwapWindow(g.window);
}

// The main-loop step maps the cursor with the outer rectangle: full screen as
// (x - left, y - top), framed as (x - (left + side), y - (top - side)), where side is
// ScreenMarginSide. The viewport is ScreenWidth x ScreenHeight anchored at the
// client area's bottom-left corner, so we report the rectangle for which that
// mapping lands on the GL pixel under the pointer, whatever frame the window has.
void PlatformWindowRect(PlatformRect& r) {
    if (!g.window) {
        r = {0, 0, g.headlessW, g.headlessH};
        return;
    }
    int cx = 0, cy = 0, dw = 0, dh = 0;
    SDL_GetWindowPosition(g.window, &cx, &cy);
    SDL_GL_GetDrawableSize(g.window, &dw, &dh);
    int viewportTop = cy + dh - ScreenHeight; // screen y of the viewport's top row
    if (Fullscreen) {
        r.left = cx, r.top = viewportTop;
    } else {
        r.left = cx - ScreenMarginSide;
        r.top = viewportTop + ScreenMarginSide;
    }
    r.right = r.left + ScreenWidth;
    r.bottom = r.top + ScreenHeight;
}

void PlatformDrawableSize(int32_t& width, int32_t& height) {
    if (!g.window) {
        width = g.headlessW, height = g.headlessH;
        return;
    }
    int w = 0, h = 0;
    SDL_PumpEvents();
    SDL_GL_GetDrawableSize(g.window, &w, &h);
    width = w, height = h;
}

void PlatformCursorPos(int32_t& x, int32_t& y) {
    if (!g.window) {
        x = g.cursorX, y = g.cursorY;
        return;
    }
    // Asked of the X server each time: SDL's cached global position misses
    // synthetic pointer moves.
    if (!XQueryCursor(x, y)) {
        int gx = 0, gy = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        x = gx, y = gy;
    }
}

BoxAnswer PlatformAskYesNo(std::string_view text, std::string_view caption) {
    std::string t = Cp1251ToUtf8(text), c = Cp1251ToUtf8(caption);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, c.c_str(), t.c_str(), 2, buttons, nullptr};
    int hit = -1;
    if (SDL_ShowMessageBox(&data, &hit) != 0) {
        ConsoleLineUtf8(c + " " + t + " (no message box: " + SDL_GetError() + "; answering No)",
                        ConsoleStream::Err);
        return BoxAnswer::No;
    }
    return hit == 1 ? BoxAnswer::Yes : BoxAnswer::No;
}

void PlatformErrorBox(std::string_view text, std::string_view caption) {
    std::string t = Cp1251ToUtf8(text), c = Cp1251ToUtf8(caption);
    ConsoleLineUtf8(c + ": " + t, ConsoleStream::Err);
    // Without the video subsystem there is no display to show a box on.
    if (g.headless || !g.videoUp || PlatformBoxesToConsoleOnly) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c.c_str(), t.c_str(), nullptr);
}

void PlatformSetHeadless(int32_t width, int32_t height) {
    g.headless = true;
    g.headlessW = width, g.headlessH = height;
}

void PlatformSetHeadlessCursor(int32_t x, int32_t y) {
    g.cursorX = x, g.cursorY = y;
}

} // namespace zoz

namespace zoz {
bool PlatformIsHeadless() {
    return g.headless;
}
} // namespace zoz

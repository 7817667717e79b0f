/*
 * Runs one step of the interactive loop. ShellStep takes at most one queued message, folds the
 * InputState fields set by ShellWndProc into held, pressed and clicked buttons, then refreshes the
 * cursor slots and the frame rate. After the window manager hook it either reports an exit or
 * shows the finished frame and clears the next, so a caller draws between two calls.
 */
#include "platform/shell.h"

#include <GL/gl.h>

int32_t FrameDelay = 0, Fps = 0;
uint8_t AutoDelay = 1, UserDelay = 0, FpsNewSecond = 0;
uint16_t FpsLastSecond = 0, FpsFrames = 0;
uint16_t FpsClock[4] = {};
zoz::PlatformRect GLWndRect;

namespace zoz {
ClockTime (*ShellClockSource)() = nullptr;
void (*ShellSleep)(uint16_t ms) = nullptr;

// Null hooks send FrameRateRegulator back to PlatformClock and PlatformSleep. AutoDelay is the one
// setting here that returns to 1 instead of zero.
void ResetShellState() {
    FrameDelay = 0, Fps = 0;
    AutoDelay = 1, UserDelay = 0, FpsNewSecond = 0;
    FpsLastSecond = 0, FpsFrames = 0;
    for (uint16_t& w : FpsClock) w = 0;
    GLWndRect = {};
    ShellClockSource = nullptr;
    ShellSleep = nullptr;
    ResetInputState();
}
} // namespace zoz

void PumpOneMessage() {
    ZozMsg msg;
    if (zoz::PlatformPeekMessage(msg)) zoz::PlatformDispatchMessage(msg);
}

void PumpMessages() { PumpOneMessage(); }

void SwapFrame() { zoz::PlatformSwapBuffers(); }

void ClearFrame() {
    if (!zoz::PlatformHasWindow()) return; // headless: nothing to clear
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    // Zero offset and zero angle leave the identity matrix loaded above unchanged.
    glTranslatef(0, 0, 0);
    glRotatef(0, 0, 1, 0);
}

void FrameRateRegulator() {
    zoz::ClockTime t = zoz::ShellClockSource ? zoz::ShellClockSource() : zoz::PlatformClock();
    FpsClock[0] = t.hour, FpsClock[1] = t.minute, FpsClock[2] = t.second, FpsClock[3] = t.hundredths;
    if (t.second == FpsLastSecond) {
        ++FpsFrames;
        FpsNewSecond = 0;
    } else {
        FpsLastSecond = t.second;
        Fps = FpsFrames;
        // The step that notices the new second restarts the count at 0, not 1, so 60 steps within
        // one second give Fps 59.
        FpsFrames = 0;
        FpsNewSecond = 1;
    }
    auto sleep = zoz::ShellSleep ? zoz::ShellSleep : zoz::PlatformSleep;
    // UserDelay sleeps even when FrameDelay is 0, which only yields the time slice; automatic mode
    // skips that call.
    if ((AutoDelay && FrameDelay > 0) || UserDelay) sleep(static_cast<uint16_t>(FrameDelay & 0xFFFF));
    // Corrects the delay once per second by one millisecond. From FrameDelay 3, Fps 80 gives 4 and
    // Fps 50 gives 2; 55 to 75 changes nothing, and the delay never drops below 0 here.
    if (FpsNewSecond && AutoDelay && !UserDelay) {
        if (Fps > 75) ++FrameDelay;
        else if (Fps < 55 && FrameDelay != 0) --FrameDelay;
    }
}

namespace {

// Cursor in viewport pixels, from screen pixels and the window's outer rectangle. On the step of a
// button message, where the cursor was at the press or release: a click acts on what lay under
// the pointer then, however long the frames before took.
GlVokKoor2f CursorInViewport() {
    GlVokKoor2f c;
    int32_t x = 0, y = 0;
    if (zoz::PlatformMessageCursor(x, y))
        c = {double(x), double(y)};
    else
        GetCursorKoor(c);
    if (Fullscreen) {
        c.x -= GLWndRect.left;
        c.y -= GLWndRect.top;
    } else {
        c.x -= GLWndRect.left + ScreenMarginSide;
        c.y -= GLWndRect.top - ScreenMarginSide;
    }
    return c;
}

} // namespace

bool ShellStep(int32_t exitKey, bool forceExit, bool destroyOnExit) {
    InputStateRec& in = InputState;
    PumpMessages();
    const int32_t ev = in.MouseEvent;
    const int button = MouseButtonOf(ev);
    if (MouseWentDown(ev)) in.MouseHeld[button] = 1;
    if (MouseWentUp(ev)) in.MouseHeld[button] = 0;
    for (uint8_t& c : in.MouseClicked) c = 0;
    if (MouseWentDown(ev)) in.MousePressCount[button] = 1;
    // The press step itself already counts here. If ClickFrames were 10, the press leaves 2 and
    // each held step adds one, so a release is a click up to the eighth step after the press;
    // later the count has reached 10.
    for (int b = 0; b < 3; ++b)
        if (in.MouseHeld[b] && in.MousePressCount[b] < in.ClickFrames) ++in.MousePressCount[b];
    if (MouseWentUp(ev) && in.MousePressCount[button] < in.ClickFrames) in.MouseClicked[button] = 1;

    // Must precede CursorInViewport, which subtracts this rectangle.
    zoz::PlatformWindowRect(GLWndRect);
    GlVokKoor2f first = CursorInViewport();
    in.MouseSlots[2] = first;
    // Slot 1 still holds the previous step's position here, so the difference is old minus new:
    // moving right from 100 to 105 gives -5. Updating slot 1 first would lose the movement.
    in.MouseSlots[0] = {in.MouseSlots[1].x - first.x, in.MouseSlots[1].y - first.y};
    in.MouseSlots[1] = CursorInViewport();
    if (!Fullscreen) {
        const GlVokKoor2f& p = in.MouseSlots[1];
        in.MouseInScreen = p.x >= 0 && p.x <= ScreenWidth && p.y >= 0 && p.y <= ScreenHeight;
        // A release outside the window may never arrive as a message; without this the button
        // would stay held.
        if (!in.MouseInScreen)
            for (uint8_t& h : in.MouseHeld) h = 0;
    }
    FrameRateRegulator();
    if (ShellHooks.windowManagerFrame) ShellHooks.windowManagerFrame();

    // LastKey is 0 when no key came, so an exitKey of 0 has to be excluded or it would match at
    // once.
    if ((exitKey != 0 && in.LastKey == exitKey) || in.Running == 0 || forceExit) {
        if (destroyOnExit) CloseGLWindow();
        return true;
    }
    SwapFrame();
    ClearFrame();
    return false;
}

#pragma once
// Input state and screen globals of the GL window, filled by the window procedure
// and the main-loop step; everything above reads them through these names.
#include <cstdint>

#include "platform/input_codes.h"
#include "platform/koor.h"

struct InputStateRec {
    int32_t LastKey = 0;
    uint8_t KeyPressed = 0;
    uint8_t KeyTable[256] = {};
    int32_t MouseEvent = 0; // MouseLeftDown..MouseMiddleUp, 0 none
    int32_t MouseWheel = 0; // +1 toward the user, -1 away, 0 none
    uint8_t MouseHeld[3] = {};
    int32_t MousePressCount[3] = {};
    uint8_t MouseClicked[3] = {};
    GlVokKoor2f MouseSlots[3] = {}; // [0] slot 1 delta, [1] slot 2 position, [2] slot 3 read first (viewport px)
    int32_t ClickFrames = 11;
    uint8_t MouseInScreen = 1;
    uint8_t Running = 0;
};
extern InputStateRec InputState;

// Screen globals: the size of the area the GL window draws in (the desktop's in full screen,
// the client area of a framed window; also the viewport size), the full-screen answer, and the
// margins found by the GUI-plane calibration.
extern int32_t ScreenWidth, ScreenHeight, ColorBits;
extern uint8_t Fullscreen;
extern int32_t ScreenMarginTop, ScreenMarginBottom, ScreenMarginSide;

// Set by the window manager / list box while a drag runs; hides the left button from programs.
extern bool WndDragActive, ListScrollDragActive;

int32_t GetMouseEvent();
int32_t GetLastKey();
uint8_t GetKeyPressed();
bool KeyDown(int vk);
void SetLastKey(int32_t k);
void GetMouseSlot(int n, GlVokKoor2f& out);
bool MouseButtonHeld(int n);
void GetCursorKoor(GlVokKoor2f& out); // screen pixels

// Puts the input state back to its start values (tests).
void ResetInputState();

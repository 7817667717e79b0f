#pragma once
// The window-manager frame: once per frame it runs every window's procedure, draws all windows
// bottom to top, runs the open context menu, raises a clicked window, drags a window by its caption,
// feeds the top window's widgets, retires closing windows and takes over a popped-up menu. Without a GL window it runs everything but the drawing,
// and the cursor is mapped onto the GUI plane linearly (tests, benchmarks).
#include <cstdint>
#include <string_view>

#include "platform/koor.h"

struct GlVokWnd;

// What a caption drag started with: the dragged window and its three corner fractions, the cursor
// (mouse slot 2) and the length of WndList at the press.
struct WndDragSavedRec {
    GlVokWnd* Wnd = nullptr; // compared only, never followed: the drag ends once it is not on top
    GlVokKoor2f TopLeft, BottomRight, CaptionCorner;
    GlVokKoor2f Cursor;
    int32_t Count = 0;
};
extern WndDragSavedRec WndDragSaved;

// One frame of the window manager, called by the main-loop step.
void WndManagerFrame();
// Ctrl+Tab: the top window goes to the bottom, every other window moves up by one.
void WndCycleOnCtrlTab();
// True when no button of the window lies under p (GL point on the GUI plane).
bool WndNoButtonHit(GlVokWnd* wnd, const GlVokKoor& p);

namespace zoz {

// Plays a sound by its short name; nil: silent (set at start-up, replaced by tests).
extern void (*WmPlaySound)(std::string_view name);
// Opens the system menu on Ctrl+M; nil until the system menu is installed.
extern void (*WmOpenSystemMenu)();

// The frame's steps, in the order WndManagerFrame runs them.
void WmSystemMenuKey();
void WmRunProcedures();
void WmRunOutOfTurn();
void WmSetupGuiGl();
void WmDrawWindows();
// Whether WmDrawWindows leaves out what a higher window's opaque body paints over (on unless
// switched off, to compare the two).
void WmSetCovering(bool on);
void WmRunContextMenu();
bool WmNoContextMenuOpen();
GlVokKoor WmCursorOnPlane();
bool WmRaiseOnClick(const GlVokKoor& p); // true when the press asks for a drag
void WmDragStep(bool startDrag);
void WmWidgetInput(GlVokKoor& p);
void WmDropEditFocus();
void WmRetireClosing();
void WmTakePoppedMenu();
void WmEndFrameGl();

// The cursor (mouse slot 2) on the GUI plane by the screen fractions it lies at, without GL.
GlVokKoor CursorOnPlaneLinear();

// Drag state and context menus back to their start (tests).
void ResetWindowManager();

} // namespace zoz

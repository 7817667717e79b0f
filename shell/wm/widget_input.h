#pragma once
// Widget input of the top window, run by the window-manager frame after the drag step: combo
// boxes, buttons with their hints, list-box scroll buttons, the thumb drag, the wheel, list-box
// rows, edit boxes and check boxes take the mouse and the keys, and the hover, press and focus
// overlays are drawn over them. The state below lives from frame to frame; a window it names is
// forgotten when that window is destroyed, and a widget number is checked against the window's
// widgets before use.
#include <cstdint>
#include <string>

#include "platform/koor.h"

struct GlVokWnd;
struct GlVokWndHint;

// An unfolded combo box: its window and 0-based number there (nil and -1 when none).
extern bool ComboOpen;
extern GlVokWnd* ComboOpenWnd;
extern int32_t ComboOpenIndex;

// A list-box thumb drag (the flag ListScrollDragActive is the input state's): the 0-based list box
// of the top window, the track's top and bottom (screen pixels, y downward), the items between the
// first visible one at the press and the one under the cursor, and the length of WndList then.
extern int32_t ListDragBox;
extern int32_t ListDragTop, ListDragBottom;
extern int32_t ListDragOffset;
extern int32_t ListDragWndCount;
extern GlVokWnd* ListDragWnd; // the window of the dragged list box; the drag ends when it is not on top

// The edit box with the keyboard focus: its window, 0-based number and caret (characters before
// it), and its text when it took the focus (Esc restores it).
extern bool EditFocus;
extern GlVokWnd* EditFocusWnd;
extern int32_t EditFocusIndex;
extern int32_t EditCaret;
extern std::string EditSavedText;

namespace zoz {

// Plays one of the "no" sounds at random (a key that types nothing); nil: silent.
extern void (*WmPlayRandomNoSound)();

// Screen pixel row (y downward) of a GL point on the GUI plane, rounded to the nearest, ties to even.
int32_t PlanePixelY(const GlVokKoor& p);

// The box of a button's hint for the cursor at p (GL): beside it toward the middle of the screen
// (to its right when the cursor's pixel x lies in the left half), 2 HintTextSize high per line and
// as wide as the widest line, measured anew into the hint. c1 top-left, c2 bottom-right.
void HintBox(GlVokWndHint& hint, const GlVokKoor& p, double cursorX, GlVokKoor& c1, GlVokKoor& c2);

// Forgets every reference of the widget-input state to wnd (installed as a destroy listener).
void WmForgetWindow(GlVokWnd* wnd);

// Everything above back to its start (tests).
void ResetWidgetInput();

} // namespace zoz

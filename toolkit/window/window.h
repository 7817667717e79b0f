#pragma once
// The window record, the window list in z-order and the operations on windows.
//
// Handles are pointer variables taken by reference. Every operation acts only on a window that
// is in WndList: a nil handle, a nil window or one already destroyed does nothing, and getters
// return nil, false or 0. Texts are Windows-1251 bytes, cut to 255.
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/koor.h"
#include "toolkit/geometry/types.h"
#include "toolkit/widgets/book.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/console.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/proc.h"
#include "toolkit/window/user_types.h"

// A window's scratch state of typed arrays, used by dialogs and applications; freed with it.
struct GlVokWndUserMemory {
    std::vector<int32_t> Ints1;
    std::vector<int32_t> Ints2;
    std::vector<void*> Pointers;
    std::vector<std::string> Texts1;
    std::vector<std::string> Texts2;
    std::vector<GlVokKoorPlosk> Colors;
    std::vector<GlVokObj3> Meshes;
    std::vector<std::vector<int32_t>> IntLists;
    std::vector<GlVokKoor> Points;
    std::vector<uint8_t> Flags; // Booleans
    std::vector<double> Reals1;
    std::vector<double> Reals2;
    int32_t Int = 0;
    GlVokObj3 Mesh;
    std::array<double, 5> Camera{}; // five plain Reals (the board and N-cube viewer keep a camera here)
    std::string Text;               // dialogs keep their path here
    std::vector<std::array<DPoint, 2>> DPointPairs;
    std::vector<std::vector<DPoint>> DPointLists;
    std::vector<DPoint> DPoints;
    std::vector<DDPoint> DDPoints;
    std::array<uint8_t, 4> Unused{};
    std::vector<GlVokFriend> Friends;
};

namespace zoz {
// A (const) user memory: what the programs' named accessors of their scratch state take.
template <class M>
concept UserMemoryRef = std::same_as<std::remove_const_t<M>, GlVokWndUserMemory>;

// Six colours: body fill, caption strip fill, body outline, caption strip outline, caption
// text, and the colour made current before the buttons are drawn.
using WndColorSet = std::array<GlVokKoorPlosk, 6>;

// Copied into every new window: [0] while the window is on top, [1] otherwise.
inline constexpr std::array<WndColorSet, 2> WndDefaultColors = {{
    {{{0, 0.5, 0, 0.5},
      {0, 0.9, 0, 0.7},
      {0.8, 0.8, 0.8, 0.7},
      {1, 1, 1, 0.8},
      {1, 1, 1, 0.8},
      {0, 1, 1, 0.5}}},
    {{{0, 0, 0.5, 0.25},
      {0, 0, 0.9, 0.35},
      {0.8, 0.8, 0.8, 0.35},
      {1, 1, 1, 0.4},
      {0.7, 0.8, 0.8, 0.4},
      {0, 1, 1, 0.25}}},
}};

// Program kinds: an ordinary window, the geometry board, the N-cube and Koch viewers.
constexpr int32_t ProgramKindNormal = 26;
constexpr int32_t ProgramKindBoard = 27;
constexpr int32_t ProgramKindViewer = 28;

// Height of a new window's caption strip, pixels.
constexpr double CaptionStripPixels = 40;
// Closing windows are destroyed once their closing counter passes this.
constexpr int32_t CloseFramesMax = 25;
// Widget indexes above this are out of range whatever the array holds.
constexpr int32_t WidgetIndexMax = 256;
} // namespace zoz

// Fractions are of ScreenWidth (x) and ScreenHeight (y).
struct GlVokWnd {
    GlVokKoor2f TopLeft;       // fractions
    GlVokKoor2f BottomRight;   // fractions
    GlVokKoor2f CaptionCorner; // bottom-right of the caption strip, fractions
    GlVokKoor GlTopLeft;       // the three corners in GL space, moved by the drawer each frame
    GlVokKoor GlBottomRight;
    GlVokKoor GlCaptionCorner;
    std::string Owner; // owner label
    std::string Caption;
    std::string UserLine; // "User", or "System" for the system menu
    std::string Extra;
    std::array<zoz::WndColorSet, 2> Colors{}; // [0] on top, [1] otherwise
    uint8_t DragByBody = 0;                   // a left press on the body that hits no button starts a drag
    double Scale = 0;                         // panel border size, 1 % of the GUI plane's smaller extent
    GlVokWnd** CreatorHandle = nullptr;       // handle variable created through; nothing reads it
    std::vector<GlVokWndText> Texts;
    std::vector<GlVokWndButton> Buttons;
    std::vector<GlVokWndListBox> ListBoxes;
    std::vector<GlVokWndProgressBar> ProgressBars;
    std::vector<GlVokWndEdit> Edits;
    std::vector<GlVokWndComboBox> ComboBoxes;
    std::vector<GlVokWndCheckBox> CheckBoxes;
    std::vector<GlVokWndBook> Books;
    std::vector<GlVokWndImage> Images;
    std::vector<GlVokWndConsole> Consoles;
    int32_t Width = 0; // pixels, the rounded requested size
    int32_t Height = 0;
    uint8_t CaptionStrip = 0; // draw the caption strip and caption
    uint8_t Body = 0;         // draw the body panel
    uint8_t Closing = 0;
    int32_t CloseFrames = 0; // counted up by the frame while closing
    double Opacity = 0;
    zoz::WndProc Proc = nullptr;      // once per frame
    zoz::WndProc PaintProc = nullptr; // after the window is drawn
    GlVokWndUserMemory UserMemory;
    std::vector<GlVokWnd*> Linked; // windows that close with this one
    uint8_t Processing = 0;        // set while the procedure runs out of turn
    int32_t ProgramKind = 0;
    // Distinct for every window made: a destroyed window's address may come back, its serial not.
    int32_t Serial = 0;
};

// z-order, index 0 at the bottom, the last entry on top and active. Owns the windows.
extern std::vector<GlVokWnd*> WndList;
// The handle variable every builder creates its window through, then detaches.
extern GlVokWnd* NewWnd;
// Set by SetWndToProcess; consumed by the next frame. Cleared when its window is destroyed.
extern GlVokWnd* OutOfTurnWnd;

// Creates a window of size pixels centred on the screen, on top, and sets h to it;
// nothing when h is already set.
void WndCreate(GlVokWnd*& h, std::string_view caption, GlVokKoor2f size);
// Appends a zeroed record with empty arrays on top and returns it.
GlVokWnd* NewWndRecord();
// Forgets the creator's handle and sets h to nil; the window stays open.
void WndDetach(GlVokWnd*& h);
void WndSetProc(GlVokWnd*& h, zoz::WndProc proc);
void WndSetPaintProc(GlVokWnd*& h, zoz::WndProc proc);
void WndSetCaption(GlVokWnd*& h, std::string_view text);
void WndSetOwner(GlVokWnd*& h, std::string_view text);
void WndSetProgramKind(GlVokWnd*& h, int32_t kind);
void WndToggleCaption(GlVokWnd*& h);
// Moves the window keeping its size: mode 1 puts its top-left, mode 3 its bottom-right corner
// at point (screen pixels); a zero coordinate leaves that axis; other modes do nothing.
void WndSetRect(GlVokWnd*& h, int32_t mode, GlVokKoor2f point);
// The window's user memory; nil for a missing window.
GlVokWndUserMemory* WndUserMemory(GlVokWnd*& h);
// True when h's window is the top entry of WndList.
bool WndIsActive(GlVokWnd*& h);
// The top window; nil when the list is empty.
GlVokWnd* TopWnd();
// Appends other (an open window) to h's linked windows / removes its first occurrence.
void WndLink(GlVokWnd*& h, GlVokWnd* other);
void WndUnlink(GlVokWnd*& h, GlVokWnd* other);
// Asks for the windows below h's window to run their procedures again this frame.
void SetWndToProcess(GlVokWnd*& h);
// True while h's window runs its procedure out of turn.
bool WndProcessingFlag(GlVokWnd*& h);
// Starts closing h's window and its linked windows (they shrink and fade, their procedures and
// buttons are dead, their context menus close), sets h to nil and raises the highest window that is not closing.
void WndClose(GlVokWnd*& h);
// Button procedure of close buttons: closes the window it is given.
void CloseWndCallback(GlVokWnd* wnd);
// Ends any window or list drag and swaps the highest window that is not closing with the top.
void WndRaiseTop();
// Removes the window at 0-based list position index and frees it; it is dropped from every other
// window's linked windows, from OutOfTurnWnd and from the context menus it owned (which close).
// Nothing for an index out of range.
void WndDestroy(int32_t index);
// Empties every array of memory, its inline mesh, and zeroes its integer and its Reals.
void FreeUserMemory(GlVokWndUserMemory& memory);

namespace zoz {

// True when wnd is a window of WndList (not nil, not destroyed).
bool WndAlive(const GlVokWnd* wnd);

// Called by WndDestroy with the window about to be freed, so that state keeping its address drops
// it before another window can be created at the same address.
using WndDestroyListener = void (*)(GlVokWnd* wnd);
// Adds a listener for the rest of the run; one already added, or more than eight, are ignored.
void WndOnDestroy(WndDestroyListener listener);

// The widget at 1-based index in one of the window's widget arrays, e.g.
// WidgetAt(h, &GlVokWnd::Buttons, 2); nil for a missing window or an index outside
// 1..min(count, 256).
template <class T> T* WidgetAt(GlVokWnd* wnd, std::vector<T> GlVokWnd::*array, int32_t index) {
    if (!WndAlive(wnd) || index < 1 || index > WidgetIndexMax) return nullptr;
    auto& items = wnd->*array;
    if (static_cast<std::size_t>(index) > items.size()) return nullptr;
    return &items[static_cast<std::size_t>(index) - 1];
}

// Destroys every window and clears NewWnd and OutOfTurnWnd (tests, shutdown).
void ResetWindowList();

} // namespace zoz

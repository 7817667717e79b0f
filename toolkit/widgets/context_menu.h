#pragma once
// Context menus: pop-up lists of items on the GUI plane, drawn above every window. A program builds
// a menu into NewMenu and pops it up for one of its windows; the window-manager frame takes it over
// at the end of the frame, places it at the cursor, and from then on draws it and feeds it the mouse
// every frame. An item runs an action or opens a submenu that a builder makes the first time the
// item is clicked. At most one menu tree is open at a time.
//
// Positions are world points on the GUI plane (x right, y up); a menu's Position is its top-left
// corner and its rows run downward from it. Every size is multiplied by the menu's Fade when drawn
// or hit-tested, so a menu unfolds out of the point it was popped up at and shrinks back into it.
// Texts are Windows-1251 bytes, cut to 255.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/koor.h"
#include "toolkit/window/proc.h"
#include "toolkit/window/window.h"

struct GlVokContextMenu;

namespace zoz {
// A submenu builder: makes a menu for the owner window and hands it back (nil: nothing opens).
using MenuBuilder = GlVokContextMenu* (*)(GlVokWnd* owner);

// Item kinds.
constexpr int32_t MenuItemAction = 1;       // runs its action, then the whole tree closes
constexpr int32_t MenuItemSubmenu = 2;      // its built submenu is Child; a click opens or closes it
constexpr int32_t MenuItemBuilder = 3;      // a click builds the submenu (the item becomes kind 2)
constexpr int32_t MenuItemGreyed = 4;       // greyed, does nothing
constexpr int32_t MenuItemGreyedMarked = 5; // greyed too; a skin with a marker texture marks it
// Layout styles.
constexpr int32_t MenuStyleRows = 11;  // one caption per row
constexpr int32_t MenuStyleCells = 12; // icon cells, no captions
constexpr int32_t MenuStyleIcons = 13; // an icon column left of the captions, taller rows
// Opening directions.
constexpr int32_t MenuRightDown = 1, MenuLeftUp = 2, MenuRightUp = 3, MenuLeftDown = 4;
} // namespace zoz

struct ContextMenuItem {
    std::string Caption;        // shortened in place by MenuMeasure when too wide
    std::string Id;             // the item's identifier and the name of its icon texture
    GlVokKoor2f IconSize{1, 1}; // the style-11 icon preview, in units of twice the text size
    int32_t Kind = 0;
    zoz::WndProc Proc = nullptr;        // kind 1: the action, called with the owner window
    zoz::MenuBuilder Builder = nullptr; // kinds 2 and 3: the submenu builder
    GlVokContextMenu* Child = nullptr;  // the built submenu (kind 2), owned by this item
};

struct GlVokContextMenu {
    std::vector<ContextMenuItem> Items; // top to bottom
    uint8_t Visible = 1;                // 0 once closed: it fades out and is released
    double Fade = 0;                    // 0..1, rises while visible, decays once closed
    GlVokKoor Position;
    int32_t Direction = 0; // zoz::MenuRightDown..MenuLeftDown; 0 until placed
    int32_t Style = zoz::MenuStyleRows;
    GlVokKoor2f CellSize{4.0, 1.0};  // cell factors of the cell style
    double Width = 0;                // widest caption, set by MenuMeasure
    GlVokWnd* Owner = nullptr;       // passed to every action and builder; nil allowed
    zoz::WndProc DrawProc = nullptr; // called with the owner after the menu is drawn
    GlVokWndUserMemory UserMemory;
    uint8_t CaptionsCut = 0; // over-wide captions are shortened once
    double ItemScale = 0;    // row-height factor of the cell and icon styles
    double TextSize = 0;     // caption size, MenuTextSize at creation
};

// Item-height factor of the cell and icon styles; never changed.
constexpr double MenuItemScale = 1.7;

extern GlVokContextMenu* NewMenu;    // the menu under construction
extern GlVokContextMenu* PoppedMenu; // popped up this frame; the frame takes it over at its end
extern GlVokContextMenu* OpenMenu;   // the open root menu, nil when none; owned by the frame
extern uint8_t MenuCloseAll;         // set after an action ran: the frame closes the open tree
extern GlVokKoor MenuAnchor;         // where the open menu was popped up; owned by the frame
extern uint8_t MenuOpenedInPress;    // the left button was held when the open menu popped up

// Building. A nil menu is ignored throughout.
// Allocates a new menu into menu, overwriting (not releasing) what it held.
void MenuCreate(GlVokContextMenu*& menu);
// Any style is kept; styles other than 11, 12 and 13 are neither laid out nor drawn.
void MenuSetStyle(GlVokContextMenu* menu, int32_t style);
// Appends an item with an empty id and icon size (1, 1): an action (kind 1), a builder (kind 3),
// or a greyed item (kinds 4, 5) with nil. An action given a builder's kind, or a builder given an
// action's kind, does nothing when clicked.
void MenuAddItem(GlVokContextMenu* menu, std::string_view caption, int32_t kind, zoz::WndProc proc);
void MenuAddItem(GlVokContextMenu* menu, std::string_view caption, int32_t kind, zoz::MenuBuilder builder);
void MenuAddItem(GlVokContextMenu* menu, std::string_view caption, int32_t kind, std::nullptr_t);
// Id and icon size of the last item; nothing for a menu without items.
void MenuSetItemId(GlVokContextMenu* menu, std::string_view id, GlVokKoor2f iconSize);
// Pops the menu up for the window held in *owner (nil owner: none): the frame takes it over at the
// end of this frame; the later of two popups in one frame wins. A menu without items is ignored.
void MenuPopup(GlVokContextMenu* menu, GlVokWnd** owner, zoz::WndProc drawProc);
// The last step of a builder: result := menu, set up for *owner and unfolding from nothing, and
// menu := nil. A menu without items gives nil and is left where it was.
void MenuFinishSubmenu(GlVokContextMenu*& menu, GlVokWnd** owner, zoz::WndProc drawProc,
                       GlVokContextMenu*& result);
// Closes the menu and its open submenus; they stay in memory and fade out.
void MenuCloseTree(GlVokContextMenu* menu);
// Releases the menu and every submenu built under it, each once. NewMenu, PoppedMenu and OpenMenu
// are cleared where they named a released menu; other holders clear their own pointers.
void MenuFree(GlVokContextMenu* menu);
// True when no menu is open: OpenMenu is nil or closed (a closed menu still fading counts as none).
bool NoContextMenuOpen();

// Layout and interaction.
// Width := the widest caption at TextSize; the first time, captions wider than a third of the plane
// are shortened with "..." (down to 4 characters); the new width shows at the next call.
void MenuMeasure(GlVokContextMenu* menu);
// Direction of a root menu at its popup point: toward the side of the plane that has room.
void MenuFitDirection(GlVokContextMenu* menu);
// Moves Position from the anchor point to the top-left corner for Direction at the current Fade.
void MenuApplyDirection(GlVokContextMenu* menu);
// A submenu whose Position holds its item's anchor and whose Direction its parent's: turns each
// side that does not fit inside plane layer `layer` to the other one and moves x by offset to it.
void MenuPlaceSubmenu(GlVokContextMenu* menu, int32_t layer, double offset);
// Hover highlight and clicks at p for the menu and its submenus; true when p lies over one of them.
// A left-button release over an item acts on it and clears MouseEvent.
bool MenuProcess(GlVokContextMenu* menu, const GlVokKoor& p);
// p inside the rectangle with opposite corners a and b (the border counts as inside).
bool PointInRect(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& p);

// Drawing (the animation and the release of faded submenus run without a GL window too).
// One fade step, then the menu and its open and closing submenus, then DrawProc.
void MenuDraw(GlVokContextMenu* menu);
// The icon preview of item i (0-based) beside the menu, around anchor c at offset from it.
void MenuDrawItemIcon(const GlVokContextMenu* menu, const GlVokKoor& c, int32_t i, double offset);

namespace zoz {

// A menu's full measures (fade 1) in world units; valid only for styles 11, 12 and 13.
struct MenuSizes {
    bool valid = false;
    double rowHeight = 0; // h
    double iconColumn = 0;
    double width = 0;      // W: the rows' width
    double height = 0;     // H
    double hoverWidth = 0; // the width of the hover area
};
MenuSizes MenuMeasures(const GlVokContextMenu& menu);
// Corners of item i's row and its anchor (the row's middle) at the current fade.
void MenuItemRect(const GlVokContextMenu& menu, const MenuSizes& s, std::size_t i, GlVokKoor& c1,
                  GlVokKoor& c2);
GlVokKoor MenuItemAnchor(const GlVokContextMenu& menu, const MenuSizes& s, std::size_t i);
// MenuApplyDirection for the sizes at fade f.
void MenuApplyDirectionAt(GlVokContextMenu& menu, double f);
// True when m is root or lies in its tree of built submenus.
bool MenuInTree(const GlVokContextMenu* root, const GlVokContextMenu* m);
// Drops m from root's tree: the item holding it becomes a builder again. Nothing when absent.
void MenuUnlink(GlVokContextMenu* root, const GlVokContextMenu* m);
// The window is closing or being destroyed: an open or popped tree with a menu it owns closes,
// and no menu keeps it as its owner.
void MenuOwnerGone(const GlVokWnd* wnd);

// The highlight of item i (hover, or pressed while the left button is held) with its icon and
// caption drawn again over it. GL only.
void MenuDrawHighlight(const GlVokContextMenu& menu, const MenuSizes& s, std::size_t i);

// Releases every menu and clears the shared variables (tests).
void ResetContextMenus();

} // namespace zoz

// Context menus: the records, the shared variables, building, closing and releasing. No GL here.
#include "toolkit/widgets/context_menu.h"

#include <algorithm>

#include "platform/text.h"
#include "toolkit/window/plane.h"

// The context menus' globals, all in one place (ResetContextMenus puts them back).
GlVokContextMenu* NewMenu = nullptr;
// Set by MenuPopup and cleared by MenuFree when the menu it names is released.
GlVokContextMenu* PoppedMenu = nullptr;
GlVokContextMenu* OpenMenu = nullptr;
uint8_t MenuCloseAll = 0;
GlVokKoor MenuAnchor;
uint8_t MenuOpenedInPress = 0;

namespace {

// The tree walks follow a link only when all three hold, so an item whose Kind is changed drops
// out of the tree even if its Child is still set.
bool HasChild(const ContextMenuItem& item) {
    return item.Builder && item.Kind == zoz::MenuItemSubmenu && item.Child;
}

void AddItem(GlVokContextMenu* menu, std::string_view caption, int32_t kind, zoz::WndProc proc,
             zoz::MenuBuilder builder) {
    if (!menu) return;
    ContextMenuItem item;
    item.Caption = zoz::Cut255(caption);
    item.Kind = kind;
    item.Proc = proc;
    item.Builder = builder;
    menu->Items.push_back(std::move(item));
}

// Calls f on every menu of the tree under root, root first.
template <class F> void EachInTree(GlVokContextMenu* root, F f) {
    if (!root) return;
    f(*root);
    for (ContextMenuItem& item : root->Items)
        if (HasChild(item)) EachInTree(item.Child, f);
}

} // namespace

// Every menu must come from new, as here, because MenuFree ends with delete.
void MenuCreate(GlVokContextMenu*& menu) {
    menu = new GlVokContextMenu{};
    menu->ItemScale = MenuItemScale;
    menu->TextSize = MenuTextSize;
}

void MenuSetStyle(GlVokContextMenu* menu, int32_t style) {
    if (menu) menu->Style = style;
}

void MenuAddItem(GlVokContextMenu* menu, std::string_view caption, int32_t kind, zoz::WndProc proc) {
    AddItem(menu, caption, kind, proc, nullptr);
}

void MenuAddItem(GlVokContextMenu* menu, std::string_view caption, int32_t kind, zoz::MenuBuilder builder) {
    AddItem(menu, caption, kind, nullptr, builder);
}

// A plain nullptr would fit the procedure and the builder overload equally well and not compile;
// this exact match settles it.
void MenuAddItem(GlVokContextMenu* menu, std::string_view caption, int32_t kind, std::nullptr_t) {
    AddItem(menu, caption, kind, nullptr, nullptr);
}

// Acts on the item added last, so it has to follow that item's MenuAddItem directly.
void MenuSetItemId(GlVokContextMenu* menu, std::string_view id, GlVokKoor2f iconSize) {
    if (!menu || menu->Items.empty()) return;
    menu->Items.back().Id = zoz::Cut255(id);
    menu->Items.back().IconSize = iconSize;
}

void MenuPopup(GlVokContextMenu* menu, GlVokWnd** owner, zoz::WndProc drawProc) {
    if (!menu || menu->Items.empty()) return;
    // Copies the window pointer, not the address of the handle: a later change of the caller's
    // handle is not seen here, and MenuOwnerGone has to clear the copy.
    menu->Owner = owner ? *owner : nullptr;
    menu->DrawProc = drawProc;
    PoppedMenu = menu;
}

// Passes the finished menu on to result and nulls the caller's variable, so that one pointer holds
// it. An empty menu is not passed on: result becomes null and menu keeps its value.
void MenuFinishSubmenu(GlVokContextMenu*& menu, GlVokWnd** owner, zoz::WndProc drawProc,
                       GlVokContextMenu*& result) {
    if (!menu || menu->Items.empty()) {
        result = nullptr;
        return;
    }
    menu->Owner = owner ? *owner : nullptr;
    menu->DrawProc = drawProc;
    menu->Fade = 0;
    menu->Visible = 1;
    result = menu;
    menu = nullptr;
}

void MenuCloseTree(GlVokContextMenu* menu) {
    if (!menu) return;
    // Closed before its submenus: a tree that a program linked into a loop still ends.
    menu->Visible = 0;
    // In a loop from A to B and back to A, A is already hidden when B's items are looked at, so
    // the recursion stops there.
    for (ContextMenuItem& item : menu->Items)
        if (HasChild(item) && item.Child->Visible) MenuCloseTree(item.Child);
}

void MenuFree(GlVokContextMenu* menu) {
    if (!menu) return;
    // Every menu of the tree once, even one that two items share: nothing is released twice.
    std::vector<GlVokContextMenu*> all{menu};
    // The list grows while it is being walked, so the loop uses an index and reads the size again
    // on each pass; iterators would be invalidated by push_back.
    for (std::size_t k = 0; k < all.size(); ++k)
        for (ContextMenuItem& item : all[k]->Items)
            if (HasChild(item) && std::find(all.begin(), all.end(), item.Child) == all.end())
                all.push_back(item.Child);
    // All links were read before the first delete, so no released menu is looked into. Going
    // backward releases the root last.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GlVokContextMenu* m = *it;
        for (GlVokContextMenu** shared : {&NewMenu, &PoppedMenu, &OpenMenu})
            if (*shared == m) *shared = nullptr;
        FreeUserMemory(m->UserMemory);
        m->Items = {};
        delete m;
    }
}

// MenuCloseTree hides a menu without clearing OpenMenu, so the pointer alone does not tell whether
// a menu is open.
bool NoContextMenuOpen() {
    return !OpenMenu || !OpenMenu->Visible;
}

// Only compares m by address and never reads through it.
bool zoz::MenuInTree(const GlVokContextMenu* root, const GlVokContextMenu* m) {
    if (!root || !m) return false;
    if (root == m) return true;
    for (const ContextMenuItem& item : root->Items)
        if (HasChild(item) && MenuInTree(item.Child, m)) return true;
    return false;
}

// Cuts m out of the tree without freeing it. The item keeps its Builder and goes back to the
// builder kind. EachInTree calls the lambda before it looks at the children, so it does not
// descend into m through a link just cut.
void zoz::MenuUnlink(GlVokContextMenu* root, const GlVokContextMenu* m) {
    EachInTree(root, [m](GlVokContextMenu& menu) {
        for (ContextMenuItem& item : menu.Items)
            if (HasChild(item) && item.Child == m) {
                item.Child = nullptr;
                item.Kind = MenuItemBuilder;
            }
    });
}

void zoz::MenuOwnerGone(const GlVokWnd* wnd) {
    if (!wnd) return;
    // One menu owned by wnd is enough to close the whole tree, but only the matching owners are
    // cleared. When both variables name the same tree, the second pass finds no owner left and
    // does nothing.
    for (GlVokContextMenu* root : {OpenMenu, PoppedMenu}) {
        bool owned = false;
        EachInTree(root, [&](GlVokContextMenu& m) {
            if (m.Owner != wnd) return;
            m.Owner = nullptr;
            owned = true;
        });
        if (owned) MenuCloseTree(root);
    }
}

void zoz::ResetContextMenus() {
    // Each free clears the shared variables naming what it released.
    MenuFree(OpenMenu);
    // The variable is read only after the first free: if PoppedMenu was OpenMenu itself or one of
    // its submenus, it is null by now and is not deleted a second time. NewMenu works the same
    // way.
    if (PoppedMenu) MenuFree(PoppedMenu);
    if (NewMenu) MenuFree(NewMenu);
    MenuCloseAll = 0;
    MenuAnchor = {};
    MenuOpenedInPress = 0;
}

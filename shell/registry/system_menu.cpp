/*
 * Builds the start button's window and the menus behind it. SystemMenuProc opens the root menu on
 * a click; its submenu entries carry builder functions, which fill a menu of their own from
 * ProgramList or SystemPrograms when they are called. Root and submenus are all assembled through
 * the global NewMenu, so one menu must be finished or popped up before the next is created.
 */
#include "shell/registry/system_menu.h"

#include "platform/input.h"
#include "platform/text.h"
#include "shell/captions.h"
#include "shell/registry/registry.h"
#include "shell/sysprogs/sysprogs.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/window.h"

namespace {

constexpr GlVokKoor2f HoverIcon{4.0, 2.0};

void AddItem(GlVokContextMenu* menu, std::string_view caption, zoz::WndProc action, std::string_view id) {
    MenuAddItem(menu, caption, zoz::MenuItemAction, action);
    // MenuSetItemId is given no item number, so it has to come straight after the MenuAddItem it
    // belongs to.
    MenuSetItemId(menu, id, HoverIcon);
}

void AddSubmenu(GlVokContextMenu* menu, std::string_view caption, zoz::MenuBuilder builder,
                std::string_view id) {
    MenuAddItem(menu, caption, zoz::MenuItemBuilder, builder);
    MenuSetItemId(menu, id, HoverIcon);
}

GlVokContextMenu* Finish(GlVokWnd* owner) {
    GlVokContextMenu* result = nullptr;
    // Finishes whatever NewMenu refers to, so a builder must call this last, with no other menu
    // begun in between.
    MenuFinishSubmenu(NewMenu, &owner, nullptr, result);
    return result;
}

} // namespace

void OpenSystemMenu() {
    WndCreate(NewWnd, "ZVMenu", {30, 30});
    // NewWnd can be null after WndCreate; the assignments to its fields below need a real window.
    if (!NewWnd) return;
    WndSetProc(NewWnd, SystemMenuProc);
    NewWnd->CaptionStrip = 0;
    NewWnd->Body = 0;
    NewWnd->UserLine = "System";
    WndAddButtonNoProc(NewWnd, {0, 0}, {30, 30}, "");
    // Only a starting place: SystemMenuProc sets its own on each call. On a 1920 by 1080 screen
    // this gives 1890, 1 and the procedure then gives 1, 1050.
    WndSetRect(NewWnd, 1, {double(ScreenWidth - 30), 1});
    WndSetLastButtonTex1(NewWnd, "SystemMenu1");
    WndSetLastButtonTex2(NewWnd, "SystemMenu3");
    WndSetLastButtonTex3(NewWnd, "SystemMenu2");
    WndDetach(NewWnd);
}

void SystemMenuProc(GlVokWnd* wnd) {
    // Done before the click test returns early, so the position follows ScreenHeight even when
    // nothing is clicked.
    WndSetRect(wnd, 1, {1, double(ScreenHeight - 30)});
    if (!WndButtonClicked(wnd, 1)) return;
    MenuCreate(NewMenu);
    MenuSetStyle(NewMenu, zoz::MenuStyleIcons);
    // The builder is passed, not called: ProgramList is read when the submenu is built, so
    // programs registered after the root menu was made can still appear.
    AddSubmenu(NewMenu, "Программы"_w1251, BuildApplicationsMenu, "SystemApplications");
    AddItem(NewMenu, ExitCaption, SystemOffClick, "SystemOff");
    MenuPopup(NewMenu, &wnd, nullptr);
}

GlVokContextMenu* BuildApplicationsMenu(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    MenuSetStyle(NewMenu, zoz::MenuStyleIcons);
    for (const RegisteredProgram& p : ProgramList)
        AddItem(NewMenu, p.Title, p.Entry, p.Id);
    // "Cистемные" begins with a Latin capital C.
    AddSubmenu(NewMenu, "Cистемные"_w1251, BuildSystemDirMenu, "SystemDir");
    return Finish(owner);
}

GlVokContextMenu* BuildSystemDirMenu(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    MenuSetStyle(NewMenu, zoz::MenuStyleIcons);
    for (int32_t i = 0; i < SystemProgramCount; ++i)
        AddItem(NewMenu, SystemPrograms[i].Caption, SystemPrograms[i].Open, SystemPrograms[i].Id);
    return Finish(owner);
}

void SystemOffClick(GlVokWnd*) {
    InputState.Running = 0;
}

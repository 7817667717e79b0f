#include "tests/demo/demo_scene.h"

#include <cstdio>
#include <string>

#include "platform/input.h"
#include "shell/wm/wm.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/geometry/plane.h"
#include "shell/wm/widget_input.h"
#include "toolkit/draw/textures.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/console.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace zoz::demo {

namespace {

// The menu's actions write a line to the console, so that a test can count them.
void ToggleCaption(GlVokWnd* owner) {
    std::printf("menu: caption toggled\n");
    std::fflush(stdout);
    WndToggleCaption(owner);
}
void ShowMessage(GlVokWnd* owner) {
    std::printf("menu: message\n");
    std::fflush(stdout);
    WndMessageBox(owner, "Menu", "Chosen from the menu");
}
void CloseOwner(GlVokWnd* owner) {
    std::printf("menu: window closed\n");
    std::fflush(stdout);
    WndClose(owner);
}

GlVokContextMenu* FinishSubmenu(GlVokWnd* owner) {
    GlVokContextMenu* result = nullptr;
    MenuFinishSubmenu(NewMenu, &owner, nullptr, result);
    return result;
}

// The third level: one more action.
GlVokContextMenu* BuildDeeperMenu(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, "Caption on/off", zoz::MenuItemAction, ToggleCaption);
    return FinishSubmenu(owner);
}

// The submenu, with an icon column: the icons show when the textures of these names are loaded.
GlVokContextMenu* BuildMoreMenu(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    MenuSetStyle(NewMenu, zoz::MenuStyleIcons);
    MenuAddItem(NewMenu, "Close window", zoz::MenuItemAction, CloseOwner);
    MenuSetItemId(NewMenu, "SystemOff", {4, 2});
    MenuAddItem(NewMenu, "Deeper", zoz::MenuItemBuilder, BuildDeeperMenu);
    MenuSetItemId(NewMenu, "SystemDir", {4, 2});
    MenuAddItem(NewMenu, "Not here", zoz::MenuItemGreyedMarked, nullptr);
    return FinishSubmenu(owner);
}

// Rows: two actions, a submenu (with an icon preview while hovered) and a greyed item.
void PopUpDemoMenu(GlVokWnd* w) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, "Caption on/off", zoz::MenuItemAction, ToggleCaption);
    MenuAddItem(NewMenu, "Message", zoz::MenuItemAction, ShowMessage);
    MenuAddItem(NewMenu, "More", zoz::MenuItemBuilder, BuildMoreMenu);
    MenuSetItemId(NewMenu, "SystemApplications", {4, 2});
    MenuAddItem(NewMenu, "Unavailable", zoz::MenuItemGreyed, nullptr);
    MenuPopup(NewMenu, &w, nullptr);
}

// Delete closes the top demo window, as its close button does, unless an edit box is typed into. A
// right press over a window pops up its menu; the procedures run bottom to top and the last popup
// wins, so the highest window under the cursor gets it.
void DemoProc(GlVokWnd* w) {
    GlVokWnd* h = w;
    if (WndIsActive(h) && !EditFocus && InputState.LastKey == VK_DELETE) {
        SetLastKey(0);
        WndClose(h);
    }
    if (InputState.MouseEvent == MouseRightDown &&
        PointOnSegment(w->GlTopLeft, w->GlBottomRight, CursorOnPlaneLinear()))
        PopUpDemoMenu(w);
}

// Button 1's procedure: the window's progress bar moves on by a tenth, back to the start after full.
void StepProgress(GlVokWnd* w) {
    GlVokWnd* h = w;
    const double v = h->ProgressBars.empty() ? 0 : h->ProgressBars[0].Value;
    WndSetProgress(h, 1, v > 0.9 ? 0.05 : v + 0.1);
}

// A 400 x 300 window with 10 buttons ("Button 1" with a procedure and a hint), 5 text widgets,
// 3 check boxes, a list box of 20 items and a progress bar (window pixels, y downward from the top;
// the caption strip takes the top 40).
void OpenFullWindow(int i) {
    WndCreate(NewWnd, "Demo " + std::to_string(i + 1), {400, 300});
    WndSetRect(NewWnd, 1, {40.0 + 30 * i, 40.0 + 30 * i});
    WndSetProc(NewWnd, DemoProc);
    WndAddCloseButton(NewWnd);
    for (int b = 0; b < 9; ++b) {
        const double x = 10 + (b % 2) * 100, y = 50 + (b / 2) * 30;
        WndAddButton(NewWnd, {x, y}, {x + 90, y + 24}, "Button " + std::to_string(b + 1),
                     b == 0 ? StepProgress : nullptr);
    }
    WndAddButtonHint(NewWnd, 2, "Moves the progress bar");
    WndAddButtonHint(NewWnd, 2, "on by a tenth");
    for (int t = 0; t < 5; ++t) {
        const double y = 50 + t * 22;
        WndAddText(NewWnd, {220, y}, {390, y + 18}, "Text line " + std::to_string(t + 1));
    }
    for (int c = 0; c < 3; ++c) {
        const double x = 220 + c * 30;
        WndAddCheckBox(NewWnd, {x, 165}, {x + 20, 185}, c == 1);
    }
    WndAddListBox(NewWnd, {220, 195}, {390, 290}, 1, {6, 20});
    for (int k = 0; k < 20; ++k)
        WndAddListItem(NewWnd, 1, "Item " + std::to_string(k + 1));
    WndAddProgressBar(NewWnd, {10, 210}, {200, 230});
    WndSetProgress(NewWnd, 1, 0.1 * (i % 10) + 0.05);
    WndDetach(NewWnd);
}

// A console of 16 x 8 cells showing the last 8 of its 12 lines, coloured in a gradient. Consoles
// have no adding operation of their own: their owner fills the record.
void AddDemoConsole(GlVokWnd* h, const GlVokKoor2f& c1, const GlVokKoor2f& c2) {
    GlVokWndConsole console;
    console.Corner1 = WidgetFraction(*h, c1);
    console.Corner2 = WidgetFraction(*h, c2);
    console.Columns = 16, console.Rows = 8;
    for (int line = 0; line < 12; ++line) {
        std::vector<ConsoleCell> cells(16);
        for (int k = 0; k < 16; ++k)
            cells[std::size_t(k)].Color = {k / 15.0, line / 11.0, 0.5, 1};
        console.Lines.push_back(std::move(cells));
    }
    console.FirstLine = 4;
    h->Consoles.push_back(std::move(console));
}

// The remaining kinds: a combo box, an edit box, an image and a console.
void OpenKindsWindow() {
    WndCreate(NewWnd, "Widgets", {400, 300});
    WndSetRect(NewWnd, 3, {double(ScreenWidth) - 40, double(ScreenHeight) - 40});
    WndSetProc(NewWnd, DemoProc);
    WndAddCloseButton(NewWnd);
    WndAddComboBox(NewWnd, {10, 50}, {190, 75});
    for (const char* item : {"First", "Second", "Third"})
        WndAddComboItem(NewWnd, 1, item);
    WndAddEdit(NewWnd, {10, 90}, {190, 115}, "Edit me");
    WndAddImage(NewWnd, {210, 50}, {390, 290}, TextureList.empty() ? 0 : TextureList[0].TextureId);
    AddDemoConsole(NewWnd, {10, 130}, {190, 290});
    WndDetach(NewWnd);
}

} // namespace

void OpenDemoWindows(int windows) {
    for (int i = 0; i < windows; ++i)
        OpenFullWindow(i);
}

void OpenDemoScene(int windows) {
    OpenDemoWindows(windows);
    OpenKindsWindow();
}

} // namespace zoz::demo

#include "tests/demo/demo_scene.h"

#include <string>

#include "platform/input.h"
#include "toolkit/draw/textures.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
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

constexpr int VkDelete = 46;

// Delete closes the top demo window (the close button does the same once buttons take clicks).
void DemoProc(GlVokWnd* w) {
    GlVokWnd* h = w;
    if (WndIsActive(h) && InputState.LastKey == VkDelete) {
        SetLastKey(0);
        WndClose(h);
    }
}

// A 400 x 300 window with 10 buttons, 5 text widgets, 3 check boxes, a list box of 20 items and a
// progress bar (window pixels, y downward from the top; the caption strip takes the top 40).
void OpenFullWindow(int i) {
    WndCreate(NewWnd, "Demo " + std::to_string(i + 1), {400, 300});
    WndSetRect(NewWnd, 1, {40.0 + 30 * i, 40.0 + 30 * i});
    WndSetProc(NewWnd, DemoProc);
    WndAddCloseButton(NewWnd);
    for (int b = 0; b < 9; ++b) {
        const double x = 10 + (b % 2) * 100, y = 50 + (b / 2) * 30;
        WndAddButtonNoProc(NewWnd, {x, y}, {x + 90, y + 24}, "Button " + std::to_string(b + 1));
    }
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

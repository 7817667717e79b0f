/*
 * Shows and switches the frame delay held in the shared globals UserDelay, AutoDelay and
 * FrameDelay. The status window displays them and has a toggle; its Config button opens the
 * configuration window, which sets the mode and takes a typed delay. Both procedures reread the
 * globals as they run, so a change made in one window reaches the other. Widgets are addressed by
 * number, counted from 1 per kind in the order they were added, so the add calls and the
 * procedures must be changed together.
 */
#include "shell/sysprogs/sysprogs.h"

#include "platform/input.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

// The pacing mode as the configuration window's combo box numbers it.
constexpr int32_t ModeAutomatic = 1, ModeOff = 2, ModeUser = 3;

// UserDelay outranks AutoDelay, which may still be 1 beneath it.
int32_t CurrentMode() {
    return UserDelay ? ModeUser : AutoDelay ? ModeAutomatic : ModeOff;
}

// User mode leaves AutoDelay as it was, so clearing UserDelay later brings back the earlier
// automatic or off state. A number outside the three modes changes nothing.
void ApplyMode(int32_t mode) {
    if (mode == ModeAutomatic)
        AutoDelay = 1, UserDelay = 0;
    else if (mode == ModeOff)
        AutoDelay = 0, UserDelay = 0;
    else if (mode == ModeUser)
        UserDelay = 1;
}

} // namespace

// The order of the tests matters: >= 76 is reached only by 76 to 90, and the last branch is left
// with 40 to 54.
GlVokWndTextChv zoz::FpsBandColors(int32_t fps) {
    GlVokKoorPlosk c;
    if (fps >= 55 && fps <= 75)
        c = {0, 0.8, 0, 0.8};
    else if (fps > 90)
        c = {0.4, 0, 0.8, 0.8};
    else if (fps >= 76)
        c = {0.8, 0, 0.8, 0.8};
    else if (fps < 40)
        c = {0.8, 0, 0, 0.8};
    else
        c = {0.8, 0.8, 0, 0.8};
    // The second colour is the first darkened, alpha too.
    GlVokKoorPlosk dark{c.a * 0.625, c.b * 0.625, c.c * 0.625, 0.5};
    return {c, dark};
}

std::string zoz::FpsClockText() {
    return std::to_string(FpsClock[0]) + ":" + std::to_string(FpsClock[1]) + ":" +
           std::to_string(FpsClock[2]) + ":" + std::to_string(FpsClock[3]);
}

// A zero FrameDelay in automatic mode counts as no delay here, while DelayStatusValue shows "On"
// for it. User mode prints the number even when it is 0.
std::string zoz::DelayStatusLine() {
    if (UserDelay || (AutoDelay && FrameDelay > 0))
        return "Осуществляумая задержка - "_w1251 + std::to_string(FrameDelay);
    return "Задержка не осуществляется"_w1251;
}

std::string zoz::DelayStatusValue() {
    if (UserDelay) return std::to_string(FrameDelay);
    if (AutoDelay) return FrameDelay == 0 ? "On" : std::to_string(FrameDelay);
    return "Off";
}

// All characters are checked before anything is stored, so a refused text leaves delay untouched.
// Signs and spaces are refused too.
bool zoz::ParseTypedDelay(std::string_view text, int32_t& delay) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    int64_t v = 0;
    // Clamping after each digit keeps v from overflowing however long the text is: "12345" goes 1,
    // 12, 123, 1000, 1000.
    for (char c : text)
        v = std::min<int64_t>(v * 10 + (c - '0'), MaxTypedDelay);
    delay = static_cast<int32_t>(v);
    return true;
}

void OpenDelayWindow(GlVokWnd*) {
    WndCreate(NewWnd, "Delay", {200, 100});
    if (!NewWnd) return;
    NewWnd->CaptionStrip = 0;
    NewWnd->DragByBody = 1;
    NewWnd->UserLine = "System";
    WndSetProc(NewWnd, DelayWindowProc);
    WndAddButton(NewWnd, {110, 10}, {167, 35}, "Откл/Вкл"_w1251, DelayToggle);
    WndAddButton(NewWnd, {155, 42}, {196, 62}, "Config", OpenDelayConfig);
    WndAddButton(NewWnd, {173, 10}, {194, 35}, "", CloseWndCallback);
    WndSetLastButtonTex1(NewWnd, "close");
    WndSetLastButtonTex2(NewWnd, "close2");
    WndSetLastButtonTex3(NewWnd, "close3");
    WndAddText(NewWnd, {6, 14}, {60, 31}, "FPS");
    WndAddText(NewWnd, {6, 44}, {100, 60}, "Delay :");
    // Texts 3, 4 and 5 start blank; DelayWindowProc fills them with the clock, the frame rate and
    // the delay.
    WndAddText(NewWnd, {6, 73}, {194, 90}, " ");
    WndAddText(NewWnd, {64, 13}, {104, 32}, " ");
    WndAddText(NewWnd, {104, 44}, {150, 60}, " ");
    WndAddButtonHint(NewWnd, 1, " Включение\\Отклбчение  попытки "_w1251);
    WndAddButtonHint(NewWnd, 1, "проведения синхронизации кадров"_w1251);
    WndAddButtonHint(NewWnd, 2, "Детальный просмотр информации"_w1251);
    WndAddButtonHint(NewWnd, 3, "Закрытие этого окна без отключения его функций"_w1251);
    WndSetRect(NewWnd, 3, {double(ScreenWidth - 10), double(ScreenHeight - 10)});
    WndDetach(NewWnd);
}

// In user mode a press only uncovers what AutoDelay holds, and the next press flips it. With both
// flags at 1, the first press gives automatic mode and the second turns the delay off.
void DelayToggle(GlVokWnd*) {
    if (UserDelay)
        UserDelay = 0;
    else
        AutoDelay = AutoDelay ? 0 : 1;
}

void DelayWindowProc(GlVokWnd* wnd) {
    // The rate and the delay change only when FpsNewSecond is set; the clock text is renewed on
    // each call.
    if (FpsNewSecond) {
        WndSetTextColor(wnd, 4, zoz::FpsBandColors(Fps));
        WndSetText(wnd, 5, zoz::DelayStatusValue());
        WndSetText(wnd, 4, std::to_string(Fps));
    }
    WndSetText(wnd, 3, zoz::FpsClockText());
}

void OpenDelayConfig(GlVokWnd*) {
    WndCreate(NewWnd, "Конфигурация Автоматической Задержки"_w1251, {640, 200});
    WndSetProc(NewWnd, DelayConfigProc);
    WndAddButton(NewWnd, {550, 160}, {630, 190}, CloseCaption, CloseWndCallback);
    WndAddText(NewWnd, {5, 50}, {250, 80}, "Состояние -"_w1251);
    WndAddComboBox(NewWnd, {260, 50}, {630, 80});
    for (const char* item : {"Автомат"_w1251, "Отключена"_w1251, "Установлена пользователем"_w1251})
        WndAddComboItem(NewWnd, 1, item);
    WndSetComboIndex(NewWnd, 1, CurrentMode());
    // Remembers the mode just put in the combo box, so that the first run of DelayConfigProc does
    // not take it for a new choice.
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) m->Ints1.assign(1, CurrentMode());
    WndAddText(NewWnd, {10, 90}, {500, 120}, "Количество кадров в секунду (FPS) -"_w1251);
    WndAddText(NewWnd, {510, 90}, {600, 120}, std::to_string(Fps));
    WndAddText(NewWnd, {10, 125}, {630, 155}, zoz::DelayStatusLine());
    WndAddEdit(NewWnd, {310, 160}, {540, 190},
               UserDelay ? std::to_string(FrameDelay) : "Введите задержку"_w1251);
    WndAddText(NewWnd, {10, 160}, {300, 190}, "Пользовательские установки -"_w1251);
    WndDetach(NewWnd);
}

void DelayConfigProc(GlVokWnd* wnd) {
    GlVokWndUserMemory* m = WndUserMemory(wnd);
    if (!m) return;
    if (m->Ints1.empty()) m->Ints1.assign(1, 0);
    const int32_t chosen = WndGetComboIndex(wnd, 1);
    // The combo box is obeyed only when it differs from the value last seen. Applying it on each
    // run would undo a change made by DelayToggle.
    if (chosen != m->Ints1[0]) {
        m->Ints1[0] = chosen;
        ApplyMode(chosen);
    }
    // Writes the real mode back, so the combo box follows changes made elsewhere, and a number
    // ApplyMode ignored is replaced.
    WndSetComboIndex(wnd, 1, CurrentMode());
    m->Ints1[0] = CurrentMode();
    bool applied = false;
    if (UserDelay && WndIsActive(wnd)) {
        int32_t delay = 0;
        // The initial prompt is not all digits, so it is refused and FrameDelay keeps its value.
        // An emptied field does count as a number and sets 0.
        if (zoz::ParseTypedDelay(WndGetEditText(wnd, 1), delay)) {
            FrameDelay = delay;
            applied = true;
        }
    }
    // A typed delay shows at once, without waiting for FpsNewSecond.
    if (FpsNewSecond || applied) {
        WndSetText(wnd, 3, std::to_string(Fps));
        WndSetTextColor(wnd, 3, zoz::FpsBandColors(Fps));
        WndSetText(wnd, 4, zoz::DelayStatusLine());
    }
}

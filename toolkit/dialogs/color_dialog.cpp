#include "toolkit/dialogs/color_dialog.h"

#include <algorithm>
#include <string>

#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace zoz {

const std::array<ColorPreset, 8> ColorDlgPresets = {{
    {"\xC1\xE5\xEB\xFB\xE9", 1, 1, 1},         // "Белый"
    {"\xCA\xF0\xE0\xF1\xED\xFB\xE9", 1, 0, 0}, // "Красный"
    {"\xC7\xE5\xEB\xB8\xED\xFB\xE9", 0, 1, 0}, // "Зелёный"
    {"\xD1\xE8\xED\xE8\xE9", 0, 0, 1},         // "Синий"
    {"\xC6\xE5\xEB\xF2\xFB\xE9", 1, 1, 0},     // "Желтый"
    {"\xC3\xEE\xEB\xF3\xE1\xEE\xE9", 0, 1, 1}, // "Голубой"
    {"\xD0\xEE\xE7\xEE\xE2\xFB\xE9", 1, 0, 1}, // "Розовый"
    {"\xD7\xE5\xF0\xED\xFB\xE9", 0, 0, 0},     // "Черный"
}};

double ColorDlgStepValue(double v, double delta) {
    // On the grid of thousandths: twenty steps from 0 make exactly 0.1.
    return std::clamp(RoundToDecimals(v + delta, 3), 0.0, 1.0);
}

} // namespace zoz

namespace {

constexpr char kCaptionStart[] = "\xC2\xFB\xE1\xEE\xF0 \xD6\xE2\xE5\xF2\xE0 "; // "Выбор Цвета "
constexpr char kChoose[] = "\xC2\xFB\xE1\xF0\xE0\xF2\xFC";                     // "Выбрать"
constexpr char kCancel[] = "\xCE\xF2\xEC\xE5\xED\xE0";                         // "Отмена"
constexpr char kBefore[] = "\xC4\xEE";                                         // "До"
constexpr char kAfter[] = "\xCF\xEE\xF1\xEB\xE5";                              // "После"
constexpr char kMore[] = "\xC5\xF9\xB8";                                       // "Ещё"
// "Красный", "Зелёный", "Синий", "Непрозрачность"
constexpr const char* kChannels[4] = {"\xCA\xF0\xE0\xF1\xED\xFB\xE9", "\xC7\xE5\xEB\xB8\xED\xFB\xE9",
                                      "\xD1\xE8\xED\xE8\xE9",
                                      "\xCD\xE5\xEF\xF0\xEE\xE7\xF0\xE0\xF7\xED\xEE\xF1\xF2\xFC"};
constexpr int32_t kValueText = 7;
constexpr int32_t kSavedSwatch = 5, kWorkingSwatch = 6;

// The chooser's state; target nil for a window that is not a chooser.
struct Chooser {
    GlVokKoorPlosk* target = nullptr;
    GlVokKoorPlosk* working = nullptr;
    GlVokKoorPlosk* saved = nullptr;
};

Chooser StateOf(GlVokWnd* chooser) {
    GlVokWnd* h = chooser;
    GlVokWndUserMemory* m = WndUserMemory(h);
    if (!m || m->Pointers.size() != 1 || m->Colors.size() != 2) return {};
    return {static_cast<GlVokKoorPlosk*>(m->Pointers[0]), &m->Colors[0], &m->Colors[1]};
}

double& Channel(GlVokKoorPlosk& c, int channel) {
    switch (channel) {
    case 0:
        return c.a;
    case 1:
        return c.b;
    case 2:
        return c.c;
    default:
        return c.d;
    }
}

template <int ChannelIndex, int Sign> void Step(GlVokWnd* chooser) {
    const Chooser st = StateOf(chooser);
    if (!st.target) return;
    double& v = Channel(*st.working, ChannelIndex);
    v = zoz::ColorDlgStepValue(v, Sign * zoz::ColorDlgStepSize);
}

template <int I> void Preset(GlVokWnd* chooser) {
    const Chooser st = StateOf(chooser);
    if (!st.target) return;
    const zoz::ColorPreset& p = zoz::ColorDlgPresets[I];
    st.working->a = p.r, st.working->b = p.g, st.working->c = p.b;
}

constexpr zoz::WndProc kMinus[4] = {Step<0, -1>, Step<1, -1>, Step<2, -1>, Step<3, -1>};
constexpr zoz::WndProc kPlus[4] = {Step<0, 1>, Step<1, 1>, Step<2, 1>, Step<3, 1>};
constexpr zoz::WndProc kPresets[8] = {Preset<0>, Preset<1>, Preset<2>, Preset<3>,
                                      Preset<4>, Preset<5>, Preset<6>, Preset<7>};

std::string Value(double v) {
    std::string s;
    RealToStrRounded(3, s, v);
    return s;
}

} // namespace

void WndColorDialog(GlVokKoorPlosk* target, std::string_view title, GlVokWnd* owner) {
    if (!target) return;
    WndCreate(NewWnd, std::string(kCaptionStart) + std::string(title), {400, 335});
    GlVokWnd* chooser = NewWnd;
    GlVokWndUserMemory* m = WndUserMemory(NewWnd);
    if (!m) return;
    m->Pointers = {target};
    m->Colors = {*target, *target};
    WndLink(owner, chooser);
    WndAddButton(NewWnd, {10, 290}, {190, 320}, kChoose, ColorDlgChoose);
    WndAddButton(NewWnd, {210, 290}, {390, 320}, kCancel, ColorDlgCancel);
    for (int ch = 0; ch < 4; ++ch) {
        const double y = 45 + 35 * ch;
        WndAddText(NewWnd, {10, y}, {130, y + 25}, kChannels[ch]);
        WndAddButton(NewWnd, {140, y}, {170, y + 25}, "-", kMinus[ch]);
        WndAddButton(NewWnd, {350, y}, {380, y + 25}, "+", kPlus[ch]);
        WndAddProgressBar(NewWnd, {180, y}, {340, y + 25});
    }
    WndAddButton(NewWnd, {200, 210}, {380, 250}, kMore, ColorDlgPresetMenu);
    WndAddText(NewWnd, {10, 185}, {90, 205}, kBefore);
    WndAddText(NewWnd, {100, 185}, {180, 205}, kAfter);
    WndAddProgressBar(NewWnd, {10, 210}, {90, 250});
    WndAddProgressBar(NewWnd, {100, 210}, {180, 250});
    WndAddText(NewWnd, {10, 258}, {390, 280}, "");
    WndSetProc(NewWnd, ColorDlgProc);
    WndDetach(NewWnd);
    ColorDlgProc(chooser);
}

void ColorDlgProc(GlVokWnd* chooser) {
    const Chooser st = StateOf(chooser);
    if (!st.target) return;
    GlVokWnd* h = chooser;
    const GlVokKoorPlosk c = *st.working;
    *st.target = c;
    const GlVokKoorPlosk bars[4] = {{1, 0, 0, 0.3 + 0.7 * c.a},
                                    {0, 1, 0, 0.3 + 0.7 * c.b},
                                    {0, 0, 1, 0.3 + 0.7 * c.c},
                                    {c.a, c.b, c.c, c.d}};
    for (int ch = 0; ch < 4; ++ch) {
        WndSetProgress(h, ch + 1, Channel(*st.working, ch));
        WndSetProgressColor(h, ch + 1, bars[ch]);
    }
    WndSetProgress(h, kSavedSwatch, 1);
    WndSetProgressColor(h, kSavedSwatch, *st.saved);
    WndSetProgress(h, kWorkingSwatch, 1);
    WndSetProgressColor(h, kWorkingSwatch, c);
    WndSetText(h, kValueText,
               "((R=" + Value(c.a) + "),(G=" + Value(c.b) + "),(B=" + Value(c.c) + "),(A=" + Value(c.d) +
                   "))");
}

void ColorDlgChoose(GlVokWnd* chooser) {
    const Chooser st = StateOf(chooser);
    if (!st.target) return;
    *st.target = *st.working;
    GlVokWnd* h = chooser;
    WndClose(h);
}

void ColorDlgCancel(GlVokWnd* chooser) {
    const Chooser st = StateOf(chooser);
    if (!st.target) return;
    *st.target = *st.saved;
    GlVokWnd* h = chooser;
    WndClose(h);
}

void ColorDlgPresetMenu(GlVokWnd* chooser) {
    const Chooser st = StateOf(chooser);
    if (!st.target) return;
    MenuCreate(NewMenu);
    for (std::size_t i = 0; i < zoz::ColorDlgPresets.size(); ++i)
        MenuAddItem(NewMenu, zoz::ColorDlgPresets[i].caption, zoz::MenuItemAction,
                    zoz::ColorDlgPresetAction(i));
    GlVokWnd* owner = chooser;
    MenuPopup(NewMenu, &owner, nullptr);
}

zoz::WndProc zoz::ColorDlgPresetAction(std::size_t i) {
    return i < 8 ? kPresets[i] : nullptr;
}

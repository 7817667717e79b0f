/*
 * Edits one colour through a window whose two copies of it sit in the window's user memory, one
 * being worked on and one kept from the opening. The step and preset procedures change only the
 * working copy; ColorDlgProc then carries it to the caller's colour and redraws the bars, swatches
 * and value text from it. Every procedure finds its state again through StateOf and does nothing
 * when the window does not hold a chooser's state. Widgets are addressed by number, so the order
 * in which WndColorDialog adds them matters.
 */
#include "toolkit/dialogs/color_dialog.h"

#include <algorithm>
#include <string>

#include "platform/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace zoz {

const std::array<ColorPreset, 8> ColorDlgPresets = {{
    {"Белый"_w1251, 1, 1, 1},
    {"Красный"_w1251, 1, 0, 0},
    {"Зелёный"_w1251, 0, 1, 0},
    {"Синий"_w1251, 0, 0, 1},
    {"Желтый"_w1251, 1, 1, 0},
    {"Голубой"_w1251, 0, 1, 1},
    {"Розовый"_w1251, 1, 0, 1},
    {"Черный"_w1251, 0, 0, 0},
}};

// Rounds before clamping, so repeated steps do not pile up binary error: 0.995 + 0.005 gives
// exactly 1, and 0.998 + 0.005 rounds to 1.003 and is cut to 1.
double ColorDlgStepValue(double v, double delta) {
    // On the grid of thousandths: twenty steps from 0 make exactly 0.1.
    return std::clamp(RoundToDecimals(v + delta, 3), 0.0, 1.0);
}

} // namespace zoz

namespace {

constexpr auto& kCaptionStart = "Выбор Цвета "_w1251;
constexpr auto& kBefore = "До"_w1251;
constexpr auto& kAfter = "После"_w1251;
constexpr auto& kMore = "Ещё"_w1251;
constexpr const char* kChannels[4] = {"Красный"_w1251, "Зелёный"_w1251, "Синий"_w1251,
                                      "Непрозрачность"_w1251};
// Text 7 is the empty line added last, after four channel names and the two swatch captions.
constexpr int32_t kValueText = 7;
// Bars 1 to 4 belong to the channels, so the swatches come next, saved before working.
constexpr int32_t kSavedSwatch = 5, kWorkingSwatch = 6;

// The chooser's state; target nil for a window that is not a chooser.
struct Chooser {
    GlVokKoorPlosk* target = nullptr;
    // Points into the window's Colors vector, as saved does, so it holds only while that vector is
    // not resized.
    GlVokKoorPlosk* working = nullptr;
    GlVokKoorPlosk* saved = nullptr;
};

// Recognises a chooser by the sizes of its memory, one pointer and two colours; adding a field
// there means changing this test too.
Chooser StateOf(GlVokWnd* chooser) {
    GlVokWnd* h = chooser;
    GlVokWndUserMemory* m = WndUserMemory(h);
    if (!m || m->Pointers.size() != 1 || m->Colors.size() != 2) return {};
    return {static_cast<GlVokKoorPlosk*>(m->Pointers[0]), &m->Colors[0], &m->Colors[1]};
}

// Returns a reference so that Step can write through it; any index other than 0, 1 or 2 means
// alpha.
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

// A button procedure receives only the window, so channel and direction are fixed as template
// arguments, one instance per button.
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
// Entry i must apply ColorDlgPresets[i], since the menu pairs caption and action by index.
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
    // Working first, saved second, the order StateOf relies on.
    m->Colors = {*target, *target};
    WndLink(owner, chooser);
    WndAddButton(NewWnd, {10, 290}, {190, 320}, ChooseCaption, ColorDlgChoose);
    WndAddButton(NewWnd, {210, 290}, {390, 320}, CancelCaption, ColorDlgCancel);
    // Rows start at 45, 80, 115 and 150. Adding "-" before "+" gives channel ch the buttons 3 + 2
    // * ch and 4 + 2 * ch.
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
    // Fills the bars and the value text at once, before the first frame's call.
    ColorDlgProc(chooser);
}

void ColorDlgProc(GlVokWnd* chooser) {
    const Chooser st = StateOf(chooser);
    if (!st.target) return;
    GlVokWnd* h = chooser;
    const GlVokKoorPlosk c = *st.working;
    *st.target = c;
    // The first three bars grow more opaque with their channel but never vanish: 0 gives alpha
    // 0.3, 0.5 gives 0.65, 1 gives 1. The fourth shows the mixed colour itself.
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

// Copies the working colour once more, so a step made since the last ColorDlgProc is not lost.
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

// An index past the last preset gives nullptr rather than reading beyond the table.
zoz::WndProc zoz::ColorDlgPresetAction(std::size_t i) {
    return i < 8 ? kPresets[i] : nullptr;
}

/*
 * Steps the shared CurrentFont through the stroke font, at -1, and the entries of FontList from 0
 * up. FontChooserProc polls the two step buttons and the check box, while the margin and save
 * buttons act through callbacks of their own. Choices take effect in the globals immediately;
 * keeping the font for the next start takes the separate save button.
 */
#include "shell/sysprogs/sysprogs.h"

#include "platform/text.h"
#include "shell/loaders/font_loader.h"
#include "toolkit/draw/font.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

int32_t LastFontIndex() {
    return static_cast<int32_t>(FontList.size()) - 1; // -1 with no loaded font
}

// The step buttons' faces and the type and name lines for the current font.
void ShowCurrentFont(GlVokWnd* wnd) {
    // "l1" and "p1" mark the ends of the range, where that step does nothing. With no loaded font
    // both ends are -1, so both buttons show them.
    WndSetButtonTexture(wnd, 1, CurrentFont == -1 ? "l1" : "l2");
    WndSetButtonTexture(wnd, 2, CurrentFont == LastFontIndex() ? "p1" : "p2");
    // An index outside FontList is shown as the stroke font, so the list is never read out of
    // range below.
    const bool stroke = CurrentFont < 0 || CurrentFont > LastFontIndex();
    WndSetText(wnd, 1, stroke ? "Тип : Программный"_w1251 : "Тип : Растровый"_w1251);
    WndSetText(wnd, 2,
               "Имя : "_w1251 +
                   (stroke ? std::string("GlVokFont1") : FontList[std::size_t(CurrentFont)].name));
}

void SaveSetting(GlVokWnd*) {
    SaveDefaultFontCfg();
}

} // namespace

void OpenFontChooser(GlVokWnd*) {
    WndCreate(NewWnd, "Выбор шрифта"_w1251, {640, 208});
    WndSetProc(NewWnd, FontChooserProc);
    // Buttons 1 and 2 have no callback; FontChooserProc asks for their clicks by number.
    WndAddButtonNoProc(NewWnd, {10, 50}, {50, 90}, "");
    WndAddButtonNoProc(NewWnd, {590, 50}, {630, 90}, "");
    WndAddCloseButton(NewWnd);
    WndAddText(NewWnd, {60, 50}, {580, 70}, "");
    WndAddText(NewWnd, {60, 70}, {580, 90}, "");
    WndAddCheckBox(NewWnd, {10, 100}, {30, 120}, FitTextHeight != 0);
    WndAddText(NewWnd, {40, 100}, {630, 120}, "Подгонять высоту текста под длинну"_w1251);
    WndAddButton(NewWnd, {10, 130}, {400, 160}, "Загружать его так с запуском программы"_w1251, SaveSetting);
    WndAddText(NewWnd, {10, 170}, {480, 200}, "Отступы c границ внутрь буквы (для растровой) :"_w1251);
    WndAddText(NewWnd, {490, 170}, {540, 200}, std::to_string(FontMargin));
    WndAddButton(NewWnd, {550, 170}, {585, 200}, "-", FontMarginDec);
    WndAddButton(NewWnd, {595, 170}, {630, 200}, "+", FontMarginInc);
    ShowCurrentFont(NewWnd);
    WndDetach(NewWnd);
}

void FontChooserProc(GlVokWnd* wnd) {
    bool changed = false;
    if (WndButtonClicked(wnd, 1) && CurrentFont != -1) --CurrentFont, changed = true;
    if (WndButtonClicked(wnd, 2) && CurrentFont != LastFontIndex()) ++CurrentFont, changed = true;
    if (changed) ShowCurrentFont(wnd);
    FitTextHeight = WndGetCheckBox(wnd, 1) ? 1 : 0;
    // The position counts from 1 and includes the stroke font: with three loaded fonts, -1 shows
    // as 1/4 and index 2 as 4/4.
    WndSetCaption(wnd, "Выбор Шрифта ("_w1251 + std::to_string(CurrentFont + 2) + "/" +
                           std::to_string(FontList.size() + 1) + ").");
}

void FontMarginDec(GlVokWnd* wnd) {
    --FontMargin;
    // Text 5 is the margin value, the fifth text added in OpenFontChooser.
    WndSetText(wnd, 5, std::to_string(FontMargin));
}

void FontMarginInc(GlVokWnd* wnd) {
    ++FontMargin;
    WndSetText(wnd, 5, std::to_string(FontMargin));
}

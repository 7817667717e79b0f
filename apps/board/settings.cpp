/*
 * Opens the windows that hang from a board and carries the state of their controls into it. An
 * opener fills the window that OpenFor puts in NewWnd and calls WndDetach last. Controls are known
 * afterwards only by number, counted from 1 in the order of adding within their kind, so inserting
 * or moving one means renumbering the calls that read it. The frame procedures look the board up
 * again at each call and edit its flags, styles, sizes and camera in place.
 */
#include "apps/board/settings.h"

#include <string>

#include "apps/board/board.h"
#include "apps/board/captions.h"
#include "apps/board/save_file.h"
#include "apps/board/snapshots.h"
#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/dialogs/file_dialog.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

constexpr auto& CaptionSettings = "Настройки Оформления"_w1251;
// "Тип вывода точек Объекта", "... Пользователя", "... Сечений"
constexpr const char* PointClasses[] = {
    "Тип вывода точек Объекта"_w1251,
    "Тип вывода точек Пользователя"_w1251,
    "Тип вывода точек Сечений"_w1251,
};
// The place in this list is the stored value: BoardInt keeps the combo box index, counted from 1,
// so a sphere is 1 and a cube 2. Another order would give the stored numbers other labels.
constexpr const char* Styles[] = {"Сфера"_w1251, "Куб"_w1251};
constexpr auto& TextOutput = "Настройки вывода."_w1251;
constexpr auto& TextSizes = "Размеры."_w1251;
// Both "Cечения" begin with a Latin C.
constexpr const char* SizeItems[] = {
    "Точка Объекта"_w1251, "Точка Пользователя"_w1251, "Точка Cечения"_w1251,
    "Линия Объекта"_w1251, "Линия Пользователя"_w1251, "Линия Cечения"_w1251,
};

// Check box k (1..9) shows BoardFlag[k]; its box and label rows.
struct FlagBox {
    const char* label;
    double top, bottom;
};
// Ordered by flag, not by place in the window: the fourth entry, flag 4, is drawn at 245, below
// flag 5 at 215. Swapping entries would tie a label to another flag; to move a box, change its
// rows only.
constexpr FlagBox FlagBoxes[] = {
    {"Многогранник"_w1251, 115, 140},        {"Линии Многогранника"_w1251, 145, 175},
    {"Точки Многогранника"_w1251, 180, 210}, {"Линии Пользователя"_w1251, 245, 270},
    {"Точки Пользователя"_w1251, 215, 240},  {"Плоскости Пользователя"_w1251, 275, 300},
    {"Точки Сечений"_w1251, 305, 330},       {"Линии Сечений"_w1251, 335, 360},
    {"Плоскости Сечений"_w1251, 365, 390},
};

struct NavButton {
    const char* caption;
    GlVokKoor2f c1, c2;
};
// In the order of NavigationButton: entry i becomes button i + 1, and that number goes to
// NavigationStep as it is.
constexpr NavButton NavButtons[] = {
    {"Вверх"_w1251, {90, 45}, {170, 63}},   {"Влево"_w1251, {5, 45}, {85, 85}},
    {"Вправо"_w1251, {175, 45}, {255, 85}}, {"Вниз"_w1251, {90, 67}, {170, 85}},
    {"Зум +"_w1251, {260, 45}, {340, 63}},  {"Зум -"_w1251, {260, 67}, {340, 85}},
};

constexpr auto& CaptionSave = "Сохранение Обьекта"_w1251;
constexpr auto& TextTypeName = "Введите имя файла английскими буквами:"_w1251;
constexpr auto& TextFolder = "Файл будет сохранен в папке с программой."_w1251;
// "Будушее расширение файла: "*.zsd"."
constexpr auto& TextExtension = "Будушее расширение файла: \"*.zsd\"."_w1251;
constexpr char DefaultName[] = "Lost";
constexpr auto& TitleLoad = "Обьекта"_w1251;

const GlVokKoorPlosk CloseHover{1, 1, 0, 0.3}, ClosePressed{1, 0, 0, 0.3}, WhiteText{1, 1, 1, 1};
constexpr double PointSizeStep = 0.002, LineWidthStep = 0.02, NavAngleStep = 1.5, NavZoomStep = 0.1;
// Numbers by order of adding in DisplaySettingsWindow: the third combo box and the first two
// buttons. The close button is added after them and so shifts neither.
constexpr int32_t SizeCombo = 3, MinusButton = 1, PlusButton = 2;

// Opens a window of the board: linked to it, the board first in its pointer list.
void OpenFor(GlVokWnd* board, const char* caption, GlVokKoor2f size, zoz::WndProc proc) {
    WndCreate(NewWnd, caption, size);
    WndSetProc(NewWnd, proc);
    WndSetOwner(NewWnd, zoz::BoardProgramName);
    // BoardSubWindowClose takes this first entry for the board to unlink from, so nothing may come
    // before it.
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) m->Pointers.assign(1, board);
    WndLink(board, NewWnd);
}

void AddCloseButton(GlVokWnd*& h, GlVokKoor2f c1, GlVokKoor2f c2, const char* caption) {
    WndAddButton(h, c1, c2, caption, BoardSubWindowClose);
    // The colours go to whichever button was added last, so they have to follow WndAddButton
    // directly.
    WndSetLastButtonColor(h, 7, CloseHover);
    WndSetLastButtonColor(h, 8, ClosePressed);
}

// The file dialog's callback: the chosen file loaded into its owner, the board.
bool LoadChosen(std::string_view path, GlVokWnd* owner, int32_t) {
    return DoskaLoadZsd(path, owner, true);
}

} // namespace

namespace zoz {

double BoardSizeStep(double size, int32_t item, bool plus) {
    const double step = item >= 1 && item <= 3 ? PointSizeStep : LineWidthStep;
    // On the grid of the readout's four decimals: the steps do not drift and the floor stays exact.
    if (plus) return RoundToDecimals(size + step, 4);
    // A step that would reach the floor is refused, not cut short: a point of 0.004 goes to 0.002,
    // and the next "-" gives 0, so 0.002 remains.
    const double lower = RoundToDecimals(size - step, 4);
    return lower > 0 ? lower : size;
}

void NavigationStep(std::array<double, 5>& camera, int32_t b) {
    switch (b) {
    // With the pitch at 89 one step gives 90.5, and further steps up do nothing until a step down
    // brings it back to 89.
    case NavUp:
        if (camera[CameraPitch] < 90) camera[CameraPitch] += NavAngleStep;
        break;
    case NavDown:
        if (camera[CameraPitch] > -90) camera[CameraPitch] -= NavAngleStep;
        break;
    case NavLeft:
        camera[CameraYaw] += NavAngleStep;
        break;
    case NavRight:
        camera[CameraYaw] -= NavAngleStep;
        break;
    case NavZoomIn:
        camera[CameraZoom] += NavZoomStep;
        break;
    case NavZoomOut:
        camera[CameraZoom] -= NavZoomStep;
        break;
    default:
        break;
    }
}

} // namespace zoz

void DisplaySettingsWindow(GlVokWnd* board) {
    if (!zoz::WndAlive(board) || !zoz::BoardReady(board->UserMemory)) return;
    OpenFor(board, CaptionSettings, {640, 400}, DisplaySettingsFrame);
    WndAddComboBox(NewWnd, {25, 45}, {345, 75});
    for (const char* item : PointClasses)
        WndAddComboItem(NewWnd, 1, item);
    WndSetComboIndex(NewWnd, 1, 1);
    WndAddComboBox(NewWnd, {350, 45}, {615, 75});
    for (const char* item : Styles)
        WndAddComboItem(NewWnd, 2, item);
    const int32_t style = BoardInt(board)[zoz::BoardIntPolyhedronStyle];
    WndSetComboIndex(NewWnd, 2, style);
    GlVokWndTextChv white;
    MakeTextChv(WhiteText, white);
    WndAddText(NewWnd, {30, 80}, {210, 110}, TextOutput);
    WndSetTextColor(NewWnd, 1, white);
    WndAddText(NewWnd, {380, 80}, {500, 110}, TextSizes);
    WndSetTextColor(NewWnd, 2, white);
    // Text 3, blank until the frame procedure writes the chosen size into it. It has to be added
    // before the labels below, which become texts 4 to 12.
    WndAddText(NewWnd, {380, 145}, {585, 175}, " ");
    for (std::size_t k = 0; k < std::size(FlagBoxes); ++k) {
        const FlagBox& f = FlagBoxes[k];
        WndAddCheckBox(NewWnd, {25, f.top}, {50, f.bottom}, BoardFlag(board)[k + 1] != 0);
        WndAddText(NewWnd, {55, f.top}, {k == 0 ? 170.0 : 200.0, f.bottom}, f.label);
    }
    WndAddComboBox(NewWnd, {350, 115}, {615, 140});
    for (const char* item : SizeItems)
        WndAddComboItem(NewWnd, SizeCombo, item);
    WndSetComboIndex(NewWnd, SizeCombo, 1);
    WndAddButtonNoProc(NewWnd, {350, 145}, {375, 175}, "-");
    WndSetButtonRepeat(NewWnd, MinusButton, 1);
    WndAddButtonNoProc(NewWnd, {590, 145}, {615, 175}, "+");
    WndSetButtonRepeat(NewWnd, PlusButton, 1);
    AddCloseButton(NewWnd, {565, 360}, {635, 390}, CloseCaption);
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) {
        // What the window shows now, for the frame procedure to compare with: class and style,
        // then flags 0 to 9. Without the two Ints1 entries the frame procedure returns at once.
        m->Ints1 = {1, style};
        m->Flags.assign(BoardFlag(board).begin(), BoardFlag(board).begin() + std::size(FlagBoxes) + 1);
    }
    WndDetach(NewWnd);
}

void DisplaySettingsFrame(GlVokWnd* w) {
    GlVokWnd* board = zoz::BoardOf(w);
    if (!board || w->UserMemory.Ints1.size() < 2 || w->CheckBoxes.size() < std::size(FlagBoxes)) return;
    GlVokWnd* h = w;
    // A box the user changed sets its flag; a flag changed elsewhere (Tab, a tool) shows in its box.
    auto& flags = BoardFlag(board);
    auto& seen = w->UserMemory.Flags;
    seen.resize(std::size(FlagBoxes) + 1);
    // seen holds the value that box and flag last agreed on. Say it is 1: a box now at 0 was
    // clicked, so the flag becomes 0; a box still at 1 beside a flag at 0 means the flag changed
    // elsewhere, so the box becomes 0.
    for (std::size_t k = 1; k <= std::size(FlagBoxes); ++k) {
        uint8_t& box = w->CheckBoxes[k - 1].Checked;
        if (box != seen[k])
            flags[k] = box;
        else
            box = flags[k];
        seen[k] = box;
    }
    int32_t& pointClass = w->UserMemory.Ints1[0];
    int32_t& shownStyle = w->UserMemory.Ints1[1];
    const int32_t chosenClass = WndGetComboIndex(h, 1);
    if (chosenClass != pointClass && chosenClass >= 1 && chosenClass <= 3) {
        pointClass = chosenClass;
        WndSetComboIndex(h, 2, BoardInt(board)[std::size_t(pointClass - 1)]);
        // Read back from the list, so that the test below finds no difference and does not take
        // this move for a choice of the user's. Going from class 1 with style 1 to class 2 with
        // style 2 writes nothing to the board.
        shownStyle = WndGetComboIndex(h, 2);
    }
    const int32_t chosenStyle = WndGetComboIndex(h, 2);
    if (chosenStyle != shownStyle) {
        shownStyle = chosenStyle;
        if (pointClass >= 1 && pointClass <= 3) BoardInt(board)[std::size_t(pointClass - 1)] = chosenStyle;
    }
    const int32_t item = WndGetComboIndex(h, SizeCombo);
    if (item < 1 || item > zoz::BoardSizeCount) return;
    double& size = BoardSize(board)[std::size_t(item - 1)];
    static std::string readout; // kept, so that a steady frame allocates nothing
    // Written before the clicks are taken, so a new size shows in the next frame's text.
    RealToStrRounded(4, readout, size);
    WndSetText(h, 3, readout);
    if (WndButtonClicked(h, MinusButton)) size = zoz::BoardSizeStep(size, item, false);
    if (WndButtonClicked(h, PlusButton)) size = zoz::BoardSizeStep(size, item, true);
}

void NavigationWindow(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    OpenFor(board, NavigationCaption, {430, 90}, NavigationFrame);
    for (std::size_t i = 0; i < std::size(NavButtons); ++i) {
        WndAddButtonNoProc(NewWnd, NavButtons[i].c1, NavButtons[i].c2, NavButtons[i].caption);
        WndSetButtonRepeat(NewWnd, int32_t(i + 1), 1);
    }
    AddCloseButton(NewWnd, {345, 45}, {425, 85}, CloseCaption);
    WndSetRect(NewWnd, 3, {0, ScreenHeight - 10.0});
    WndDetach(NewWnd);
}

void NavigationFrame(GlVokWnd* w) {
    GlVokWnd* board = zoz::BoardOf(w);
    if (!board) return;
    GlVokWnd* h = w;
    for (int32_t b = zoz::NavUp; b <= zoz::NavZoomOut; ++b)
        if (WndButtonClicked(h, b)) zoz::NavigationStep(BoardCamera(board), b);
}

void DoskaSaveDialog(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    OpenFor(board, CaptionSave, {480, 225}, nullptr);
    WndAddText(NewWnd, {5, 45}, {475, 65}, TextTypeName);
    WndAddEdit(NewWnd, {5, 70}, {475, 100}, DefaultName);
    WndAddText(NewWnd, {5, 105}, {475, 125}, TextFolder);
    WndAddText(NewWnd, {5, 130}, {475, 150}, TextExtension);
    WndAddButton(NewWnd, {155, 155}, {315, 185}, SaveCaption, DoskaSaveAction);
    AddCloseButton(NewWnd, {155, 190}, {315, 220}, CancelCaption);
    WndDetach(NewWnd);
}

void DoskaSaveAction(GlVokWnd* dialog) {
    GlVokWnd* board = zoz::BoardOf(dialog);
    if (!board) return;
    GlVokWnd* h = dialog;
    // The typed name is passed on unchecked: DoskaSaveAs itself refuses bad names and tells the
    // outcome.
    if (DoskaSaveAs(board, WndGetEditText(h, 1))) BoardSubWindowClose(dialog);
}

void DoskaLoadDialog(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    // Not opened through OpenFor: the board goes along as the owner, which LoadChosen receives as
    // its second argument.
    WndOpenFileDialog(TitleLoad, LoadChosen, board, {"zsd", "off"});
}

/*
 * Opens the board's strip window and builds the menus its buttons drop. DoskaProgramStart puts the
 * window together on NewWnd, gives it DoskaFrame as its procedure and passes the menu functions as
 * button callbacks. Two tables drive the submenus: every row of Polyhedra and Colours gets a
 * function of its own, made from a template, because a menu callback is told the window and not
 * which row was picked. A picked polyhedron goes through DoskaNewPolyhedron, a picked colour to
 * the colour dialog, which edits the slot in the board's own array.
 */
#include "apps/board/panel.h"

#include <array>
#include <cstddef>
#include <utility>

#include "apps/board/board.h"
#include "apps/board/captions.h"
#include "apps/board/frame.h"
#include "apps/board/geometry.h"
#include "apps/board/settings.h"
#include "apps/board/snapshots.h"
#include "apps/board/tools.h"
#include "apps/captions.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/captions.h"
#include "shell/registry/registry.h"
#include "toolkit/dialogs/color_dialog.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/window.h"

namespace {

// A constexpr reference can bind only to an object with static storage, so the addresses of these
// captions hold for the whole run.
constexpr auto& CaptionPanel = "Панель Управления"_w1251;
constexpr double PanelHeight = 40; // the height of a window's caption strip: the strip is all caption

constexpr auto& CaptionFile = "Файл"_w1251;
constexpr auto& CaptionSection = "Сечение"_w1251;
constexpr auto& CaptionOptions = "Опции"_w1251;
// One element per line of the hint. DoskaProgramStart names the elements one by one, so a line
// added here shows up only once it is added to the AddHint call as well.
constexpr const char* HintPoint[] = {
    "Создает пользовательскую точку,"_w1251,
    "которую в последствии можно"_w1251,
    "перемещать по многограннику..."_w1251,
};
constexpr const char* HintSegment[] = {
    "Создает линию, которой можно"_w1251,
    "соединить две любые точки..."_w1251,
};
constexpr const char* HintSurface[] = {
    "Создает поверхность между выбранными точками."_w1251,
    "Точек может быть бесконечно много."_w1251,
};
// "Cоздает сечение через выбранные" (its first letter a Latin C), "три точки не сечений..."
constexpr const char* HintSection[] = {
    "Cоздает сечение через выбранные"_w1251,
    "три точки не сечений..."_w1251,
};
constexpr auto& HintClose = "Не забудьте сохраниться!"_w1251;

constexpr auto& ItemNew = "Новый многогранник"_w1251;
// The blanks pad this caption to the 22 characters of the next one, so that the closing brackets
// line up in a font of fixed width.
constexpr auto& ItemUndo = "Отменить      [Ctrl+Z]"_w1251;
constexpr auto& ItemRedo = "Вернуть [Ctrl+Shift+Z]"_w1251;
constexpr auto& ItemColours = "Цвета"_w1251;
constexpr auto& ItemLook = "Оформление"_w1251;
constexpr auto& ItemBuffer = "Буфер сохранений"_w1251;

const GlVokKoorPlosk CloseHover{1, 1, 0, 0.3}, ClosePressed{1, 0, 0, 0.3};

struct PolyhedronItem {
    const char* caption;
    void (*make)(GlVokObj3&);
};
// Row order is menu order. The action list takes its size from this table, so a new row needs no
// other change in this file.
constexpr PolyhedronItem Polyhedra[] = {
    {"Тетраэдр"_w1251, MakeTetrahedron},
    {"Гексаэдр (Куб)"_w1251, MakeCube},
    {"Октаэдр"_w1251, MakeOctahedron},
    {"Додекаэдр"_w1251, MakeDodecahedron},
    {"Икосаэдр"_w1251, MakeIcosahedron},
    {"Четырехугольная пирамида"_w1251, MakeQuadPyramid},
    {"Параллелепипед"_w1251, MakeParallelepiped},
    {"Треугольная прямая призма"_w1251, MakeTriPrism},
    {"Шестиугольная прямая призма"_w1251, MakeHexPrism},
    {"Четырехугольная призма общего вида"_w1251, MakeQuadPrism},
};

// The colour slots the menu offers (the point tool's two markers are not among them), with the
// word the chooser's caption ends with.
struct ColourItem {
    const char* caption;
    // Index into BoardColor; it need not follow the order of the rows.
    int32_t slot;
    const char* title;
};
constexpr ColourItem Colours[] = {
    {"Многогранник"_w1251, zoz::BoardColorFaces, "Многогранника"_w1251},
    {"Точки многогранника"_w1251, zoz::BoardColorVertices, "Точек многогранника"_w1251},
    {"Ребра многогранника"_w1251, zoz::BoardColorEdges, "Ребер многогранника"_w1251},
    {"Произвольные точки"_w1251, zoz::BoardColorUserPoints, "Произвольных точек"_w1251},
    {"Произвольные отрезки"_w1251, zoz::BoardColorSegments, "Произвольных отрезков"_w1251},
    {"Произвольные поверхности"_w1251, zoz::BoardColorSurfaces, "Произвольных поверхностей"_w1251},
    {"Сечение"_w1251, zoz::BoardColorSectionPolygons, "Сечения"_w1251},
    {"Опорные точки сечения"_w1251, zoz::BoardColorSectionVertices, "Опорных точек сечения"_w1251},
    {"Линии сечения"_w1251, zoz::BoardColorSectionLines, "Линий сечения"_w1251},
    {"Фон"_w1251, zoz::BoardColorBackground, "Фона"_w1251},
};

// The row number is a template argument so that the function keeps the plain signature of a menu
// callback: NewPolyhedron<1> makes the cube.
template <std::size_t I> void NewPolyhedron(GlVokWnd* board) {
    DoskaNewPolyhedron(board, Polyhedra[I].make);
}

// The chooser edits the colour where the board keeps it: the board's colour array keeps its
// storage for the board's life (loads copy into it), so the address stays valid while the
// chooser, linked to the board, is open.
template <std::size_t I> void ChooseColour(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    auto& colours = BoardColor(board);
    const auto slot = static_cast<std::size_t>(Colours[I].slot);
    // A slot the array does not reach opens no chooser, instead of handing out an address past the
    // end.
    if (slot < colours.size()) WndColorDialog(&colours[slot], Colours[I].title, board);
}

template <std::size_t... I>
constexpr std::array<zoz::WndProc, sizeof...(I)> PolyhedronActionList(std::index_sequence<I...>) {
    return {NewPolyhedron<I>...};
}
template <std::size_t... I>
constexpr std::array<zoz::WndProc, sizeof...(I)> ColourActionList(std::index_sequence<I...>) {
    return {ChooseColour<I>...};
}
constexpr auto PolyhedronActions = PolyhedronActionList(std::make_index_sequence<std::size(Polyhedra)>());
constexpr auto ColourActions = ColourActionList(std::make_index_sequence<std::size(Colours)>());

// Last step of both submenu builders: the finished menu comes back through the last argument of
// MenuFinishSubmenu, and the builder returns it to its caller.
GlVokContextMenu* FinishSubmenu(GlVokWnd* owner) {
    GlVokContextMenu* result = nullptr;
    MenuFinishSubmenu(NewMenu, &owner, nullptr, result);
    return result;
}

// button is the number of the button in the order of the WndAddButton calls, counted from 1; each
// string becomes a hint line of its own.
void AddHint(GlVokWnd*& h, int32_t button, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        WndAddButtonHint(h, button, line);
}

} // namespace

void DoskaProgramStart(GlVokWnd*) {
    // One board at a time: a second one would open exactly over the first.
    if (!CanLaunchSingleProgram(zoz::ProgramKindBoard)) return;
    // The right-hand group is placed from the right edge: on a screen 1024 wide the point button
    // spans 734 to 759 and the X 994 to 1019.
    const double w = ScreenWidth;
    WndCreate(NewWnd, CaptionPanel, {w, PanelHeight});
    WndSetProgramKind(NewWnd, zoz::ProgramKindBoard);
    WndSetOwner(NewWnd, zoz::BoardProgramName);
    WndSetProc(NewWnd, DoskaFrame);

    // The order of these calls numbers the buttons for AddHint: this is 1, the navigation 2, the
    // point tool 3, and so on to the X, 7. A button inserted among them shifts the hint numbers
    // after it.
    WndAddButton(NewWnd, {5, 5}, {105, 30}, CaptionFile, DoskaFileMenu);
    WndAddButton(NewWnd, {215, 5}, {395, 30}, NavigationCaption, NavigationWindow);
    WndAddButton(NewWnd, {w - 290, 5}, {w - 265, 30}, "", PointToolWindow);
    AddHint(NewWnd, 3, {HintPoint[0], HintPoint[1], HintPoint[2]});
    // The WndSetLastButton calls act on the button added last, so they have to stand before the
    // next WndAddButton.
    WndSetLastButtonTex1(NewWnd, "point");
    WndSetLastButtonTex2(NewWnd, "point_pressed");
    WndSetLastButtonTex3(NewWnd, "point_over");
    WndAddButton(NewWnd, {w - 260, 5}, {w - 210, 30}, "", SegmentToolWindow);
    AddHint(NewWnd, 4, {HintSegment[0], HintSegment[1]});
    WndSetLastButtonTex1(NewWnd, "Line");
    WndAddButton(NewWnd, {w - 205, 5}, {w - 180, 30}, "", SurfaceToolWindow);
    AddHint(NewWnd, 5, {HintSurface[0], HintSurface[1]});
    WndSetLastButtonTex1(NewWnd, "Plosk");
    WndAddButton(NewWnd, {w - 175, 5}, {w - 35, 30}, CaptionSection, SectionToolWindow);
    AddHint(NewWnd, 6, {HintSection[0], HintSection[1]});
    WndAddButton(NewWnd, {w - 30, 5}, {w - 5, 30}, "X", CloseWndCallback);
    // 7 and 8 are colour slots of the X button here, not button numbers as in the AddHint calls.
    WndSetLastButtonColor(NewWnd, 7, CloseHover);
    WndSetLastButtonColor(NewWnd, 8, ClosePressed);
    AddHint(NewWnd, 7, {HintClose});
    // Added last although it stands second on the strip, between 110 and 210: it takes number 8
    // and leaves the hint numbers above as they are.
    WndAddButton(NewWnd, {110, 5}, {210, 30}, CaptionOptions, SettingsMenu);

    DoskaSetDefaults(NewWnd);
    WndSetRect(NewWnd, 1, {0.1, 0.1});
    DoskaInitSaveBuffer(NewWnd);
    // Everything above reaches the window through NewWnd, so letting go of it comes last.
    WndDetach(NewWnd);
}

void DoskaFileMenu(GlVokWnd* board) {
    MenuCreate(NewMenu);
    // A builder item gets a function that returns a menu. It is passed and not called:
    // PolyhedraMenu starts a menu in NewMenu itself, which would cut into the one being filled
    // here.
    MenuAddItem(NewMenu, ItemNew, zoz::MenuItemBuilder, PolyhedraMenu);
    MenuAddItem(NewMenu, SaveCaption, zoz::MenuItemAction, DoskaSaveDialog);
    MenuAddItem(NewMenu, LoadCaption, zoz::MenuItemAction, DoskaLoadDialog);
    MenuAddItem(NewMenu, ItemUndo, zoz::MenuItemAction, DoskaUndo);
    MenuAddItem(NewMenu, ItemRedo, zoz::MenuItemAction, DoskaRedo);
    // The same callback as the X button, so both ways out close the board alike.
    MenuAddItem(NewMenu, ExitCaption, zoz::MenuItemAction, CloseWndCallback);
    MenuPopup(NewMenu, &board, nullptr);
}

GlVokContextMenu* PolyhedraMenu(GlVokWnd* board) {
    MenuCreate(NewMenu);
    for (std::size_t i = 0; i < std::size(Polyhedra); ++i)
        MenuAddItem(NewMenu, Polyhedra[i].caption, zoz::MenuItemAction, PolyhedronActions[i]);
    return FinishSubmenu(board);
}

void SettingsMenu(GlVokWnd* board) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, ItemColours, zoz::MenuItemBuilder, ColoursMenu);
    MenuAddItem(NewMenu, ItemLook, zoz::MenuItemAction, DisplaySettingsWindow);
    MenuAddItem(NewMenu, ItemBuffer, zoz::MenuItemAction, SaveBufferWindow);
    MenuPopup(NewMenu, &board, nullptr);
}

GlVokContextMenu* ColoursMenu(GlVokWnd* board) {
    MenuCreate(NewMenu);
    // Captions and actions are both indexed by row, so entry i opens the chooser on
    // Colours[i].slot.
    for (std::size_t i = 0; i < std::size(Colours); ++i)
        MenuAddItem(NewMenu, Colours[i].caption, zoz::MenuItemAction, ColourActions[i]);
    return FinishSubmenu(board);
}

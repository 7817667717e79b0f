#include "apps/board/panel.h"

#include <array>
#include <cstddef>
#include <utility>

#include "apps/board/board.h"
#include "apps/board/frame.h"
#include "apps/board/geometry.h"
#include "apps/board/settings.h"
#include "apps/board/snapshots.h"
#include "apps/board/tools.h"
#include "platform/input.h"
#include "shell/registry/registry.h"
#include "toolkit/dialogs/color_dialog.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/window.h"

namespace {

constexpr char CaptionPanel[] =
    "\xCF\xE0\xED\xE5\xEB\xFC \xD3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xFF"; // "Панель Управления"
constexpr double PanelHeight = 40; // the height of a window's caption strip: the strip is all caption

constexpr char CaptionFile[] = "\xD4\xE0\xE9\xEB";                           // "Файл"
constexpr char CaptionNavigation[] = "\xCD\xE0\xE2\xE8\xE3\xE0\xF6\xE8\xFF"; // "Навигация"
constexpr char CaptionSection[] = "\xD1\xE5\xF7\xE5\xED\xE8\xE5";            // "Сечение"
constexpr char CaptionOptions[] = "\xCE\xEF\xF6\xE8\xE8";                    // "Опции"
// "Создает пользовательскую точку,", "которую в последствии можно", "перемещать по многограннику..."
constexpr const char* HintPoint[] = {
    "\xD1\xEE\xE7\xE4\xE0\xE5\xF2 \xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFC\xF1\xEA\xF3\xFE "
    "\xF2\xEE\xF7\xEA\xF3,",
    "\xEA\xEE\xF2\xEE\xF0\xF3\xFE \xE2 \xEF\xEE\xF1\xEB\xE5\xE4\xF1\xF2\xE2\xE8\xE8 \xEC\xEE\xE6\xED\xEE",
    "\xEF\xE5\xF0\xE5\xEC\xE5\xF9\xE0\xF2\xFC \xEF\xEE "
    "\xEC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA\xF3...",
};
// "Создает линию, которой можно", "соединить две любые точки..."
constexpr const char* HintSegment[] = {
    "\xD1\xEE\xE7\xE4\xE0\xE5\xF2 \xEB\xE8\xED\xE8\xFE, \xEA\xEE\xF2\xEE\xF0\xEE\xE9 \xEC\xEE\xE6\xED\xEE",
    "\xF1\xEE\xE5\xE4\xE8\xED\xE8\xF2\xFC \xE4\xE2\xE5 \xEB\xFE\xE1\xFB\xE5 \xF2\xEE\xF7\xEA\xE8...",
};
// "Создает поверхность между выбранными точками.", "Точек может быть бесконечно много."
constexpr const char* HintSurface[] = {
    "\xD1\xEE\xE7\xE4\xE0\xE5\xF2 \xEF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xFC \xEC\xE5\xE6\xE4\xF3 "
    "\xE2\xFB\xE1\xF0\xE0\xED\xED\xFB\xEC\xE8 \xF2\xEE\xF7\xEA\xE0\xEC\xE8.",
    "\xD2\xEE\xF7\xE5\xEA \xEC\xEE\xE6\xE5\xF2 \xE1\xFB\xF2\xFC \xE1\xE5\xF1\xEA\xEE\xED\xE5\xF7\xED\xEE "
    "\xEC\xED\xEE\xE3\xEE.",
};
// "Cоздает сечение через выбранные" (its first letter a Latin C), "три точки не сечений..."
constexpr const char* HintSection[] = {
    "C\xEE\xE7\xE4\xE0\xE5\xF2 \xF1\xE5\xF7\xE5\xED\xE8\xE5 \xF7\xE5\xF0\xE5\xE7 \xE2\xFB\xE1\xF0\xE0\xED"
    "\xED\xFB\xE5",
    "\xF2\xF0\xE8 \xF2\xEE\xF7\xEA\xE8 \xED\xE5 \xF1\xE5\xF7\xE5\xED\xE8\xE9...",
};
// "Не забудьте сохраниться!"
constexpr char HintClose[] =
    "\xCD\xE5 \xE7\xE0\xE1\xF3\xE4\xFC\xF2\xE5 \xF1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC\xF1\xFF!";

constexpr char ItemNew[] =
    "\xCD\xEE\xE2\xFB\xE9 \xEC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA"; // "Новый многогранник"
constexpr char ItemSave[] = "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC";          // "Сохранить"
constexpr char ItemLoad[] = "\xC7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC";          // "Загрузить"
constexpr char ItemUndo[] = "\xCE\xF2\xEC\xE5\xED\xE8\xF2\xFC      [Ctrl+Z]"; // "Отменить      [Ctrl+Z]"
constexpr char ItemRedo[] = "\xC2\xE5\xF0\xED\xF3\xF2\xFC [Ctrl+Shift+Z]"; // "Вернуть [Ctrl+Shift+Z]"
constexpr char ItemExit[] = "\xC2\xFB\xF5\xEE\xE4";                        // "Выход"
constexpr char ItemColours[] = "\xD6\xE2\xE5\xF2\xE0";                     // "Цвета"
constexpr char ItemLook[] = "\xCE\xF4\xEE\xF0\xEC\xEB\xE5\xED\xE8\xE5";    // "Оформление"
constexpr char ItemBuffer[] =
    "\xC1\xF3\xF4\xE5\xF0 \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xE9"; // "Буфер сохранений"

const GlVokKoorPlosk CloseHover{1, 1, 0, 0.3}, ClosePressed{1, 0, 0, 0.3};

struct PolyhedronItem {
    const char* caption;
    void (*make)(GlVokObj3&);
};
constexpr PolyhedronItem Polyhedra[] = {
    {"\xD2\xE5\xF2\xF0\xE0\xFD\xE4\xF0", MakeTetrahedron},         // "Тетраэдр"
    {"\xC3\xE5\xEA\xF1\xE0\xFD\xE4\xF0 (\xCA\xF3\xE1)", MakeCube}, // "Гексаэдр (Куб)"
    {"\xCE\xEA\xF2\xE0\xFD\xE4\xF0", MakeOctahedron},              // "Октаэдр"
    {"\xC4\xEE\xE4\xE5\xEA\xE0\xFD\xE4\xF0", MakeDodecahedron},    // "Додекаэдр"
    {"\xC8\xEA\xEE\xF1\xE0\xFD\xE4\xF0", MakeIcosahedron},         // "Икосаэдр"
    {"\xD7\xE5\xF2\xFB\xF0\xE5\xF5\xF3\xE3\xEE\xEB\xFC\xED\xE0\xFF \xEF\xE8\xF0\xE0\xEC\xE8\xE4\xE0",
     MakeQuadPyramid}, // "Четырехугольная пирамида"
    {"\xCF\xE0\xF0\xE0\xEB\xEB\xE5\xEB\xE5\xEF\xE8\xEF\xE5\xE4", MakeParallelepiped}, // "Параллелепипед"
    {"\xD2\xF0\xE5\xF3\xE3\xEE\xEB\xFC\xED\xE0\xFF \xEF\xF0\xFF\xEC\xE0\xFF \xEF\xF0\xE8\xE7\xEC\xE0",
     MakeTriPrism}, // "Треугольная прямая призма"
    {"\xD8\xE5\xF1\xF2\xE8\xF3\xE3\xEE\xEB\xFC\xED\xE0\xFF \xEF\xF0\xFF\xEC\xE0\xFF \xEF\xF0\xE8\xE7\xEC\xE0",
     MakeHexPrism}, // "Шестиугольная прямая призма"
    {"\xD7\xE5\xF2\xFB\xF0\xE5\xF5\xF3\xE3\xEE\xEB\xFC\xED\xE0\xFF \xEF\xF0\xE8\xE7\xEC\xE0 \xEE\xE1\xF9\xE5"
     "\xE3\xEE \xE2\xE8\xE4\xE0",
     MakeQuadPrism}, // "Четырехугольная призма общего вида"
};

// The colour slots the menu offers (the point tool's two markers are not among them), with the
// word the chooser's caption ends with.
struct ColourItem {
    const char* caption;
    int32_t slot;
    const char* title;
};
constexpr ColourItem Colours[] = {
    // "Многогранник", "Многогранника"
    {"\xCC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA", zoz::BoardColorFaces,
     "\xCC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA\xE0"},
    // "Точки многогранника", "Точек многогранника"
    {"\xD2\xEE\xF7\xEA\xE8 \xEC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA\xE0", zoz::BoardColorVertices,
     "\xD2\xEE\xF7\xE5\xEA \xEC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA\xE0"},
    // "Ребра многогранника", "Ребер многогранника"
    {"\xD0\xE5\xE1\xF0\xE0 \xEC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA\xE0", zoz::BoardColorEdges,
     "\xD0\xE5\xE1\xE5\xF0 \xEC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA\xE0"},
    // "Произвольные точки", "Произвольных точек"
    {"\xCF\xF0\xEE\xE8\xE7\xE2\xEE\xEB\xFC\xED\xFB\xE5 \xF2\xEE\xF7\xEA\xE8", zoz::BoardColorUserPoints,
     "\xCF\xF0\xEE\xE8\xE7\xE2\xEE\xEB\xFC\xED\xFB\xF5 \xF2\xEE\xF7\xE5\xEA"},
    // "Произвольные отрезки", "Произвольных отрезков"
    {"\xCF\xF0\xEE\xE8\xE7\xE2\xEE\xEB\xFC\xED\xFB\xE5 \xEE\xF2\xF0\xE5\xE7\xEA\xE8", zoz::BoardColorSegments,
     "\xCF\xF0\xEE\xE8\xE7\xE2\xEE\xEB\xFC\xED\xFB\xF5 \xEE\xF2\xF0\xE5\xE7\xEA\xEE\xE2"},
    // "Произвольные поверхности", "Произвольных поверхностей"
    {"\xCF\xF0\xEE\xE8\xE7\xE2\xEE\xEB\xFC\xED\xFB\xE5 \xEF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xE8",
     zoz::BoardColorSurfaces,
     "\xCF\xF0\xEE\xE8\xE7\xE2\xEE\xEB\xFC\xED\xFB\xF5 \xEF\xEE\xE2\xE5\xF0\xF5\xED\xEE\xF1\xF2\xE5\xE9"},
    // "Сечение", "Сечения"
    {"\xD1\xE5\xF7\xE5\xED\xE8\xE5", zoz::BoardColorSectionPolygons, "\xD1\xE5\xF7\xE5\xED\xE8\xFF"},
    // "Опорные точки сечения", "Опорных точек сечения"
    {"\xCE\xEF\xEE\xF0\xED\xFB\xE5 \xF2\xEE\xF7\xEA\xE8 \xF1\xE5\xF7\xE5\xED\xE8\xFF",
     zoz::BoardColorSectionVertices,
     "\xCE\xEF\xEE\xF0\xED\xFB\xF5 \xF2\xEE\xF7\xE5\xEA \xF1\xE5\xF7\xE5\xED\xE8\xFF"},
    // "Линии сечения", "Линий сечения"
    {"\xCB\xE8\xED\xE8\xE8 \xF1\xE5\xF7\xE5\xED\xE8\xFF", zoz::BoardColorSectionLines,
     "\xCB\xE8\xED\xE8\xE9 \xF1\xE5\xF7\xE5\xED\xE8\xFF"},
    // "Фон", "Фона"
    {"\xD4\xEE\xED", zoz::BoardColorBackground, "\xD4\xEE\xED\xE0"},
};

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

GlVokContextMenu* FinishSubmenu(GlVokWnd* owner) {
    GlVokContextMenu* result = nullptr;
    MenuFinishSubmenu(NewMenu, &owner, nullptr, result);
    return result;
}

void AddHint(GlVokWnd*& h, int32_t button, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        WndAddButtonHint(h, button, line);
}

} // namespace

void DoskaProgramStart(GlVokWnd*) {
    // One board at a time: a second one would open exactly over the first.
    if (!CanLaunchSingleProgram(zoz::ProgramKindBoard)) return;
    const double w = ScreenWidth;
    WndCreate(NewWnd, CaptionPanel, {w, PanelHeight});
    WndSetProgramKind(NewWnd, zoz::ProgramKindBoard);
    WndSetOwner(NewWnd, zoz::BoardProgramName);
    WndSetProc(NewWnd, DoskaFrame);

    WndAddButton(NewWnd, {5, 5}, {105, 30}, CaptionFile, DoskaFileMenu);
    WndAddButton(NewWnd, {215, 5}, {395, 30}, CaptionNavigation, NavigationWindow);
    WndAddButton(NewWnd, {w - 290, 5}, {w - 265, 30}, "", PointToolWindow);
    AddHint(NewWnd, 3, {HintPoint[0], HintPoint[1], HintPoint[2]});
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
    WndSetLastButtonColor(NewWnd, 7, CloseHover);
    WndSetLastButtonColor(NewWnd, 8, ClosePressed);
    AddHint(NewWnd, 7, {HintClose});
    WndAddButton(NewWnd, {110, 5}, {210, 30}, CaptionOptions, SettingsMenu);

    DoskaSetDefaults(NewWnd);
    WndSetRect(NewWnd, 1, {0.1, 0.1});
    DoskaInitSaveBuffer(NewWnd);
    WndDetach(NewWnd);
}

void DoskaFileMenu(GlVokWnd* board) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, ItemNew, zoz::MenuItemBuilder, PolyhedraMenu);
    MenuAddItem(NewMenu, ItemSave, zoz::MenuItemAction, DoskaSaveDialog);
    MenuAddItem(NewMenu, ItemLoad, zoz::MenuItemAction, DoskaLoadDialog);
    MenuAddItem(NewMenu, ItemUndo, zoz::MenuItemAction, DoskaUndo);
    MenuAddItem(NewMenu, ItemRedo, zoz::MenuItemAction, DoskaRedo);
    MenuAddItem(NewMenu, ItemExit, zoz::MenuItemAction, CloseWndCallback);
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
    for (std::size_t i = 0; i < std::size(Colours); ++i)
        MenuAddItem(NewMenu, Colours[i].caption, zoz::MenuItemAction, ColourActions[i]);
    return FinishSubmenu(board);
}

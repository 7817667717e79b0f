#include "apps/board/tools.h"

#include <GL/gl.h>
#include <cmath>
#include <string>

#include "apps/board/board.h"
#include "apps/board/board_draw.h"
#include "apps/board/captions.h"
#include "apps/board/frame.h"
#include "apps/board/geometry.h"
#include "apps/board/snapshots.h"
#include "apps/captions.h"
#include "platform/gl_window.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/sound/sound.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

constexpr auto& CaptionPointTool = "Установка Точки"_w1251;
constexpr auto& TextProcess = "Статус Процесса:"_w1251;
constexpr auto& TextPointState = "Статус Точки:"_w1251;
constexpr auto& CaptionPlace = "Установить"_w1251;
constexpr auto& CaptionStop = "Отменить"_w1251;
constexpr auto& StatePlacing = "Установка"_w1251;
constexpr auto& StateStopped = "Остановлен"_w1251;
constexpr auto& StateWaiting = "Ожидание"_w1251;
constexpr auto& StatePlaced = "Установлена"_w1251;
constexpr auto& StateNotPlaced = "Не Установлена"_w1251;

constexpr auto& CaptionSegmentTool = "Новая Линия"_w1251;
constexpr auto& CaptionSurfaceTool = "Новый Полигон"_w1251;
constexpr auto& CaptionSectionTool = "Новое сечение"_w1251;
// "Показ\Cкр", with a backslash and a Latin C.
constexpr auto& CaptionShowHide = "Показ\\Cкр"_w1251;
constexpr auto& HintSegment = "Проводит линию между"_w1251;
constexpr auto& HintSurface = "Проводит многоугольник ограниченный"_w1251;
constexpr auto& HintChosen = "выбранными точками"_w1251;
constexpr auto& HintSection = "Проводит сечение через"_w1251;
constexpr auto& HintSectionChosen = "выбранные точки"_w1251;
constexpr auto& TextChosen = "Выбрано точек "_w1251;
constexpr auto& TextCollinear = "Три точки лежат на одной прямой"_w1251;

const GlVokKoorPlosk CancelHover{1, 1, 0, 0.3}, CancelPressed{1, 0, 0, 0.3};
const GlVokKoorPlosk HoverColor{0, 1, 1, 0.4}, ChosenColor{1, 0, 1, 0.4};
const GlVokKoorPlosk Green{0, 0.9, 0, 0.9}, Red{0.9, 0, 0, 0.9}, White{0.9, 0.9, 0.9, 0.9},
    Yellow{0.9, 0.9, 0, 0.9};
constexpr double MarkerSmall = 0.03, MarkerLarge = 0.1;
// Tools stand 10 pixels inside the screen's right edge.
constexpr double ToolMargin = 10;

// Point tool state: Points[0] the candidate, Flags[0] placing, Flags[1] placed.
constexpr std::size_t Placing = 0, Placed = 1;

bool Drawing() {
    return zoz::PlatformHasWindow();
}

GlVokWndTextChv TextColor(const GlVokKoorPlosk& c) {
    GlVokWndTextChv t;
    MakeTextChv(c, t);
    return t;
}

void SetText(GlVokWnd*& h, int32_t index, const char* text, const GlVokKoorPlosk& colour) {
    WndSetText(h, index, text);
    WndSetTextColor(h, index, TextColor(colour));
}

// A tool window for the board: linked to it, the board first in its pointer list, at the
// screen's right edge.
void OpenTool(GlVokWnd* board, const char* caption, GlVokKoor2f size, zoz::WndProc proc) {
    WndCreate(NewWnd, caption, size);
    WndSetProc(NewWnd, proc);
    WndSetOwner(NewWnd, zoz::BoardProgramName);
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) m->Pointers.assign(1, board);
    WndLink(board, NewWnd);
}

void Place(GlVokWnd*& h) {
    WndSetRect(h, 3, {ScreenWidth - ToolMargin, 0});
    WndDetach(h);
}

// The three buttons of the segment, surface and section tools.
void AddChoiceButtons(GlVokWnd*& h, const char* hint1, const char* hint2, bool cancelColours) {
    WndAddButtonNoProc(h, {3, 45}, {197, 75}, CreateCaption);
    WndAddButtonHint(h, 1, hint1);
    WndAddButtonHint(h, 1, hint2);
    WndAddButtonNoProc(h, {3, 80}, {97, 110}, CaptionShowHide);
    WndAddButtonNoProc(h, {103, 80}, {197, 110}, CancelCaption);
    if (cancelColours) {
        WndSetLastButtonColor(h, 7, CancelHover);
        WndSetLastButtonColor(h, 8, CancelPressed);
    }
}

void ToggleFaces(GlVokWnd* board) {
    BoardFlag(board)[zoz::BoardFlagFaces] ^= 1;
}

// Tools draw in the board's view, unlit, whether they run before or after the board this frame.
void BeginDrawing(GlVokWnd* board) {
    glDisable(GL_LIGHTING);
    DisableTexturing();
    zoz::BoardApplyCamera(board->UserMemory);
}

void Ball(const GlVokKoor& at, double size, const GlVokKoorPlosk& colour) {
    SetColor(colour);
    DrawPointSphere(at, size);
}

// The point under the pointer while the tool is on top; false otherwise or off the world.
bool PointerInWorld(GlVokWnd* tool, GlVokWnd* board, GlVokKoor& p) {
    GlVokWnd* h = tool;
    return WndIsActive(h) && zoz::BoardPointerPoint(board, p) && KoorInWorld(p);
}

bool Picked() {
    return GetMouseEvent() == MouseLeftDown && zoz::BoardMouseFree();
}

// The hovered point marked and, on a press, handed back.
bool HoverAndPick(GlVokWnd* tool, GlVokWnd* board, zoz::HoverRule rule, DPoint& picked) {
    GlVokKoor p;
    DPoint hovered;
    if (!PointerInWorld(tool, board, p) || !zoz::ToolHover(board->UserMemory, p, rule, hovered)) return false;
    GlVokKoor at;
    if (Drawing() && ResolveDPoint(board->UserMemory, hovered, at))
        Ball(at, 2 * zoz::PointClassSize(board->UserMemory, hovered), HoverColor);
    if (!Picked()) return false;
    picked = hovered;
    return true;
}

// The chosen points as balls at twice their class's size, and the line or polygon through them.
void DrawChosen(GlVokWnd* board, const std::vector<DPoint>& chosen, const GlVokKoorPlosk& colour,
                GLenum through) {
    const GlVokWndUserMemory& m = board->UserMemory;
    GlVokKoor at;
    for (const DPoint& c : chosen)
        if (ResolveDPoint(m, c, at)) Ball(at, 2 * zoz::PointClassSize(m, c), colour);
    if (through == 0) return;
    SetColor(colour);
    glBegin(through);
    for (const DPoint& c : chosen)
        if (ResolveDPoint(m, c, at)) VertexKoorRef(at);
    glEnd();
}

// The start of a tool's frame: its board (nil once the board has closed: nothing to do), its
// chosen points kept valid against it, the board's view set for drawing.
GlVokWnd* BeginToolFrame(GlVokWnd* tool) {
    GlVokWnd* board = zoz::BoardOf(tool);
    if (!board) return nullptr;
    zoz::DropVanishedChoices(board->UserMemory, tool->UserMemory.DPoints);
    if (Drawing()) BeginDrawing(board);
    return board;
}

// "Создать" of the segment and surface tools with enough points chosen: the faces shown again,
// the change marked, the tool closed; the caller adds the object.
bool Created(GlVokWnd* tool, GlVokWnd* board, bool enough) {
    GlVokWnd* h = tool;
    if (!WndButtonClicked(h, 1) || !enough) return false;
    BoardFlag(board)[zoz::BoardFlagFaces] = 1;
    BoardFlag(board)[zoz::BoardFlagChanged] = 1;
    BoardSubWindowClose(tool);
    return true;
}

} // namespace

namespace zoz {

double PointClassSize(const GlVokWndUserMemory& board, const DPoint& p) {
    const auto& size = BoardSize(board);
    if (p.Owner == OwnerUserPoint) return size[BoardSizeUserPoint];
    if (p.Owner == OwnerPolyhedron) return size[BoardSizeVertex];
    return size[BoardSizeSectionVertex];
}

bool ToolHover(const GlVokWndUserMemory& board, const GlVokKoor& p, HoverRule rule, DPoint& hovered) {
    auto hit = [&](const GlVokKoor& q, double size) {
        if (rule == HoverRule::OnBall) return std::fabs(KoorDistance(q, p) - size) < GeomEps;
        return PointNearPoint(q, p, size);
    };
    auto lastOf = [&](const std::vector<GlVokKoor>& points, int32_t owner, double size) {
        for (std::size_t i = points.size(); i-- > 0;)
            if (hit(points[i], size)) {
                hovered = {owner, int32_t(i)};
                return true;
            }
        return false;
    };
    const auto& size = BoardSize(board);
    if (lastOf(BoardUserPoints(board), OwnerUserPoint, size[BoardSizeUserPoint])) return true;
    if (lastOf(BoardPolyhedron(board).points, OwnerPolyhedron, size[BoardSizeVertex])) return true;
    if (rule == HoverRule::NearNoSections) return false;
    // The last matching vertex of any section: sections are searched from the last one.
    const auto& sections = BoardSections(board);
    for (std::size_t s = sections.size(); s-- > 0;)
        if (lastOf(sections[s].points, int32_t(s), size[BoardSizeSectionVertex])) return true;
    return false;
}

void SegmentToolChoose(std::vector<DPoint>& chosen, const DPoint& picked) {
    if (chosen.size() == 1)
        chosen.push_back(picked);
    else
        chosen.assign(1, picked);
}

void DropVanishedChoices(const GlVokWndUserMemory& board, std::vector<DPoint>& chosen) {
    GlVokKoor q;
    std::erase_if(chosen, [&](const DPoint& p) { return !ResolveDPoint(board, p, q); });
}

} // namespace zoz

void PointToolWindow(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    OpenTool(board, CaptionPointTool, {200, 300}, PointToolFrame);
    WndAddText(NewWnd, {8, 45}, {192, 65}, TextProcess);
    WndAddText(NewWnd, {8, 70}, {192, 90}, "");
    WndAddText(NewWnd, {8, 95}, {192, 115}, TextPointState);
    WndAddText(NewWnd, {8, 120}, {192, 140}, "");
    WndAddButtonNoProc(NewWnd, {8, 275}, {92, 295}, CreateCaption);
    WndAddButtonNoProc(NewWnd, {8, 250}, {92, 270}, CaptionPlace);
    WndAddButton(NewWnd, {108, 275}, {192, 295}, CancelCaption, BoardSubWindowClose);
    WndSetLastButtonColor(NewWnd, 7, CancelHover);
    WndSetLastButtonColor(NewWnd, 8, CancelPressed);
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) {
        m->Points.assign(1, GlVokKoor{});
        m->Flags = {1, 0};
    }
    Place(NewWnd);
}

void PointToolFrame(GlVokWnd* tool) {
    GlVokWnd* board = zoz::BoardOf(tool);
    if (!board) return;
    GlVokWndUserMemory& t = tool->UserMemory;
    if (t.Points.empty() || t.Flags.size() < 2) return;
    GlVokWnd* h = tool;
    if (WndButtonClicked(h, 2)) t.Flags[Placing] ^= 1;
    if (t.Flags[Placed]) {
        BoardUserPoints(board).push_back(t.Points[0]);
        BoardFlag(board)[zoz::BoardFlagChanged] = 1;
        BoardSubWindowClose(tool);
        return;
    }
    if (Drawing()) BeginDrawing(board);
    const bool top = WndIsActive(h);
    if (top && t.Flags[Placing]) {
        SetText(h, 2, StatePlacing, Green);
        WndSetButtonCaption(h, 2, CaptionStop);
        GlVokKoor p;
        if (PointerInWorld(tool, board, p) && DoskaPointOnObject(board, p)) {
            if (Drawing()) {
                Ball(p, MarkerSmall, BoardColor(board)[zoz::BoardColorPointerMarker]);
                Ball(p, MarkerLarge, BoardColor(board)[zoz::BoardColorPointerMarker]);
            }
            if (Picked()) {
                t.Points[0] = p;
                t.Flags[Placing] = 0;
                t.Flags[Placed] = 1;
            }
        }
    } else {
        const bool waiting = !top && t.Flags[Placing];
        if (waiting)
            SetText(h, 2, StateWaiting, White);
        else
            SetText(h, 2, StateStopped, t.Flags[Placed] ? White : Yellow);
        WndSetButtonCaption(h, 2, top ? CaptionPlace : "-");
    }
    if (t.Flags[Placed]) {
        SetText(h, 4, StatePlaced, Green);
        if (Drawing()) {
            Ball(t.Points[0], MarkerSmall, BoardColor(board)[zoz::BoardColorPlacedMarker]);
            Ball(t.Points[0], MarkerLarge, BoardColor(board)[zoz::BoardColorPlacedMarker]);
        }
    } else {
        SetText(h, 4, StateNotPlaced, Red);
    }
}

void SegmentToolWindow(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    OpenTool(board, CaptionSegmentTool, {200, 113}, SegmentToolFrame);
    AddChoiceButtons(NewWnd, HintSegment, HintChosen, true);
    Place(NewWnd);
    if (zoz::BoardReady(board->UserMemory)) BoardFlag(board)[zoz::BoardFlagFaces] = 0;
}

void SegmentToolFrame(GlVokWnd* tool) {
    GlVokWnd* board = BeginToolFrame(tool);
    if (!board) return;
    std::vector<DPoint>& chosen = tool->UserMemory.DPoints;
    DPoint picked;
    if (HoverAndPick(tool, board, zoz::HoverRule::OnBall, picked)) zoz::SegmentToolChoose(chosen, picked);
    if (Drawing()) DrawChosen(board, chosen, ChosenColor, chosen.size() == 2 ? GL_LINES : 0);
    if (Created(tool, board, chosen.size() == 2)) {
        BoardSegments(board).push_back({chosen[0], chosen[1]});
        return;
    }
    GlVokWnd* h = tool;
    if (WndButtonClicked(h, 2)) ToggleFaces(board);
    if (WndButtonClicked(h, 3)) {
        ToggleFaces(board);
        BoardSubWindowClose(tool);
    }
}

void SurfaceToolWindow(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    OpenTool(board, CaptionSurfaceTool, {200, 140}, SurfaceToolFrame);
    WndAddText(NewWnd, {8, 113}, {192, 137}, "");
    AddChoiceButtons(NewWnd, HintSurface, HintChosen, true);
    Place(NewWnd);
    if (zoz::BoardReady(board->UserMemory)) BoardFlag(board)[zoz::BoardFlagFaces] = 0;
}

void SurfaceToolFrame(GlVokWnd* tool) {
    GlVokWnd* board = BeginToolFrame(tool);
    if (!board) return;
    std::vector<DPoint>& chosen = tool->UserMemory.DPoints;
    DPoint picked;
    if (HoverAndPick(tool, board, zoz::HoverRule::Near, picked)) chosen.push_back(picked);
    if (Drawing()) DrawChosen(board, chosen, ChosenColor, chosen.size() > 2 ? GL_POLYGON : 0);
    if (Created(tool, board, chosen.size() > 2)) {
        BoardSurfaces(board).push_back(chosen);
        return;
    }
    GlVokWnd* h = tool;
    if (WndButtonClicked(h, 2)) {
        ToggleFaces(board);
    } else if (WndButtonClicked(h, 3)) {
        ToggleFaces(board);
        BoardSubWindowClose(tool);
    } else {
        static std::string text; // kept, so that a steady frame allocates nothing
        text = TextChosen;
        text += std::to_string(chosen.size());
        WndSetText(h, 1, text);
    }
}

void SectionToolWindow(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    OpenTool(board, CaptionSectionTool, {200, 113}, SectionToolFrame);
    AddChoiceButtons(NewWnd, HintSection, HintSectionChosen, false);
    Place(NewWnd);
}

void SectionToolFrame(GlVokWnd* tool) {
    GlVokWnd* board = BeginToolFrame(tool);
    if (!board) return;
    std::vector<DPoint>& chosen = tool->UserMemory.DPoints;
    DPoint picked;
    if (chosen.size() < 3 && HoverAndPick(tool, board, zoz::HoverRule::NearNoSections, picked)) {
        chosen.push_back(picked);
        PlaySoundOrReport("SystemBeep");
    }
    if (Drawing()) DrawChosen(board, chosen, HoverColor, 0);
    GlVokWnd* h = tool;
    if (WndButtonClicked(h, 3)) {
        chosen.clear();
        BoardSubWindowClose(tool);
        return;
    }
    if (WndButtonClicked(h, 1) && chosen.size() == 3) {
        const DPoint three[3] = {chosen[0], chosen[1], chosen[2]};
        if (!SectionFromChosen(board, three)) {
            // Equal or collinear points span no plane: the user chooses again.
            chosen.clear();
            WndMessageBox(board, ImpossibleTitle, TextCollinear);
            return;
        }
        BoardFlag(board)[zoz::BoardFlagChanged] = 1;
        BoardSubWindowClose(tool);
        return;
    }
    if (WndButtonClicked(h, 2)) ToggleFaces(board);
}

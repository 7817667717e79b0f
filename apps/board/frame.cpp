/*
 * Runs a board window's frame: undo and view keys, camera drags, moving user points, hover
 * highlights and the delete menus. Points dropped on a segment or surface leave a dependency
 * record, and BoardUpdateDependencies uses it to carry them along when their support moves.
 * Pointer positions come from the depth buffer, so every read depends on what was drawn just
 * before it. The shared Board object keeps the last read for reuse by later frames and by the
 * board's tool windows. A gesture spans frames: PointerStep starts it at the end of one, and
 * ViewStep or MoveStep continues it in the next.
 */
#include "apps/board/frame.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "apps/board/board.h"
#include "apps/board/board_draw.h"
#include "apps/board/geometry.h"
#include "apps/board/snapshots.h"
#include "platform/gl_window.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/wm/wm.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/geometry/unproject.h"
#include "toolkit/geometry/view_drag.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/window.h"

zoz::BoardGlobals zoz::Board;

// Replaces the whole object, so the kept pick, its key and any pick source go together.
void zoz::ResetBoard() {
    Board = BoardGlobals{};
}

namespace {

// A moved point snaps to an edge or segment closer than this.
constexpr double SnapReach = 0.07;
constexpr double WheelStep = 0.2, WheelStepShift = 0.65;

constexpr auto& DeleteLine = "Удалить линию"_w1251;
constexpr auto& DeleteSurface = "Удалить поверхность"_w1251;

// Without a platform window the GL calls are skipped while the state logic still runs, with
// pointer positions taken from Board.pickSource if it is set.
bool Drawing() {
    return zoz::PlatformHasWindow();
}

// The tolerance keeps rounding noise from triggering updates every frame.
bool Moved(const GlVokKoor& now, const GlVokKoor& before) {
    return KoorDistance(now, before) > GeomEps;
}

// A NaN stored in a record's Base would make Moved false from then on and freeze that record, so
// results are tested before they are stored.
bool Finite(const GlVokKoor& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

GlVokKoor Along(const GlVokKoor& a, const GlVokKoor& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// A side of zero length gives 0, which puts the point at the start of the side instead of dividing
// by zero.
double Ratio(double num, double den) {
    return den > 0 ? num / den : 0;
}

// On the segment the two part lengths add up to the whole. Beside it they exceed it: 0.1 off the
// middle of a segment of length 2, the excess is about 0.01.
bool OnSegment(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& p) {
    return std::fabs(KoorDistance(a, p) + KoorDistance(p, b) - KoorDistance(a, b)) <= GeomEps;
}

// On false, a may already be overwritten, so neither end may be used.
bool SegmentEnds(const GlVokWndUserMemory& m, std::size_t s, GlVokKoor& a, GlVokKoor& b) {
    const auto& seg = BoardSegments(m)[s];
    return ResolveDPoint(m, seg[0], a) && ResolveDPoint(m, seg[1], b);
}

// The foot of p on segment AB when it lies on the segment within SnapReach of p.
bool SnapTo(const GlVokKoor& a, const GlVokKoor& b, GlVokKoor& p) {
    bool ok = false;
    // The foot is sought on the endless line through A and B, so it can fall beyond an end. p is
    // written only on success, which lets the caller try further segments with the same point.
    const GlVokKoor f = ProjectPointOnLine(a, b, p, &ok);
    if (!ok || !DegenerateTriangle(a, b, f) || KoorDistance(f, p) >= SnapReach) return false;
    p = f;
    return true;
}

void UpdateSection(GlVokWnd* w, std::size_t k) {
    const GlVokWndUserMemory& m = w->UserMemory;
    const DDPoint& d = BoardDeps(m)[k];
    bool moved = false;
    GlVokKoor q;
    for (std::size_t i = 0; i < 3 && !moved; ++i) {
        const DPoint& r = d.Refs[i];
        // Only polyhedron and user points count as a cause for rebuilding; a corner owned by
        // another section is passed over.
        if (r.Owner != zoz::OwnerPolyhedron && r.Owner != zoz::OwnerUserPoint) continue;
        moved = ResolveDPoint(m, r, q) && Moved(q, d.Base[i]);
    }
    if (moved) DoskaUpdateDependentPoint(w, static_cast<int32_t>(k));
}

// Params are the user point and the segment; Base holds the point and both ends as of the last
// update.
void UpdateOnSegment(GlVokWndUserMemory& m, DDPoint& d) {
    const int32_t u = d.Params[0], s = d.Params[1];
    auto& users = BoardUserPoints(m);
    if (u < 0 || std::size_t(u) >= users.size() || s < 0 || std::size_t(s) >= BoardSegments(m).size()) return;
    GlVokKoor a, b;
    if (!SegmentEnds(m, std::size_t(s), a, b)) return;
    // Base stays untouched while the ends hold still, so slow drifts add up against it until they
    // exceed the tolerance.
    if (!Moved(a, d.Base[1]) && !Moved(b, d.Base[2])) return;
    // The share comes from the old ends and is applied to the new ones. With A at 0, B at 4 and
    // the point at 1, t is 0.25; when B moves to 8 the point goes to 2.
    const double t = Ratio(KoorDistance(d.Base[1], d.Base[0]), KoorDistance(d.Base[1], d.Base[2]));
    const GlVokKoor p = Along(a, b, t);
    if (!Finite(p)) return;
    users[std::size_t(u)] = p;
    d.Base = {p, a, b};
}

void UpdateOnSurface(GlVokWndUserMemory& m, DDPoint& d) {
    const int32_t u = d.Params[0];
    auto& users = BoardUserPoints(m);
    if (u < 0 || std::size_t(u) >= users.size()) return;
    GlVokKoor p[3];
    bool moved = false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!ResolveDPoint(m, d.Refs[i], p[i])) return;
        // Base[0] is the point itself, so corner i is kept at Base[i + 1].
        moved = moved || Moved(p[i], d.Base[i + 1]);
    }
    if (!moved) return;
    // The point's place in its triangle: where the line from the third corner through it meets
    // the first side, as fractions of that side and of the way from there to the third corner.
    const GlVokKoor& b0 = d.Base[0];
    GlVokKoor next;
    // From the third corner to itself there is no line to intersect, so this case is settled
    // first.
    if (KoorDistance(b0, d.Base[3]) <= GeomEps) {
        next = p[2]; // on the third corner itself
    } else {
        // For corners (0,0), (4,0), (0,4) and the point (1,1), x is (4/3, 0), so r1 = 1/3 and r2 =
        // 1/4. If the second corner moves to (8,0), the first step gives (8/3, 0) and the second
        // (2, 1).
        const GlVokKoor x = LineIntersection(d.Base[1], d.Base[2], d.Base[3], b0);
        const double r1 = Ratio(KoorDistance(x, d.Base[1]), KoorDistance(d.Base[2], d.Base[1]));
        const double r2 = Ratio(KoorDistance(b0, x), KoorDistance(d.Base[3], x));
        next = Along(Along(p[0], p[1], r1), p[2], r2);
    }
    if (!Finite(next)) return;
    users[std::size_t(u)] = next;
    // The new place and corners become the base of the next update; without this the point would
    // be recomputed each frame against the old corners.
    d.Base = {next, p[0], p[1], p[2]};
}

void RemoveHolds(GlVokWndUserMemory& m, int32_t user) {
    auto& deps = BoardDeps(m);
    deps.erase(std::remove_if(deps.begin(), deps.end(),
                              [user](const DDPoint& d) {
                                  const zoz::DepKind k = zoz::DDPointKind(d);
                                  // The kind is tested first: a section record also has one param,
                                  // which must not be taken for a user point, and an unknown
                                  // record may have none.
                                  return (k == zoz::DepKind::OnSegment || k == zoz::DepKind::OnSurface) &&
                                         d.Params[0] == user;
                              }),
               deps.end());
}

bool ReadPointer(GlVokKoor& p) {
    // A set source replaces the depth read altogether and works without a window.
    if (zoz::Board.pickSource) return zoz::Board.pickSource(p);
    if (!Drawing()) return false;
    GlVokKoor2f c;
    GetMouseSlot(2, c);
    if (c.x < 0 || c.y < 0 || c.x >= ScreenWidth || c.y >= ScreenHeight) return false;
    UnprojectMouse(p);
    return true;
}

// Reading the depth makes the renderer finish everything drawn so far, so the board reads it only
// when what decides it changed. That holds when the board drew first this frame (nothing below it
// drew before) and no point is being moved (which clears the screen and draws its own picture).
bool ReadBoardPointer(GlVokWnd* w, GlVokKoor& p) {
    zoz::BoardGlobals& g = zoz::Board;
    GlVokKoor2f c;
    GetMouseSlot(2, c);
    // In these cases ReadPointer either asks the source or returns false, and the kept pick is
    // neither used nor changed.
    if (g.pickSource || !Drawing() || c.x < 0 || c.y < 0 || c.x >= ScreenWidth || c.y >= ScreenHeight)
        return ReadPointer(p);
    const bool keyed = !WndList.empty() && WndList.front() == w && BoardInt(w)[zoz::BoardIntMovedPoint] == -1;
    const uint64_t key = keyed ? zoz::BoardSceneKey(w) : 0;
    if (keyed && g.pickKept && key == g.pickKey) {
        p = g.pickPoint;
        return true;
    }
    UnprojectMouse(p);
    // A read without a key also discards the kept one, so the placeholder key 0 is never matched
    // later.
    g.pickKept = keyed;
    g.pickKey = key;
    g.pickPoint = p;
    return true;
}

// The board's own read of the pointer, kept for its tool windows this frame.
bool PickForBoard(GlVokWnd* w, GlVokKoor& p) {
    zoz::BoardGlobals& g = zoz::Board;
    g.pickedOk = ReadBoardPointer(w, g.picked);
    // Set even when the read failed: BoardPointerPoint then passes on that failure and does not
    // read the depth again.
    g.pickedBy = w;
    p = g.picked;
    return g.pickedOk;
}

void ToggleFlag(GlVokWndUserMemory& m, int32_t slot) {
    BoardFlag(m)[std::size_t(slot)] ^= 1;
}

void KeysStep(GlVokWnd* w) {
    GlVokWndUserMemory& m = w->UserMemory;
    if (KeyDown(VK_CONTROL) && GetLastKey() == 'Z') {
        if (KeyDown(VK_SHIFT))
            DoskaRedo(w);
        else
            DoskaUndo(w);
    }
    if (GetLastKey() == VK_TAB) ToggleFlag(m, zoz::BoardFlagFaces);
}

void ViewStep(GlVokWndUserMemory& m) {
    auto& flags = BoardFlag(m);
    const bool left = MouseButtonHeld(1), middle = MouseButtonHeld(3);
    // PointerStep sets the drag flag on a press over an object; it lasts while either button is
    // held. With both held the view turns and pans in the same frame.
    if (!left && !middle) flags[zoz::BoardFlagDrag] = 0;
    if (!flags[zoz::BoardFlagDrag]) return;
    GlVokKoor2f delta;
    GetMouseSlot(1, delta);
    if (middle) zoz::BoardTurn(BoardCamera(m), delta);
    if (left) zoz::BoardPan(BoardCamera(m), delta);
}

// The grabbed point follows the pointer while the left button is held and drops once it is not.
void MoveStep(GlVokWnd* w) {
    GlVokWndUserMemory& m = w->UserMemory;
    const int32_t moved = BoardInt(m)[zoz::BoardIntMovedPoint];
    if (moved == -1) return;
    if (moved < 0 || std::size_t(moved) >= BoardUserPoints(m).size()) {
        // Clearing the slot ends the gesture; no record is made for a point that no longer exists.
        BoardInt(m)[zoz::BoardIntMovedPoint] = -1; // the point went with an undo or a load
        return;
    }
    if (!MouseButtonHeld(1)) {
        zoz::BoardDropPoint(w);
        return;
    }
    // The order matters: the targets fill the depth buffer, the pointer is read from it, and only
    // then does DrawBoardMovedPoint clear it. In the full scene the point's own ball would be
    // picked instead of what lies behind it.
    if (Drawing()) zoz::DrawBoardDropTargets(w, moved);
    GlVokKoor p;
    if (ReadPointer(p)) zoz::BoardMovePoint(w, p);
    // The press that grabbed the point may have started a view drag too; cleared here, it does not
    // carry the view along with the point.
    BoardFlag(m)[zoz::BoardFlagDrag] = 0;
    if (Drawing()) zoz::DrawBoardMovedPoint(w, moved);
    GlVokWnd* h = w;
    SetWndToProcess(h);
}

void PopUpDeleteMenu(GlVokWnd* w, const char* caption, zoz::WndProc action) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, caption, zoz::MenuItemAction, action);
    MenuAddItem(NewMenu, CancelCaption, zoz::MenuItemAction, NoAction);
    MenuPopup(NewMenu, &w, nullptr);
}

// Grab, hover, the delete menus, the start of a view drag and the wheel, on one read of the
// pointer after the scene is drawn.
void PointerStep(GlVokWnd* w) {
    GlVokWndUserMemory& m = w->UserMemory;
    GlVokKoor p;
    if (!PickForBoard(w, p)) return;
    const bool free = zoz::BoardMouseFree();
    const int32_t event = GetMouseEvent();
    // This only marks the point as grabbed; it starts to follow the pointer in MoveStep on the
    // next ordinary frame.
    if (event == MouseLeftDown && free) zoz::BoardGrabPoint(w, p);

    const int32_t segment = zoz::BoardSegmentAt(m, p);
    // A segment wins over a surface it lies on, and the surface search is then skipped.
    const int32_t surface = segment < 0 ? zoz::BoardSurfaceAt(m, p) : -1;
    if (segment >= 0) {
        if (Drawing()) zoz::DrawSegmentHighlight(w, segment);
        if (event == MouseRightDown && free) {
            // The menu action receives only the window, so the index travels in this slot until
            // TakeChosen collects it.
            BoardInt(m)[zoz::BoardIntChosen] = segment;
            PopUpDeleteMenu(w, DeleteLine, DoskaDropSegment);
        }
    } else if (surface >= 0) {
        if (Drawing()) zoz::DrawSurfaceHighlight(w, surface);
        if (event == MouseRightDown && free) {
            BoardInt(m)[zoz::BoardIntChosen] = surface;
            PopUpDeleteMenu(w, DeleteSurface, DoskaDropSurface);
        }
    }

    const int32_t wheel = InputState.MouseWheel;
    const bool press = event == MouseLeftDown || event == MouseMiddleDown;
    // Drags and zooming start only with the pointer on an object and no menu or window in the way.
    if (!free || (!press && wheel == 0) || !DoskaPointOnObject(w, p)) return;
    if (press) BoardFlag(m)[zoz::BoardFlagDrag] = 1;
    const double step = KeyDown(VK_SHIFT) ? WheelStepShift : WheelStep;
    // Raising the zoom brings the scene nearer: one step of 0.2 moves the origin from 6 to 5.8
    // units away.
    if (wheel == -1) BoardCamera(m)[zoz::CameraZoom] += step;
    if (wheel == 1) BoardCamera(m)[zoz::CameraZoom] -= step;
}

} // namespace

namespace zoz {

void BoardTurn(std::array<double, 5>& camera, const GlVokKoor2f& delta) {
    DragTurn(camera[CameraYaw], camera[CameraPitch], delta, 90.0);
}

void BoardPan(std::array<double, 5>& camera, const GlVokKoor2f& delta) {
    DragPan(camera[CameraPanX], camera[CameraPanY], delta);
}

// Records are handled in list order. If a later one moves a point that an earlier one rests on,
// the earlier one catches up on the next call.
void BoardUpdateDependencies(GlVokWnd* w) {
    if (!WndAlive(w)) return;
    GlVokWndUserMemory& m = w->UserMemory;
    // By index: a section update reads the records, nothing here adds or removes one.
    for (std::size_t k = 0; k < BoardDeps(m).size(); ++k) {
        DDPoint& d = BoardDeps(m)[k];
        switch (DDPointKind(d)) {
        case DepKind::Section:
            UpdateSection(w, k);
            break;
        case DepKind::OnSegment:
            UpdateOnSegment(m, d);
            break;
        case DepKind::OnSurface:
            UpdateOnSurface(m, d);
            break;
        case DepKind::Other:
            break;
        }
    }
}

void BoardMovePoint(GlVokWnd* w, GlVokKoor p) {
    if (!WndAlive(w)) return;
    GlVokWndUserMemory& m = w->UserMemory;
    const int32_t moved = BoardInt(m)[BoardIntMovedPoint];
    auto& users = BoardUserPoints(m);
    if (moved < 0 || std::size_t(moved) >= users.size()) return;
    // A rejected position leaves the point where it was.
    if (!KoorInWorld(p) || !DoskaPointOnObject(w, p)) return;
    const auto& poly = BoardPolyhedron(m).points;
    bool snapped = false;
    for (const auto& e : BoardEdges(m)) {
        if (e.size() < 2 || e[0] < 0 || e[1] < 0 || std::size_t(e[0]) >= poly.size() ||
            std::size_t(e[1]) >= poly.size())
            continue;
        // The first edge in list order within reach wins, not the nearest, and then no segment is
        // tried.
        if ((snapped = SnapTo(poly[std::size_t(e[0])], poly[std::size_t(e[1])], p))) break;
    }
    GlVokKoor a, b;
    for (std::size_t s = 0; s < BoardSegments(m).size() && !snapped; ++s)
        if (!SegmentHangsOn(BoardSegments(m)[s], moved) && SegmentEnds(m, s, a, b)) SnapTo(a, b, p);
    users[std::size_t(moved)] = p;
}

void BoardDropPoint(GlVokWnd* w) {
    if (!WndAlive(w)) return;
    GlVokWndUserMemory& m = w->UserMemory;
    const int32_t moved = BoardInt(m)[BoardIntMovedPoint];
    // Cleared before anything can return early, so the move is over whatever follows.
    BoardInt(m)[BoardIntMovedPoint] = -1;
    if (moved < 0 || std::size_t(moved) >= BoardUserPoints(m).size()) return;
    const GlVokKoor p = BoardUserPoints(m)[std::size_t(moved)];
    BoardFlag(m)[BoardFlagChanged] = 1;

    int32_t onSegment = -1;
    GlVokKoor a, b, ends[2];
    for (std::size_t s = 0; s < BoardSegments(m).size(); ++s)
        if (!SegmentHangsOn(BoardSegments(m)[s], moved) && SegmentEnds(m, s, a, b) &&
            DegenerateTriangle(a, b, p)) {
            onSegment = int32_t(s);
            ends[0] = a, ends[1] = b;
        }
    if (onSegment >= 0) {
        // A segment takes precedence over surfaces, so the point gets at most one record.
        BoardDeps(m).push_back({{moved, onSegment}, {p, ends[0], ends[1]}, {}});
        return;
    }
    GlVokKoor c[3];
    for (const auto& surface : BoardSurfaces(m)) {
        // The surface is split into a fan around its first corner: five corners give (0,1,2),
        // (0,2,3) and (0,3,4). Corners are kept as references as well as positions, so the update
        // can find them after they move.
        for (std::size_t k = 1; k + 1 < surface.size(); ++k) {
            const DPoint corner[3] = {surface[0], surface[k], surface[k + 1]};
            if (!ResolveDPoint(m, corner[0], c[0]) || !ResolveDPoint(m, corner[1], c[1]) ||
                !ResolveDPoint(m, corner[2], c[2]) || !PointInTriangle(c[0], c[1], c[2], p))
                continue;
            // A point that spans the surface itself cannot hang on it.
            if (!SurfaceHangsOn(surface, moved))
                BoardDeps(m).push_back({{moved}, {p, c[0], c[1], c[2]}, {corner[0], corner[1], corner[2]}});
            // The first triangle containing the point ends the search, whether or not a record was
            // made.
            return;
        }
    }
}

bool BoardGrabPoint(GlVokWnd* w, const GlVokKoor& p) {
    if (!WndAlive(w)) return false;
    GlVokWndUserMemory& m = w->UserMemory;
    const auto& users = BoardUserPoints(m);
    const double size = BoardSize(m)[BoardSizeUserPoint];
    int32_t grabbed = -1;
    for (std::size_t i = 0; i < users.size(); ++i)
        if (PointNearPoint(users[i], p, size)) grabbed = int32_t(i);
    if (grabbed < 0) return false;
    BoardInt(m)[BoardIntMovedPoint] = grabbed;
    // The old hold would pull the point back as soon as its support moved, and a drop adds a new
    // record without looking for an old one.
    RemoveHolds(m, grabbed);
    return true;
}

int32_t BoardSegmentAt(const GlVokWndUserMemory& m, const GlVokKoor& p) {
    GlVokKoor a, b;
    for (std::size_t s = 0; s < BoardSegments(m).size(); ++s)
        if (SegmentEnds(m, s, a, b) && OnSegment(a, b, p)) return int32_t(s);
    return -1;
}

int32_t BoardSurfaceAt(const GlVokWndUserMemory& m, const GlVokKoor& p) {
    std::vector<GlVokKoor>& q = Board.corners;
    for (std::size_t s = 0; s < BoardSurfaces(m).size(); ++s) {
        ResolveDPoints(m, BoardSurfaces(m)[s], q);
        // Written as k + 1 < size because size - 1 would wrap on an empty list. Fewer than three
        // resolved corners give no triangle.
        for (std::size_t k = 1; k + 1 < q.size(); ++k)
            if (PointInTriangle(q[0], q[k], q[k + 1], p)) return int32_t(s);
    }
    return -1;
}

bool BoardPointerPoint(GlVokWnd* board, GlVokKoor& p) {
    // DoskaFrame resets pickedBy as an ordinary frame begins, so a match means the board has
    // already read the pointer since then.
    if (Board.pickedBy == board && WndAlive(board)) {
        p = Board.picked;
        return Board.pickedOk;
    }
    return ReadPointer(p);
}

bool BoardMouseFree() {
    if (!NoContextMenuOpen() || WndDragActive || ListScrollDragActive) return false;
    const GlVokKoor c = CursorOnPlaneLinear();
    // Windows that are closing no longer block the mouse.
    for (const GlVokWnd* w : WndList)
        if (!w->Closing && PointOnSegment(w->GlTopLeft, w->GlBottomRight, c)) return false;
    return true;
}

} // namespace zoz

void DoskaFrame(GlVokWnd* w) {
    if (!zoz::WndAlive(w) || !zoz::BoardReady(w->UserMemory)) return;
    GlVokWndUserMemory& m = w->UserMemory;
    if (Drawing()) {
        glDisable(GL_LIGHTING);
        glDisable(GL_LINE_SMOOTH);
    }
    // While the window is marked Processing, only the camera and the scene are handled: no keys,
    // moves or picks.
    const bool ordinary = !w->Processing;
    if (ordinary) {
        if (zoz::Board.pickedBy == w) zoz::Board.pickedBy = nullptr; // last frame's read is stale
        // Saved before the keys are read, so that Ctrl+Z in this frame finds the latest change
        // already recorded.
        if (BoardFlag(m)[zoz::BoardFlagChanged]) DoskaSnapshotSave(w);
        KeysStep(w);
        if (Drawing()) SetClearColor(BoardColor(m)[zoz::BoardColorBackground]);
        ViewStep(m);
        // Runs after a possible undo and before drawing, so the scene shows dependent points at
        // their updated places.
        zoz::BoardUpdateDependencies(w);
    }
    // Follows ViewStep so a drag shows in the same frame, and precedes MoveStep, which draws and
    // reads depth in this view.
    if (Drawing()) zoz::BoardApplyCamera(m);
    if (ordinary) MoveStep(w);
    if (Drawing()) zoz::DrawBoardScene(w);
    // Must come after the scene, whose depth it reads.
    if (ordinary) PointerStep(w);
}

namespace {
// The segment or surface the delete menu was opened on, of `count`; -1 when none or stale. The
// choice is used up.
int32_t TakeChosen(GlVokWnd* w, std::size_t count) {
    if (!zoz::WndAlive(w) || !zoz::BoardReady(w->UserMemory)) return -1;
    int32_t& chosen = BoardInt(w)[zoz::BoardIntChosen];
    const int32_t s = chosen;
    // Emptied even when the index turns out stale, so a second call deletes nothing.
    chosen = -1;
    return s >= 0 && std::size_t(s) < count ? s : -1;
}
} // namespace

void DoskaDropSegment(GlVokWnd* w) {
    // The argument is evaluated before TakeChosen makes its own check, so the window is tested
    // here too.
    const int32_t s = TakeChosen(w, zoz::WndAlive(w) ? BoardSegments(w).size() : 0);
    if (s < 0) return;
    GlVokWndUserMemory& m = w->UserMemory;
    auto& segments = BoardSegments(m);
    segments.erase(segments.begin() + s);
    // The points it held stay where they are, free; those on later segments follow the renumbering.
    auto& deps = BoardDeps(m);
    deps.erase(std::remove_if(deps.begin(), deps.end(),
                              [s](const DDPoint& d) {
                                  return zoz::DDPointKind(d) == zoz::DepKind::OnSegment && d.Params[1] == s;
                              }),
               deps.end());
    // After dropping segment 2, a record {7, 4} becomes {7, 3}. The records of segment 2 have to
    // be gone first, or {8, 3} renumbered to {8, 2} would be deleted with them.
    for (DDPoint& d : deps)
        if (zoz::DDPointKind(d) == zoz::DepKind::OnSegment && d.Params[1] > s) --d.Params[1];
    BoardFlag(m)[zoz::BoardFlagChanged] = 1;
}

void DoskaDropSurface(GlVokWnd* w) {
    const int32_t s = TakeChosen(w, zoz::WndAlive(w) ? BoardSurfaces(w).size() : 0);
    if (s < 0) return;
    GlVokWndUserMemory& m = w->UserMemory;
    auto& surfaces = BoardSurfaces(m);
    const std::vector<DPoint>& surface = surfaces[std::size_t(s)];
    auto isVertex = [&](const DPoint& r) {
        return std::any_of(surface.begin(), surface.end(),
                           [&](const DPoint& v) { return v.Owner == r.Owner && v.Index == r.Index; });
    };
    auto& deps = BoardDeps(m);
    deps.erase(std::remove_if(deps.begin(), deps.end(),
                              [&](const DDPoint& d) {
                                  // These records store no surface index, so they are matched by
                                  // their three corners, and nothing needs renumbering.
                                  return zoz::DDPointKind(d) == zoz::DepKind::OnSurface &&
                                         std::all_of(d.Refs.begin(), d.Refs.end(), isVertex);
                              }),
               deps.end());
    // Erased last: isVertex reads the surface through a reference into this list.
    surfaces.erase(surfaces.begin() + s);
    BoardFlag(m)[zoz::BoardFlagChanged] = 1;
}

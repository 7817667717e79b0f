#pragma once
// The board window's procedure: once per frame it takes an undo snapshot of a change, answers the
// board's keys and the mouse (turning, panning and zooming the view), keeps the objects that hang
// on other points up to date, moves a grabbed user point and drops it onto a segment or surface,
// sets the camera, draws the whole scene, and highlights the segment or surface under the pointer
// with its delete menu on a right click.
//
// A run out of turn (the window's processing flag set) only sets the camera and draws. Everything
// but the drawing also runs without a GL window; the point under the pointer then comes from
// zoz::Board.pickSource (tests).
#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/geometry/types.h"
#include "toolkit/window/user_types.h"

struct GlVokWnd;
struct GlVokWndUserMemory;

void DoskaFrame(GlVokWnd* w);
// The delete menus' actions, on the segment or surface the right click chose (BoardInt[5]):
// nothing when none is chosen or the index no longer names one.
void DoskaDropSegment(GlVokWnd* w);
void DoskaDropSurface(GlVokWnd* w);

namespace zoz {

// A mouse delta (previous position minus the new one, pixels) turns the view: yaw by dx / 3
// degrees; the pitch by dy / 3 only when it stays strictly inside -90..90.
void BoardTurn(std::array<double, 5>& camera, const GlVokKoor2f& delta);
// The same delta pans the view by 1/170 of a world unit a pixel.
void BoardPan(std::array<double, 5>& camera, const GlVokKoor2f& delta);

// The objects held by other points follow them: a section is cut again when one of its points
// moved by more than GeomEps since the last update, a user point held on a segment or a surface
// keeps its place on it.
void BoardUpdateDependencies(GlVokWnd* w);

// The user point being moved goes to p when p lies on a board element, snapped to the first
// polyhedron edge within 0.07 of it, else to the segments (not its own) within 0.07.
void BoardMovePoint(GlVokWnd* w, GlVokKoor p);
// The point being moved is dropped: held by the last segment it lies on (not one of its own),
// else by the first surface under it unless it is one of that surface's vertices. The board is
// marked changed.
void BoardDropPoint(GlVokWnd* w);
// The last user point around p is grabbed for moving and freed from its segment or surface;
// false when there is none.
bool BoardGrabPoint(GlVokWnd* w, const GlVokKoor& p);

// The first segment / surface under p; -1 for none.
int32_t BoardSegmentAt(const GlVokWndUserMemory& m, const GlVokKoor& p);
int32_t BoardSurfaceAt(const GlVokWndUserMemory& m, const GlVokKoor& p);

// The point under the pointer on what was drawn last, for the board's tool windows: the one the
// board window read this frame when it read one, else read now. False when the pointer is outside
// the drawing area.
bool BoardPointerPoint(GlVokWnd* board, GlVokKoor& p);
// True when the mouse is the board's: no context menu is open, no window is being dragged and the
// pointer lies over no window (the strip included), only over the scene.
bool BoardMouseFree();

// The module's state.
struct BoardGlobals {
    // Tests: the point under the pointer without GL; nil reads the depth buffer.
    bool (*pickSource)(GlVokKoor& p) = nullptr;
    const GlVokWnd* pickedBy = nullptr; // the board that read `picked` this frame; compared only
    GlVokKoor picked;
    bool pickedOk = false;
    // The board's last read of the depth under the pointer and the scene digest it was read on.
    bool pickKept = false;
    uint64_t pickKey = 0;
    GlVokKoor pickPoint;
    std::vector<GlVokKoor> corners; // a surface's resolved points, reused every frame
    std::vector<DPoint> refs;
};
extern BoardGlobals Board;
void ResetBoard();

} // namespace zoz

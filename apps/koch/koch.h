#pragma once
// The Koch figure viewer: a regular hexagon subdivided recursively, every hexagon replaced by three
// smaller ones down to a chosen depth, the last level drawn as cyan line loops in the shell's view.
// Four subdivision types differ in where each child hexagon starts its corner list. A control
// window holds "+" and "-" for the depth and a button that cycles the type; the mouse turns, moves
// and zooms the figure.
//
// All state lives in the control window's user memory, reached through the accessors below:
//   Ints1    [0] depth, at least 1 (KohDepth), [1] type 1..4 (KohType), [2] 1 once the figure was
//            built (KohBuilt)
//   Points   the figure (KohFigure): six consecutive points per hexagon; rebuilt only by the buttons
//   Camera   turn about x, turn about z (degrees), shift x, shift y, zoom factor (KohCamera)
#include <array>
#include <cstdint>

#include "platform/koor.h"
#include "toolkit/window/window.h"

// The state fields, on a (const) user memory; KohDepth, KohType and KohBuilt need KohIntCount ints.
template <zoz::UserMemoryRef M> auto& KohDepth(M& m) {
    return m.Ints1[0];
}
template <zoz::UserMemoryRef M> auto& KohType(M& m) {
    return m.Ints1[1];
}
template <zoz::UserMemoryRef M> auto& KohBuilt(M& m) {
    return m.Ints1[2];
}
template <zoz::UserMemoryRef M> auto& KohFigure(M& m) {
    return m.Points;
}
template <zoz::UserMemoryRef M> auto& KohCamera(M& m) {
    return m.Camera;
}

using KohHexagon = std::array<GlVokKoor, 6>;

// Opens the control window unless a program of the same kind or the board is open. The owner
// (the menu's window when started from a menu) is ignored.
void ProgrammaKoh6UStart(GlVokWnd* owner);
// The control window's procedure, once per frame: builds, handles the buttons and the mouse, draws.
void Koh6UFrame(GlVokWnd* wnd);
// Appends the figure of one hexagon to the window's point array: at depth 1 or less the hexagon
// itself, corners in reverse order; deeper, the three children of the window's type, each one
// level less deep. A type outside 1..4 adds nothing.
void Koh6UBuild(GlVokWnd* wnd, const KohHexagon& hexagon, int32_t depth);

namespace zoz {

constexpr std::size_t KohIntCount = 3;

// "+" does nothing at this depth: 19683 hexagons, 118098 points.
constexpr int32_t KohMaxDepth = 10;

// Radius 3 in the plane z = 0, corners at 30, 90, .., 330 degrees; type 4 starts two corners on.
KohHexagon KohBaseHexagon(int32_t type);
// The type's name as the control window shows it; empty outside 1..4.
const char* KohTypeName(int32_t type);

} // namespace zoz

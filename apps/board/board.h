#pragma once
// The geometry board's state. All of it lives in the user memory of the board window; the
// board's other windows (tools, settings, dialogs) keep a pointer to that window and reach the
// state through these accessors. An accessor taking a window needs an open board window; the
// Doska... procedures do nothing for a window that is not open.
#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/window/window.h"

namespace zoz {

// The board's program name: the owner label of each of its windows.
constexpr char BoardProgramName[] = "Doska (Beta)";

// BoardInt slots.
constexpr int32_t BoardIntPolyhedronStyle = 0; // point styles: 1 sphere, 2 cube, other: not drawn
constexpr int32_t BoardIntUserPointStyle = 1;
constexpr int32_t BoardIntSectionStyle = 2;
constexpr int32_t BoardIntMovedPoint = 3; // user point being moved, -1 none
constexpr int32_t BoardIntSnapshot = 4;   // current undo snapshot number
constexpr int32_t BoardIntChosen = 5;     // segment or surface chosen for the delete menus, -1 none
constexpr int32_t BoardIntCount = 6;

// BoardFlag slots; [1]..[9] switch the drawing of one class of elements.
constexpr int32_t BoardFlagDrag = 0;
constexpr int32_t BoardFlagFaces = 1;
constexpr int32_t BoardFlagEdges = 2;
constexpr int32_t BoardFlagVertices = 3;
constexpr int32_t BoardFlagSegments = 4;
constexpr int32_t BoardFlagUserPoints = 5;
constexpr int32_t BoardFlagSurfaces = 6;
constexpr int32_t BoardFlagSectionVertices = 7;
constexpr int32_t BoardFlagSectionLines = 8;
constexpr int32_t BoardFlagSectionPolygons = 9;
constexpr int32_t BoardFlagUnused = 10;
constexpr int32_t BoardFlagChanged = 11; // the next ordinary frame takes an undo snapshot
constexpr int32_t BoardFlagCount = 12;

// BoardColor slots (RGBA).
constexpr int32_t BoardColorFaces = 0;
constexpr int32_t BoardColorEdges = 1; // also the polyhedron end of a section line
constexpr int32_t BoardColorVertices = 2;
constexpr int32_t BoardColorPointerMarker = 3; // point tool, at the pointer while placing
constexpr int32_t BoardColorUserPoints = 4;
constexpr int32_t BoardColorPlacedMarker = 5; // point tool, at the placed point
constexpr int32_t BoardColorSectionVertices = 6;
constexpr int32_t BoardColorSectionLines = 7;
constexpr int32_t BoardColorSectionPolygons = 8;
constexpr int32_t BoardColorSegments = 9;
constexpr int32_t BoardColorSurfaces = 10;
constexpr int32_t BoardColorBackground = 11;
constexpr int32_t BoardColorCount = 12;

// BoardSize slots: point sizes, then line widths.
constexpr int32_t BoardSizeVertex = 0;
constexpr int32_t BoardSizeUserPoint = 1;
constexpr int32_t BoardSizeSectionVertex = 2;
constexpr int32_t BoardSizeEdgeWidth = 3;
constexpr int32_t BoardSizeSegmentWidth = 4;
constexpr int32_t BoardSizeSectionLineWidth = 5;
constexpr int32_t BoardSizeCount = 6;

// BoardCamera slots: degrees, then pan and zoom in world units.
constexpr int32_t CameraYaw = 0;
constexpr int32_t CameraPitch = 1;
constexpr int32_t CameraPanX = 2;
constexpr int32_t CameraPanY = 3;
constexpr int32_t CameraZoom = 4;

// DPoint owners below the section indices.
constexpr int32_t OwnerPolyhedron = -2;
constexpr int32_t OwnerUserPoint = -1;

} // namespace zoz

// The state fields, on a (const) user memory or on the board window.
template <zoz::UserMemoryRef M> auto& BoardInt(M& m) {
    return m.Ints1;
}
template <zoz::UserMemoryRef M> auto& BoardColor(M& m) {
    return m.Colors;
}
template <zoz::UserMemoryRef M> auto& BoardSections(M& m) {
    return m.Meshes;
} // polygon in face 0
template <zoz::UserMemoryRef M> auto& BoardEdges(M& m) {
    return m.IntLists;
} // vertex index pairs
template <zoz::UserMemoryRef M> auto& BoardUserPoints(M& m) {
    return m.Points;
}
template <zoz::UserMemoryRef M> auto& BoardFlag(M& m) {
    return m.Flags;
}
template <zoz::UserMemoryRef M> auto& BoardSize(M& m) {
    return m.Reals1;
}
template <zoz::UserMemoryRef M> auto& BoardPolyhedron(M& m) {
    return m.Mesh;
}
template <zoz::UserMemoryRef M> auto& BoardCamera(M& m) {
    return m.Camera;
}
template <zoz::UserMemoryRef M> auto& BoardSegments(M& m) {
    return m.DPointPairs;
}
template <zoz::UserMemoryRef M> auto& BoardSurfaces(M& m) {
    return m.DPointLists;
}
template <zoz::UserMemoryRef M> auto& BoardDeps(M& m) {
    return m.DDPoints;
}

inline auto& BoardInt(GlVokWnd* w) {
    return BoardInt(w->UserMemory);
}
inline auto& BoardColor(GlVokWnd* w) {
    return BoardColor(w->UserMemory);
}
inline auto& BoardSections(GlVokWnd* w) {
    return BoardSections(w->UserMemory);
}
inline auto& BoardEdges(GlVokWnd* w) {
    return BoardEdges(w->UserMemory);
}
inline auto& BoardUserPoints(GlVokWnd* w) {
    return BoardUserPoints(w->UserMemory);
}
inline auto& BoardFlag(GlVokWnd* w) {
    return BoardFlag(w->UserMemory);
}
inline auto& BoardSize(GlVokWnd* w) {
    return BoardSize(w->UserMemory);
}
inline auto& BoardPolyhedron(GlVokWnd* w) {
    return BoardPolyhedron(w->UserMemory);
}
inline auto& BoardCamera(GlVokWnd* w) {
    return BoardCamera(w->UserMemory);
}
inline auto& BoardSegments(GlVokWnd* w) {
    return BoardSegments(w->UserMemory);
}
inline auto& BoardSurfaces(GlVokWnd* w) {
    return BoardSurfaces(w->UserMemory);
}
inline auto& BoardDeps(GlVokWnd* w) {
    return BoardDeps(w->UserMemory);
}

// Every default of a freshly opened board: flags, the 12 colours, the 6 sizes and the 6
// integers (snapshot number 1 until the snapshot folder is scanned); the scene and the camera
// are left as they are.
void DoskaSetDefaults(GlVokWnd* w);

// The position p names; false (q untouched) when p names nothing: an owner other than -2, -1 or
// a section, or an index past its owner's points (a section rebuilt with fewer vertices).
bool ResolveDPoint(const GlVokWndUserMemory& m, const DPoint& p, GlVokKoor& q);
// The positions of the references that resolve, in order; the others are skipped.
void ResolveDPoints(const GlVokWndUserMemory& m, const std::vector<DPoint>& refs,
                    std::vector<GlVokKoor>& out);

// Empties the three arrays of a dependency record.
void DDPointClear(DDPoint& d);

namespace zoz {
// Every slot of BoardInt, BoardFlag, BoardColor and BoardSize exists (a board opened by
// DoskaProgramStart has them all).
bool BoardReady(const GlVokWndUserMemory& m);
// The board window of one of the board's other windows (the first entry of its pointer list)
// while that board is open; nil once it closes.
GlVokWnd* BoardOf(GlVokWnd* w);

// Whether a segment / surface has user point `user` among its points.
bool SegmentHangsOn(const std::array<DPoint, 2>& segment, int32_t user);
bool SurfaceHangsOn(const std::vector<DPoint>& surface, int32_t user);

// The dependency kinds, told by the lengths of Params, Base and Refs.
enum class DepKind { Other, Section, OnSegment, OnSurface };
DepKind DDPointKind(const DDPoint& d);
} // namespace zoz

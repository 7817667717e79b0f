#pragma once
// The board's drawing in GL immediate mode, in the board window's camera. GL only.
#include <cstdint>

struct GlVokWnd;
struct GlVokWndUserMemory;

namespace zoz {

// The board's view: the camera's pan and zoom, then its pitch and yaw.
void BoardApplyCamera(const GlVokWndUserMemory& m);

// Every class of element whose flag is set: points by their styles, surface outlines, section
// lines, polyhedron edges, segments, section polygons, surfaces, and the polyhedron's faces last,
// so that everything inside shows through them.
void DrawBoardScene(GlVokWnd* w);
// A 64-bit digest of everything that decides the depth DrawBoardScene leaves at the pointer's
// pixel: that pixel, the viewport and matrices, and the board state the scene is drawn from. Two
// frames with the same digest read the same point under the pointer.
uint64_t BoardSceneKey(GlVokWnd* w);
// What a moved point can land on, in black: the faces (when shown), and the segments and surfaces
// that do not hang on user point m.
void DrawBoardDropTargets(GlVokWnd* w, int32_t m);
// The point being moved, as a pale ball a little larger than the points, over a cleared screen.
void DrawBoardMovedPoint(GlVokWnd* w, int32_t m);
// The highlight of segment s / surface s under the pointer.
void DrawSegmentHighlight(GlVokWnd* w, int32_t s);
void DrawSurfaceHighlight(GlVokWnd* w, int32_t s);

} // namespace zoz

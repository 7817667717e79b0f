#pragma once
// The board's four construction tools, small windows at the screen's right edge opened from the
// strip: the point tool places a user point on the board, the segment tool joins two chosen
// points, the surface tool spans a polygon over any number of them, and the section tool cuts the
// polyhedron by the plane through three. Each is linked to the board window, keeps it as the
// first entry of its pointer list, picks only while it is the top window and shows its chosen
// points every frame. A tool whose board has closed does nothing.
#include <cstdint>
#include <vector>

#include "toolkit/geometry/types.h"
#include "toolkit/window/user_types.h"

struct GlVokWnd;
struct GlVokWndUserMemory;

// Openers, the strip's button actions, given the board window.
void PointToolWindow(GlVokWnd* board);
void SegmentToolWindow(GlVokWnd* board);
void SurfaceToolWindow(GlVokWnd* board);
void SectionToolWindow(GlVokWnd* board);
// Their procedures, once per frame.
void PointToolFrame(GlVokWnd* tool);
void SegmentToolFrame(GlVokWnd* tool);
void SurfaceToolFrame(GlVokWnd* tool);
void SectionToolFrame(GlVokWnd* tool);

namespace zoz {

// How a tool finds the point under the pointer p, by class, the last match of a class winning:
// user points, then polyhedron vertices, then section vertices.
enum class HoverRule {
    OnBall,         // p on the drawn ball's surface: | |point - p| - size | < GeomEps
    Near,           // p within the class's size (PointNearPoint)
    NearNoSections, // the same, user points and polyhedron vertices only
};
// The point under p, false for none.
bool ToolHover(const GlVokWndUserMemory& board, const GlVokKoor& p, HoverRule rule, DPoint& hovered);
// The drawn size of a point's class: user points, polyhedron vertices or section vertices.
double PointClassSize(const GlVokWndUserMemory& board, const DPoint& p);
// The segment tool's choice: with none or two chosen the pick starts a new pair, with one it is
// the second end.
void SegmentToolChoose(std::vector<DPoint>& chosen, const DPoint& picked);
// Chosen points that no longer name a point (an undo or a rebuilt section took them) are dropped.
void DropVanishedChoices(const GlVokWndUserMemory& board, std::vector<DPoint>& chosen);

} // namespace zoz

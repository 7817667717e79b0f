#pragma once
// Drawing one window: its GL corners glide toward its place on the GUI plane, its opacity follows
// the glide (or fades while closing), then the body, caption strip, outlines, caption and widgets.
#include <cstdint>

#include "platform/koor.h"
#include "toolkit/geometry/draw_batch.h"

struct GlVokWnd;

// Moves and draws the window at 1-based place in WndList (place = WndList.size() is the top).
// Without a GL window only the glide, the opacity and the widget state that drawing works out
// (list-box rows and scroll buttons, combo-box unfolding) are computed. Nil window: nothing.
void DrawWindow(GlVokWnd* wnd, int32_t place);
// DrawWindow after its glide step (zoz::WndGlide) was made this frame: the drawing alone.
void DrawGlidedWindow(GlVokWnd& wnd, int32_t place);
// The window's top-left and bottom-right GL corners as last placed by DrawWindow.
void WndCorners(const GlVokWnd* wnd, GlVokKoor& first, GlVokKoor& second);

namespace zoz {

// Glide weights: the old point counts 8, the target 1.
constexpr double WndGlideDivisor = 9;
// A window is opaque while its caption corner is within this part of the plane height of its target.
constexpr double WndOpaqueDistance = 0.25;
constexpr double WndFadeStep = 0.1;        // opacity lost per frame while closing
constexpr double WndCaptionHeight = 0.325; // caption size per caption-strip height
constexpr double WndCaptionFit = 0.92;     // widest caption, part of the strip width
constexpr int32_t WndCornerSegments = 8;   // segments per corner of the flat panels

// The glide and opacity step of DrawWindow alone (no GL). Returns the caption size (0.325 times
// the caption-strip height after the step).
double WndGlide(GlVokWnd& wnd, int32_t place);

// The caption size of the window as placed now: 0.325 times its caption-strip height.
double WndCaptionSize(const GlVokWnd& wnd);

// The window rectangle inside which the window's body, drawn now as DrawGlidedWindow draws it
// (onTop: as the top window), paints every pixel opaquely, whatever lies beneath: the middle
// piece of a skinned body at full opacity, drawn magnified from texels that are all opaque there,
// less a pixel round. Needs the GL context and the GUI's blending; false where there is none.
bool WndOpaqueBodyBox(const GlVokWnd& wnd, bool onTop, BatchBox& box);

// The width unit that fits a caption of measured width tw (at size s) into a strip of width
// stripWidth: s while it fits in 92 % of the strip, else s narrowed to exactly 92 %.
double CaptionWidthUnit(double s, double tw, double stripWidth);

} // namespace zoz

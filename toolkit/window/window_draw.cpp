#include "toolkit/window/window_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/gl_window.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/skin_panel.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/textures.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/console.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace {

// One glide step: 8 parts old point, 1 part target, in x and y; the depth jumps to the target's.
void GlideToward(GlVokKoor& g, const GlVokKoor& t) {
    const double z = t.z;
    KoorScale(g, 2);
    KoorScale(g, 2);
    KoorScale(g, 2);
    KoorAdd(g, t);
    KoorScale(g, 1 / zoz::WndGlideDivisor);
    g.z = z;
}

// The top-right corner of the caption strip.
GlVokKoor StripTopRight(const GlVokWnd& w) {
    return {w.GlCaptionCorner.x, w.GlTopLeft.y, w.GlTopLeft.z};
}

// Body (caption false) or caption strip from c1 to c2: flat in colour set entry `fill`, or the
// skin's panel. Returns true when the part was drawn flat (it then takes an outline).
bool DrawPanel(const GlVokWnd& w, bool caption, bool onTop, const GlVokKoor& c1, const GlVokKoor& c2) {
    const GlVokSkin* skin = zoz::ActiveSkin();
    const zoz::WndColorSet& colors = w.Colors[onTop ? 0 : 1];
    if (skin) {
        const zoz::SkinPart part = zoz::WindowSkinPart(*skin, caption, onTop);
        if (zoz::SkinTextured(part)) {
            // A window type other than 0 hides the skinned parts altogether.
            if (skin->TYPEWINDOWTEXTURE != 0) return false;
            SetColorAlpha(part.color, w.Opacity);
            if (caption)
                DrawWndCaptionPanel(c1, c2, onTop, ClampToExtent(c1, c2, w.Scale));
            else
                DrawWndFramePanel(c1, c2, onTop, w.Scale);
            return false;
        }
    }
    SetColorAlpha(colors[caption ? 1 : 0], w.Opacity);
    FillRoundRect(c1, c2, zoz::WndCornerSegments, w.Scale);
    return true;
}

template <class Widget, class Drawer>
void DrawAll(std::vector<Widget>& widgets, Drawer draw, const GlVokWnd& w, bool onTop) {
    for (Widget& widget : widgets)
        draw(widget, w.GlTopLeft, w.GlBottomRight, w.Opacity, onTop);
}

void DrawWidgets(GlVokWnd& w, bool onTop) {
    DrawAll(w.Images, DrawWndImage, w, onTop);
    DrawAll(w.Consoles, DrawConsoleCells, w, onTop);
    SetColorAlpha(w.Colors[onTop ? 0 : 1][5], w.Opacity);
    DrawAll(w.Buttons, DrawButton, w, onTop);
    DrawAll(w.ListBoxes, DrawListBox, w, onTop);
    for (const GlVokWndProgressBar& bar : w.ProgressBars)
        DrawProgressBar(bar, w.GlTopLeft, w.GlBottomRight, w.Opacity);
    DrawAll(w.Texts, DrawTextWidget, w, onTop);
    DrawAll(w.Edits, DrawEdit, w, onTop);
    DrawAll(w.CheckBoxes, DrawCheckBox, w, onTop);
    DrawAll(w.ComboBoxes, DrawComboBox, w, onTop); // last: an unfolded list covers the rest
}

// Without GL: what the list-box and combo-box drawers work out for the frame's hit tests (scroll
// button latches, rows, corners, unfolding), so the window manager behaves as when drawing.
void PlaceWidgets(GlVokWnd& w) {
    GlVokKoor c1, c2;
    for (GlVokWndListBox& box : w.ListBoxes)
        zoz::PlaceListBox(box, w.GlTopLeft, w.GlBottomRight, c1, c2);
    for (GlVokWndComboBox& box : w.ComboBoxes)
        zoz::PlaceComboBox(box, w.GlTopLeft, w.GlBottomRight);
}

} // namespace

double zoz::WndGlide(GlVokWnd& w, int32_t place) {
    // Lower windows would take deeper layers; with a single layer every window uses layer 0.
    const int32_t layer = std::clamp(PlaneLayerMax - place + 1, 0, PlaneLayerMax);
    const GlVokKoor& c1 = PlaneCorners[layer][0];
    const GlVokKoor& c2 = PlaneCorners[layer][1];
    const GlVokKoor& c3 = PlaneCorners[layer][2];
    const double pw = std::abs(c1.x - c2.x), ph = std::abs(c1.y - c3.y);
    auto target = [&](const GlVokKoor2f& f) { return GlVokKoor{c1.x + f.x * pw, c1.y - f.y * ph, c1.z}; };
    const GlVokKoor t3 = target(w.CaptionCorner);
    GlideToward(w.GlTopLeft, target(w.TopLeft));
    GlideToward(w.GlBottomRight, target(w.BottomRight));
    GlideToward(w.GlCaptionCorner, t3);

    if (w.Closing) {
        w.Opacity -= WndFadeStep; // no lower bound: it keeps falling until the window is destroyed
    } else {
        const double d = KoorDistance(w.GlCaptionCorner, t3);
        const double near = WndOpaqueDistance * ph;
        w.Opacity = d <= near ? 1 : (near / d) * (near / d);
    }
    return WndCaptionSize(w);
}

double zoz::WndCaptionSize(const GlVokWnd& w) {
    return WndCaptionHeight * KoorDistance(w.GlCaptionCorner, StripTopRight(w));
}

bool zoz::WndOpaqueBodyBox(const GlVokWnd& w, bool onTop, BatchBox& box) {
    const GlVokSkin* skin = ActiveSkin();
    if (!w.Body || !skin || skin->TYPEWINDOWTEXTURE != 0) return false;
    const SkinPart part = WindowSkinPart(*skin, false, onTop);
    const uint32_t texture = SkinSlotTexture(*skin, part.slot);
    // The alpha the body is drawn with, as SetColorAlpha makes it.
    if (texture == 0 || static_cast<float>(part.color.d * w.Opacity) != 1.0f) return false;
    const NineSlicePiece middle =
        NineSlicePieces(w.GlTopLeft, w.GlBottomRight, w.Scale, NineSliceNumbers(part.numbers))[4];
    if (!(middle.c1.x < middle.c2.x && middle.c1.y > middle.c2.y)) return false; // pieces turned inside out
    // Its texture coordinates as DrawTexQuadRect sends them.
    const double s0 = middle.t1.x, s1 = middle.t2.x, t0 = 1 - middle.t1.y, t1 = 1 - middle.t2.y;
    int width = 0, height = 0;
    if (!TextureRegionOpaque(texture, s0, t0, s1, t1, width, height)) return false;
    const GlVokKoor corners[2] = {middle.c1, middle.c2};
    box = BatchWindowBox(corners, 2);
    // Magnified well beyond a texel a pixel, it is filtered from the first level alone.
    if (!(box.x1 - box.x0 >= 2 * std::abs(s1 - s0) * width &&
          box.y1 - box.y0 >= 2 * std::abs(t1 - t0) * height))
        return false;
    box = {box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1};
    return box.x0 < box.x1 && box.y0 < box.y1;
}

double zoz::CaptionWidthUnit(double s, double tw, double stripWidth) {
    const double room = WndCaptionFit * stripWidth;
    if (room > tw || tw <= 0) return s;
    return s * room / tw;
}

void DrawWindow(GlVokWnd* wnd, int32_t place) {
    if (!wnd) return;
    zoz::WndGlide(*wnd, place);
    DrawGlidedWindow(*wnd, place);
}

void DrawGlidedWindow(GlVokWnd& w, int32_t place) {
    const double s = zoz::WndCaptionSize(w);
    if (!zoz::PlatformHasWindow()) {
        PlaceWidgets(w);
        return;
    }
    zoz::BatchBegin();

    const bool onTop = place == static_cast<int32_t>(WndList.size());
    const zoz::WndColorSet& colors = w.Colors[onTop ? 0 : 1];
    const bool bodyFlat = w.Body && DrawPanel(w, false, onTop, w.GlTopLeft, w.GlBottomRight);
    const bool stripFlat = w.CaptionStrip && DrawPanel(w, true, onTop, w.GlTopLeft, w.GlCaptionCorner);
    if (bodyFlat) {
        SetColorAlpha(colors[2], w.Opacity);
        DrawRoundRect(w.GlTopLeft, w.GlBottomRight, zoz::WndCornerSegments, w.Scale);
    }
    if (stripFlat) {
        SetColorAlpha(colors[3], w.Opacity);
        DrawRoundRect(w.GlTopLeft, w.GlCaptionCorner, zoz::WndCornerSegments, w.Scale);
    }
    if (w.CaptionStrip) {
        SetColorAlpha(colors[4], w.Opacity);
        const double unit =
            zoz::CaptionWidthUnit(s, TextWidth(w.Caption, s), KoorDistance(w.GlTopLeft, StripTopRight(w)));
        GlVokKoor centre;
        Midpoint(w.GlTopLeft, w.GlCaptionCorner, centre);
        PrintText(centre, w.Caption, GlVokKoor2f{s, unit});
    }
    DrawWidgets(w, onTop);
    zoz::BatchEnd();
}

void WndCorners(const GlVokWnd* wnd, GlVokKoor& first, GlVokKoor& second) {
    if (!wnd) return;
    first = wnd->GlTopLeft;
    second = wnd->GlBottomRight;
}

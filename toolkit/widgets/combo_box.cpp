/*
 * Runs the combo box from its item list to its animated drawing. Each DrawComboBox call first goes
 * through PlaceComboBox, which stores the screen corners, advances the animation by one step and
 * stores the corner of the unfolded list; only then is anything drawn. Since the animation moves
 * per draw and not by time, a box should be drawn once a frame. ComboRowHeight reads the corners
 * left by the last draw, while DrawComboHighlight refreshes the box corners without moving the
 * animation.
 */
#include "toolkit/widgets/combo_box.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text.h"
#include "toolkit/draw/skin.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/skin_panel.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

namespace {

GlVokWndComboBox* ComboAt(GlVokWnd* h, int32_t index) {
    return zoz::WidgetAt(h, &GlVokWnd::ComboBoxes, index);
}

// The measures every combo drawer shares, from the box's screen corners.
struct Measures {
    double H = 0;         // box height
    double S = 0;         // text size
    double R = 0;         // corner radius of the box
    GlVokKoor Indicator1; // indicator area, right of C2.x - 2.2 s
    GlVokKoor Indicator2;
    double IndicatorR = 0;
};

double CornerRadius(const GlVokKoor& c1, const GlVokKoor& c2) {
    return ClampToExtent(c1, c2, KoorDistance(c1, c2) / 30);
}

Measures Measure(const GlVokKoor& c1, const GlVokKoor& c2) {
    Measures m;
    const double w = std::fabs(c1.x - c2.x);
    m.H = std::fabs(c1.y - c2.y);
    m.S = 0.45 * std::min(w, m.H);
    m.R = CornerRadius(c1, c2);
    m.Indicator1 = {c2.x - 2.2 * m.S, c1.y, c1.z};
    m.Indicator2 = c2;
    m.IndicatorR = CornerRadius(m.Indicator1, m.Indicator2);
    return m;
}

void Place(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2) {
    zoz::WidgetCorners(box.Corner1, box.Corner2, w1, w2, box.Screen1, box.Screen2);
}

void Color(double r, double g, double b, double a) {
    zoz::GlColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

} // namespace

void WndAddComboBox(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2) {
    if (!zoz::WndAlive(h)) return;
    GlVokWndComboBox box;
    box.Corner1 = zoz::WidgetFraction(*h, corner1);
    box.Corner2 = zoz::WidgetFraction(*h, corner2);
    // The field's default of 0 would mean the first item, so "none" has to be set here.
    box.Selected = -1;
    h->ComboBoxes.push_back(std::move(box));
}

void WndAddComboItem(GlVokWnd*& h, int32_t index, std::string_view text) {
    if (GlVokWndComboBox* box = ComboAt(h, index)) box->Items.push_back(zoz::Cut255(text));
}

void WndSetComboIndex(GlVokWnd*& h, int32_t index, int32_t item) {
    // Stored 0-based: item 3 becomes 2, and 0 or less becomes -1, which WndGetComboIndex turns
    // back into 0.
    if (GlVokWndComboBox* box = ComboAt(h, index)) box->Selected = item > 0 ? item - 1 : -1;
}

int32_t WndGetComboIndex(GlVokWnd*& h, int32_t index) {
    const GlVokWndComboBox* box = ComboAt(h, index);
    return box ? box->Selected + 1 : 0;
}

void ComboBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2) {
    c1 = c2 = {};
    if (const GlVokWndComboBox* box = ComboAt(h, number + 1))
        zoz::WidgetCorners(box->Corner1, box->Corner2, h->GlTopLeft, h->GlBottomRight, c1, c2);
}

// Advances both animations, so each call counts as a frame. The phase goes 0, 0.2, 0.4 and so on:
// 8.8 gives (44 + 1) / 5 = 9, and the next call restarts at 0, which makes 46 frames a cycle.
double zoz::ComboStep(GlVokWndComboBox& box) {
    // Counted in fifths so that the phase lands on 9 exactly instead of drifting past it.
    box.Phase = box.Phase >= 9 ? 0 : (std::round(box.Phase * 5) + 1) / 5;
    const std::size_t n = box.Items.size();
    if (n == 0) { // nothing to unfold
        box.Unfold = 0;
        return 0;
    }
    const double row = 1.0 / double(n);
    // Unfold moves a fifteenth of the way to its target each frame: 1 when open, one row's share
    // when closed. With 4 items a closed box rests at 0.25, a list exactly as high as the box
    // itself; opening it gives (14 * 0.25 + 1) / 15 = 0.3 on the first frame.
    box.Unfold = (14 * box.Unfold + (box.Open ? 1 : row)) / 15;
    // Taking off the resting share lets the fraction reach 0 as a closed list settles. A new box
    // starts with Unfold 0, below that share, so the difference is negative at first and is held
    // at 0.
    return box.Open ? box.Unfold : std::max(0.0, box.Unfold - row);
}

double zoz::ComboRowHeight(const GlVokWndComboBox& box) {
    if (box.Items.empty()) return 0;
    return std::fabs(box.Unfolded.y - box.Screen1.y) / double(box.Items.size());
}

double zoz::PlaceComboBox(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2) {
    Place(box, w1, w2);
    const double f = ComboStep(box);
    const double h = std::fabs(box.Screen1.y - box.Screen2.y);
    // GL y grows upward, so the list extends by subtraction from the box's top edge and covers the
    // box. With 4 items, h = 0.1 and Unfold = 0.3 it reaches 0.12 down. This needs the corners
    // from Place and the Unfold from ComboStep, hence the order of the calls above.
    box.Unfolded = {box.Screen2.x, box.Screen1.y - box.Unfold * double(box.Items.size()) * h, box.Screen1.z};
    return f;
}

void DrawComboBox(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool) {
    const double f = zoz::PlaceComboBox(box, w1, w2);
    const GlVokKoor c1 = box.Screen1, c2 = box.Screen2;
    const Measures m = Measure(c1, c2);
    const std::size_t n = box.Items.size();
    // WndSetComboIndex does not check against the item count, so the index is tested here before
    // Items is read with it.
    const bool hasSelection = box.Selected >= 0 && std::size_t(box.Selected) < n;

    // The box is weighted by 1 - f and the list by f, so one fades out exactly as the other fades
    // in.
    const double fade = (1 - f) * opacity;
    Color(1, 1, 1, 0.6 * fade);
    DrawRoundRect(c1, c2, 4, m.R);
    Color(0, 1, 0, 0.15 * fade);
    FillRoundRect(c1, c2, 4, m.R);
    Color(1, 1, 1, 0.6 * fade);
    DrawRoundRect(m.Indicator1, m.Indicator2, 4, m.IndicatorR);
    Color(0, 1, 0, 0.12 * fade);
    FillRoundRect(m.Indicator1, m.Indicator2, 4, m.IndicatorR);
    if (hasSelection) {
        Color(1, 1, 1, 0.7 * fade);
        DrawTextInBox(c1, {m.Indicator1.x, c2.y, c2.z}, box.Items[std::size_t(box.Selected)], m.S);
    }

    const GlVokSkin* skin = zoz::ActiveSkin();
    const uint32_t texture = skin ? zoz::SkinSlotTexture(*skin, skin->COMBOBOXTEXTURE5) : 0;
    if (texture == 0) {
        // A small box stepping down the indicator area with the phase.
        const double inset = 0.1 * (m.Indicator2.x - m.Indicator1.x);
        // The small box is a tenth of the height: at phase 0 it touches the top edge, and at phase
        // 9 its lower edge is at 10/10, the bottom of the box.
        const GlVokKoor b1{m.Indicator1.x + inset, c1.y - box.Phase / 10 * m.H, c1.z};
        const GlVokKoor b2{m.Indicator2.x - inset, c1.y - (box.Phase + 1) / 10 * m.H, c1.z};
        Color(1, 1, 1, 0.6 * fade);
        FillRoundRect(b1, b2, 4, (b2.x - b1.x) / 3);
    } else {
        // The skin's indicator texture turning with the phase, once round in 9.
        SetColorAlpha(skin->ComboBoxColor, fade);
        zoz::GlTexturing(true);
        zoz::GlBindTexture(texture);
        GlVokKoor centre;
        Midpoint(c2, m.Indicator1, centre);
        // The radius is half the indicator's width of 2.2 S. As S is at most 0.45 of the height,
        // the full 2.2 S is at most 0.99 of it, so the picture stays inside the indicator at every
        // angle. Phase 9 is a full turn and shows the same position as phase 0.
        const double rho = 1.1 * m.S, theta = 2 * std::numbers::pi * box.Phase / 9;
        auto corner = [&](double q) {
            return GlVokKoor{centre.x + rho * std::cos(theta + q), centre.y + rho * std::sin(theta + q),
                             centre.z};
        };
        const double half = std::numbers::pi / 2;
        DrawTexQuad4(corner(0), corner(half), corner(2 * half), corner(3 * half), {1, 1}, {0, 0});
        DisableTexturing();
    }

    if (n == 0) return;
    const double show = f * opacity;
    Color(1, 1, 1, 0.9 * show);
    DrawRoundRect(c1, box.Unfolded, 4, m.R);
    Color(1, 1, 1, 0.7 * show);
    FillRoundRect(c1, box.Unfolded, 4, m.R);
    // Skips the rows of a list that is closed and nearly folded. Lists of 15 or more items come to
    // rest here, since 1/15 = 0.067; shorter ones rest above 0.07 and still lay out their rows, at
    // an alpha that tends to 0.
    if (!box.Open && box.Unfold < 0.07) return;
    const double rh = zoz::ComboRowHeight(box);
    Color(0, 0, 0, 0.7 * show);
    for (std::size_t i = 0; i < n; ++i) {
        const GlVokKoor r1{c1.x, c1.y - double(i) * rh, c1.z};
        const GlVokKoor r2{c2.x, c1.y - double(i + 1) * rh, c1.z};
        DrawTextInBox(r1, r2, box.Items[i], m.S);
        // Compared as signed 64-bit values, so a Selected of -1 matches no row.
        if (int64_t(i) == box.Selected) {
            Color(0, 0, 1, 0.25 * show);
            FillRoundRect(r1, r2, 4, m.R);
            Color(0, 0, 1, 0.35 * show);
            DrawRoundRect(r1, r2, 4, m.R);
            // The selection frame changed the current colour; without this the rows after it would
            // get blue text.
            Color(0, 0, 0, 0.7 * show);
        }
    }
}

void DrawComboHighlight(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double alpha,
                        const GlVokKoorPlosk& boxFill, const GlVokKoorPlosk& boxOutline,
                        const GlVokKoorPlosk& indicatorFill, const GlVokKoorPlosk& indicatorOutline) {
    // Places the box without ComboStep, so highlighting a box in the same frame does not speed up
    // its animation.
    Place(box, w1, w2);
    const Measures m = Measure(box.Screen1, box.Screen2);
    SetColorAlpha(boxFill, 0.5 * alpha);
    FillRoundRect(box.Screen1, box.Screen2, 3, m.R);
    SetColorAlpha(boxOutline, 0.5 * alpha);
    DrawRoundRect(box.Screen1, box.Screen2, 3, m.R);
    SetColorAlpha(indicatorFill, alpha);
    FillRoundRect(m.Indicator1, m.Indicator2, 4, m.IndicatorR);
    SetColorAlpha(indicatorOutline, alpha);
    DrawRoundRect(m.Indicator1, m.Indicator2, 4, m.IndicatorR);
}

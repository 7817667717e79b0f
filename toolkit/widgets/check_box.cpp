/*
 * Keeps check boxes in their window as fractions of its size and works out their GL corners anew
 * on each draw or query, so no screen position is stored. Drawing takes one of two ways: textures
 * from the active skin, or a flat rounded box with a cross. The handle functions go through
 * WidgetAt and treat a box that is not found as unchecked or as zero corners.
 */
#include "toolkit/widgets/check_box.h"

#include <GL/gl.h>

#include "toolkit/draw/skin.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/skin_panel.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

void WndAddCheckBox(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, bool checked) {
    if (!zoz::WndAlive(h)) return;
    h->CheckBoxes.push_back({zoz::WidgetFraction(*h, corner1), zoz::WidgetFraction(*h, corner2),
                             static_cast<uint8_t>(checked ? 1 : 0)});
}

bool WndGetCheckBox(GlVokWnd*& h, int32_t index) {
    const GlVokWndCheckBox* box = zoz::WidgetAt(h, &GlVokWnd::CheckBoxes, index);
    return box && box->Checked != 0;
}

void CheckBoxRect(GlVokWnd*& h, int32_t number, GlVokKoor& c1, GlVokKoor& c2) {
    c1 = c2 = {};
    // WidgetAt takes the 1-based index that WndGetCheckBox passes straight through, so box number
    // 0 is asked for as 1.
    const GlVokWndCheckBox* box = zoz::WidgetAt(h, &GlVokWnd::CheckBoxes, number + 1);
    if (box) zoz::WidgetCorners(box->Corner1, box->Corner2, h->GlTopLeft, h->GlBottomRight, c1, c2);
}

GlVokKoor RectCorner(const GlVokKoor2f& f1, const GlVokKoor2f& f2, int32_t corner, const GlVokKoor& w1,
                     const GlVokKoor& w2) {
    GlVokKoor c1, c2;
    zoz::WidgetCorners(f1, f2, w1, w2, c1, c2);
    switch (corner) {
    case 1:
        return c1;
    case 2:
        // Corners 2 and 4 mix the x of one stored corner with the y of the other and take z from
        // the top-left one.
        return {c2.x, c1.y, c1.z};
    case 3:
        return c2;
    case 4:
        return {c1.x, c2.y, c1.z};
    default:
        return {};
    }
}

bool zoz::DrawCheckBoxTexture(const GlVokSkin& skin, int32_t slot, std::size_t element, const GlVokKoor& c1,
                              const GlVokKoor& c2) {
    const uint32_t texture = zoz::SkinSlotTexture(skin, slot);
    if (texture == 0) return false;
    zoz::GlTexturing(true);
    zoz::GlBindTexture(texture);
    // Unchecked boxes ask for element 2, so the list needs three entries before both states use
    // their own texture rectangle.
    if (element < skin.TEXTURESKOORCHECKBOX.size())
        DrawTexQuadRect(c1, c2, skin.TEXTURESKOORCHECKBOX[element][0], skin.TEXTURESKOORCHECKBOX[element][1]);
    else
        DrawTexQuad(c1, c2);
    DisableTexturing();
    return true;
}

void DrawCheckBox(const GlVokWndCheckBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool) {
    GlVokKoor c1, c2;
    zoz::WidgetCorners(box.Corner1, box.Corner2, w1, w2, c1, c2);
    const GlVokSkin* skin = zoz::ActiveSkin();
    // Both slots are tested together: a skin with one of them at -1 gets the flat look for both
    // states, never a mixture.
    if (skin && skin->CHECKBOXTEXTURE1 != -1 && skin->CHECKBOXTEXTURE3 != -1) {
        zoz::GlColor(1, 1, 1, static_cast<float>(0.9 * opacity));
        if (box.Checked)
            zoz::DrawCheckBoxTexture(*skin, skin->CHECKBOXTEXTURE1, 0, c1, c2);
        else
            zoz::DrawCheckBoxTexture(*skin, skin->CHECKBOXTEXTURE3, 2, c1, c2);
        return;
    }
    const double radius = KoorDistance(c1, c2) / 50;
    zoz::GlColor(0, 0.6f, 0, static_cast<float>(0.6 * opacity));
    FillRoundRect(c1, c2, 2, radius);
    zoz::GlColor(1, 1, 1, static_cast<float>(0.6 * opacity));
    DrawRoundRect(c1, c2, 2, radius);
    if (box.Checked) {
        zoz::GlColor(1, 0, 0, static_cast<float>(0.6 * opacity));
        DrawLine(c1, c2);
        DrawLine({c2.x, c1.y, c1.z}, {c1.x, c2.y, c2.z});
    }
}

// The button drawers: the face at rest, and the pressed and hover overlays of the top window.
#include <algorithm>
#include <cmath>

#include "toolkit/draw/skin.h"
#include "toolkit/draw/skin_panel.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/textures.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/placement.h"

namespace {

constexpr int32_t kCornerSegments = 4;

// The flat look's corner radius: the button's own, at most 0.4 of the face height.
double FlatRadius(const GlVokWndButton& b, double h) {
    return std::min(b.Radius, 0.4 * h);
}

// The picture named `name` over the rectangle in the current colour; false when no such texture.
bool DrawFace(std::string_view name, const GlVokKoor& c1, const GlVokKoor& c2, const GlVokKoorPlosk& color,
              double opacity) {
    if (!TextureExists(name)) return false;
    SetColorAlpha(color, opacity);
    if (BindTextureByName(name)) DrawTexQuad(c1, c2);
    DisableTexturing();
    return true;
}

// The caption centred on the face c1..c2, 0.4 of its height tall, at most 85 % of its width wide.
void DrawCaption(std::string_view caption, const GlVokKoor& c1, const GlVokKoor& c2) {
    const double w = std::fabs(c2.x - c1.x), t = 0.4 * std::fabs(c2.y - c1.y);
    const double s = zoz::ButtonCaptionUnit(caption, w, t);
    if (s <= 0) return;
    GlVokKoor m;
    Midpoint(c1, c2, m);
    PrintText(m, caption, {t, s});
}

// The pressed (state 3) or hover (state 2) overlay; slot is the button's colour slot of that look.
void DrawOverlay(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2, int32_t state,
                 std::string_view texture, const GlVokKoorPlosk& faceColor, std::size_t slot) {
    auto [c1, c2] = zoz::WidgetGlRect(b, w1, w2);
    const double h = std::fabs(c2.y - c1.y);
    const double d = 0.01 * std::min(std::fabs(c2.x - c1.x), h);
    c1.x += d, c1.y -= d, c2.x -= d, c2.y += d;

    if (DrawFace(texture, c1, c2, faceColor, 1)) return;
    const GlVokSkin* skin = zoz::ActiveSkin();
    const zoz::SkinPart part = skin ? zoz::ButtonSkinPart(*skin, state) : zoz::SkinPart{};
    const GlVokKoorPlosk& own = b.Colors[slot];
    if (!zoz::SkinTextured(part)) {
        const double r = FlatRadius(b, h);
        SetColor(own);
        FillRoundRect(c1, c2, kCornerSegments, r);
        GlVokKoorPlosk outline = own;
        outline.d *= 1.2;
        SetColor(outline);
        DrawRoundRect(c1, c2, kCornerSegments, r);
        return;
    }
    if (skin->TYPEBUTTONTEXTURE != 0) return;
    // A colour the caller changed wins over the skin's.
    SetColor(Plosk4Differ(own, zoz::ButtonDefaultColors[slot]) ? own : part.color);
    DrawSkinButtonFrame(c1, c2, state, ClampToExtent(c1, c2, b.Radius));
    GlVokKoorPlosk inverse;
    InvertColor(part.color, inverse);
    SetColor(inverse);
    DrawCaption(b.Caption, c1, c2);
}

} // namespace

void DrawButton(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop) {
    const auto [c1, c2] = zoz::WidgetGlRect(b, w1, w2);
    if (DrawFace(b.Texture1, c1, c2, {1, 1, 1, 1}, opacity)) return; // a picture shows no caption
    const GlVokSkin* skin = zoz::ActiveSkin();
    const int32_t state = onTop ? 1 : 4;
    const zoz::SkinPart part = skin ? zoz::ButtonSkinPart(*skin, state) : zoz::SkinPart{};
    const std::size_t k = onTop ? 0 : 3; // fill, outline, caption slots of this window's look
    if (!zoz::SkinTextured(part)) {
        const double r = FlatRadius(b, std::fabs(c2.y - c1.y));
        SetColorAlpha(b.Colors[k], opacity);
        FillRoundRect(c1, c2, kCornerSegments, r);
        SetColorAlpha(b.Colors[k + 1], opacity);
        DrawRoundRect(c1, c2, kCornerSegments, r);
    } else {
        SetColorAlpha(part.color, opacity);
        DrawSkinButtonFrame(c1, c2, state, ClampToExtent(c1, c2, b.Radius));
    }
    SetColorAlpha(b.Colors[k + 2], opacity);
    DrawCaption(b.Caption, c1, c2);
}

void DrawButtonPressed(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2) {
    DrawOverlay(b, w1, w2, 3, b.Texture2, {1, 1, 1, 1}, 7);
}

void DrawButtonHover(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2) {
    DrawOverlay(b, w1, w2, 2, b.Texture3, {1, 1, 1, 0.8}, 6);
}

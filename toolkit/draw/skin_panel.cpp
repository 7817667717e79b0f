/*
 * Paints window, caption and button panels by cutting a skin texture into nine pieces and drawing
 * each as a textured quad. The part lookups turn a window, button or menu state into a SkinPart;
 * the frame, caption and button drawers resolve its slot to a texture, read its border numbers and
 * hand both to DrawSkinPanel. A SkinPart points into the lists of the skin it came from, so it
 * holds only while that skin stays in place.
 */
#include "toolkit/draw/skin_panel.h"

#include <GL/gl.h>

#include "toolkit/draw/skin.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/primitives.h"

const GlVokSkin* zoz::ActiveSkin() {
    // The sign test comes first because -1 cast to size_t would be a huge index. The pointer
    // returned below goes stale when SkinList grows or is cleared.
    if (CurrentSkin < 0 || static_cast<std::size_t>(CurrentSkin) >= SkinList.size()) return nullptr;
    return &SkinList[static_cast<std::size_t>(CurrentSkin)];
}

uint32_t zoz::SkinSlotTexture(const GlVokSkin& skin, int32_t slot) {
    // GL never generates the texture name 0, so callers can test the result against it.
    if (slot < 0 || static_cast<std::size_t>(slot) >= skin.Textures.size()) return 0;
    return skin.Textures[static_cast<std::size_t>(slot)];
}

zoz::SkinPart zoz::WindowSkinPart(const GlVokSkin& k, bool caption, bool active) {
    if (!caption)
        return active ? SkinPart{k.WINDOWTEXTURE1, &k.ARREALWINDOW1, k.COLORWINDOWTEXTURE1}
                      : SkinPart{k.WINDOWTEXTURE2, &k.ARREALWINDOW2, k.COLORWINDOWTEXTURE2};
    return active ? SkinPart{k.WINDOWTEXTURE3, &k.ARREALWINDOW3, k.COLORWINDOWTEXTURE3}
                  : SkinPart{k.WINDOWTEXTURE4, &k.ARREALWINDOW4, k.COLORWINDOWTEXTURE4};
}

zoz::SkinPart zoz::ButtonSkinPart(const GlVokSkin& k, int32_t state) {
    switch (state) {
    case 1: return {k.BUTTONTEXTURE1, &k.ARREALBUTTON1, k.COLORBUTTONTEXTURE1};
    case 2: return {k.BUTTONTEXTURE2, &k.ARREALBUTTON2, k.COLORBUTTONTEXTURE2};
    case 3: return {k.BUTTONTEXTURE3, &k.ARREALBUTTON3, k.COLORBUTTONTEXTURE3};
    case 4: return {k.BUTTONTEXTURE4, &k.ARREALBUTTON4, k.COLORBUTTONTEXTURE4};
    default: return {};
    }
}

zoz::SkinPart zoz::MenuSkinPart(const GlVokSkin& k, int32_t part) {
    switch (part) {
    case 1: return {k.CONTEXTMENUTEXTURE1, &k.ARREALCONTEXTMENU1, k.COLORCONTEXTMENUTEXTURE1};
    case 2: return {k.CONTEXTMENUTEXTURE2, &k.ARREALCONTEXTMENU2, k.COLORCONTEXTMENUTEXTURE2};
    case 3: return {k.CONTEXTMENUTEXTURE3, &k.ARREALCONTEXTMENU3, k.COLORCONTEXTMENUTEXTURE3};
    case 4: return {k.CONTEXTMENUTEXTURE4, nullptr, k.COLORCONTEXTMENUTEXTURE4};
    case 5: return {k.CONTEXTMENUTEXTURE5, &k.ARREALCONTEXTMENU5, {}};
    default: return {};
    }
}

bool zoz::SkinTextured(const SkinPart& part) {
    const GlVokSkin* skin = ActiveSkin();
    // A slot of 0 or more still fails here when it lies past the end of Textures.
    return skin && SkinSlotTexture(*skin, part.slot) != 0;
}

std::array<double, 4> zoz::NineSliceNumbers(const std::vector<double>* list) {
    std::array<double, 4> n{};
    // A null list, as menu part 4 has, leaves four zeros: the image is then cut at 0, 0, 1, 1 and
    // the middle piece shows all of it.
    for (std::size_t i = 0; list && i < 4 && i < list->size(); ++i)
        n[i] = (*list)[i];
    return n;
}

std::array<zoz::NineSlicePiece, 9> zoz::NineSlicePieces(const GlVokKoor& p1, const GlVokKoor& p2, double s,
                                                        const std::array<double, 4>& ltrb) {
    const auto [l, t, r, b] = ltrb;
    const double z = p1.z;
    // Columns and rows of the rectangle (world) and of the image (y downward).
    const double x[4] = {p1.x, p1.x + s, p2.x - s, p2.x};
    // World y runs upward, so the rows step down from p1, the top-left corner, while v grows
    // downward. With p1 = (0, 10), p2 = (20, 0) and s = 2 the columns are 0, 2, 18, 20 and the
    // rows 10, 8, 2, 0; borders of 0.25 cut the image at 0, 0.25, 0.75, 1.
    const double y[4] = {p1.y, p1.y - s, p2.y + s, p2.y};
    const double u[4] = {0, l, 1 - r, 1};
    const double v[4] = {0, t, 1 - b, 1};
    std::array<NineSlicePiece, 9> pieces;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            pieces[row * 3 + col] = {{x[col], y[row], z}, {x[col + 1], y[row + 1], z}, {u[col], v[row]},
                                     {u[col + 1], v[row + 1]}};
    // x and y already equal p2's here, so this changes only the depth.
    pieces[8].c2 = p2;
    return pieces;
}

namespace {

void DrawPieces(const GlVokKoor& p1, const GlVokKoor& p2, double s, const std::array<double, 4>& ltrb) {
    for (const auto& piece : zoz::NineSlicePieces(p1, p2, s, ltrb))
        DrawTexQuadRect(piece.c1, piece.c2, piece.t1, piece.t2);
}

// A panel of one part of the current skin; nothing when the skin gives no texture for it.
void DrawSkinPart(const GlVokKoor& p1, const GlVokKoor& p2, const zoz::SkinPart& part, double s) {
    const GlVokSkin* skin = zoz::ActiveSkin();
    const uint32_t texture = skin ? zoz::SkinSlotTexture(*skin, part.slot) : 0;
    // Going on with texture 0 would paint untextured quads over the caller's flat look.
    if (texture == 0) return;
    const auto n = zoz::NineSliceNumbers(part.numbers);
    DrawSkinPanel(p1, p2, texture, s, n[0], n[1], n[2], n[3]);
}

} // namespace

void DrawSkinPanel(const GlVokKoor& p1, const GlVokKoor& p2, uint32_t texture, double s, double l, double t,
                   double r, double b) {
    zoz::GlTexturing(true);
    zoz::GlBindTexture(texture);
    DrawPieces(p1, p2, s, {l, t, r, b});
    zoz::GlTexturing(false);
}

void DrawWndFramePanel(const GlVokKoor& p1, const GlVokKoor& p2, bool active, double s) {
    if (const GlVokSkin* skin = zoz::ActiveSkin()) DrawSkinPart(p1, p2, zoz::WindowSkinPart(*skin, false, active), s);
}

void DrawWndCaptionPanel(const GlVokKoor& p1, const GlVokKoor& p2, bool active, double s) {
    if (const GlVokSkin* skin = zoz::ActiveSkin()) DrawSkinPart(p1, p2, zoz::WindowSkinPart(*skin, true, active), s);
}

void DrawSkinButtonFrame(const GlVokKoor& p1, const GlVokKoor& p2, int32_t state, double s) {
    const GlVokSkin* skin = zoz::ActiveSkin();
    if (skin && state >= 1 && state <= 4) {
        DrawSkinPart(p1, p2, zoz::ButtonSkinPart(*skin, state), s);
        return;
    }
    // A state without a texture binds nothing; texturing is left off.
    zoz::GlTexturing(false);
}

#pragma once
// Nine-slice panels from the current skin: a texture cut by four border numbers (left, top, right,
// bottom, fractions of the image, y downward) into three columns and three rows; the corner pieces
// keep a fixed size s (world units) while the edges and the middle stretch. None sets a colour: the
// caller sets it, and the texture is modulated by it. Texturing is off again on return.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/koor.h"

struct GlVokSkin;

namespace zoz {

// The skin in use; nil when CurrentSkin is -1 or names no entry of SkinList.
const GlVokSkin* ActiveSkin();

// The GL texture of a slot of skin; 0 when the slot is -1 or names no element of its textures.
uint32_t SkinSlotTexture(const GlVokSkin& skin, int32_t slot);

// One textured part of a skin: its slot, its nine-slice list and its colour.
struct SkinPart {
    int32_t slot = -1;
    const std::vector<double>* numbers = nullptr;
    GlVokKoorPlosk color{};
};
// Window body (caption false) or caption strip, for the top window (active) or the others.
SkinPart WindowSkinPart(const GlVokSkin& skin, bool caption, bool active);
// Button state 1 (at rest, top window), 2 (hover), 3 (pressed), 4 (at rest, other windows);
// any other state gives slot -1.
SkinPart ButtonSkinPart(const GlVokSkin& skin, int32_t state);

// Context-menu texture 1 (panel), 2 (hover), 3 (pressed), 4 (submenu marker, no nine-slice list) or
// 5 (icon preview box, no colour of its own); any other k gives slot -1.
SkinPart MenuSkinPart(const GlVokSkin& skin, int32_t k);

// True when the current skin gives a texture for the part: the drawer then draws it skinned,
// otherwise in its flat look.
bool SkinTextured(const SkinPart& part);

// L, T, R, B from the first four numbers of a list; numbers the list lacks are 0.
std::array<double, 4> NineSliceNumbers(const std::vector<double>* list);

// One piece of a nine-slice panel: its two world corners and its texture rectangle (image
// coordinates).
struct NineSlicePiece {
    GlVokKoor c1, c2;
    GlVokKoor2f t1, t2;
};
// The nine pieces, row by row from the top-left: every corner at p1's depth except the last
// piece's second corner, which is p2 itself. A rectangle narrower than 2 s gives inverted
// pieces, as they are.
std::array<NineSlicePiece, 9> NineSlicePieces(const GlVokKoor& p1, const GlVokKoor& p2, double s,
                                              const std::array<double, 4>& ltrb);

} // namespace zoz

// The window body from the current skin (WINDOWTEXTURE1 with ARREALWINDOW1 when active, else
// WINDOWTEXTURE2 with ARREALWINDOW2). Nothing without a current skin or for a slot of -1.
void DrawWndFramePanel(const GlVokKoor& p1, const GlVokKoor& p2, bool active, double s);
// The caption strip the same way, from WINDOWTEXTURE3 / ARREALWINDOW3 or WINDOWTEXTURE4 / ARREALWINDOW4.
void DrawWndCaptionPanel(const GlVokKoor& p1, const GlVokKoor& p2, bool active, double s);
// A nine-slice panel of the given texture and border numbers.
void DrawSkinPanel(const GlVokKoor& p1, const GlVokKoor& p2, uint32_t texture, double s, double l, double t,
                   double r, double b);
// A button frame of state 1..4 from the current skin's button textures; any other state, no skin
// or a slot of -1 draws nothing (and leaves texturing off).
void DrawSkinButtonFrame(const GlVokKoor& p1, const GlVokKoor& p2, int32_t state, double s);

/*
 * Adds images to a window, swaps their textures by index, and draws each one as a textured
 * rectangle faded by the opacity.
 */
#include "toolkit/widgets/image.h"

#include <GL/gl.h>

#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/placement.h"
#include "toolkit/window/window.h"

void WndAddImage(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, uint32_t texture) {
    if (!zoz::WndAlive(h)) return;
    h->Images.push_back({zoz::WidgetFraction(*h, corner1), zoz::WidgetFraction(*h, corner2), texture});
}

void WndSetImageTexture(GlVokWnd*& h, int32_t index, uint32_t texture) {
    // Only the stored name changes; the old texture is not deleted here, so freeing it stays with
    // its owner.
    if (GlVokWndImage* image = zoz::WidgetAt(h, &GlVokWnd::Images, index)) image->Texture = texture;
}

void DrawWndImage(const GlVokWndImage& image, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool) {
    // An image without a texture keeps its place in the list, so the indexes of the others hold.
    if (image.Texture == 0) return;
    GlVokKoor c1, c2;
    zoz::WidgetCorners(image.Corner1, image.Corner2, w1, w2, c1, c2);
    zoz::GlColor(1, 1, 1, static_cast<float>(opacity));
    // Images are stored bottom row first, so t = 1 is the picture's top edge.
    DrawBoundTexQuad(c1, c2, {0, 1}, {1, 0}, image.Texture);
}

#pragma once
// Image widget: a textured rectangle.
#include <cstdint>

#include "platform/koor.h"

struct GlVokWnd;

struct GlVokWndImage {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    uint32_t Texture = 0; // GL texture name, 0 none
};

// Appends an image; corners in window pixels, not tested. Nothing for a missing window.
void WndAddImage(GlVokWnd*& h, GlVokKoor2f corner1, GlVokKoor2f corner2, uint32_t texture);
// Replaces the texture of the 1-based image; nothing for a missing window or image.
void WndSetImageTexture(GlVokWnd*& h, int32_t index, uint32_t texture);
// The texture upright over the image's rectangle in white times the opacity; nothing for texture 0.
void DrawWndImage(const GlVokWndImage& image, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop = true);

#pragma once
// The built-in stroke font GlVokFont1: every glyph is a few lines between points of a
// 47-point grid, so it needs no texture and no allocation.
#include <cstdint>

#include "platform/koor.h"

// One glyph: stroke k (from 0) joins grid point from[k] to grid point to[k].
struct StrokeGlyph {
    uint32_t count = 0; // strokes in use, at most 20
    uint8_t from[20] = {};
    uint8_t to[20] = {};
};

// Grid point n (1..47) as (p, q, 0): p is up, q is mirrored horizontal (positive q to the
// left); points 1..9 are a 3 x 3 keypad (1 top left, 9 bottom right). Other n give (0, 0, 0).
GlVokKoor StrokeFontPoint(uint8_t n);
// The glyph of a Windows-1251 character (count 0 for codes without one); small letters,
// Latin and Cyrillic, share their capital's glyph.
StrokeGlyph StrokeFontGlyph(uint8_t ch);
// The strokes at origin in the (p, q) frame, p scaled by size.x (half height) and q by size.y (width unit).
// Turned: the frame is given a quarter turn counter-clockwise about z, as the text output draws it;
// the turn is applied to the points, so the matrix stack (and the GL's batching) is left alone.
void DrawStrokeGlyph(const StrokeGlyph& glyph, const GlVokKoor& origin, const GlVokKoor2f& size,
                     bool turned = false);
// The same, two thirds as large and lowered by 0.3 of the half height: the small letters.
void DrawStrokeGlyphSmall(const StrokeGlyph& glyph, const GlVokKoor& origin, const GlVokKoor2f& size,
                          bool turned = false);

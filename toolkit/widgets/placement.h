#pragma once
// Where a widget lies: every widget record keeps its rectangle as two corners given as fractions
// of its window's pixel size (x / width, y / height, y downward from the window's top edge); its
// GL rectangle is computed from the window's two GL corners whenever it is drawn or hit-tested.
#include "platform/koor.h"

struct GlVokWnd;

namespace zoz {

// Window pixels (from the window's top-left corner, y downward) as fractions of the window's pixel
// size; an axis of size 0 gives 0 there.
GlVokKoor2f WidgetFraction(const GlVokWnd& wnd, const GlVokKoor2f& pixels);

// The GL corners of the widget rectangle f1 (top-left) .. f2 (bottom-right) inside the window whose
// GL corners are w1 (top-left) and w2 (bottom-right): c1 takes w1's depth, c2 takes w2's.
void WidgetCorners(const GlVokKoor2f& f1, const GlVokKoor2f& f2, const GlVokKoor& w1, const GlVokKoor& w2,
                 GlVokKoor& c1, GlVokKoor& c2);

struct GlRect {
    GlVokKoor c1, c2; // top-left, bottom-right
};

// WidgetCorners on any widget record with Corner1 and Corner2.
template <class Widget> GlRect WidgetGlRect(const Widget& widget, const GlVokKoor& w1, const GlVokKoor& w2) {
    GlRect r;
    WidgetCorners(widget.Corner1, widget.Corner2, w1, w2, r.c1, r.c2);
    return r;
}

} // namespace zoz

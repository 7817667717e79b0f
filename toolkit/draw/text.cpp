/*
 * Measures and draws single lines of text, in the loaded bitmap font or else the stroke font, and
 * outlines or fills rounded rectangles. PrintText and PrintTextAt centre a line: they measure it
 * with TextWidth, shift its start left and go on to DrawFontString, which walks a cursor along the
 * characters. DrawTextInBox and DrawSegmentMark work out position and size from two points and go
 * through PrintText. Font and skin settings are globals read afresh by each step, so they must not
 * change between measuring and drawing.
 */
#include "toolkit/draw/text.h"

#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/stroke_font.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"

#include <GL/gl.h>
#include <cmath>

namespace {

bool SkinOn() { return CurrentSkin != -1; }

// The loaded font text is measured in, with its width reference; nil (the stroke font)
// when none is current or the current one has no reference width to measure by.
const GlVokFont* MeasuredFont(double& ref) {
    const GlVokFont* f = zoz::CurrentLoadedFont();
    if (!f) return nullptr;
    ref = static_cast<uint16_t>(f->glyphs[FontRefChar].adv);
    // A reference glyph that was never filled has advance 0; refusing the font then keeps the
    // divisions by ref valid.
    return ref > 0 ? f : nullptr;
}

} // namespace

// Capitals and small letters have their own advance, and every change between the two takes 1.95.
double zoz::StrokeAdvance(std::string_view text, std::size_t i, double w) {
    // Whatever is not a small letter is spaced as a capital. For "Abc" with w = 10 the advances
    // are 22.5, 19.5 for the change of case, and 16.
    const bool lower = IsLowerLetter(static_cast<uint8_t>(text[i]));
    const bool sameAsBefore = i == 0 || IsLowerLetter(static_cast<uint8_t>(text[i - 1])) == lower;
    if (!sameAsBefore) return 1.95 * w;
    return lower ? 1.6 * w : 2.25 * w;
}

void SetColorAlpha(const GlVokKoorPlosk& c, double factor) {
    zoz::GlColor(static_cast<float>(c.a), static_cast<float>(c.b), static_cast<float>(c.c),
                 static_cast<float>(c.d * factor));
}

double TextWidth(std::string_view text, double w) {
    if (SkinOn()) w *= 0.88;
    double ref = 0;
    const GlVokFont* f = MeasuredFont(ref);
    if (!f) {
        // The lead keeps the width of an empty text above zero for a positive w, which the
        // division in DrawTextInBox relies on.
        double width = (SkinOn() ? 2.35 : 2.45) * w;
        for (std::size_t i = 0; i < text.size(); ++i) width += zoz::StrokeAdvance(text, i, w);
        return width;
    }
    double width = (SkinOn() ? 0.35 : 0.45) * w;
    // The reference glyph comes out 2 w wide: with w = 10 and ref = 20, an advance of 15 adds 15.
    for (char c : text) width += f->glyphs[static_cast<uint8_t>(c)].adv / ref * w * 2.0;
    return width;
}

double TextWidth(std::string_view text, const GlVokKoor2f& size) { return TextWidth(text, size.y); }

void DrawFontString(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& sizeIn) {
    double h = sizeIn.x, w = sizeIn.y;
    if (SkinOn()) h *= 0.87, w *= 0.87;
    if (FitTextHeight && h > w) h = w;
    double ref = 0;
    const GlVokFont* f = MeasuredFont(ref);
    if (!f) {
        // Glyphs are drawn in a frame turned by 90 degrees: (p, q) there is (up, left) on screen.
        const GlVokKoor frame{pos.y, -pos.x, pos.z};
        const GlVokKoor2f size{h, w};
        double cursor = (SkinOn() ? 2.35 : 2.05) * w;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const uint8_t ch = static_cast<uint8_t>(text[i]);
            const StrokeGlyph glyph = StrokeFontGlyph(ch);
            cursor += zoz::StrokeAdvance(text, i, w); // before drawing: the glyph is centred on it
            // The cursor has already moved, so a character without strokes, such as a space, still
            // leaves its gap.
            if (glyph.count == 0) continue;
            // Positive q points left, so going right along the line means subtracting the cursor;
            // after the turn the glyph's centre is at x = pos.x + cursor, y = pos.y.
            const GlVokKoor origin{frame.x, frame.y - cursor, frame.z};
            if (IsLowerLetter(ch))
                DrawStrokeGlyphSmall(glyph, origin, size, true);
            else
                DrawStrokeGlyph(glyph, origin, size, true);
        }
        return;
    }
    zoz::GlTexturing(true);
    zoz::GlBindTexture(f->texture);
    const double iw = f->imageWidth, ih = f->imageHeight, m = FontMargin, cell = f->cellHeight;
    const double yt = pos.y + h, yb = pos.y - h;
    double cursor = (SkinOn() ? 2.55 : 2.05) * w;
    for (char c : text) {
        const zoz::FontGlyph& g = f->glyphs[static_cast<uint8_t>(c)];
        const double gw = 2.0 * w * g.adv / ref;
        const double x0 = pos.x + cursor, x1 = x0 + gw;
        cursor += gw;
        if (f->blank[static_cast<uint8_t>(c)]) continue; // a quad of no ink changes no pixel
        // Glyph rows count down from the image top while v is flipped. In a 256 x 256 image with
        // margin 0, a cell at a = 64, b = 32 that is 32 wide and high gives t1 = (0.25, 0.875) and
        // t2 = (0.375, 0.75).
        const GlVokKoor2f t1{(g.a + m) / iw, 1 - (g.b + m) / ih};
        const GlVokKoor2f t2{(g.a + g.adv - m) / iw, 1 - (g.b + cell - m) / ih};
        DrawTexQuad4({x0, yt, pos.z}, {x1, yt, pos.z}, {x1, yb, pos.z}, {x0, yb, pos.z}, t1, t2);
    }
    zoz::GlTexturing(false);
}

void DrawFontStringAt(const GlVokKoor& pos, std::string_view text, double w) {
    DrawFontString(pos, text, GlVokKoor2f{w, w});
}

void DrawFontString(const GlVokKoor& pos, std::string_view text, double w) { DrawFontStringAt(pos, text, w); }

void PrintText(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size) {
    // DrawFontString starts its cursor a little over two width units right of pos; the extra 2
    // size.y makes up for that lead.
    const double x = pos.x - 0.5 * TextWidth(text, size.y) - 2.0 * size.y;
    DrawFontString(GlVokKoor{x, pos.y, pos.z}, text, size);
}

void PrintTextAt(const GlVokKoor& pos, std::string_view text, double w) {
    const double x = pos.x - 0.5 * TextWidth(text, w) - w - w;
    DrawFontStringAt(GlVokKoor{x, pos.y, pos.z}, text, w);
}

void PrintText(const GlVokKoor& pos, std::string_view text, double w) { PrintTextAt(pos, text, w); }

void DrawTextInBox(const GlVokKoor& c1, const GlVokKoor& c2, std::string_view text, double w) {
    const double h = 0.47 * std::fabs(c1.y - c2.y);
    const double fits = KoorDistance(c1, GlVokKoor{c2.x, c1.y, c1.z});
    const double width = TextWidth(text, w);
    GlVokKoor mid;
    if (fits >= width) {
        // The text fits, so it is centred in a part of the box exactly as wide as itself, starting
        // at c1: it ends up at the left edge.
        Midpoint(c1, GlVokKoor{c1.x + width, c2.y, c2.z}, mid);
        PrintText(mid, text, GlVokKoor2f{h, w});
        return;
    }
    const double atH = TextWidth(text, h);
    if (!(atH > 0)) return; // a box of no height holds no text
    Midpoint(c1, c2, mid);
    // TextWidth grows in proportion to its unit, so scaling h by room over width makes the text
    // just fill the box: 50 of room, 100 measured at h = 10, gives a unit of 5.
    PrintText(mid, text, GlVokKoor2f{h, h * KoorDistance(c1, GlVokKoor{c2.x, c1.y, c2.z}) / atH});
}

void DrawSegmentMark(const GlVokKoor& p, const GlVokKoor& q, std::string_view text, double h) {
    GlVokKoor mid;
    Midpoint(p, q, mid);
    // Here h goes in as the width unit; the half height comes from the smaller extent of the
    // segment.
    PrintText(mid, text, GlVokKoor2f{0.47 * MinReal(std::fabs(q.y - p.y), std::fabs(q.x - p.x)), h});
}

namespace {

constexpr int32_t kMaxCornerSegments = 25;

// The left and right chains of a rounded rectangle, top to bottom; 2n points each.
int32_t RoundRectChains(const GlVokKoor& c1, const GlVokKoor& c2, int32_t n, double r, GlVokKoor* left,
                        GlVokKoor* right) {
    if (n < 1) return 0;
    // The callers' stack arrays hold 2 * 25 points a chain, so a larger n must be cut down before
    // the loop.
    if (n > kMaxCornerSegments) n = kMaxCornerSegments;
    const double pi = 3.14159265358979323846, step = (pi / 2) / n;
    const double tlx = c1.x + r, tly = c1.y - r, trx = c2.x - r, bry = c2.y + r;
    // k stays below n, so each arc stops one step short of its quarter turn and a straight line
    // leads on. With c1 = (0, 100), r = 10 and n = 2 the left chain starts (10, 100), (2.93,
    // 97.07).
    for (int32_t k = 0; k < n; ++k) {
        const double up = pi / 2 + k * step, upR = pi / 2 - k * step;
        const double low = 2 * pi + k * step, lowR = 2 * pi - k * step;
        left[k] = {tlx + r * std::cos(up), tly + r * std::sin(up), c1.z};
        left[n + k] = {tlx - r * std::cos(low), bry - r * std::sin(low), c2.z};
        right[k] = {trx + r * std::cos(upR), tly + r * std::sin(upR), c1.z};
        right[n + k] = {trx + r * std::cos(lowR), bry + r * std::sin(lowR), c2.z};
    }
    return 2 * n;
}

} // namespace

void DrawRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t n, double r) {
    GlVokKoor l[2 * kMaxCornerSegments], rt[2 * kMaxCornerSegments];
    const int32_t count = RoundRectChains(c1, c2, n, r, l, rt);
    // With no points, the closing line below would read index -1.
    if (count == 0) return;
    for (int32_t k = 1; k < count; ++k) {
        DrawLine(l[k - 1], l[k]);
        DrawLine(rt[k - 1], rt[k]);
    }
    // The chains are open at both ends; these two lines close the outline across top and bottom.
    DrawLine(l[0], rt[0]);
    DrawLine(l[count - 1], rt[count - 1]);
}

void FillRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t n, double r) {
    GlVokKoor l[2 * kMaxCornerSegments], rt[2 * kMaxCornerSegments];
    const int32_t count = RoundRectChains(c1, c2, n, r, l, rt);
    // Each step fills one band between the two chains. Starting at 1 also means that a count of 0
    // draws nothing.
    for (int32_t k = 1; k < count; ++k) DrawQuad(l[k], l[k - 1], rt[k - 1], rt[k]);
}

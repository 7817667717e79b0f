/*
 * Keeps a table of line glyphs built at compile time and emits their strokes as GL line pairs.
 * Each glyph is written as text, which G parses into pairs of grid point numbers, and MakeTable
 * files the results under Windows-1251 codes. When text is drawn, StrokeFontGlyph looks a glyph up
 * and the two draw functions pass it with origin and size to DrawScaled, which turns grid points
 * into vertices. Nothing here sets colour, line width or texturing, so the caller's state applies.
 */
#include "toolkit/draw/stroke_font.h"

#include <GL/gl.h>

#include "platform/cp1251.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/primitives.h"

#include <array>

namespace {

// Grid points 1..47 as (p, q); index 0 is unused.
constexpr double kGrid[48][2] = {
    {0, 0},         {0.9, 0.9},    {0.9, 0},      {0.9, -0.9},    {0, 0.9},       {0, 0},
    {0, -0.9},      {-0.9, 0.9},   {-0.9, 0},     {-0.9, -0.9},   {0.9, 0.45},    {0.9, -0.45},
    {0, 0.45},      {0, -0.45},    {-0.9, 0.45},  {-0.9, -0.45},  {0.45, 0.9},    {0.45, 0},
    {0.45, -0.9},   {-0.45, 0.9},  {-0.45, 0},    {-0.45, -0.9},  {0.45, 0.45},   {0.45, -0.45},
    {-0.45, 0.45},  {-0.45, -0.45}, {1, 1},       {1, -1},        {-1, 1},        {-1, -1},
    {1, 0.9},       {0.9, -1},     {-1, -0.9},    {-0.9, 1},      {0.9, 1},       {1, -0.9},
    {-0.9, -1},     {-1, 0.9},     {0.9, 0.225},  {-0.45, 0.225}, {0.9, -0.225},  {-1.1, 0.45},
    {-0.8, 0},      {0.8, 0},      {1.1, 0},      {-1.1, 0},      {1, -0.45},     {1, 0.45},
};

// A glyph from its strokes written as "from-to from-to ...".
constexpr StrokeGlyph G(const char* s) {
    // A number is stored when the first character after it is read: "10-11" files 10 at the dash
    // and 11 at the space or the terminator. Numbers alternate between from and to whatever the
    // separator, and a stroke counts once its second end is in. The table is a compile-time
    // constant, so a 21st stroke fails to compile instead of writing past the arrays.
    StrokeGlyph g;
    int n = 0, side = 0;
    bool inNumber = false;
    for (;; ++s) {
        if (*s >= '0' && *s <= '9') {
            n = n * 10 + (*s - '0');
            inNumber = true;
            continue;
        }
        if (inNumber) {
            if (side == 0) {
                g.from[g.count] = static_cast<uint8_t>(n);
            } else {
                g.to[g.count] = static_cast<uint8_t>(n);
                ++g.count;
            }
            side = 1 - side;
            n = 0;
            inNumber = false;
        }
        // The end test comes after the store; placed before it, the last number of each string
        // would be lost.
        if (*s == '\0') break;
    }
    return g;
}

// Eight strokes clockwise round an octagon, from the left end of its top edge back to the same
// point.
constexpr const char* kO = "10-11 11-18 18-21 21-15 15-14 14-19 19-16 16-10";

// Capitals, digits and signs; small letters are mapped onto their capitals by the lookup.
constexpr std::array<StrokeGlyph, 256> MakeTable() {
    // Codes not assigned below, the space among them, keep a count of 0 and draw nothing.
    std::array<StrokeGlyph, 256> t{};
    t['!'] = G("2-20 42-8");
    t['"'] = G("10-22 11-23");
    t['#'] = G("10-14 11-15 16-18 19-21");
    // The shape of S plus an upright from p = 1.1 to -1.1, which sticks out above and below it.
    t['$'] = G("3-10 10-16 16-12 12-13 13-21 21-15 15-7 44-45");
    t['%'] = G("1-10 10-22 22-16 16-1 9-15 15-25 25-21 21-9 3-7");
    t['('] = G("11-22 22-24 24-15");
    t[')'] = G("10-23 23-25 25-14");
    t['*'] = G("22-25 23-24 12-13 17-20");
    t['+'] = G("12-13 17-20");
    t[','] = G("41-42");
    t['-'] = G("12-13");
    // Only lines are drawn, so a dot is a short stroke, here from p = -0.8 down to -0.9. The signs
    // ! and ? end in the same one.
    t['.'] = G("42-8");
    t['/'] = G("3-7");
    t['0'] = G("1-3 3-9 7-9 7-1");
    t['1'] = G("4-3 3-9");
    t['2'] = G("1-3 3-6 6-4 4-7 7-9");
    t['3'] = G("1-3 3-9 7-9 4-6");
    t['4'] = G("11-4 4-6 11-15");
    t['5'] = G("3-1 1-4 4-6 6-9 9-7");
    t['6'] = G("3-1 1-7 7-9 9-6 6-4");
    t['7'] = G("1-3 3-8");
    t['8'] = G("1-3 3-9 9-7 7-1 4-6");
    t['9'] = G("6-4 4-1 1-3 3-9 9-7");
    t[':'] = G("17-43 20-42");
    t[';'] = G("17-43 41-42");
    t['<'] = G("3-4 4-9");
    t['='] = G("16-18 19-21");
    t['>'] = G("1-6 6-7");
    t['?'] = G("16-1 1-3 3-6 6-5 5-20 42-8");
    t['@'] = G("22-23 23-25 25-24 24-22 25-21 21-3 3-1 1-7 7-9");
    t['A'] = G("10-11 16-7 18-9 4-6 16-10 18-11");
    t['B'] = G("1-7 1-11 11-18 18-13 4-13 13-21 21-15 15-7");
    t['C'] = G("3-1 1-7 7-9");
    t['D'] = G("1-7 1-11 11-18 18-21 21-15 15-7");
    t['E'] = G("1-3 1-7 7-9 4-6");
    t['F'] = G("1-3 1-7 4-6");
    t['G'] = G("3-1 1-7 7-9 9-6 6-5");
    t['H'] = G("1-7 3-9 4-6");
    t['I'] = G("2-8 10-11 14-15");
    t['J'] = G("3-9 9-7 7-19");
    t['K'] = G("1-7 4-3 4-9");
    // Reading an entry: point 1 (0.9, 0.9) is top left, 7 (-0.9, 0.9) bottom left and 9 (-0.9,
    // -0.9) bottom right, so this is a stem down and a foot to the right.
    t['L'] = G("1-7 7-9");
    t['M'] = G("1-7 1-5 5-3 3-9");
    t['N'] = G("1-7 1-9 3-9");
    t['O'] = G(kO);
    t['P'] = G("1-7 1-3 3-6 6-4");
    t['Q'] = G("10-11 11-18 18-21 21-15 15-14 14-19 19-16 16-10 25-9");
    t['R'] = G("1-7 1-3 3-6 6-4 4-9");
    t['S'] = G("3-10 10-16 16-12 12-13 13-21 21-15 15-7");
    t['T'] = G("1-3 2-8");
    t['U'] = G("1-19 19-14 14-15 15-21 21-3");
    t['V'] = G("1-8 8-3");
    t['W'] = G("1-14 14-5 5-15 15-3");
    t['X'] = G("1-9 3-7");
    t['Y'] = G("1-5 3-5 5-8");
    t['Z'] = G("1-3 3-7 7-9");
    t['['] = G("11-10 14-15 10-14");
    t['\\'] = G("1-9");
    t[']'] = G("11-10 14-15 11-15");
    t['^'] = G("16-2 2-18");
    // Both points lie at p = -1, just under the letters' foot at -0.9.
    t['_'] = G("37-32");
    t['`'] = G("30-22");
    t['{'] = G("11-10 10-22 22-4 4-24 24-14 14-15");
    t['|'] = G("2-8");
    t['}'] = G("10-11 11-23 23-6 6-25 25-15 15-14");
    t['~'] = G("4-22 22-13 13-18");
    // The last two strokes are short dashes at p = 1, above the top bar at 0.9, in place of dots.
    t[0xA8] = G("1-3 1-7 7-9 4-6 46-35 47-30");                  // Ё
    t[0xB9] = G("7-1 1-14 14-10 23-18 18-6 6-13 13-23 25-21");   // №
    // From the next entry on, a Cyrillic letter shaped like a Latin one copies that glyph, so the
    // Latin entries must be filled before these; otherwise the copy would be empty.
    t[0xC0] = t['A'];                                             // А
    t[0xC1] = G("3-1 1-7 7-15 15-21 21-13 13-4");                 // Б
    t[0xC2] = t['B'];                                             // В
    t[0xC3] = G("1-3 1-7");                                       // Г
    t[0xC4] = G("10-3 3-9 10-14 7-9 7-37 9-32");                  // Д
    t[0xC5] = t['E'];                                             // Е
    t[0xC6] = G("2-8 1-5 5-3 7-5 5-9");                           // Ж
    t[0xC7] = G("1-11 11-18 18-13 13-12 13-21 21-15 15-7");       // З
    t[0xC8] = G("1-7 3-7 3-9");                                   // И
    t[0xC9] = G("1-7 3-7 3-9 38-40");                             // Й
    t[0xCA] = t['K'];                                             // К
    t[0xCB] = G("7-10 10-3 3-9");                                 // Л
    t[0xCC] = t['M'];                                             // М
    t[0xCD] = t['H'];                                             // Н
    t[0xCE] = t['O'];                                             // О
    t[0xCF] = G("1-7 1-3 3-9");                                   // П
    t[0xD0] = t['P'];                                             // Р
    t[0xD1] = t['C'];                                             // С
    t[0xD2] = t['T'];                                             // Т
    t[0xD3] = G("1-4 4-6 3-9 9-7");                               // У
    t[0xD4] = G("2-8 16-18 18-21 21-19 19-16");                   // Ф
    t[0xD5] = t['X'];                                             // Х
    t[0xD6] = G("1-7 7-9 3-9 9-29");                              // Ц
    // The stroke 9-29 is the tail, running from the bottom right corner (-0.9, -0.9) out to (-1,
    // -1).
    t[0xD7] = G("1-4 4-6 3-9");                                   // Ч
    t[0xD8] = G("1-7 7-9 9-3 2-8");                               // Ш
    t[0xD9] = G("1-7 7-9 9-3 2-8 9-29");                          // Щ
    t[0xDA] = G("1-10 10-14 14-15 15-21 21-13 13-12");            // Ъ
    t[0xDB] = G("1-7 4-5 5-20 20-8 8-7 3-9");                     // Ы
    t[0xDC] = G("1-7 7-15 15-21 21-13 13-4");                     // Ь
    t[0xDD] = G("1-11 11-18 18-21 21-15 15-7 12-6");              // Э
    t[0xDE] = G("1-7 4-12 10-3 3-9 9-14 14-10");                  // Ю
    t[0xDF] = G("3-9 3-1 1-4 4-6 5-7");                           // Я
    return t;
}

// Being a compile-time constant, the table needs no set-up call and is ready even for code that
// runs before main.
constexpr std::array<StrokeGlyph, 256> kGlyphs = MakeTable();

void DrawScaled(const StrokeGlyph& glyph, const GlVokKoor& origin, double h, double w, bool turned) {
    // DrawStrokeGlyph accepts a glyph filled by any caller, so the count is held to the 20 entries
    // the arrays have.
    const uint32_t count = glyph.count < 20 ? glyph.count : 20;
    auto vertex = [&](uint8_t n) {
        const GlVokKoor g = StrokeFontPoint(n);
        const double p = origin.x + g.x * h, q = origin.y + g.y * w;
        // The quarter turn sends (p, q) to (-q, p), origin included. With the origin at 0, h = 10
        // and w = 5, point 1 becomes p = 9, q = 4.5 and lands at (-4.5, 9), up and to the left.
        if (turned)
            zoz::GlVertex(static_cast<float>(-q), static_cast<float>(p), static_cast<float>(origin.z));
        else
            zoz::GlVertex(static_cast<float>(p), static_cast<float>(q), static_cast<float>(origin.z));
    };
    zoz::GlBegin(GL_LINES);
    for (uint32_t k = 0; k < count; ++k) {
        vertex(glyph.from[k]);
        vertex(glyph.to[k]);
    }
    zoz::GlEnd();
}

} // namespace

GlVokKoor StrokeFontPoint(uint8_t n) {
    if (n < 1 || n > 47) return {0, 0, 0};
    return {kGrid[n][0], kGrid[n][1], 0};
}

// A small letter shares its capital's glyph.
StrokeGlyph StrokeFontGlyph(uint8_t ch) {
    return kGlyphs[zoz::ToUpperLetter(ch)];
}

void DrawStrokeGlyph(const StrokeGlyph& glyph, const GlVokKoor& origin, const GlVokKoor2f& size, bool turned) {
    DrawScaled(glyph, origin, size.x, size.y, turned);
}

void DrawStrokeGlyphSmall(const StrokeGlyph& glyph, const GlVokKoor& origin, const GlVokKoor2f& size,
                          bool turned) {
    // x of the origin is the up axis, so subtracting lowers the glyph. A capital's foot is at -0.9
    // h; here it is at -0.3 h - 0.9 h / 1.5 = -0.9 h, so both sizes stand on one base line.
    DrawScaled(glyph, {origin.x - 0.3 * size.x, origin.y, origin.z}, size.x / 1.5, size.y / 1.5, turned);
}

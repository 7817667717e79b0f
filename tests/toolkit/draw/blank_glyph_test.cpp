// A glyph is blank when nothing the texture filter can read for its quad holds ink: its cell,
// grown by two pixels on every side, wrapping around the edges of the repeating image.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "toolkit/draw/font.h"

namespace {

constexpr int W = 32, H = 16;

// A W x H grey-and-alpha picture with no ink; rows counted from the top as in the description.
struct Picture {
    zoz::Image image{W, H, 2, std::vector<uint8_t>(std::size_t(W) * H * 2, 0)};
    void Ink(int x, int yFromTop) { image.pixels[(std::size_t(H - 1 - yFromTop) * W + x) * 2 + 1] = 40; }
};

GlVokFont FontOf(std::initializer_list<std::pair<uint8_t, zoz::FontGlyph>> glyphs) {
    GlVokFont f;
    f.cellHeight = 6, f.imageWidth = W, f.imageHeight = H;
    for (const auto& [code, g] : glyphs)
        f.glyphs[code] = g;
    return f;
}

TEST(BlankGlyphs, InkInTheCellOrWithinTheFilterReachMakesAGlyphInked) {
    struct Case {
        const char* what;
        int inkX, inkY; // -1: no ink at all
        bool blank;
    };
    // The cell: columns 10..15, rows 4..9.
    const Case cases[] = {
        {"no ink anywhere", -1, -1, true},
        {"ink inside the cell", 12, 6, false},
        {"ink two pixels left of the cell", 8, 6, false},
        {"ink two pixels below the cell", 12, 11, false},
        {"ink three pixels right of the cell", 18, 6, true},
        {"ink three pixels above the cell", 12, 1, true},
    };
    for (const Case& c : cases) {
        Picture p;
        if (c.inkX >= 0) p.Ink(c.inkX, c.inkY);
        GlVokFont f = FontOf({{'x', {10, 4, 6}}});
        zoz::MarkBlankGlyphs(f, p.image);
        EXPECT_EQ(f.blank['x'], c.blank) << c.what;
    }
}

TEST(BlankGlyphs, TheReachWrapsAroundTheImageAsTheRepeatingTextureDoes) {
    Picture p;
    p.Ink(W - 1, H - 1); // the opposite corner of a cell at the top-left corner
    GlVokFont f = FontOf({{' ', {0, 0, 5}}, {'x', {10, 4, 6}}});
    zoz::MarkBlankGlyphs(f, p.image);
    EXPECT_FALSE(f.blank[' ']);
    EXPECT_TRUE(f.blank['x']);
}

TEST(BlankGlyphs, NothingIsBlankWithoutAlphaOrWhenTheImageIsNotTheDescribedSize) {
    Picture grey;
    GlVokFont f = FontOf({{'x', {10, 4, 6}}});
    zoz::Image rgb{W, H, 3, std::vector<uint8_t>(std::size_t(W) * H * 3, 0)}; // black is drawn black
    zoz::MarkBlankGlyphs(f, rgb);
    EXPECT_FALSE(f.blank['x']);
    f.imageWidth = 2 * W; // cells are placed in a larger picture than this one
    zoz::MarkBlankGlyphs(f, grey.image);
    EXPECT_FALSE(f.blank['x']);
    f.imageWidth = W;
    zoz::MarkBlankGlyphs(f, grey.image);
    EXPECT_TRUE(f.blank['x']);
    EXPECT_FALSE(f.blank['y']) << "a glyph without a cell is not marked";
}

} // namespace

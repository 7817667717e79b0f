/*
 * Checks how wide TextWidth says a text is, and the stroke glyph table behind the built-in font.
 * The width depends on two pieces of global state: the current loaded font, if it can be measured,
 * and the current skin, which changes the starting offset and scales the result by 0.88. The
 * fixture therefore resets the modules before and after each test. The glyph tests read only the
 * fixed table and need no fixture.
 */
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/stroke_font.h"
#include "toolkit/draw/text.h"

#include "platform/text.h"
#include "tests/support/reset_modules.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class TextWidthTest : public ::testing::Test {
  protected:
    void SetUp() override { zoz::test::ResetModules(); }
    void TearDown() override { zoz::test::ResetModules(); }
    // A loaded font where W advances 10 and 'i' 5 pixels, made current.
    void UseLoadedFont(int32_t wAdvance = 10) {
        // W's advance is the unit the other glyphs are measured by, so wAdvance = 0 makes a font
        // that cannot be measured.
        GlVokFont f;
        f.name = "Test";
        f.glyphs['W'] = {0, 0, wAdvance};
        f.glyphs['i'] = {10, 0, 5};
        f.glyphs[0xC6] = {20, 0, 15}; // Ж
        FontList.push_back(f);
        CurrentFont = 0;
    }
};

// Writes a glyph as "from-to" pairs of point numbers, so a mismatch prints readable strokes.
std::string Strokes(const StrokeGlyph& g) {
    std::string s;
    for (uint32_t k = 0; k < g.count; ++k) s += (k ? " " : "") + std::to_string(g.from[k]) + "-" + std::to_string(g.to[k]);
    return s;
}

} // namespace

// Each width is 2.45 w plus one step per character. A step is 1.6 after a small letter for another
// small one, 2.25 between two others, and 1.95 where the kind changes; the first character counts
// by its own kind. So "aB" is 2.45 + 1.6 + 1.95 = 6.0 units, or 12 at w = 2.
TEST_F(TextWidthTest, StrokeFont) {
    const double w = 2;
    struct {
        std::string text;
        double units; // of w
    } cases[] = {
        {"", 2.45},
        {"aB", 2.45 + 1.6 + 1.95},
        {"Ba", 2.45 + 2.25 + 1.95},
        {"ab", 2.45 + 1.6 + 1.6},
        {"A b", 2.45 + 2.25 + 2.25 + 1.95}, // a blank is not a small letter
        {"ёЁ№"_w1251, 2.45 + 1.6 + 1.95 + 2.25},
        {"Жж"_w1251, 2.45 + 2.25 + 1.95},
    };
    for (const auto& c : cases) EXPECT_NEAR(TextWidth(c.text, w), c.units * w, 1e-9) << c.text;
    EXPECT_NEAR(TextWidth("aB", GlVokKoor2f{9, w}), 6.0 * w, 1e-9); // a size pair measures by its width unit

    SkinList.resize(1);
    CurrentSkin = 0;
    // With a skin the start is 2.35 instead of 2.45: 2.35 * 2 * 0.88 = 4.136.
    EXPECT_NEAR(TextWidth("", w), 2.35 * w * 0.88, 1e-9);
    EXPECT_NEAR(TextWidth("ab", w), (2.35 + 3.2) * w * 0.88, 1e-9);
}

TEST_F(TextWidthTest, LoadedFont) {
    UseLoadedFont();
    const double w = 3;
    EXPECT_NEAR(TextWidth("", w), 0.45 * w, 1e-9);
    // A glyph adds advance / W's advance * 2 w: 1.35 + 2.5 * 6 = 16.35 at w = 3.
    EXPECT_NEAR(TextWidth("WiW", w), 0.45 * w + (1 + 0.5 + 1) * 2 * w, 1e-9);
    EXPECT_NEAR(TextWidth("Ж"_w1251, w), 0.45 * w + 1.5 * 2 * w, 1e-9);  // the Cyrillic glyph's advance
    EXPECT_NEAR(TextWidth("x", w), 0.45 * w, 1e-9);                      // no glyph: no advance
    SkinList.resize(1);
    CurrentSkin = 0;
    EXPECT_NEAR(TextWidth("W", w), (0.35 + 2) * w * 0.88, 1e-9);
}

TEST_F(TextWidthTest, FontThatCannotBeMeasuredFallsBackToStrokes) {
    UseLoadedFont(0);
    EXPECT_NEAR(TextWidth("W", 1), 2.45 + 2.25, 1e-9);
    CurrentFont = 5; // beyond the table
    EXPECT_NEAR(TextWidth("W", 1), 2.45 + 2.25, 1e-9);
}

TEST(StrokeFont, GlyphTable) {
    EXPECT_EQ(Strokes(StrokeFontGlyph('0')), "1-3 3-9 7-9 7-1");
    EXPECT_EQ(Strokes(StrokeFontGlyph('A')), "10-11 16-7 18-9 4-6 16-10 18-11");
    EXPECT_EQ(Strokes(StrokeFontGlyph('W')), "1-14 14-5 5-15 15-3");
    EXPECT_EQ(Strokes(StrokeFontGlyph(0xC8)), "1-7 3-7 3-9");           // И
    EXPECT_EQ(Strokes(StrokeFontGlyph(0xC9)), "1-7 3-7 3-9 38-40");     // Й
    EXPECT_EQ(Strokes(StrokeFontGlyph(0xA8)), "1-3 1-7 7-9 4-6 46-35 47-30"); // Ё
    EXPECT_EQ(Strokes(StrokeFontGlyph(',')), "41-42");
    EXPECT_EQ(Strokes(StrokeFontGlyph('[')), "11-10 14-15 10-14");
    for (int c = 0; c < 256; ++c) {
        const StrokeGlyph g = StrokeFontGlyph(static_cast<uint8_t>(c));
        // Printable ASCII has strokes except & and '; the blank has none. Above ASCII only Ё, ё, №
        // and the letters from 0xC0 on do.
        const bool has = (c >= 33 && c <= 126 && c != 38 && c != 39) || c == 0xA8 || c == 0xB8 || c == 0xB9 || c >= 0xC0;
        EXPECT_EQ(g.count > 0, has) << c;
        EXPECT_LE(g.count, 20u) << c;
        for (uint32_t k = 0; k < g.count; ++k) {
            // Points are numbered from 1 to 47. Numbers outside that range read as zeros, so a
            // wrong one would draw towards the origin instead of failing.
            EXPECT_TRUE(g.from[k] >= 1 && g.from[k] <= 47 && g.to[k] >= 1 && g.to[k] <= 47) << c;
        }
        if (IsLowerLetter(static_cast<uint8_t>(c))) {
            // Small letters share their capital's strokes. Capitals lie 32 below in both
            // alphabets, except ё, which is only 16 above Ё.
            const int cap = c == 0xB8 ? 0xA8 : c - 32;
            EXPECT_EQ(Strokes(g), Strokes(StrokeFontGlyph(static_cast<uint8_t>(cap)))) << c;
        }
    }
    // Cyrillic letters that differ from every Latin one have shapes of their own.
    for (uint8_t c : {0xC1, 0xC3, 0xC4, 0xC6, 0xC7, 0xCB, 0xCF, 0xD3, 0xD4, 0xD6, 0xD7, 0xD8, 0xDF})
        for (int l = 'A'; l <= 'Z'; ++l) EXPECT_NE(Strokes(StrokeFontGlyph(c)), Strokes(StrokeFontGlyph(uint8_t(l)))) << int(c);
    EXPECT_EQ(StrokeFontPoint(7).x, -0.9);
    EXPECT_EQ(StrokeFontPoint(7).y, 0.9);
    EXPECT_EQ(StrokeFontPoint(47).x, 1);
    EXPECT_EQ(StrokeFontPoint(48).x, 0);
    EXPECT_EQ(StrokeFontPoint(0).y, 0);
}

TEST(StrokeFont, LowerLetters) {
    EXPECT_TRUE(IsLowerLetter('a'));
    EXPECT_TRUE(IsLowerLetter(0xB8));  // ё
    EXPECT_TRUE(IsLowerLetter(0xFF));  // я
    EXPECT_FALSE(IsLowerLetter(0xA8)); // Ё
    EXPECT_FALSE(IsLowerLetter(0xDF)); // Я
    EXPECT_FALSE(IsLowerLetter(0xB9)); // №
    EXPECT_FALSE(IsLowerLetter('5'));
}

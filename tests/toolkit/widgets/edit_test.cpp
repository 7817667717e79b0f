#include "toolkit/widgets/edit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit/widgets/widget_window.h"
#include "toolkit/draw/skin.h"
#include "platform/text.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/text.h"

namespace {

enum class Font { Stroke, Loaded, LoadedNoRef };

// A loaded font with advances W = 20, A = 10, b = 15 (0 for W in the unmeasurable case).
void UseFont(Font font) {
    zoz::ResetFonts();
    if (font == Font::Stroke) return;
    GlVokFont f;
    f.glyphs['W'].adv = font == Font::Loaded ? 20 : 0;
    f.glyphs['A'].adv = 10;
    f.glyphs['b'].adv = 15;
    FontList.push_back(f);
    CurrentFont = 0;
}

void UseSkin(bool skin) {
    zoz::ResetSkins();
    if (!skin) return;
    SkinList.emplace_back();
    CurrentSkin = 0;
}

TEST(EditCaret, CaretXForBothFontKinds) {
    struct Case {
        Font font;
        bool skin;
        const char* text;
        int caret;
        double x;    // expected caret x at pos.x = 0, size (1, 1); NAN: no caret
        double half; // half the line's height
    };
    const double k = 0.87; // skinned size factor
    const Case cases[] = {
        {Font::Stroke, false, "Ab", 1, 5.2, 0.9},  // 2.05 + 2.25 + 0.9
        {Font::Stroke, false, "Ab", 0, 3.4, 0.9},  // 2.05 + 2.25 - 0.9
        {Font::Stroke, false, "Ab", 2, 7.15, 0.9}, // lower after capital advances 1.95
        {Font::Stroke, false, "ab", 2, 6.15, 0.9}, // 1.6 twice
        {Font::Stroke, false, "", 0, 3.4, 0.9},    // empty text still shows the caret
        {Font::Stroke, false, "", 1, NAN, 0},      // beyond the length
        {Font::Stroke, false, "Ab", 3, NAN, 0},    // beyond the length
        {Font::Stroke, false, "Ab", -1, NAN, 0},   // no caret wanted
        {Font::Stroke, true, "Ab", 1, 5.5 * k, 0.9 * k},
        {Font::Loaded, false, "Ab", 0, 2.05, 1},
        {Font::Loaded, false, "Ab", 1, 3.05, 1},    // + 2 * 10 / 20
        {Font::Loaded, false, "Ab", 2, 4.55, 1},    // + 2 * 15 / 20
        {Font::Loaded, true, "Ab", 1, 3.65 * k, k}, // starts at 2.65 with a skin
        {Font::Loaded, false, "Ab", 3, NAN, 0},
        {Font::LoadedNoRef, false, "Ab", 1, 5.2, 0.9}, // drawn with the stroke font
    };
    for (const Case& c : cases) {
        UseFont(c.font);
        UseSkin(c.skin);
        const auto line = zoz::CaretAt({0, 0, -1}, c.text, {1, 1}, c.caret);
        SCOPED_TRACE(std::string(c.text) + " caret " + std::to_string(c.caret));
        if (std::isnan(c.x)) {
            EXPECT_FALSE(line);
            continue;
        }
        ASSERT_TRUE(line);
        EXPECT_NEAR(line->X, c.x, 1e-12);
        EXPECT_NEAR(line->Top, c.half, 1e-12);
        EXPECT_NEAR(line->Bottom, -c.half, 1e-12);
    }
    UseFont(Font::Stroke);
    UseSkin(false);
}

TEST(EditCaret, CaretAfterTheLastCharacterFollowsTheTextWidth) {
    UseSkin(false);
    const std::string texts[] = {"Hello", "aBcD", "Ёлка Ж"_w1251};
    for (Font font : {Font::Stroke, Font::Loaded})
        for (const std::string& text : texts) {
            UseFont(font);
            const auto line = zoz::CaretAt({0, 0, 0}, text, {1, 2}, int32_t(text.size()));
            ASSERT_TRUE(line);
            // Without a skin the stroke text starts 0.4 w left of its measured start and the caret
            // is 0.9 w right of the last cell's centre; a loaded font's caret stands at its edge.
            const double expect =
                font == Font::Stroke ? TextWidth(text, 2) - 0.4 * 2 + 0.9 * 2 : TextWidth(text, 2) + 1.6 * 2;
            EXPECT_NEAR(line->X, expect, 1e-12) << text;
        }
    UseFont(Font::Stroke);
}

TEST(EditCaret, SqueezedTextCaretFollowsTheSqueezedAdvances) {
    UseFont(Font::Stroke);
    UseSkin(false);
    // Eight capitals at size 1 are far wider than the unit box: the text is squeezed to it.
    const auto line = zoz::CaretInBox({0, 1, 0}, {1, 0, 0}, "ABCDEFGH", 8, 1);
    ASSERT_TRUE(line);
    const double w = 1 / (2.45 + 8 * 2.25);   // squeezed width unit (the text spans the box)
    EXPECT_NEAR(line->X, 1 - 1.5 * w, 1e-12); // the right side of the last cell
    EXPECT_NEAR(line->Top, 0.5 + 0.9 * 0.47, 1e-12);
}

class EditBoxWindow : public zoz::test::WidgetWindow {};

TEST_F(EditBoxWindow, TextsAndMissingBoxes) {
    GlVokWnd*& h = w;
    WndAddEdit(h, {10, 10}, {110, 30}, std::string(300, 'q'));
    EXPECT_EQ(WndGetEditText(h, 1).size(), 255u);
    WndSetEditText(h, 1, "abc");
    EXPECT_EQ(WndGetEditText(h, 1), "abc");
    EXPECT_EQ(WndGetEditText(h, 2), "");
    WndSetEditText(h, 0, "x");
    GlVokKoor c1{1, 1, 1}, c2{1, 1, 1};
    EditBoxRect(h, 5, c1, c2); // no such box
    EXPECT_EQ(c1.x + c1.y + c2.x + c2.y, 0);
    GlVokWnd* none = nullptr;
    EXPECT_EQ(WndGetEditText(none, 1), "");
}

} // namespace

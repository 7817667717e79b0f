#include "toolkit/widgets/button.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widgets/widget_window.h"
#include "toolkit/draw/text.h"

namespace {

int g_calls = 0;
GlVokWnd* g_calledWith = nullptr;
void Count(GlVokWnd* w) {
    ++g_calls;
    g_calledWith = w;
}

class Buttons : public zoz::test::WidgetWindow {
  protected:
    void SetUp() override {
        WidgetWindow::SetUp();
        g_calls = 0;
        g_calledWith = nullptr;
    }
};

TEST_F(Buttons, AddedWithFractionsAndDefaultsOrRefused) {
    WndAddButton(w, {100, 50}, {300, 150}, std::string(300, 'c'), Count);
    ASSERT_EQ(w->Buttons.size(), 1u);
    const GlVokWndButton& b = w->Buttons[0];
    EXPECT_DOUBLE_EQ(b.Corner1.x, 0.25);
    EXPECT_DOUBLE_EQ(b.Corner1.y, 0.25);
    EXPECT_DOUBLE_EQ(b.Corner2.x, 0.75);
    EXPECT_DOUBLE_EQ(b.Corner2.y, 0.75);
    EXPECT_EQ(b.Caption.size(), 255u);
    EXPECT_EQ(b.Callback, &Count);
    EXPECT_DOUBLE_EQ(b.Radius, 2.0 / 1000);
    EXPECT_EQ(b.Colors[6].c, 0.8); // hover overlay (0, 0.8, 0.8, 0.45)
    EXPECT_EQ(b.Clicked, 0);
    EXPECT_TRUE(b.Hint.Lines.empty());

    struct Case {
        GlVokKoor2f c1, c2;
    } refused[] = {
        {{10, 10}, {10, 20}}, // no width
        {{10, 10}, {20, 10}}, // no height
        {{20, 10}, {10, 20}}, // reversed in x
        {{10, 20}, {20, 10}}, // reversed in y
    };
    for (const auto& c : refused)
        WndAddButtonNoProc(w, c.c1, c.c2, "x");
    EXPECT_EQ(w->Buttons.size(), 1u);

    GlVokWnd* none = nullptr;
    WndAddButtonNoProc(none, {0, 0}, {1, 1}, "x"); // nil window: nothing, no crash
}

TEST_F(Buttons, ClickLatchIsReadOnceAndCleared) {
    WndAddButtonNoProc(w, {0, 0}, {10, 10}, "a");
    WndAddButton(w, {0, 0}, {10, 10}, "b", Count);
    // Without a callback a click sets the latch; with one the callback runs with the window.
    EXPECT_FALSE(zoz::ButtonFire(w, w->Buttons[0]));
    EXPECT_TRUE(zoz::ButtonFire(w, w->Buttons[1]));
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_calledWith, w);
    EXPECT_EQ(w->Buttons[1].Clicked, 0);

    EXPECT_TRUE(WndButtonClicked(w, 1));
    EXPECT_FALSE(WndButtonClicked(w, 1));
    EXPECT_FALSE(WndButtonClicked(w, 2));
    w->Buttons[0].Clicked = 1;
    for (int32_t bad : {0, -1, 3, 257})
        EXPECT_FALSE(WndButtonClicked(w, bad)) << bad;
    EXPECT_EQ(w->Buttons[0].Clicked, 1); // an index out of range touched nothing
}

TEST_F(Buttons, RepeatTexturesAndColoursOnTheRightButton) {
    WndAddButtonNoProc(w, {0, 0}, {10, 10}, "a");
    WndAddButtonNoProc(w, {0, 0}, {10, 10}, "b");
    WndSetButtonRepeat(w, 2, 1);
    WndSetButtonRepeat(w, 3, 1);
    EXPECT_EQ(w->Buttons[0].Repeat, 0);
    EXPECT_EQ(w->Buttons[1].Repeat, 1);
    WndSetButtonTexture(w, 1, "face");
    WndSetLastButtonTex2(w, "pressed");
    WndSetLastButtonColor(w, 8, {1, 0, 0, 1});
    WndSetLastButtonColor(w, 9, {1, 0, 0, 1});
    WndSetLastButtonColor(w, 0, {1, 0, 0, 1});
    EXPECT_EQ(w->Buttons[0].Texture1, "face");
    EXPECT_EQ(w->Buttons[1].Texture2, "pressed");
    EXPECT_EQ(w->Buttons[1].Colors[7].a, 1);
    EXPECT_EQ(w->Buttons[1].Colors[6].d, 0.45); // the neighbouring slot is untouched
    EXPECT_EQ(w->Buttons[0].Colors[7].a, 0.8);  // and so is the first button
}

TEST_F(Buttons, CloseButtonSitsInTheTopRightCorner) {
    WndAddCloseButton(w);
    ASSERT_EQ(w->Buttons.size(), 1u);
    const GlVokWndButton& b = w->Buttons[0];
    EXPECT_DOUBLE_EQ(b.Corner1.x, 365.0 / 400);
    EXPECT_DOUBLE_EQ(b.Corner2.y, 35.0 / 200);
    EXPECT_EQ(b.Callback, &CloseWndCallback);
    EXPECT_EQ(b.Texture1, "close");
    EXPECT_EQ(b.Texture2, "close3"); // pressed
    EXPECT_EQ(b.Texture3, "close2"); // hovered
}

TEST_F(Buttons, HintKeepsItsLinesAndTheWidestWidth) {
    WndAddButtonNoProc(w, {0, 0}, {10, 10}, "a");
    WndAddButtonHint(w, 1, "ab");
    WndAddButtonHint(w, 1, "ABCD");
    WndAddButtonHint(w, 1, "a");
    WndAddButtonHint(w, 2, "lost");
    const GlVokWndHint& hint = w->Buttons[0].Hint;
    ASSERT_EQ(hint.Lines.size(), 3u);
    EXPECT_EQ(hint.Lines[1], "ABCD");
    // The widest line stays the widest after a narrower one.
    EXPECT_DOUBLE_EQ(hint.Widest, TextWidth("ABCD", HintTextSize));
    EXPECT_GT(hint.Widest, TextWidth("ab", HintTextSize));

    GlVokWndHint h;
    ButtonHintAddLine(h, std::string(300, 'W'));
    EXPECT_EQ(h.Lines[0].size(), 255u);
    EXPECT_DOUBLE_EQ(h.Widest, TextWidth(std::string(255, 'W'), HintTextSize));
}

TEST_F(Buttons, HitOnATiltedWindowIncludesTheBorder) {
    // A window on the GUI plane's scale whose bottom edge lies deeper than its top edge.
    const GlVokKoor w1{-0.06, 0.04, -0.109}, w2{0.06, -0.04, -0.121};
    GlVokWndButton b;
    b.Corner1 = {0.25, 0.5};
    b.Corner2 = {0.75, 1.0}; // GL x -0.03..0.03, y 0..-0.04, z from -0.109 down to -0.121
    // A point of the tilted button at fraction f of the way down.
    auto at = [&](double x, double f) { return GlVokKoor{x, -0.04 * f, -0.109 - 0.012 * f}; };
    struct Case {
        GlVokKoor p;
        bool hit;
    } cases[] = {
        {at(0, 0.5), true},
        {at(-0.03, 0.5), true}, // left edge
        {at(0.03, 1.0), true},  // bottom-right corner
        {at(0.01, 0), true},    // top edge
        {at(0.0301, 0.5), false},
        {at(0, 1.01), false},
        {{0, -0.02, -0.109}, false}, // beside the tilted face, at the top's depth
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonHit(b, c.p, w1, w2), c.hit) << c.p.x << " " << c.p.y << " " << c.p.z;
}

TEST(ButtonCaption, FitsAndEndsOnAnyInput) {
    const double w = 0.05, t = 0.004;
    for (const char* caption : {"OK", "W", "A much longer caption than the button"}) {
        const double s = zoz::ButtonCaptionUnit(caption, w, t);
        EXPECT_GT(s, 0) << caption;
        EXPECT_LE(0.85 * TextWidth(caption, s), w) << caption;
    }
    EXPECT_EQ(zoz::ButtonCaptionUnit("", w, t), 0);
    EXPECT_EQ(zoz::ButtonCaptionUnit("OK", 0, t), 0);
    EXPECT_EQ(zoz::ButtonCaptionUnit("OK", w, 0), 0);
    EXPECT_EQ(zoz::ButtonCaptionUnit("OK", 0, 0), 0);
}

} // namespace

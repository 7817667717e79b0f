/*
 * Checks the values that the progress bar and text widgets store, and the choice of drawing mode
 * from a pair of layout codes. The widget tests add to the fixture's window, change the widget by
 * its number counted from 1, and read the stored fields back; nothing is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit/widgets/widget_window.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/text.h"

namespace {

using PassiveWidgets = zoz::test::WidgetWindow;

TEST_F(PassiveWidgets, ProgressIsCappedAtOne) {
    WndAddProgressBar(w, {0, 0}, {100, 10});
    EXPECT_EQ(w->ProgressBars[0].Value, 0);
    EXPECT_EQ(w->ProgressBars[0].Color.b, 0.7);
    struct Case {
        // Only the upper end is capped: -0.5 is kept as it is, infinity becomes 1 and NAN is
        // stored as 0.
        double in, stored;
    } cases[] = {{0.25, 0.25}, {1.5, 1}, {1, 1}, {-0.5, -0.5}, {NAN, 0}, {INFINITY, 1}};
    for (const auto& c : cases) {
        WndSetProgress(w, 1, c.in);
        EXPECT_EQ(w->ProgressBars[0].Value, c.stored) << c.in;
    }
    WndSetProgress(w, 2, 0.5); // out of range: nothing
    EXPECT_EQ(w->ProgressBars.size(), 1u);
    WndAddProgressBar(w, {100, 10}, {0, 0}); // reversed corners are taken
    EXPECT_EQ(w->ProgressBars.size(), 2u);
}

TEST_F(PassiveWidgets, TextWidgetDefaultsAndSetters) {
    WndAddText(w, {100, 0}, {200, 50}, std::string(300, 't'));
    ASSERT_EQ(w->Texts.size(), 1u);
    // The reference stays valid because no text is added after it, so the setters' effects show
    // through it.
    const GlVokWndText& t = w->Texts[0];
    // 100 of 400 pixels across, and below it 50 of 200 down, both give 0.25.
    EXPECT_DOUBLE_EQ(t.Corner1.x, 0.25);
    EXPECT_DOUBLE_EQ(t.Corner2.y, 0.25);
    EXPECT_EQ(t.Text.size(), 255u);
    EXPECT_EQ(t.LayoutA, 22);
    EXPECT_EQ(t.LayoutB, 24);
    EXPECT_EQ(t.Colors[1].d, 0.3);
    WndSetLastTextLayout(w, 23, 25);
    WndSetText(w, 1, "new");
    WndSetText(w, 2, "lost");
    EXPECT_EQ(t.Text, "new");
    EXPECT_EQ(t.LayoutA, 23);
    EXPECT_EQ(t.LayoutB, 25);
}

TEST(TextLayout, CodesChooseTheLettering) {
    using zoz::TextDrawing;
    // Both codes count: 22 draws differently with 24 and 25, and a pair such as 22, 23 draws
    // nothing.
    struct Case {
        int32_t a, b;
        TextDrawing how;
    } cases[] = {
        {22, 24, TextDrawing::Centred}, {22, 25, TextDrawing::SegmentMark}, {23, 24, TextDrawing::FromLeft},
        {23, 25, TextDrawing::InBox},   {24, 24, TextDrawing::None},        {22, 23, TextDrawing::None},
        {0, 0, TextDrawing::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoz::TextWidgetDrawing(c.a, c.b), c.how) << c.a << "," << c.b;
}

} // namespace

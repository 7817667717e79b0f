#include "toolkit/widgets/combo_box.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widgets/widget_window.h"

namespace {

TEST(ComboBox, PhaseRunsToNineThenRestarts) {
    GlVokWndComboBox box;
    std::vector<double> seen;
    for (int i = 0; i < 47; ++i) {
        zoz::ComboStep(box);
        seen.push_back(box.Phase);
        ASSERT_GE(box.Phase, 0);
        ASSERT_LT(box.Phase, 9.2);
    }
    EXPECT_DOUBLE_EQ(seen[0], 0.2);
    EXPECT_EQ(seen[44], 9.0); // lands on 9 exactly
    EXPECT_EQ(seen[45], 0.0); // the frame after it reaches 9
    EXPECT_DOUBLE_EQ(seen[46], 0.2);
}

TEST(ComboBox, UnfoldRisesWhileOpenAndFallsBackToOneRow) {
    GlVokWndComboBox box;
    box.Items = {"a", "b", "c", "d"};
    double f = 0;
    for (int i = 0; i < 200; ++i)
        f = zoz::ComboStep(box);
    EXPECT_NEAR(box.Unfold, 0.25, 1e-5); // resting: one row of four
    EXPECT_NEAR(f, 0, 1e-5);             // the list is invisible at rest
    box.Open = 1;
    double prev = box.Unfold;
    for (int i = 0; i < 200; ++i) {
        f = zoz::ComboStep(box);
        ASSERT_GT(box.Unfold, prev - 1e-15);
        ASSERT_EQ(f, box.Unfold);
        prev = box.Unfold;
    }
    EXPECT_NEAR(box.Unfold, 1, 1e-5);
    box.Open = 0;
    f = zoz::ComboStep(box);
    EXPECT_NEAR(f, box.Unfold - 0.25, 1e-12);
    EXPECT_GT(f, 0.5); // still mostly unfolded on the first closed frame
}

TEST(ComboBox, BoxWithoutItemsHasNothingToUnfold) {
    GlVokWndComboBox box;
    box.Open = 1;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(zoz::ComboStep(box), 0);
    EXPECT_EQ(box.Unfold, 0);
    box.Unfolded = {1, -3, 0};
    EXPECT_EQ(zoz::ComboRowHeight(box), 0);
}

class ComboBoxWindow : public zoz::test::WidgetWindow {};

TEST_F(ComboBoxWindow, SelectionThroughTheWindow) {
    GlVokWnd*& h = w;
    WndAddComboBox(h, {10, 10}, {110, 30});
    EXPECT_EQ(WndGetComboIndex(h, 1), 0);
    WndAddComboItem(h, 1, "a");
    WndAddComboItem(h, 1, std::string(400, 'b'));
    EXPECT_EQ(h->ComboBoxes[0].Items[1].size(), 255u);
    WndSetComboIndex(h, 1, 2);
    EXPECT_EQ(WndGetComboIndex(h, 1), 2);
    WndSetComboIndex(h, 1, 7); // beyond the count: kept
    EXPECT_EQ(WndGetComboIndex(h, 1), 7);
    WndSetComboIndex(h, 1, 0);
    EXPECT_EQ(WndGetComboIndex(h, 1), 0);
    WndSetComboIndex(h, 1, INT32_MIN);
    EXPECT_EQ(WndGetComboIndex(h, 1), 0);
    EXPECT_EQ(WndGetComboIndex(h, 2), 0);
}

} // namespace

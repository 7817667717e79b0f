// The colour chooser driven through the real input state.
#include "toolkit/dialogs/color_dialog.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/shell/wm/frame_fixture.h"
#include "toolkit/widgets/context_menu.h"

namespace {

TEST(ColorChooserStep, ClampedToTheBounds) {
    struct {
        double v, delta, want;
    } cases[] = {
        {0.5, 0.005, 0.505}, {0.998, 0.005, 1}, {1, 0.005, 1},
        {0.003, -0.005, 0},  {0, -0.005, 0},    {0.5, -0.005, 0.495},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(zoz::ColorDlgStepValue(c.v, c.delta), c.want) << c.v;
}

// A chooser over a colour of its owner, its top-left corner at screen pixel (400, 300):
// channel rows at y 45, 80, 115, 150 (25 high) with "-" at x 140..170 and "+" at x 350..380;
// "Ещё" (200, 210)-(380, 250); "Выбрать" (10, 290)-(190, 320); "Отмена" (210, 290)-(390, 320).
class ColorChooser : public zoz::test::HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        owner = Open(0, 0);
        WndColorDialog(&colour, "Фон"_w1251, owner);
        chooser = TopWnd();
        GlVokWnd* h = chooser;
        WndSetRect(h, 1, {400, 300});
        Settle();
    }
    void ClickAt(int wx, int wy) { Click(400 + wx, 300 + wy); }
    void Minus(int channel) { ClickAt(155, 57 + 35 * channel); }
    void Plus(int channel) { ClickAt(365, 57 + 35 * channel); }

    GlVokKoorPlosk colour{0.998, 0.003, 0.5, 0.25};
    GlVokWnd* owner = nullptr;
    GlVokWnd* chooser = nullptr;
};

TEST_F(ColorChooser, StepsShowLiveAndStayWithinBounds) {
    EXPECT_EQ(chooser->Caption, "Выбор Цвета Фон"_w1251);
    EXPECT_EQ(owner->Linked, std::vector<GlVokWnd*>{chooser});
    Plus(0);
    EXPECT_DOUBLE_EQ(chooser->UserMemory.Colors[0].a, 1);
    Plus(0);
    Minus(1);
    Minus(2);
    Steps(1); // the procedure hands the working colour over in the next frame
    EXPECT_DOUBLE_EQ(colour.a, 1);
    EXPECT_DOUBLE_EQ(colour.b, 0);
    EXPECT_DOUBLE_EQ(colour.c, 0.495);
    EXPECT_DOUBLE_EQ(colour.d, 0.25);
    EXPECT_DOUBLE_EQ(chooser->ProgressBars[2].Value, 0.495);
    EXPECT_EQ(chooser->Texts.back().Text, "((R=1),(G=0),(B=0.495),(A=0.25))");
    ClickAt(100, 305); // "Выбрать" keeps it
    EXPECT_TRUE(chooser->Closing);
    EXPECT_DOUBLE_EQ(colour.c, 0.495);
}

TEST_F(ColorChooser, SteppedValuesStayOnTheirGridAndReadAsTheyAre) {
    struct Step {
        int channel, minus, plus;
        double value;
        const char* text;
    } steps[] = {
        {1, 1, 20, 0.1, "((R=0.998),(G=0.1),(B=0.5),(A=0.25))"},
        {2, 40, 0, 0.3, "((R=0.998),(G=0.1),(B=0.3),(A=0.25))"},
        {1, 0, 4, 0.12, "((R=0.998),(G=0.12),(B=0.3),(A=0.25))"},
        {2, 59, 0, 0.005, "((R=0.998),(G=0.12),(B=0.005),(A=0.25))"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.minus; ++i)
            Minus(s.channel);
        for (int i = 0; i < s.plus; ++i)
            Plus(s.channel);
        Steps(1);
        const GlVokKoorPlosk& c = chooser->UserMemory.Colors[0];
        EXPECT_EQ(s.channel == 1 ? c.b : c.c, s.value) << s.text;
        EXPECT_EQ(chooser->Texts.back().Text, s.text);
    }
}

// "Отмена" after several changes gives back the exact values of the opening, bit for bit.
TEST_F(ColorChooser, CancelRestoresTheExactColour) {
    const GlVokKoorPlosk before = colour;
    for (int i = 0; i < 3; ++i) {
        Minus(0);
        Plus(3);
    }
    Steps(1);
    EXPECT_NE(colour.a, before.a);
    ClickAt(300, 305);
    EXPECT_TRUE(chooser->Closing);
    EXPECT_EQ(colour.a, before.a);
    EXPECT_EQ(colour.b, before.b);
    EXPECT_EQ(colour.c, before.c);
    EXPECT_EQ(colour.d, before.d);
    Steps(40); // a closing chooser writes nothing more
    EXPECT_EQ(colour.d, before.d);
}

// "Ещё" pops up the eight presets for the chooser; each sets red, green and blue and keeps alpha.
TEST_F(ColorChooser, PresetsKeepAlpha) {
    ClickAt(290, 230);
    ASSERT_NE(OpenMenu, nullptr);
    EXPECT_EQ(OpenMenu->Owner, chooser);
    ASSERT_EQ(OpenMenu->Items.size(), 8u);
    std::vector<std::string> captions;
    for (const ContextMenuItem& item : OpenMenu->Items)
        captions.push_back(item.Caption);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Белый"_w1251, "Красный"_w1251, "Зелёный"_w1251, "Синий"_w1251,
                                        "Желтый"_w1251, "Голубой"_w1251, "Розовый"_w1251, "Черный"_w1251}));
    const double rgb[8][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                              {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {0, 0, 0}};
    for (std::size_t i = 0; i < 8; ++i) {
        OpenMenu->Items[i].Proc(chooser);
        Steps(1);
        EXPECT_EQ(colour.a, rgb[i][0]) << i;
        EXPECT_EQ(colour.b, rgb[i][1]) << i;
        EXPECT_EQ(colour.c, rgb[i][2]) << i;
        EXPECT_EQ(colour.d, 0.25) << i;
    }
}

TEST_F(ColorChooser, ClosesWithItsOwner) {
    GlVokWnd* h = owner;
    WndClose(h);
    EXPECT_TRUE(chooser->Closing);
}

} // namespace

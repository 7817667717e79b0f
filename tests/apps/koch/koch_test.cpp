/*
 * Drives the Koch viewer through its window memory and checks the numbers it leaves there; no
 * picture is looked at. A test sets a button's click flag or fields of InputState, runs one frame
 * of the procedure, then reads depth, type, point list and camera back from the same window.
 * Because nothing is handled until a frame runs, each input is followed by one before its result
 * is checked. The subdivision is also called directly, with a given base hexagon and depth, to
 * compare its points with a table worked out here.
 */
#include "apps/koch/koch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/support/reset_modules.h"
#include "platform/text.h"
#include "toolkit/window/window.h"

namespace {

// The control window on a 1600 x 1200 screen, without GL: frames run the procedure alone.
class Koch : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::ResetModules();
        // The size is set before the start because the window keeps its corners as fractions of
        // the screen; the first test multiplies them back to pixels.
        ScreenWidth = 1600, ScreenHeight = 1200;
        ProgrammaKoh6UStart(nullptr);
        ASSERT_EQ(WndList.size(), 1u);
        w = WndList.back();
        m = WndUserMemory(w);
    }
    void TearDown() override { zoz::test::ResetModules(); }
    void Frame() { Koh6UFrame(w); }
    void Click(int button) {
        // Buttons are numbered from 1 in these tests and from 0 in the window. The frame has to
        // use the click up: a flag left set would change the depth or type again on the next
        // frame.
        w->Buttons[std::size_t(button - 1)].Clicked = 1;
        Frame();
    }
    std::string Text(int i) const { return w->Texts[std::size_t(i - 1)].Text; }
    int Depth() const { return m->Ints1[0]; }
    int Type() const { return m->Ints1[1]; }

    GlVokWnd* w = nullptr;
    GlVokWndUserMemory* m = nullptr;
};

// Each level replaces a hexagon by three, so depth 1 has 1, depth 2 has 3 and depth 4 has 27.
// std::pow works in floating point, hence the rounding before the cast.
std::size_t Hexagons(int depth) {
    return std::size_t(std::lround(std::pow(3, depth - 1)));
}

bool SamePoint(const GlVokKoor& a, const GlVokKoor& b) {
    return std::fabs(a.x - b.x) < 1e-12 && std::fabs(a.y - b.y) < 1e-12 && std::fabs(a.z - b.z) < 1e-12;
}

TEST_F(Koch, StartsAtDepthTwoWithThreeHexagons) {
    EXPECT_EQ(w->ProgramKind, zoz::ProgramKindViewer);
    EXPECT_EQ(w->Proc, Koh6UFrame);
    EXPECT_EQ(w->Caption, "Управление"_w1251);
    EXPECT_NEAR(w->BottomRight.x * ScreenWidth, ScreenWidth - 10, 1e-9);
    ASSERT_EQ(w->Buttons.size(), 4u);
    EXPECT_EQ(w->Buttons[3].Texture1, "close"); // the close button comes last
    EXPECT_EQ(Text(1), "2");
    EXPECT_EQ(Text(2), zoz::KohTypeName(1));
    // Depth 2, type 1, and a third value that is 0 until the first frame has built the points.
    EXPECT_EQ(m->Ints1, (std::vector<int32_t>{2, 1, 0}));
    Frame();
    EXPECT_EQ(m->Ints1[2], 1);
    EXPECT_EQ(m->Points.size(), 18u);
    EXPECT_EQ(m->Camera, (std::array<double, 5>{0, 0, 0, 0, 1}));
}

// Depth by depth up to the cap and back: 3^(d-1) hexagons of six points, the depth shown;
// "+" at the cap and "-" at depth 1 change nothing.
TEST_F(Koch, DepthGrowsAndShrinksWithinItsBounds) {
    Frame();
    // Steps from the starting depth 2 down to 1, so that the loop meets every depth. The click in
    // its last pass is the one made at the cap.
    Click(2);
    for (int d = 1; d <= zoz::KohMaxDepth; ++d) {
        ASSERT_EQ(Depth(), d);
        EXPECT_EQ(m->Points.size(), 6 * Hexagons(d)) << d;
        EXPECT_EQ(Text(1), std::to_string(d));
        for (const GlVokKoor& p : m->Points)
            ASSERT_LE(std::hypot(p.x, p.y), 3 + 1e-9) << "inside the base hexagon";
        Click(1);
    }
    EXPECT_EQ(Depth(), zoz::KohMaxDepth);
    EXPECT_EQ(m->Points.size(), 6 * Hexagons(zoz::KohMaxDepth));
    // 6 * 3^9 = 118098, which pins the cap at depth 10.
    EXPECT_EQ(m->Points.size(), 118098u);
    for (int d = zoz::KohMaxDepth; d > 1; --d)
        Click(2);
    Click(2);
    EXPECT_EQ(Depth(), 1);
    EXPECT_EQ(Text(1), "1");
    ASSERT_EQ(m->Points.size(), 6u);
    const KohHexagon base = zoz::KohBaseHexagon(1);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(SamePoint(m->Points[k], base[5 - k])) << "the base hexagon, corners in reverse";
}

TEST_F(Koch, BaseHexagonHasRadiusThreeWithCornersAtOddMultiplesOf30Degrees) {
    const KohHexagon one = zoz::KohBaseHexagon(1), four = zoz::KohBaseHexagon(4);
    for (int k = 0; k < 6; ++k) {
        const double a = (30 + 60 * k) * M_PI / 180;
        EXPECT_NEAR(one[std::size_t(k)].x, 3 * std::cos(a), 1e-12);
        EXPECT_NEAR(one[std::size_t(k)].y, 3 * std::sin(a), 1e-12);
        EXPECT_EQ(one[std::size_t(k)].z, 0);
        // Type 4 starts its base two corners further on: its corner 0 is type 1's corner 2, at 150
        // degrees instead of 30.
        EXPECT_NEAR(four[std::size_t(k)].x, one[std::size_t((k + 2) % 6)].x, 1e-12) << "two corners on";
        EXPECT_NEAR(four[std::size_t(k)].y, one[std::size_t((k + 2) % 6)].y, 1e-12);
    }
}

// At depth 2 each type's children are the named points of the base hexagon in the type's order.
TEST_F(Koch, ChildrenFollowTheTypeTable) {
    const KohHexagon p = zoz::KohBaseHexagon(1);
    auto mid = [](GlVokKoor a, GlVokKoor b) { return GlVokKoor{(a.x + b.x) / 2, (a.y + b.y) / 2, 0}; };
    auto third = [](GlVokKoor a, GlVokKoor b, GlVokKoor c) {
        return GlVokKoor{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, 0};
    };
    // Corners p[1] and p[4] are opposite, so c is the centre. Each g is the centroid of c and two
    // side midpoints and lies halfway from the centre to a corner: g1 towards p[0], g2 towards
    // p[2], g3 towards p[4]. Those three corners are cut off, and the children keep p[1], p[3] and
    // p[5].
    const GlVokKoor m01 = mid(p[0], p[1]), m12 = mid(p[1], p[2]), m23 = mid(p[2], p[3]),
                    m34 = mid(p[3], p[4]), m45 = mid(p[4], p[5]), m50 = mid(p[5], p[0]), c = mid(p[1], p[4]);
    const GlVokKoor g1 = third(c, m50, m01), g2 = third(c, m12, m23), g3 = third(m45, c, m34);
    using Six = std::array<GlVokKoor, 6>;
    // Indexed by type - 1, child, point. All four rows hold the same three hexagons; only the
    // order of the children and the point each one starts from differ. The starting point matters
    // one level deeper, where it decides which corners are cut off next.
    const std::array<std::array<Six, 3>, 4> want = {{
        {{{m01, g1, c, g2, m12, p[1]}, {c, g2, m23, p[3], m34, g3}, {m50, g1, c, g3, m45, p[5]}}},
        {{{g1, c, g2, m12, p[1], m01}, {g2, m23, p[3], m34, g3, c}, {g1, c, g3, m45, p[5], m50}}},
        {{{m50, g1, c, g3, m45, p[5]}, {g1, c, g2, m12, p[1], m01}, {c, g2, m23, p[3], m34, g3}}},
        {{{m50, g1, c, g3, m45, p[5]}, {g1, c, g2, m12, p[1], m01}, {g3, c, g2, m23, p[3], m34}}},
    }};
    for (int type = 1; type <= 4; ++type) {
        m->Ints1[1] = type;
        m->Points.clear();
        // The type is read from the window's memory, while the base is passed in. Type 1's base
        // serves all four types, so type 4's own starting corner plays no part here.
        Koh6UBuild(w, p, 2);
        ASSERT_EQ(m->Points.size(), 18u);
        for (std::size_t child = 0; child < 3; ++child)
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_TRUE(SamePoint(m->Points[6 * child + k], want[std::size_t(type - 1)][child][5 - k]))
                    << "type " << type << " child " << child << " point " << k;
    }
    m->Ints1[1] = 5;
    m->Points.clear();
    Koh6UBuild(w, p, 2);
    EXPECT_TRUE(m->Points.empty()) << "another type adds nothing";
    Koh6UBuild(w, p, 1);
    EXPECT_EQ(m->Points.size(), 6u) << "the last level needs no type";
}

TEST_F(Koch, TypeFourAtDepthOneIsTypeOnesHexagonStartedElsewhere) {
    Frame();
    Click(2);
    const std::vector<GlVokKoor> one = m->Points;
    for (int i = 0; i < 3; ++i)
        Click(3);
    ASSERT_EQ(Type(), 4);
    EXPECT_EQ(Text(2), zoz::KohTypeName(4));
    const std::vector<GlVokKoor> four = m->Points;
    ASSERT_EQ(four.size(), 6u);
    // Points are stored in reverse, so the first one is base corner 5: at 330 degrees for type 1,
    // but at 90 for type 4, whose corner 5 is type 1's corner 1.
    EXPECT_FALSE(SamePoint(four[0], one[0]));
    for (const GlVokKoor& p : four) {
        int matches = 0;
        for (const GlVokKoor& q : one)
            matches += std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9;
        EXPECT_EQ(matches, 1);
    }
}

TEST_F(Koch, FourTypeSwitchesGiveTypeOneAgain) {
    Frame();
    // Depth 3, nine hexagons or 54 points: the first depth at which the children's starting points
    // change the shape.
    Click(1);
    const std::vector<GlVokKoor> one = m->Points;
    std::vector<std::vector<GlVokKoor>> shapes{one};
    for (int i = 1; i <= 4; ++i) {
        Click(3);
        EXPECT_EQ(Type(), i % 4 + 1);
        EXPECT_EQ(Text(2), zoz::KohTypeName(i % 4 + 1));
        EXPECT_EQ(m->Points.size(), 54u);
        shapes.push_back(m->Points);
    }
    // shapes[0] to shapes[3] are types 1 to 4, and shapes[4] is type 1 after the full round.
    for (std::size_t k = 0; k < one.size(); ++k)
        ASSERT_TRUE(SamePoint(shapes[4][k], one[k]));
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            bool differ = false;
            for (std::size_t k = 0; k < one.size() && !differ; ++k)
                differ = !SamePoint(shapes[std::size_t(a)][k], shapes[std::size_t(b)][k]);
            EXPECT_TRUE(differ) << "types " << a + 1 << " and " << b + 1 << " draw the same figure";
        }
}

TEST_F(Koch, FigureIsKeptBetweenFrames) {
    Frame();
    Click(1);
    const GlVokKoor* storage = m->Points.data();
    const std::vector<GlVokKoor> figure = m->Points;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(m->Points.data(), storage);
    for (std::size_t k = 0; k < figure.size(); ++k)
        ASSERT_TRUE(SamePoint(m->Points[k], figure[k]));
}

TEST_F(Koch, MouseTurnsMovesAndZooms) {
    Frame();
    InputState.MouseSlots[0] = {30, -60};
    InputState.MouseHeld[2] = 1;
    Frame();
    // A drag turns by a third of a degree per pixel with the sign reversed: -60 down the screen
    // gives 20, 30 across gives -10.
    EXPECT_DOUBLE_EQ(m->Camera[0], 20);  // about x
    EXPECT_DOUBLE_EQ(m->Camera[1], -10); // about z
    InputState.MouseHeld[2] = 0;
    InputState.MouseHeld[0] = 1;
    InputState.MouseSlots[0] = {17, -34};
    Frame();
    // Panning divides the drag by 170 and reverses only x: 17 gives -0.1, -34 gives -0.2.
    EXPECT_DOUBLE_EQ(m->Camera[2], -0.1);
    EXPECT_DOUBLE_EQ(m->Camera[3], -0.2);
    InputState.MouseHeld[0] = 0;
    InputState.MouseWheel = 1; // toward the user: farther away
    Frame();
    EXPECT_DOUBLE_EQ(m->Camera[4], 1.1);
    InputState.MouseWheel = -1;
    Frame();
    // Zoom is a factor, so a notch out and a notch back leave 0.99, not 1.
    EXPECT_DOUBLE_EQ(m->Camera[4], 1.1 * 0.9);
}

TEST_F(Koch, FrameIgnoresAWindowWithoutItsState) {
    WndCreate(NewWnd, "other", {100, 100});
    GlVokWnd* other = NewWnd;
    WndDetach(NewWnd);
    Koh6UFrame(other);
    Koh6UFrame(nullptr);
    Koh6UBuild(other, zoz::KohBaseHexagon(1), 3);
    EXPECT_TRUE(WndUserMemory(other)->Points.empty());
    EXPECT_STREQ(zoz::KohTypeName(0), "");
}

} // namespace

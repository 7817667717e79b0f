/*
 * Checks the N-cube viewer's counts, vertices, edges, rotation and input handling by running its
 * frame procedure and reading the window's memory. Ints1 holds N and the mode, Reals1 two angles
 * for each dimension above the third, Reals2 the speeds, and Points the centred vertices. Inputs
 * and list choices take effect in the next frame, which also turns the angles and rebuilds the
 * vertices when they have changed. Random draws are seeded after the start, and tests that need
 * exact values overwrite the angles and speeds. The last test covers the integer power function
 * alone, without a window.
 */
#include "apps/ncube/ncube.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "tests/support/reset_modules.h"
#include "platform/text.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/window/window.h"

namespace {

const std::string PointsWord = " Точек"_w1251;
const std::string EdgesWord = " Ребер"_w1251;
// Spelled with "ё" where the word above has "е". The labels are compared exactly, so both
// spellings must stay as the window writes them.
const std::string PerPointWords = " Рёбер из 1-й точки"_w1251;

// The viewer's window on a 1600 x 1200 screen, without GL: frames run the procedure alone.
class NCube : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::ResetModules();
        ScreenWidth = 1600, ScreenHeight = 1200;
        // The meshes are built before the viewer starts and freed only after the reset in
        // TearDown, so they outlast its window.
        zoz::BuildSharedMeshes();
        NDProgramStart(nullptr);
        ASSERT_EQ(WndList.size(), 1u);
        w = WndList.back();
        m = WndUserMemory(w);
        zoz::NCube.Random.seed(7); // the start seeds from the clock
    }
    void TearDown() override {
        zoz::test::ResetModules();
        zoz::FreeSharedMeshes();
    }
    void Frame() { NCubeFrame(w); }
    void Click(int button) {
        w->Buttons[std::size_t(button - 1)].Clicked = 1;
        Frame();
    }
    void Choose(int mode) {
        // Modes count from 1 and list entries from 0. The frame copies the choice into Ints1, so
        // Mode() is out of date until it has run.
        w->ComboBoxes[0].Selected = mode - 1;
        Frame();
    }
    std::string Text(int i) const { return w->Texts[std::size_t(i - 1)].Text; }
    int N() const { return m->Ints1[0]; }
    int Mode() const { return m->Ints1[1]; }

    GlVokWnd* w = nullptr;
    GlVokWndUserMemory* m = nullptr;
};

TEST_F(NCube, StartsWithTheThreeCubeStandingStill) {
    EXPECT_EQ(w->ProgramKind, zoz::ProgramKindViewer);
    EXPECT_EQ(w->Proc, NCubeFrame);
    EXPECT_EQ(w->Width, 200);
    EXPECT_EQ(w->Height, 470);
    EXPECT_NEAR(w->TopLeft.x * ScreenWidth, 10, 1e-9);
    EXPECT_EQ(w->Buttons.size(), 6u);
    EXPECT_EQ(w->Texts.size(), 7u);
    EXPECT_EQ(w->CheckBoxes.size(), 3u);
    EXPECT_EQ(w->Buttons[5].Callback, CloseWndCallback);
    ASSERT_EQ(w->ComboBoxes.size(), 1u);
    EXPECT_EQ(w->ComboBoxes[0].Items.size(), 4u);
    // The mode is 0 until the first frame takes it from the list, whose preselected entry 3 makes
    // it mode 4.
    EXPECT_EQ(m->Ints1, (std::vector<int32_t>{3, 0}));
    Frame();
    EXPECT_EQ(Text(1), "N=3");
    EXPECT_EQ(Text(2), "8" + PointsWord);
    EXPECT_EQ(Text(3), "12" + EdgesWord);
    EXPECT_EQ(Text(4), "3" + PerPointWords);
    EXPECT_EQ(Mode(), 4);
    EXPECT_TRUE(m->Reals1.empty());
    const std::array<double, 5> camera = m->Camera;
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(m->Camera, camera);
}

// Every N from 3 to the cap: 2^N vertices, N 2^(N-1) edges, N edges at every vertex, no edge twice,
// two angles per dimension above 3; "+" at the cap changes nothing.
TEST_F(NCube, CountsFollowNUpToTheCap) {
    Frame();
    for (int n = 3; n <= zoz::NCubeMaxN; ++n) {
        ASSERT_EQ(N(), n);
        // Each of the 2^n vertices has n edges and every edge is shared by two, hence n * 2^(n-1):
        // 32 edges for the 16 vertices at n = 4.
        const long vertices = 1L << n, edges = n * (1L << (n - 1));
        EXPECT_EQ(Text(1), "N=" + std::to_string(n));
        EXPECT_EQ(Text(2), std::to_string(vertices) + PointsWord);
        EXPECT_EQ(Text(3), std::to_string(edges) + EdgesWord);
        EXPECT_EQ(Text(4), std::to_string(n) + PerPointWords);
        EXPECT_EQ(long(m->Points.size()), vertices);
        EXPECT_EQ(m->Reals1.size(), std::size_t(2 * (n - 3)));
        const std::vector<uint32_t>& e = zoz::NCubeEdges(n);
        // The edge list is flat, two vertex indices to an edge.
        ASSERT_EQ(long(e.size()), 2 * edges);
        std::vector<int> degree(std::size_t(vertices), 0);
        std::set<std::pair<uint32_t, uint32_t>> seen;
        for (std::size_t i = 0; i < e.size(); i += 2) {
            ASSERT_LT(e[i], uint32_t(vertices));
            ASSERT_LT(e[i + 1], uint32_t(vertices));
            ++degree[e[i]], ++degree[e[i + 1]];
            // Ordering the two ends makes a-b and b-a the same entry, so an edge listed again in
            // the other direction is caught too.
            EXPECT_TRUE(seen.insert(std::minmax(e[i], e[i + 1])).second) << "edge drawn twice at N=" << n;
        }
        for (int d : degree)
            ASSERT_EQ(d, n) << "N=" << n;
        Click(2);
    }
    EXPECT_EQ(N(), zoz::NCubeMaxN);
    EXPECT_EQ(m->Reals1.size(), std::size_t(2 * (zoz::NCubeMaxN - 3)));
    // 4096 = 2^12, which pins the cap at N = 12.
    EXPECT_EQ(Text(2), "4096" + PointsWord);
}

TEST_F(NCube, MinusStopsAtThreeAndUndoesPlus) {
    Frame();
    Click(1);
    EXPECT_EQ(N(), 3);
    EXPECT_EQ(Text(2), "8" + PointsWord);
    Click(2);
    Click(2);
    ASSERT_EQ(N(), 5);
    // Two random angles for the fourth dimension, then two for the fifth. "+" appends a pair and
    // "-" drops the last one, so the earlier dimensions keep their direction.
    const std::vector<double> angles = m->Reals1;
    ASSERT_EQ(angles.size(), 4u);
    for (double a : angles) {
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
        EXPECT_EQ(a, std::floor(a)) << "whole degrees";
    }
    Click(2);
    Click(1);
    EXPECT_EQ(N(), 5);
    EXPECT_EQ(m->Reals1, angles) << "the remaining angles are unchanged";
    Click(1);
    EXPECT_EQ(N(), 4);
    EXPECT_EQ(m->Reals1, std::vector<double>(angles.begin(), angles.begin() + 2));
    EXPECT_EQ(Text(2), "16" + PointsWord);
    EXPECT_EQ(Text(3), "32" + EdgesWord);
    EXPECT_EQ(Text(4), "4" + PerPointWords);
}

// Within every block of 2^d vertices (d >= 4) the second half is the first shifted by e_d; every
// block of 8 is the cube mesh's corners in their order.
TEST_F(NCube, VerticesComeInDoubledBlocks) {
    Frame();
    for (int i = 0; i < 3; ++i)
        Click(2);
    ASSERT_EQ(N(), 6);
    // Pairs for dimensions 4, 5 and 6, written straight into memory; the next frame has to notice
    // the change and rebuild.
    m->Reals1 = {10, 20, 100, 250, 45, 300};
    Frame();
    const std::vector<GlVokKoor>& v = m->Points;
    ASSERT_EQ(v.size(), 64u);
    const double rad = M_PI / 180;
    for (int d = 4; d <= 6; ++d) {
        // Dimension d has its pair at 2d - 8: b first, then a. For d = 4 that is b = 10 and a =
        // 20, which gives e = (cos 20, sin 20, cos 10), about (0.94, 0.34, 0.98). This is not a
        // unit vector.
        const double b = m->Reals1[std::size_t(2 * d - 8)] * rad, a = m->Reals1[std::size_t(2 * d - 7)] * rad;
        const GlVokKoor e{std::cos(a), std::sin(a), std::cos(b)};
        const std::size_t block = std::size_t(1) << d, half = block / 2;
        // For d = 4 the 64 vertices form four blocks of 16, each compared as two halves of 8.
        for (std::size_t k = 0; k < v.size(); k += block)
            for (std::size_t j = 0; j < half; ++j) {
                const GlVokKoor &p = v[k + j], &q = v[k + j + half];
                ASSERT_NEAR(q.x - p.x, e.x, 1e-9) << d;
                ASSERT_NEAR(q.y - p.y, e.y, 1e-9) << d;
                ASSERT_NEAR(q.z - p.z, e.z, 1e-9) << d;
            }
    }
    for (std::size_t k = 0; k < v.size(); k += 8)
        for (std::size_t i = 0; i < 8; ++i) {
            // Offsets are taken from the block's first vertex, so the shift of the whole block and
            // the centring cancel out.
            ASSERT_NEAR(v[k + i].x - v[k].x, CubeMesh.points[i].x - CubeMesh.points[0].x, 1e-9);
            ASSERT_NEAR(v[k + i].y - v[k].y, CubeMesh.points[i].y - CubeMesh.points[0].y, 1e-9);
            ASSERT_NEAR(v[k + i].z - v[k].z, CubeMesh.points[i].z - CubeMesh.points[0].z, 1e-9);
        }
    // Doubling moves the figure away from its starting point; the frame brings the mean of its
    // vertices back to the origin.
    GlVokKoor mean;
    for (const GlVokKoor& p : v)
        mean.x += p.x / 64, mean.y += p.y / 64, mean.z += p.z / 64;
    EXPECT_NEAR(mean.x, 0, 1e-12);
    EXPECT_NEAR(mean.y, 0, 1e-12);
    EXPECT_NEAR(mean.z, 0, 1e-12);
}

// The vertex array is kept while nothing moves it and follows the angles when they turn.
TEST_F(NCube, VerticesAreRebuiltOnlyWhenTheFigureChanges) {
    Frame();
    Click(2);
    Click(2);
    const std::vector<GlVokKoor> still = m->Points;
    const GlVokKoor* storage = m->Points.data();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(m->Points.data(), storage);
    ASSERT_EQ(m->Points.size(), still.size());
    for (std::size_t i = 0; i < still.size(); ++i)
        ASSERT_EQ(m->Points[i].x, still[i].x);

    Choose(2);
    // Known speeds replace the random ones, which may be 0 and would then leave the figure where
    // it was.
    m->Reals2.assign(m->Reals1.size(), 7.0);
    Frame();
    // What a fresh build for the turned angles gives, centred.
    WndCreate(NewWnd, "probe", {10, 10});
    WndUserMemory(NewWnd)->Reals1 = m->Reals1;
    // A direct build takes its angles from the window it is given and does not centre the result,
    // so the mean is subtracted below before comparing.
    NCubeBuild(N(), {}, NewWnd);
    std::vector<GlVokKoor> want = WndUserMemory(NewWnd)->Points;
    WndDetach(NewWnd);
    GlVokKoor mean;
    for (const GlVokKoor& p : want)
        mean.x += p.x, mean.y += p.y, mean.z += p.z;
    ASSERT_EQ(m->Points.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const double k = double(want.size());
        EXPECT_NEAR(m->Points[i].x, want[i].x - mean.x / k, 1e-9);
        EXPECT_NEAR(m->Points[i].y, want[i].y - mean.y / k, 1e-9);
        EXPECT_NEAR(m->Points[i].z, want[i].z - mean.z / k, 1e-9);
    }
}

TEST_F(NCube, ModesTurnWhatTheySay) {
    Frame();
    Click(2);
    Click(2);
    ASSERT_EQ(N(), 5);
    struct Case {
        int mode;
        std::size_t speeds;
        bool camera, angles;
    } cases[] = {{1, 2, true, false}, {2, 4, false, true}, {3, 6, true, true}, {4, 0, false, false}};
    for (const Case& c : cases) {
        Choose(c.mode);
        ASSERT_EQ(Mode(), c.mode);
        if (c.mode != 4) { // mode 4 keeps the speeds it finds, unused
            ASSERT_EQ(m->Reals2.size(), c.speeds) << c.mode;
            for (std::size_t i = 0; i < m->Reals2.size(); ++i) {
                // Speeds are drawn in thirds of a degree per frame: up to 4/3 for the camera,
                // whose speeds come first, and up to 3 for the angles.
                const double s = m->Reals2[i] * 3;
                const bool cameraSpeed = c.mode != 2 && i < 2;
                EXPECT_EQ(s, std::round(s));
                EXPECT_GE(s, 0);
                EXPECT_LE(s, cameraSpeed ? 4 : 9) << c.mode << " " << i;
            }
        }
        // Done after Choose, because switching the mode draws new speeds and would overwrite
        // these.
        for (double& s : m->Reals2)
            s = 1.5;
        m->Camera[0] = m->Camera[1] = 10;
        m->Reals1 = {1, 2, 3, 4};
        Frame();
        EXPECT_EQ(m->Camera[1], c.camera ? 11.5 : 10) << "pitch, mode " << c.mode;
        EXPECT_EQ(m->Camera[0], c.camera ? 11.5 : 10) << "yaw, mode " << c.mode;
        const std::vector<double> turned{2.5, 3.5, 4.5, 5.5}, still{1, 2, 3, 4};
        EXPECT_EQ(m->Reals1, c.angles ? turned : still) << c.mode;
        EXPECT_EQ(N(), 5);
    }
}

TEST_F(NCube, AnglesPast360LoseATurnAndStayBelowZero) {
    Frame();
    Click(2);
    Choose(3);
    // The order is pitch, yaw, then the fourth dimension's two angles. Only the upper end wraps:
    // 359.5 + 1 becomes 0.5 and 359 + 2 becomes 1, while 0.5 - 1 stays -0.5 and -3 - 2 stays -5.
    m->Reals2 = {1, -1, 2, -2};
    m->Camera[1] = 359.5, m->Camera[0] = 0.5;
    m->Reals1 = {359, -3};
    Frame();
    EXPECT_DOUBLE_EQ(m->Camera[1], 0.5);
    EXPECT_DOUBLE_EQ(m->Camera[0], -0.5);
    EXPECT_EQ(m->Reals1, (std::vector<double>{1, -5}));
}

TEST_F(NCube, SpeedButtonsScaleOrRedrawTheSpeeds) {
    Frame();
    Click(2);
    Choose(3);
    m->Reals2 = {1, 2, 3, 4};
    Click(3);
    // The two buttons do not undo each other: faster and then slower leaves 1.2 * 0.8 = 0.96 of
    // the speed.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(m->Reals2[i], (i + 1) * 1.2);
    m->Reals2 = {1, 2, 3, 4};
    Click(4);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(m->Reals2[i], (i + 1) * 0.8);
    Choose(1);
    const std::vector<double> angles = m->Reals1;
    // The draws are random, so the limits are checked over twenty of them. In mode 1 the angles
    // must come through unchanged.
    for (int i = 0; i < 20; ++i) {
        Click(5);
        ASSERT_EQ(m->Reals2.size(), 2u);
        for (double s : m->Reals2) {
            EXPECT_GE(s, 0);
            EXPECT_LE(s, 3);
            EXPECT_EQ(s * 3, std::round(s * 3));
        }
    }
    EXPECT_EQ(N(), 4);
    EXPECT_EQ(m->Reals1, angles);
}

// A change of N closes an open list at once and keeps the selection.
TEST_F(NCube, ChangeOfNClosesTheModeList) {
    Frame();
    GlVokWndComboBox& box = w->ComboBoxes[0];
    box.Open = 1;
    // A partly unfolded list has to drop to 0 within this one frame, not fold up over several.
    box.Unfold = 0.8;
    Click(2);
    EXPECT_EQ(box.Open, 0);
    EXPECT_EQ(box.Unfold, 0);
    EXPECT_EQ(box.Items.size(), 4u);
    EXPECT_EQ(box.Selected, 3);
}

TEST_F(NCube, MouseTurnsPansAndZooms) {
    Frame();
    InputState.MouseSlots[0] = {30, -60};
    InputState.MouseHeld[2] = 1;
    Frame();
    // A third of a degree per pixel, sign reversed: 30 across gives yaw -10, -60 down gives pitch
    // 20. Yaw is Camera[0] here.
    EXPECT_DOUBLE_EQ(m->Camera[0], -10); // yaw
    EXPECT_DOUBLE_EQ(m->Camera[1], 20);  // pitch
    InputState.MouseHeld[2] = 0;
    InputState.MouseHeld[0] = 1;
    InputState.MouseSlots[0] = {17, -34};
    Frame();
    EXPECT_DOUBLE_EQ(m->Camera[2], -0.1); // pan x
    EXPECT_DOUBLE_EQ(m->Camera[3], -0.2); // pan y
    WndDragActive = true;                 // a window drag hides the left button
    Frame();
    EXPECT_DOUBLE_EQ(m->Camera[2], -0.1);
    WndDragActive = false;
    InputState.MouseHeld[0] = 0;
    InputState.MouseSlots[0] = {};
    InputState.MouseWheel = -1;
    Frame();
    // Zoom is a sum that starts at 0: a notch adds or takes 0.08, or 0.35 with Shift held, against
    // the wheel's sign.
    EXPECT_DOUBLE_EQ(m->Camera[4], 0.08);
    InputState.KeyTable[VK_SHIFT] = 1;
    InputState.MouseWheel = 1;
    Frame();
    EXPECT_DOUBLE_EQ(m->Camera[4], 0.08 - 0.35);
}

TEST_F(NCube, FrameIgnoresAWindowWithoutItsState) {
    WndCreate(NewWnd, "other", {100, 100});
    GlVokWnd* other = NewWnd;
    WndDetach(NewWnd);
    NCubeFrame(other);
    NCubeFrame(nullptr);
    EXPECT_TRUE(WndUserMemory(other)->Points.empty());
    // N below 3 or above the cap is refused. No frame has run in this test, so Points is still
    // empty and would show any vertex added.
    NCubeBuild(2, {}, w);
    NCubeBuild(zoz::NCubeMaxN + 1, {}, w);
    EXPECT_TRUE(m->Points.empty());
    EXPECT_TRUE(zoz::NCubeEdges(zoz::NCubeMaxN + 1).empty());
}

// Exponents of 0 and below give 1. 2^62 still fits in 64 signed bits and 2^63 is one too large, so
// it stops at the maximum; (-2)^65 is negative because its exponent is odd and stops at the
// minimum.
TEST(IntPower, MultipliesAndSaturates) {
    EXPECT_EQ(IntPower(2, 0), 1);
    EXPECT_EQ(IntPower(5, -3), 1);
    EXPECT_EQ(IntPower(3, 4), 81);
    EXPECT_EQ(IntPower(-2, 3), -8);
    EXPECT_EQ(IntPower(2, 62), int64_t{1} << 62);
    EXPECT_EQ(IntPower(2, 63), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(IntPower(-2, 65), std::numeric_limits<int64_t>::min());
}

} // namespace

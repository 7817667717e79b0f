// The board's scene as its frame procedure draws it in the shell's GL state on a 640 x 480 view,
// and the point read back under the pointer.
#include "apps/board/frame.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "apps/board/board.h"
#include "apps/board/geometry.h"
#include "platform/input.h"
#include "tests/apps/board/section_shapes.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/unproject.h"
#include "toolkit/window/window.h"

namespace {

using Rgba = std::array<uint8_t, 4>;

class BoardGl : public zoz::test::GlMeshTest {
  protected:
    void SetUp() override {
        GlMeshTest::SetUp();
        zoz::test::ResetModules();
        WndCreate(NewWnd, "board", {640, 40});
        w = NewWnd;
        WndDetach(NewWnd);
        DoskaSetDefaults(w);
        DoskaNewPolyhedron(w, MakeCube);
        BoardFlag(w)[zoz::BoardFlagChanged] = 0; // no snapshot files from here
        Point(320, 240);
    }
    void TearDown() override { zoz::test::ResetModules(); }
    static void Point(double x, double y) { InputState.MouseSlots[1] = {x, y}; }
    // A frame of the board alone on a cleared screen.
    void Frame() {
        zoz::test::ClearGl();
        DoskaFrame(w);
    }
    DPoint Vertex(double x, double y, double z) const {
        const auto& points = BoardPolyhedron(w).points;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (KoorDistance(points[i], {x, y, z}) < 1e-9) return {zoz::OwnerPolyhedron, int32_t(i)};
        ADD_FAILURE() << "no vertex there";
        return {};
    }
    GlVokWnd* w = nullptr;
};

// The front face of the cube lies at z = 1, five units from the eye: its square spans
// 240 / tan(30 degrees) / 5 = 83 pixels either side of the centre.
TEST_F(BoardGl, TheCubeShowsItsFacesEdgesAndVertices) {
    Frame();
    const Rgba face = zoz::test::PixelAt(320, 240);
    // Both faces the view crosses, white at alpha 0.329, over black.
    EXPECT_GT(face[0], 120) << zoz::test::ShowRgb(face);
    EXPECT_LT(face[0], 170) << zoz::test::ShowRgb(face);
    EXPECT_NEAR(face[0], face[2], 3) << zoz::test::ShowRgb(face);
    const Rgba edge = zoz::test::PixelAt(320 + 83, 240);
    EXPECT_GT(edge[0], edge[1] + 60) << zoz::test::ShowRgb(edge);
    const Rgba vertex = zoz::test::PixelAt(320 + 83, 240 - 83);
    EXPECT_GT(vertex[1], vertex[0] + 40) << zoz::test::ShowRgb(vertex);
    EXPECT_TRUE(zoz::test::Near(zoz::test::PixelAt(20, 460), {0, 0, 0, 255}, 2) ||
                zoz::test::Near(zoz::test::PixelAt(20, 460), {0, 0, 0, 0}, 2));
    // Tab's flag off: the faces go, the edges stay.
    BoardFlag(w)[zoz::BoardFlagFaces] = 0;
    Frame();
    EXPECT_LT(zoz::test::PixelAt(320, 240)[0], 20);
    EXPECT_GT(zoz::test::PixelAt(320 + 83, 240)[0], 150);
}

// The board's tolerance is 0.003: the point read back under the pointer must be that close to
// the surface drawn there, anywhere on the face and from afar.
TEST_F(BoardGl, ThePointUnderThePointerLiesOnTheFaceWithinTheTolerance) {
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    EXPECT_GE(bits, 24);
    for (const auto& at :
         std::array<std::array<int, 2>, 4>{{{320, 240}, {250, 300}, {390, 180}, {300, 170}}}) {
        Point(at[0], at[1]);
        Frame();
        GlVokKoor p;
        ASSERT_TRUE(zoz::BoardPointerPoint(w, p));
        EXPECT_NEAR(p.z, 1, GeomEps) << at[0] << "," << at[1];
        EXPECT_TRUE(DoskaPointOnPolyhedron(w, p)) << at[0] << "," << at[1];
    }
    // Zoomed out to 20 units: a 16-bit depth buffer would miss by some 0.05 there.
    BoardCamera(w)[zoz::CameraZoom] = -14;
    Point(321, 239);
    Frame();
    GlVokKoor far;
    ASSERT_TRUE(zoz::BoardPointerPoint(w, far));
    EXPECT_NEAR(far.z, 1, GeomEps);
    BoardCamera(w)[zoz::CameraZoom] = 0;
    // Beside the cube nothing was drawn: the far plane, outside the world.
    Point(30, 30);
    Frame();
    GlVokKoor p;
    ASSERT_TRUE(zoz::BoardPointerPoint(w, p));
    EXPECT_FALSE(KoorInWorld(p));
}

// An edge lies in the two faces that meet there: seen at an angle it shows whole over them, as it
// does with the faces hidden, and the point read under the pointer stays on the face.
TEST_F(BoardGl, AnEdgeOfACubeSeenAtAnAngleIsUnbroken) {
    BoardCamera(w)[zoz::CameraYaw] = 14;
    BoardCamera(w)[zoz::CameraPitch] = -22;
    const GlVokKoor a{-1, 1, 1}, b{1, 1, 1}; // the front face's top edge, seen from below
    std::vector<Rgba> bare, over;
    for (bool faces : {false, true}) {
        BoardFlag(w)[zoz::BoardFlagFaces] = faces;
        Frame();
        for (int k = 1; k < 60; ++k) {
            const double t = k / 60.0;
            const auto px = zoz::test::ProjectToPixel({a.x + t * (b.x - a.x), a.y, a.z});
            (faces ? over : bare).push_back(zoz::test::PixelAt(px[0], px[1]));
        }
    }
    int broken = 0;
    for (std::size_t i = 0; i < bare.size(); ++i)
        broken += !zoz::test::Near(bare[i], over[i], 2);
    EXPECT_EQ(broken, 0) << "of " << bare.size() << " pixels along the edge";
    EXPECT_GT(bare[10][0], 150) << zoz::test::ShowRgb(bare[10]);
    // The point read under the pointer is the one the faces alone give.
    for (const auto& at : std::array<std::array<int, 2>, 3>{{{330, 250}, {300, 200}, {360, 280}}}) {
        Point(at[0], at[1]);
        Frame();
        GlVokKoor p, faces;
        ASSERT_TRUE(zoz::BoardPointerPoint(w, p));
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawObj3TwoSided(BoardPolyhedron(w), {}, 1);
        UnprojectMouse(faces);
        EXPECT_EQ(p.x, faces.x) << at[0] << "," << at[1];
        EXPECT_EQ(p.y, faces.y) << at[0] << "," << at[1];
        EXPECT_EQ(p.z, faces.z) << at[0] << "," << at[1];
    }
}

TEST_F(BoardGl, OneDepthReadAFrameServesTheBoardAndItsTools) {
    Frame();
    const long before = zoz::DepthReads();
    Point(321, 240);
    Frame();
    EXPECT_EQ(zoz::DepthReads() - before, 1);
    GlVokKoor p;
    ASSERT_TRUE(zoz::BoardPointerPoint(w, p)); // a tool asking in the same frame
    EXPECT_EQ(zoz::DepthReads() - before, 1);
}

// The depth is read again only when the pointer's pixel, the view or the scene changed; otherwise
// the last point is used, and it is the point a fresh read gives.
TEST_F(BoardGl, TheDepthIsReadOnlyWhenThePointerTheViewOrTheSceneChanged) {
    BoardUserPoints(w) = {{0.3, 0.2, 1}};
    Point(330, 230);
    Frame();
    struct Step {
        const char* what;
        void (*change)(GlVokWnd* w);
        long reads;
    } steps[] = {
        {"nothing", [](GlVokWnd*) {}, 0},
        {"the pointer within its pixel", [](GlVokWnd*) { Point(330.2, 229.9); }, 0},
        {"the pointer's pixel", [](GlVokWnd*) { Point(345, 226); }, 1},
        {"the camera", [](GlVokWnd* w) { BoardCamera(w)[zoz::CameraYaw] += 1; }, 1},
        {"a user point", [](GlVokWnd* w) { BoardUserPoints(w)[0].x = 0.31; }, 1},
        {"a point size", [](GlVokWnd* w) { BoardSize(w)[zoz::BoardSizeUserPoint] = 0.2; }, 1},
        {"a flag", [](GlVokWnd* w) { BoardFlag(w)[zoz::BoardFlagFaces] = 0; }, 1},
        {"a segment",
         [](GlVokWnd* w) {
             BoardSegments(w).push_back({DPoint{zoz::OwnerUserPoint, 0}, DPoint{zoz::OwnerPolyhedron, 0}});
         },
         1},
        {"nothing again", [](GlVokWnd*) {}, 0},
    };
    for (const Step& s : steps) {
        s.change(w);
        const long before = zoz::DepthReads();
        Frame();
        EXPECT_EQ(zoz::DepthReads() - before, s.reads) << s.what;
        GlVokKoor kept, fresh;
        ASSERT_TRUE(zoz::BoardPointerPoint(w, kept));
        UnprojectMouse(fresh);
        EXPECT_EQ(kept.x, fresh.x) << s.what;
        EXPECT_EQ(kept.y, fresh.y) << s.what;
        EXPECT_EQ(kept.z, fresh.z) << s.what;
    }
    // A window below the board draws first: its drawing may lie under the pointer, so the board
    // reads every frame.
    WndCreate(NewWnd, "below", {100, 100});
    std::rotate(WndList.begin(), WndList.end() - 1, WndList.end());
    for (int i = 0; i < 2; ++i) {
        const long before = zoz::DepthReads();
        Frame();
        EXPECT_EQ(zoz::DepthReads() - before, 1) << "frame " << i;
    }
}

TEST_F(BoardGl, ASectionPolygonAndAUserPointShow) {
    BoardUserPoints(w) = {{0, 0, 1}};
    // The plane x = z, slanting away from the view through the cube's centre.
    const DPoint chosen[3] = {Vertex(1, 1, 1), Vertex(1, -1, 1), Vertex(-1, 1, -1)};
    BoardFlag(w)[zoz::BoardFlagFaces] = 0;
    Frame();
    const Rgba before = zoz::test::PixelAt(320 + 40, 240 + 20);
    ASSERT_TRUE(SectionFromChosen(w, chosen));
    Frame();
    const Rgba after = zoz::test::PixelAt(320 + 40, 240 + 20);
    EXPECT_GT(after[1], before[1] + 60) << zoz::test::ShowRgb(before) << " " << zoz::test::ShowRgb(after);
    const Rgba point = zoz::test::PixelAt(320, 240);
    EXPECT_GT(point[0], 100) << zoz::test::ShowRgb(point); // the white ball at the centre of the front face
}

// The plane 0.9 x + 0.3 y + 0.31 z = 0.013 through prisms and a sphere mesh, seen along the
// x axis: only the section polygons are drawn, and they cover the middle of the view.
TEST_F(BoardGl, LargeSectionsFillTheCut) {
    struct Case {
        const char* name;
        GlVokObj3 solid;
    } cases[] = {
        {"125-sided prism", zoz::test::Prism(125)},
        {"500-sided prism", zoz::test::Prism(500)},
        {"sphere of 20 rings of 50", zoz::test::Sphere(20, 50)},
    };
    for (Case& c : cases) {
        DoskaClear(w);
        BoardPolyhedron(w) = c.solid;
        DoskaBuildEdges(w);
        BoardUserPoints(w) = {{0.013 / 0.9, 0, 0}, {0, 0.013 / 0.3, 0}, {0, 0, 0.013 / 0.31}};
        const DPoint chosen[3] = {
            {zoz::OwnerUserPoint, 0}, {zoz::OwnerUserPoint, 1}, {zoz::OwnerUserPoint, 2}};
        ASSERT_TRUE(SectionFromChosen(w, chosen)) << c.name;
        auto& flags = BoardFlag(w);
        for (int32_t f :
             {zoz::BoardFlagFaces, zoz::BoardFlagEdges, zoz::BoardFlagVertices, zoz::BoardFlagUserPoints,
              zoz::BoardFlagSectionVertices, zoz::BoardFlagSectionLines})
            flags[static_cast<std::size_t>(f)] = 0;
        flags[zoz::BoardFlagChanged] = 0;
        BoardCamera(w)[zoz::CameraYaw] = 90; // looking along the x axis
        zoz::test::ClearGl();
        DoskaFrame(w);
        // Some 0.3 units round the centre lie inside the cut of every solid (69 pixels a unit at
        // six units from the eye).
        for (const auto& [x, y] : {std::pair{320, 240}, {300, 225}, {340, 255}, {300, 255}, {340, 225}}) {
            const Rgba p = zoz::test::PixelAt(x, y);
            EXPECT_GT(p[1], 100) << c.name << " at " << x << ", " << y << ": " << zoz::test::ShowRgb(p);
        }
    }
}

} // namespace

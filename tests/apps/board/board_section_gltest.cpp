// Sections of solids of many vertices as the board draws them: the whole polygon fills the cut.
#include <gtest/gtest.h>

#include <array>

#include "apps/board/board.h"
#include "apps/board/frame.h"
#include "apps/board/geometry.h"
#include "platform/input.h"
#include "tests/apps/board/section_shapes.h"
#include "tests/support/gl_test.h"
#include "toolkit/window/window.h"

namespace {

using Rgba = std::array<uint8_t, 4>;

class BoardSectionGl : public zoz::test::GlMeshTest {
  protected:
    void SetUp() override {
        GlMeshTest::SetUp();
        zoz::ResetWindowList();
        zoz::ResetBoard();
        ResetInputState();
        WndCreate(NewWnd, "board", {640, 40});
        w = NewWnd;
        WndDetach(NewWnd);
        DoskaSetDefaults(w);
        InputState.MouseSlots[1] = {5, 5};
    }
    void TearDown() override { zoz::ResetWindowList(); }
    GlVokWnd* w = nullptr;
};

// The plane 0.9 x + 0.3 y + 0.31 z = 0.013 through prisms and a sphere mesh, seen along the
// x axis: only the section polygons are drawn, and they cover the middle of the view.
TEST_F(BoardSectionGl, LargeSectionsFillTheCut) {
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

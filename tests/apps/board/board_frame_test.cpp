// The board's frame without GL: turning, the objects that hang on other points, moving and
// dropping a user point, the delete menus' actions, and whole frames through the main-loop step
// with the point under the pointer scripted.
#include "apps/board/frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "apps/board/geometry.h"
#include "apps/board/panel.h"
#include "apps/board/snapshots.h"
#include "platform/files.h"
#include "tests/apps/board/board_fixture.h"
#include "tests/apps/board/board_frames.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/widgets/context_menu.h"

namespace {

using zoz::test::BoardTest;

void ExpectAt(const GlVokKoor& p, const GlVokKoor& q, double tol = 1e-9) {
    EXPECT_NEAR(p.x, q.x, tol);
    EXPECT_NEAR(p.y, q.y, tol);
    EXPECT_NEAR(p.z, q.z, tol);
}

DPoint User(int32_t i) {
    return {zoz::OwnerUserPoint, i};
}

TEST(BoardTurn, PitchStaysStrictlyInsideNinetyDegrees) {
    struct Case {
        double pitch, dy, expected;
    } cases[] = {
        {0, -30, 10}, // dragging down turns the view up by a third of the pixels
        {89, -2.9, 89.0 + 2.9 / 3.0},
        {89, -3, 89},   // to 90 exactly: refused
        {-89, 3, -89},  // to -90 exactly: refused
        {80, -60, 80},  // past it: refused, not clamped
        {-80, 30, -80}, // to -90 again
    };
    for (const Case& c : cases) {
        std::array<double, 5> camera{};
        camera[zoz::CameraPitch] = c.pitch;
        zoz::BoardTurn(camera, {6, c.dy});
        EXPECT_DOUBLE_EQ(camera[zoz::CameraPitch], c.expected) << c.pitch << " " << c.dy;
        EXPECT_DOUBLE_EQ(camera[zoz::CameraYaw], -2) << "yaw turns by dx / 3";
    }
    // A long drag either way never reaches the poles.
    std::array<double, 5> camera{};
    for (int i = 0; i < 200; ++i) {
        zoz::BoardTurn(camera, {0, i < 100 ? -7.0 : 7.0});
        EXPECT_GT(camera[zoz::CameraPitch], -90);
        EXPECT_LT(camera[zoz::CameraPitch], 90);
    }
}

TEST(BoardPan, FollowsTheMouseAtOneHundredSeventiethAUnitAPixel) {
    std::array<double, 5> camera{};
    zoz::BoardPan(camera, {17, -34});
    EXPECT_DOUBLE_EQ(camera[zoz::CameraPanX], -0.1);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraPanY], -0.2);
}

class Hanging : public BoardTest {
  protected:
    std::vector<GlVokKoor>& Users() { return BoardUserPoints(board); }
};

TEST_F(Hanging, APointOnASegmentKeepsItsFractionWhenAnEndMoves) {
    Users() = {{0, 0, 0}, {4, 0, 0}, {1, 0, 0}};
    BoardSegments(board) = {{User(0), User(1)}};
    BoardDeps(board).push_back({{2, 0}, {{1, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {}});
    Users()[1] = {0, 8, 0};
    zoz::BoardUpdateDependencies(board);
    ExpectAt(Users()[2], {0, 2, 0});
    ExpectAt(BoardDeps(board)[0].Base[2], {0, 8, 0});
    // A move within the tolerance is no move.
    Users()[1] = {0, 8.002, 0};
    zoz::BoardUpdateDependencies(board);
    ExpectAt(Users()[2], {0, 2, 0});
}

TEST_F(Hanging, APointOnASurfaceFollowsItsTriangle) {
    Users() = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0.5, 0.5, 0}};
    BoardSurfaces(board) = {{User(0), User(1), User(2)}};
    BoardDeps(board).push_back(
        {{3}, {{0.5, 0.5, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {User(0), User(1), User(2)}});
    // The triangle shifted and stretched twice as large: the point keeps its place in it.
    Users()[0] = {1, 1, 1};
    Users()[1] = {5, 1, 1};
    Users()[2] = {1, 5, 1};
    zoz::BoardUpdateDependencies(board);
    ExpectAt(Users()[3], {2, 2, 1}, 1e-6);
    ExpectAt(BoardDeps(board)[0].Base[0], Users()[3]);
}

TEST_F(Hanging, ASectionIsCutAgainOnlyWhenAPointMovedPastTheTolerance) {
    DoskaNewPolyhedron(board, MakeCube);
    Users() = {{1, 0.2, 0.3}, {-0.4, 1, 0.1}, {0.2, -0.1, 1}};
    const DPoint chosen[3] = {User(0), User(1), User(2)};
    ASSERT_TRUE(SectionFromChosen(board, chosen));
    // A marker that a new cut would replace.
    auto& section = BoardSections(board)[0];
    ASSERT_FALSE(section.points.empty());
    section.points[0] = {42, 42, 42};
    Users()[0].y += 0.002;
    zoz::BoardUpdateDependencies(board);
    ExpectAt(BoardSections(board)[0].points[0], {42, 42, 42});
    Users()[0].y += 0.002; // 0.004 from where it was cut
    zoz::BoardUpdateDependencies(board);
    EXPECT_GT(KoorDistance(BoardSections(board)[0].points[0], {42, 42, 42}), 1);
    ExpectAt(BoardDeps(board)[0].Base[0], Users()[0]);
}

TEST_F(Hanging, DeletingTheFirstSegmentRenumbersTheRecordsOfTheOthers) {
    Users() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5, 0, 0}, {0, 0.5, 0}, {0.5, 0.5, 0}};
    BoardSegments(board) = {{User(0), User(1)}, {User(0), User(2)}, {User(1), User(2)}};
    BoardDeps(board) = {{{3, 0}, {Users()[3], Users()[0], Users()[1]}, {}},
                        {{4, 1}, {Users()[4], Users()[0], Users()[2]}, {}},
                        {{5, 2}, {Users()[5], Users()[1], Users()[2]}, {}}};
    BoardInt(board)[zoz::BoardIntChosen] = 0;
    BoardFlag(board)[zoz::BoardFlagChanged] = 0;
    DoskaDropSegment(board);
    ASSERT_EQ(BoardSegments(board).size(), 2u);
    EXPECT_EQ(BoardSegments(board)[0][1].Index, 2);
    ASSERT_EQ(BoardDeps(board).size(), 2u);
    EXPECT_EQ(BoardDeps(board)[0].Params, (std::vector<int32_t>{4, 0}));
    EXPECT_EQ(BoardDeps(board)[1].Params, (std::vector<int32_t>{5, 1}));
    ExpectAt(Users()[3], {0.5, 0, 0}); // the freed point stays where it was
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntChosen], -1);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 1);
}

TEST_F(Hanging, DeletingASurfaceFreesThePointsOnItsVertices) {
    Users() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.2, 0.2, 0}, {0.8, 0.8, 0}};
    BoardSurfaces(board) = {{User(0), User(1), User(2)}, {User(1), User(3), User(2)}};
    BoardDeps(board) = {{{4}, {Users()[4], Users()[0], Users()[1], Users()[2]}, {User(0), User(1), User(2)}},
                        {{5}, {Users()[5], Users()[1], Users()[3], Users()[2]}, {User(1), User(3), User(2)}}};
    BoardInt(board)[zoz::BoardIntChosen] = 0;
    DoskaDropSurface(board);
    ASSERT_EQ(BoardSurfaces(board).size(), 1u);
    EXPECT_EQ(BoardSurfaces(board)[0][1].Index, 3);
    ASSERT_EQ(BoardDeps(board).size(), 1u);
    EXPECT_EQ(BoardDeps(board)[0].Params[0], 5);
}

TEST_F(Hanging, ADeleteOnAStaleChoiceDoesNothing) {
    BoardSegments(board) = {{User(0), User(1)}};
    BoardSurfaces(board) = {{User(0), User(1), User(2)}};
    BoardFlag(board)[zoz::BoardFlagChanged] = 0;
    for (int32_t chosen : {-1, 1, 7}) {
        BoardInt(board)[zoz::BoardIntChosen] = chosen;
        DoskaDropSegment(board);
        BoardInt(board)[zoz::BoardIntChosen] = chosen;
        DoskaDropSurface(board);
    }
    EXPECT_EQ(BoardSegments(board).size(), 1u);
    EXPECT_EQ(BoardSurfaces(board).size(), 1u);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 0);
    DoskaDropSegment(nullptr);
}

TEST_F(Hanging, GrabbingAPointFreesItFromItsSegmentAndSurface) {
    Users() = {{0, 0, 0}, {1, 0, 0}, {0.5, 0, 0}};
    BoardDeps(board) = {{{2, 0}, {}, {}},
                        {{2}, {{}, {}, {}, {}}, {User(0), User(1), User(0)}},
                        {{0}, {{}, {}, {}}, {User(0), User(1), User(2)}}}; // a section record stays
    BoardDeps(board)[0].Base.resize(3);
    EXPECT_FALSE(zoz::BoardGrabPoint(board, {3, 3, 3}));
    ASSERT_TRUE(zoz::BoardGrabPoint(board, {0.5, 0.04, 0}));
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], 2);
    ASSERT_EQ(BoardDeps(board).size(), 1u);
    EXPECT_EQ(zoz::DDPointKind(BoardDeps(board)[0]), zoz::DepKind::Section);
}

TEST_F(Hanging, AMovedPointSnapsToAnEdgeAndDropsOntoWhatLiesUnderIt) {
    DoskaNewPolyhedron(board, MakeCube);
    Users() = {{0, 0, 1}, {-1, -1, 1}, {1, 1, 1}};
    BoardSegments(board) = {{User(1), User(2)}};
    BoardInt(board)[zoz::BoardIntMovedPoint] = 0;
    // Near the edge x = 1 of the front face: snapped onto it.
    zoz::BoardMovePoint(board, {0.96, 0.3, 1});
    ExpectAt(Users()[0], {1, 0.3, 1});
    // Off the board: stays.
    zoz::BoardMovePoint(board, {0.5, 0.5, 3});
    ExpectAt(Users()[0], {1, 0.3, 1});
    // Near the segment's diagonal, far from the edges: snapped onto the segment, and held by it.
    zoz::BoardMovePoint(board, {0.33, 0.27, 1});
    ExpectAt(Users()[0], {0.3, 0.3, 1});
    BoardFlag(board)[zoz::BoardFlagChanged] = 0;
    zoz::BoardDropPoint(board);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], -1);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 1);
    ASSERT_EQ(BoardDeps(board).size(), 1u);
    EXPECT_EQ(BoardDeps(board)[0].Params, (std::vector<int32_t>{0, 0}));
    ExpectAt(BoardDeps(board)[0].Base[1], {-1, -1, 1});
}

TEST_F(Hanging, ADropOntoASurfaceTheMovedPointSpansMakesNoRecord) {
    Users() = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0.5, 0.5, 0}};
    BoardSurfaces(board) = {{User(0), User(1), User(2)}};
    // Point 0 is moved inside its own triangle: nothing to hang on.
    Users()[0] = {0.1, 0.1, 0};
    BoardInt(board)[zoz::BoardIntMovedPoint] = 0;
    zoz::BoardDropPoint(board);
    EXPECT_TRUE(BoardDeps(board).empty());
    // Point 3 is held by the surface, by the fan triangle's three corners.
    BoardInt(board)[zoz::BoardIntMovedPoint] = 3;
    zoz::BoardDropPoint(board);
    ASSERT_EQ(BoardDeps(board).size(), 1u);
    EXPECT_EQ(zoz::DDPointKind(BoardDeps(board)[0]), zoz::DepKind::OnSurface);
    EXPECT_EQ(BoardDeps(board)[0].Refs[2].Index, 2);
    // Nothing under it: free.
    Users()[3] = {5, 5, 5};
    BoardInt(board)[zoz::BoardIntMovedPoint] = 3;
    zoz::BoardDropPoint(board);
    EXPECT_EQ(BoardDeps(board).size(), 1u);
}

TEST_F(Hanging, TheFirstSegmentOrSurfaceUnderThePointer) {
    Users() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    BoardSegments(board) = {{User(1), User(2)}, {User(0), User(1)}};
    BoardSurfaces(board) = {{User(0), User(1), User(2)}};
    const GlVokWndUserMemory& m = board->UserMemory;
    EXPECT_EQ(zoz::BoardSegmentAt(m, {0.5, 0, 0}), 1);
    EXPECT_EQ(zoz::BoardSegmentAt(m, {0.5, 0.5, 0}), 0);
    EXPECT_EQ(zoz::BoardSegmentAt(m, {0.2, 0.2, 0}), -1);
    EXPECT_EQ(zoz::BoardSurfaceAt(m, {0.2, 0.2, 0}), 0);
    EXPECT_EQ(zoz::BoardSurfaceAt(m, {0.8, 0.8, 0}), -1);
}

using zoz::test::BoardFrames;

TEST_F(BoardFrames, APointIsDraggedOntoASegmentAndTheChangeBecomesASnapshot) {
    DoskaNewPolyhedron(board, MakeCube);
    BoardUserPoints(board) = {{0, 0, 1}, {-1, -1, 1}, {1, 1, 1}};
    BoardSegments(board) = {{User(1), User(2)}};
    Steps(1);
    EXPECT_TRUE(zoz::FileExists("Buffer\\ZSD\\1.zsd"));
    Pointer = {0.01, 0.02, 1.02}; // on the ball of point 0
    Post(WM_LBUTTONDOWN);
    Steps(1);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], 0);
    Pointer = {0.52, 0.48, 1}; // on the face, near the segment
    Steps(3);
    ExpectAt(BoardUserPoints(board)[0], {0.5, 0.5, 1});
    Post(WM_LBUTTONUP);
    Steps(1);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], -1);
    ASSERT_EQ(BoardDeps(board).size(), 1u);
    EXPECT_EQ(zoz::DDPointKind(BoardDeps(board)[0]), zoz::DepKind::OnSegment);
    Steps(1);
    EXPECT_TRUE(zoz::FileExists("Buffer\\ZSD\\2.zsd"));
    // Undo goes back to the board without the hold, redo forward again.
    Post(WM_KEYDOWN, VK_CONTROL);
    Post(WM_KEYDOWN, 'Z');
    Post(WM_KEYUP, 'Z');
    Post(WM_KEYUP, VK_CONTROL);
    Steps(4);
    EXPECT_TRUE(BoardDeps(board).empty());
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntSnapshot], 1);
}

TEST_F(BoardFrames, ClicksThatMoveNothingWriteNoSnapshot) {
    DoskaNewPolyhedron(board, MakeCube);
    BoardUserPoints(board) = {{0, 0, 1}};
    Steps(1);
    ASSERT_EQ(zoz::ListDir("Buffer\\ZSD\\*").size(), 1u);
    Pointer = {0.01, 0.02, 1.02}; // on the ball of the point, which stays where it is
    BoardCamera(board)[zoz::CameraYaw] = 30; // the view is not part of an undo step
    for (int i = 0; i < 20; ++i) {
        Post(WM_LBUTTONDOWN);
        Steps(1);
        Post(WM_LBUTTONUP);
        Steps(2);
    }
    EXPECT_EQ(zoz::ListDir("Buffer\\ZSD\\*").size(), 1u);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 0);
    // A click that moves it is a step.
    Post(WM_LBUTTONDOWN);
    Steps(1);
    Pointer = {0.5, 0.5, 1};
    Steps(1);
    Post(WM_LBUTTONUP);
    Steps(2);
    EXPECT_EQ(zoz::ListDir("Buffer\\ZSD\\*").size(), 2u);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntSnapshot], 2);
}

TEST_F(BoardFrames, AMiddleDragOverAnElementTurnsTheViewAndNotOverTheBackground) {
    DoskaNewPolyhedron(board, MakeCube);
    Pointer = {3, 3, 3}; // nothing there
    Post(WM_MBUTTONDOWN);
    Steps(1);
    Move(860, 760);
    Steps(1);
    EXPECT_EQ(BoardCamera(board)[zoz::CameraYaw], 0);
    Post(WM_MBUTTONUP);
    Steps(1);
    Pointer = {0.2, 0.3, 1}; // on the front face
    Post(WM_MBUTTONDOWN);
    Steps(1);
    Move(800, 700);
    Steps(1);
    // The cursor went 60 pixels left and up: the delta is the old position minus the new.
    EXPECT_DOUBLE_EQ(BoardCamera(board)[zoz::CameraYaw], -20);
    EXPECT_DOUBLE_EQ(BoardCamera(board)[zoz::CameraPitch], -20);
    Post(WM_MBUTTONUP);
    Steps(2);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagDrag], 0);
}

TEST_F(BoardFrames, TheWheelZoomsOnlyOverAnElementAndTabTogglesTheFaces) {
    DoskaNewPolyhedron(board, MakeCube);
    Pointer = {3, 3, 3};
    Wheel(800, 700, -1);
    EXPECT_EQ(BoardCamera(board)[zoz::CameraZoom], 0);
    Pointer = {0.2, 0.3, 1};
    Wheel(800, 700, -1);
    EXPECT_DOUBLE_EQ(BoardCamera(board)[zoz::CameraZoom], 0.2);
    Wheel(800, 700, 1);
    EXPECT_DOUBLE_EQ(BoardCamera(board)[zoz::CameraZoom], 0);
    Key(VK_TAB);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagFaces], 0);
}

TEST_F(BoardFrames, APressOverAWindowIsNotTheBoards) {
    DoskaNewPolyhedron(board, MakeCube);
    BoardUserPoints(board) = {{0, 0, 1}};
    Pointer = {0, 0, 1.03};
    Move(800, 20); // over the strip
    Post(WM_LBUTTONDOWN);
    Post(WM_LBUTTONUP);
    Wheel(800, 20, -1);
    Steps(2);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], -1);
    EXPECT_EQ(BoardCamera(board)[zoz::CameraZoom], 0);
}

TEST_F(BoardFrames, ARightClickOnASegmentOffersItsDeletion) {
    BoardUserPoints(board) = {{0, 0, 0}, {1, 0, 0}};
    BoardSegments(board) = {{User(0), User(1)}};
    Pointer = {0.5, 0, 0};
    Post(WM_RBUTTONDOWN);
    Post(WM_RBUTTONUP);
    Steps(2);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntChosen], 0);
    ASSERT_NE(OpenMenu, nullptr);
    ASSERT_EQ(OpenMenu->Items.size(), 2u);
    EXPECT_EQ(OpenMenu->Items[0].Proc, DoskaDropSegment);
    EXPECT_EQ(OpenMenu->Owner, board);
    OpenMenu->Items[0].Proc(board);
    EXPECT_TRUE(BoardSegments(board).empty());
}

TEST_F(BoardFrames, BadInputLosesNoBoard) {
    DoskaNewPolyhedron(board, MakeCube);
    BoardUserPoints(board) = {{0, 0, 1}};
    Steps(1);
    // A press and its release in one frame: grabbed, then dropped on the next.
    Pointer = {0, 0, 1.03};
    InputState.MouseEvent = MouseLeftDown;
    DoskaFrame(board);
    InputState.MouseEvent = 0;
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], 0);
    DoskaFrame(board);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], -1);
    ExpectAt(BoardUserPoints(board)[0], {0, 0, 1});
    // Dragged out of the window: no point under the pointer, the point stays.
    Post(WM_LBUTTONDOWN);
    Steps(1);
    PointerOn = false;
    Steps(3);
    ExpectAt(BoardUserPoints(board)[0], {0, 0, 1});
    Post(WM_LBUTTONUP);
    Steps(2);
    // The moved point vanished under it (an undo): the move just ends.
    BoardInt(board)[zoz::BoardIntMovedPoint] = 5;
    Steps(1);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntMovedPoint], -1);
    EXPECT_EQ(BoardPolyhedron(board).points.size(), 8u);
    EXPECT_EQ(BoardUserPoints(board).size(), 1u);
}

TEST_F(BoardFrames, UndoWithoutSnapshotsKeepsTheBoard) {
    for (const zoz::SnapshotFile& f : zoz::ListSnapshots())
        zoz::RemoveFile(std::string(zoz::SnapshotFolder) + "\\" + f.name);
    DoskaNewPolyhedron(board, MakeCube);
    BoardFlag(board)[zoz::BoardFlagChanged] = 0;
    Post(WM_KEYDOWN, VK_CONTROL);
    Post(WM_KEYDOWN, 'Z');
    Steps(2);
    EXPECT_EQ(BoardPolyhedron(board).points.size(), 8u);
}

} // namespace

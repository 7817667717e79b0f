// The board's construction tools, display settings, navigation and file dialogs, without GL:
// their rules alone and in whole frames of the shell with the point under the pointer scripted.
#include "apps/board/tools.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/board/geometry.h"
#include "apps/board/save_file.h"
#include "apps/board/settings.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/sound/sound.h"
#include "toolkit/dialogs/file_dialog.h"
#include "tests/apps/board/board_frames.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/edit.h"

namespace {

using zoz::test::BoardFrames;
using zoz::test::BoardTest;

// Builds a reference to a point. Owner -1 means the user points, -2 the vertices of the
// polyhedron, and 0 or more the section of that number; index counts from 0 within the owner.
// At(1, 0) is thus the first vertex of the second section.
DPoint At(int32_t owner, int32_t index) {
    return {owner, index};
}

// Both halves must match, since the same index occurs under every owner.
bool Same(const DPoint& a, const DPoint& b) {
    return a.Owner == b.Owner && a.Index == b.Index;
}

TEST_F(BoardTest, ToolsFindTheHoveredPointByClassTheLastOfAClassWinning) {
    MakeCube(BoardPolyhedron(board)); // vertex 0 and others at the corners
    const GlVokKoor corner = BoardPolyhedron(board).points[0];
    // User points 0 and 2 both lie on polyhedron vertex 0, so one position has three candidates.
    // Section 0 stays empty, which makes a hit on section 1 prove that the owner is the section's
    // own number.
    BoardUserPoints(board) = {corner, {0, 0, 1}, corner};
    BoardSections(board).resize(2);
    BoardSections(board)[1].points = {{0, 0.5, 1}};
    // A reference to the board's memory, so the later clearing of the user points is seen by the
    // last ToolHover as well.
    const GlVokWndUserMemory& m = board->UserMemory;
    // 0.05 from the corner, which is on the surface of a point's ball. OnBall accepts this
    // distance and refuses 0, while Near accepts 0 and 0.02.
    const GlVokKoor onBall{corner.x + 0.05, corner.y, corner.z};
    struct Case {
        GlVokKoor p;
        zoz::HoverRule rule;
        bool found;
        DPoint hovered;
    } cases[] = {
        {onBall, zoz::HoverRule::OnBall, true, At(-1, 2)}, // the last user point there
        {corner, zoz::HoverRule::OnBall, false, {}},       // the ball's centre is not its surface
        {corner, zoz::HoverRule::Near, true, At(-1, 2)},
        {{0, 0, 1.02}, zoz::HoverRule::Near, true, At(-1, 1)},
        {{0, 0.5, 1.02}, zoz::HoverRule::Near, true, At(1, 0)},      // a section vertex
        {{0, 0.5, 1.02}, zoz::HoverRule::NearNoSections, false, {}}, // not for the section tool
        {{0, 0.5, 1.05}, zoz::HoverRule::OnBall, true, At(1, 0)},
        {{3, 3, 3}, zoz::HoverRule::Near, false, {}},
    };
    for (const Case& c : cases) {
        DPoint h{};
        EXPECT_EQ(zoz::ToolHover(m, c.p, c.rule, h), c.found) << c.p.x << "," << c.p.y << "," << c.p.z;
        // The hovered point is compared only on a hit; the empty one in the rows that expect a
        // miss is just a filler.
        if (c.found) {
            EXPECT_TRUE(Same(h, c.hovered)) << h.Owner << ":" << h.Index;
        }
    }
    // Without user points the polyhedron vertex is found.
    BoardUserPoints(board).clear();
    DPoint h{};
    // The vertex was there all along, but a user point at the same place goes before it.
    // NearNoSections leaves out section vertices only, so it still finds this one.
    ASSERT_TRUE(zoz::ToolHover(m, corner, zoz::HoverRule::NearNoSections, h));
    EXPECT_TRUE(Same(h, At(-2, 0)));
}

TEST(SegmentTool, TheThirdPickStartsANewPairAndAPointMayEndBothSides) {
    std::vector<DPoint> chosen;
    zoz::SegmentToolChoose(chosen, At(-1, 0));
    // The same point again is taken as the second end, not ignored and not treated as undoing the
    // first pick.
    zoz::SegmentToolChoose(chosen, At(-1, 0));
    ASSERT_EQ(chosen.size(), 2u);
    // With a pair already complete, the pick empties the list and goes in first, so the size falls
    // from 2 to 1.
    zoz::SegmentToolChoose(chosen, At(-2, 3));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(Same(chosen[0], At(-2, 3)));
}

TEST_F(BoardTest, ChoicesThatNoLongerNameAPointAreDropped) {
    BoardUserPoints(board) = {{0, 0, 0}};
    BoardSections(board).resize(1);
    BoardSections(board)[0].points = {{1, 1, 1}};
    // Two of the five survive: user point 0 and vertex 0 of section 0. The others have an index
    // past the end of their list, or name section 4 where only section 0 exists. The survivors
    // keep their order, so the section vertex moves from place 2 to place 1.
    std::vector<DPoint> chosen = {At(-1, 0), At(-1, 3), At(0, 0), At(0, 1), At(4, 0)};
    zoz::DropVanishedChoices(board->UserMemory, chosen);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_TRUE(Same(chosen[1], At(0, 0)));
}

TEST(BoardSizes, StepsAndTheirFloor) {
    struct Case {
        double size;
        int32_t item;
        bool plus;
        double expected;
    } cases[] = {
        {0.05, 1, true, 0.052}, {0.05, 3, false, 0.048}, {0.002, 2, false, 0.002}, {0.003, 1, false, 0.001},
        {3, 4, true, 3.02},     {3, 6, false, 2.98},     {0.02, 5, false, 0.02},   {0.01, 4, false, 0.01},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(zoz::BoardSizeStep(c.size, c.item, c.plus), c.expected, 1e-12) << c.size << " " << c.item;
}

TEST(Navigation, StepsTestTheLimitBeforeTheStep) {
    std::array<double, 5> camera{};
    // From 89 a step of 1.5 is still allowed and ends at 90.5, past the vertical; only the next
    // one is refused. The pitch can therefore overshoot its limit by part of a step, and the same
    // holds downwards, from -89.5 to -91.
    camera[zoz::CameraPitch] = 89;
    zoz::NavigationStep(camera, zoz::NavUp);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraPitch], 90.5);
    zoz::NavigationStep(camera, zoz::NavUp);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraPitch], 90.5);
    camera[zoz::CameraPitch] = -89.5;
    zoz::NavigationStep(camera, zoz::NavDown);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraPitch], -91);
    zoz::NavigationStep(camera, zoz::NavDown);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraPitch], -91);
    // Left adds 1.5 and right takes it away, so two lefts and a right leave 1.5.
    zoz::NavigationStep(camera, zoz::NavLeft);
    zoz::NavigationStep(camera, zoz::NavLeft);
    zoz::NavigationStep(camera, zoz::NavRight);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraYaw], 1.5);
    zoz::NavigationStep(camera, zoz::NavZoomIn);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraZoom], 0.1);
    zoz::NavigationStep(camera, zoz::NavZoomOut);
    zoz::NavigationStep(camera, zoz::NavZoomOut);
    EXPECT_DOUBLE_EQ(camera[zoz::CameraZoom], -0.1);
}

// The tools in whole frames over a cube.
class Tools : public BoardFrames {
  protected:
    void SetUp() override {
        BoardFrames::SetUp();
        DoskaNewPolyhedron(board, MakeCube);
        // A new polyhedron raises the Changed flag. This frame deals with it before the test
        // begins, so that a test works on a board already recorded.
        Steps(1); // its snapshot
    }
    // The tool just opened, settled at the right edge.
    GlVokWnd* Open(zoz::WndProc opener) {
        opener(board);
        // Taken before settling, while the window just opened is sure to be the top one.
        GlVokWnd* tool = TopWnd();
        Settle();
        return tool;
    }
    // Pointer is the scripted point of the scene under the mouse; the mouse itself does not move.
    // Two frames follow because a tool may react to the press and to the release separately, as
    // the point tool does.
    void PressAt(const GlVokKoor& p) {
        Pointer = p;
        Post(WM_LBUTTONDOWN);
        Post(WM_LBUTTONUP);
        Steps(2);
    }
    // Buttons are numbered from 1 here and from 0 in the vector, so 0 must not be passed. This
    // only sets the flag; nothing happens until the next frame, so a Steps call has to follow.
    static void Click(GlVokWnd* w, int button) { w->Buttons[std::size_t(button - 1)].Clicked = 1; }
    GlVokKoor Vertex(int i) const { return BoardPolyhedron(board).points[std::size_t(i)]; }
};

TEST_F(Tools, ThePointToolPlacesOnePointOnTheBoardAndCloses) {
    GlVokWnd* tool = Open(PointToolWindow);
    EXPECT_EQ(tool->Caption, "Установка Точки"_w1251);
    // At the right edge, 10 pixels in.
    EXPECT_NEAR(tool->BottomRight.x, 1590.0 / 1600.0, 1e-9);
    EXPECT_EQ(tool->Texts[1].Text, "Установка"_w1251);
    PressAt({3, 3, 3});                                                     // nothing there
    EXPECT_TRUE(BoardUserPoints(board).empty());
    Pointer = {0.2, 0.3, 1}; // on the front face
    Post(WM_LBUTTONDOWN);
    // One frame between press and release shows the two stages apart: the label changes on the
    // press, and the placed point and the closing are checked after the release.
    Steps(1);
    EXPECT_EQ(tool->Texts[3].Text, "Установлена"_w1251);
    Post(WM_LBUTTONUP);
    Steps(1);
    ASSERT_EQ(BoardUserPoints(board).size(), 1u);
    EXPECT_DOUBLE_EQ(BoardUserPoints(board)[0].y, 0.3);
    EXPECT_TRUE(tool->Closing);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 1);
}

TEST_F(Tools, APressOnTheToolsOwnButtonPlacesNothing) {
    GlVokWnd* tool = Open(PointToolWindow);
    Pointer = {0.2, 0.3, 1};     // the face lies behind the tool window too
    // The y is 600 - 150 + 260 = 710: the middle of the screen, less half the tool's height of
    // 300, plus the button's offset inside the tool.
    Move(1500, 600 - 150 + 260); // over button 2 "Установить" of the tool, centred vertically
    Post(WM_LBUTTONDOWN);
    Post(WM_LBUTTONUP);
    Steps(3);
    EXPECT_TRUE(BoardUserPoints(board).empty());
    EXPECT_FALSE(tool->Closing);
}

TEST_F(Tools, TheSegmentToolJoinsTwoPointsAndShowsTheFacesAgain) {
    BoardUserPoints(board) = {{0, 0, 1}, {0.5, 0.5, 1}};
    GlVokWnd* tool = Open(SegmentToolWindow);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagFaces], 0); // hidden, so that inner points can be picked
    Click(tool, 1);                                      // nothing chosen yet: nothing made
    Steps(1);
    EXPECT_TRUE(BoardSegments(board).empty());
    // The first press is 0.05 in front of its point and the second 0.05 behind, so either side of
    // the ball counts.
    PressAt({0, 0, 1.05});     // on the first ball's surface
    PressAt({0.5, 0.5, 0.95}); // on the second's
    ASSERT_EQ(tool->UserMemory.DPoints.size(), 2u);
    Click(tool, 1);
    Steps(1);
    ASSERT_EQ(BoardSegments(board).size(), 1u);
    // The ends keep the order of the picks, so the second pick is end 1.
    EXPECT_TRUE(Same(BoardSegments(board)[0][1], At(-1, 1)));
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagFaces], 1);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 1);
    EXPECT_TRUE(tool->Closing);
    // The tool leaves the board's list of linked windows at the moment it closes, while the window
    // itself can still be read.
    EXPECT_TRUE(std::find(board->Linked.begin(), board->Linked.end(), tool) == board->Linked.end());
}

TEST_F(Tools, CancelInvertsTheFacesFlagAndCloses) {
    // Opening the tool hides the faces, so the flag goes from 0 to 1 with button 2 and back to 0
    // with button 3. Cancelling flips the current value and does not restore the one from before
    // the opening.
    GlVokWnd* tool = Open(SurfaceToolWindow);
    Click(tool, 2); // "Показ\Cкр": shown again
    Steps(1);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagFaces], 1);
    Click(tool, 3); // "Отмена" inverts it: hidden now
    Steps(1);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagFaces], 0);
    EXPECT_TRUE(tool->Closing);
}

TEST_F(Tools, TheSurfaceToolSpansTheChosenPointsInOrder) {
    GlVokWnd* tool = Open(SurfaceToolWindow);
    // Vertex 1 is picked twice: the tool neither drops a repeated point nor ends on it, so four
    // picks give four entries, and entry 3 is vertex 1 again.
    for (int v : {0, 1, 2, 1})
        PressAt(Vertex(v));
    EXPECT_EQ(tool->Texts[0].Text, "Выбрано точек 4"_w1251);
    Click(tool, 1);
    Steps(1);
    ASSERT_EQ(BoardSurfaces(board).size(), 1u);
    ASSERT_EQ(BoardSurfaces(board)[0].size(), 4u);
    EXPECT_TRUE(Same(BoardSurfaces(board)[0][3], At(-2, 1)));
}

TEST_F(Tools, TheSectionToolCutsThroughThreePointsWithABeepForEach) {
    // Static, so that the lambda can use it without a capture. It keeps its value between runs of
    // the test in one process, hence the separate reset to 0.
    static int beeps;
    beeps = 0;
    zoz::SoundReportBox = [](const std::string&, const std::string& text) {
        beeps += text.find("SystemBeep") != std::string::npos; // no sound loaded: the request is told
    };
    GlVokWnd* tool = Open(SectionToolWindow);
    const int picked[] = {0, 1, 2, 3}; // a fourth pick is not taken
    for (int v : picked)
        PressAt(Vertex(v));
    // Four presses but three beeps: the pick that is not taken makes no sound.
    EXPECT_EQ(beeps, 3);
    ASSERT_EQ(tool->UserMemory.DPoints.size(), 3u);
    Click(tool, 1);
    Steps(1);
    ASSERT_EQ(BoardSections(board).size(), 1u);
    // A section also leaves one entry in the board's dependencies, so the two lists grow together.
    EXPECT_EQ(BoardDeps(board).size(), 1u);
    EXPECT_TRUE(tool->Closing);
}

TEST_F(Tools, TheSectionToolRefusesCollinearPoints) {
    // The hook is global and outlasts a test, so it is cleared here instead of keeping whatever an
    // earlier test put there.
    zoz::SoundReportBox = nullptr;
    // All three have y = 0 and z = 1, so they lie on one line and fix no single plane.
    BoardUserPoints(board) = {{-0.5, 0, 1}, {0, 0, 1}, {0.5, 0, 1}};
    GlVokWnd* tool = Open(SectionToolWindow);
    for (const GlVokKoor& p : BoardUserPoints(board))
        PressAt(p);
    ASSERT_EQ(tool->UserMemory.DPoints.size(), 3u);
    Click(tool, 1);
    Steps(1);
    EXPECT_TRUE(BoardSections(board).empty());
    EXPECT_FALSE(tool->Closing);
    // A refusal empties the choice but keeps the tool open, so three other points can be picked at
    // once.
    EXPECT_TRUE(tool->UserMemory.DPoints.empty());
    EXPECT_EQ(TopWnd()->Caption, "Невозможно"_w1251);
}

TEST_F(Tools, AToolOfAClosedBoardOrOfAVanishedPointDoesNothing) {
    BoardUserPoints(board) = {{0, 0, 1}, {0.5, 0.5, 1}};
    GlVokWnd* segments = Open(SegmentToolWindow);
    PressAt({0, 0, 1.05});
    PressAt({0.5, 0.5, 0.95});
    // The tool still holds a reference to user point 1, which is now past the end of the list. On
    // the button press that choice is dropped first; one is left, too few for a segment.
    BoardUserPoints(board).pop_back(); // an undo took the second point
    Click(segments, 1);
    Steps(1);
    EXPECT_TRUE(BoardSegments(board).empty());
    EXPECT_EQ(segments->UserMemory.DPoints.size(), 1u);
    // The board closes; a tool still called with it reads nothing.
    GlVokWnd* points = Open(PointToolWindow);
    WndClose(board);
    // The frame functions are called by hand, since the case is a tool running after its board has
    // closed.
    PointToolFrame(points);
    SegmentToolFrame(segments);
    // Closing takes several frames. The empty list at the end shows that the tools go away
    // together with their board.
    Steps(40);
    EXPECT_TRUE(WndList.empty());
}

TEST_F(Tools, DisplaySettingsFollowTheirBoxesAndCombos) {
    DisplaySettingsWindow(board);
    GlVokWnd* w = TopWnd();
    Settle();
    ASSERT_EQ(w->CheckBoxes.size(), 9u);
    EXPECT_TRUE(WndGetCheckBox(w, 1));
    // The vector counts from 0 and WndGetCheckBox from 1: CheckBoxes[1] is the edges' box, while
    // box 1 in the calls is the faces' one.
    w->CheckBoxes[1].Checked = 0; // "Линии Многогранника"
    Steps(1);
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagEdges], 0);
    // The link works both ways: above, a box changed the board's flag, and here a flag changed
    // elsewhere changes the box.
    Key(VK_TAB); // the faces hidden by the board's key: the box follows
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagFaces], 0);
    EXPECT_FALSE(WndGetCheckBox(w, 1));
    // Combo 1 chooses the class and combo 2 shows its style. The style is set to 2 beforehand, so
    // a window that wrote combo 2's old value into the newly chosen class, instead of reading the
    // class first, would fail here.
    BoardInt(board)[zoz::BoardIntUserPointStyle] = 2;
    WndSetComboIndex(w, 1, 2); // the user points' class shows its style, unchanged
    Steps(1);
    EXPECT_EQ(WndGetComboIndex(w, 2), 2);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntUserPointStyle], 2);
    WndSetComboIndex(w, 2, 1); // and a new style goes to that class only
    Steps(1);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntUserPointStyle], 1);
    EXPECT_EQ(BoardInt(board)[zoz::BoardIntPolyhedronStyle], 1);
    WndSetComboIndex(w, 3, 4); // the polyhedron's edge width
    Click(w, 2);
    // Two frames: the size steps from 3 to 3.02 in the first, and the text catches up in the
    // second.
    Steps(2);
    EXPECT_DOUBLE_EQ(BoardSize(board)[zoz::BoardSizeEdgeWidth], 3.02);
    EXPECT_EQ(w->Texts[2].Text.substr(0, 4), "3.02"); // truncated to four decimals, as the steps leave it
}

TEST_F(Tools, SteppedSizesStayOnTheirGridAndReadAsTheyAre) {
    DisplaySettingsWindow(board);
    GlVokWnd* w = TopWnd();
    Settle();
    WndSetComboIndex(w, 3, 1); // the polyhedron's point size, 0.05
    struct Step {
        int button, presses;
        const char* readout;
        double size;
    } steps[] = {
        {1, 1, "0.048", 0.048}, {1, 5, "0.038", 0.038}, {1, 40, "0.002", 0.002},
        {2, 4, "0.01", 0.01},   {2, 20, "0.05", 0.05},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.presses; ++i) {
            // A click is a flag, not a count, so each press needs its own frame; several in one
            // frame would act as one.
            Click(w, s.button);
            Steps(1);
        }
        Steps(1); // the readout follows in the next frame
        // Compared exactly, not with a tolerance: 0.002 has no exact binary form, so plain
        // repeated adding could drift off these values.
        EXPECT_EQ(BoardSize(board)[0], s.size) << s.readout;
        EXPECT_EQ(w->Texts[2].Text, s.readout);
    }
}

TEST_F(Tools, TheNavigationButtonsMoveTheCamera) {
    NavigationWindow(board);
    GlVokWnd* w = TopWnd();
    Settle();
    EXPECT_NEAR(w->BottomRight.y, 1190.0 / 1200.0, 1e-9); // 10 pixels above the bottom edge
    Click(w, 1);
    // Different buttons clicked before the same frame both take effect: the pitch gains 1.5 and
    // the zoom 0.1.
    Click(w, 5);
    Steps(1);
    EXPECT_DOUBLE_EQ(BoardCamera(board)[zoz::CameraPitch], 1.5);
    EXPECT_DOUBLE_EQ(BoardCamera(board)[zoz::CameraZoom], 0.1);
}

TEST_F(Tools, TheSaveDialogClosesOnlyOnceTheBoardIsSaved) {
    DoskaSaveDialog(board);
    GlVokWnd* dialog = TopWnd();
    EXPECT_EQ(WndGetEditText(dialog, 1), "Lost");
    // A name leading out of the folder, and then a Cyrillic one, are refused with the dialog left
    // open, so the user can correct the name. Only the third try writes a file, and the extension
    // is added to the typed name.
    WndSetEditText(dialog, 1, "../x");
    DoskaSaveAction(dialog);
    EXPECT_FALSE(dialog->Closing);
    EXPECT_FALSE(zoz::FileExists("..\\x.zsd"));
    WndSetEditText(dialog, 1, "Доска"_w1251); // Cyrillic
    DoskaSaveAction(dialog);
    EXPECT_FALSE(dialog->Closing);
    WndSetEditText(dialog, 1, "test");
    DoskaSaveAction(dialog);
    EXPECT_TRUE(dialog->Closing);
    EXPECT_TRUE(zoz::FileExists("test.zsd"));
    EXPECT_EQ(TopWnd()->Caption, "Сохранено"_w1251);
}

TEST_F(Tools, TheLoadDialogOffersSaveAndOffFilesAndLoadsIntoTheBoard) {
    BoardUserPoints(board) = {{0, 0, 1}};
    ASSERT_TRUE(DoskaSaveZsd(board, "one.zsd"));
    // Cleared after saving, so the one point found at the end can only have come from the file.
    BoardUserPoints(board).clear();
    DoskaLoadDialog(board);
    GlVokWnd* dialog = TopWnd();
    ASSERT_EQ(dialog->UserMemory.Texts1, (std::vector<std::string>{"ZSD", "OFF"}));
    // The dialog keeps its callback as an untyped pointer, with the board next to it in slot 1.
    // The cast must name exactly the type the function was stored with. Calling it directly tests
    // the loading without choosing a file in the list.
    auto callback = reinterpret_cast<FileDlgCallback>(dialog->UserMemory.Pointers[0]);
    EXPECT_EQ(dialog->UserMemory.Pointers[1], board);
    EXPECT_TRUE(callback("one.zsd", board, 1));
    EXPECT_EQ(BoardUserPoints(board).size(), 1u);
    // A missing file is reported through the return value.
    EXPECT_FALSE(callback("none.zsd", board, 1));
}

} // namespace

// The board in the real shell: open at start, a polyhedron from the file menu, turned with the
// middle button, undone with Ctrl+Z, its background chosen live, and closed with "X".
#include "tests/apps/board/board_e2e.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace zoz::e2e;

namespace {

// The numbers of the camera line (zoom, yaw, pitch, pan x, pan y) of snapshot n.
std::vector<double> SnapshotCamera(const std::string& folder, int n) {
    std::ifstream in(folder + "/Buffer/ZSD/" + std::to_string(n) + ".zsd");
    std::string header, camera;
    std::getline(in, header);
    std::getline(in, camera);
    std::istringstream line(camera);
    std::vector<double> v;
    for (double d; line >> d;)
        v.push_back(d);
    return v;
}

bool Grey(const std::array<int, 3>& p, int lo, int hi) {
    return p[0] >= lo && p[0] <= hi && std::abs(p[0] - p[1]) < 12 && std::abs(p[0] - p[2]) < 12;
}

std::string Show(const std::array<int, 3>& p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

using Board = BoardShell;

TEST_F(Board, ACubeIsDrawnTurnedUndoneAndTheBoardClosesTheShell) {
    // The strip along the top, nothing below it yet.
    Geometry box;
    const std::string start = Shot("start");
    ASSERT_TRUE(LitBox(start, {0, 0, W, 40}, 60, box)) << shell->Log();
    EXPECT_GT(box.width, W - 20);
    EXPECT_FALSE(LitBox(start, {0, 60, W, H - 60}, 30, box));

    NewPolyhedron(Cube);
    // The front face at the centre: white at alpha 0.329, twice over black; its right edge red.
    const std::string cube =
        ShotWhen("cube", CX, CY, [](const std::array<int, 3>& p) { return Grey(p, 110, 170); });
    EXPECT_TRUE(Grey(ScreenshotPixel(cube, CX, CY), 110, 170)) << Show(ScreenshotPixel(cube, CX, CY));
    const auto edge = ScreenshotPixel(cube, CX + 133, CY);
    EXPECT_GT(edge[0], edge[1] + 60) << Show(edge);
    EXPECT_TRUE(Grey(ScreenshotPixel(cube, CX + 20, CY + 30), 110, 170));

    // A middle-button drag from the face turns it, far past what would tip the view over the top.
    Do("mousemove " + std::to_string(CX) + " " + std::to_string(CY) + " mousedown 2");
    for (int i = 0; i < 12; ++i)
        Do("mousemove_relative -- 6 " + std::to_string(i < 8 ? 40 : -10) + " sleep 0.05");
    Do("mouseup 2");
    Do("mousemove " + std::to_string(W - 60) + " " + std::to_string(H - 60));
    SleepSeconds(0.5);
    const std::string turned = Shot("turned");
    EXPECT_GT(DifferentPixels(cube, turned, {CX - 200, CY - 200, 400, 400}, 40), 2000);

    // A dodecahedron makes snapshot 2, with the camera the drag left: the pitch stayed inside 90.
    NewPolyhedron(Dodecahedron);
    std::string dodecahedron;
    for (int i = 0; i < 20 && DifferentPixels(turned, dodecahedron = Shot("dodecahedron"),
                                                      {CX - 200, CY - 200, 400, 400}, 40) < 2000;
         ++i)
        SleepSeconds(0.25);
    EXPECT_GT(DifferentPixels(turned, dodecahedron, {CX - 200, CY - 200, 400, 400}, 40), 2000);
    const std::vector<double> camera = SnapshotCamera(dir.path(), 2);
    ASSERT_EQ(camera.size(), 5u) << shell->Log();
    EXPECT_GT(camera[2], -90);
    EXPECT_LT(camera[2], 90);
    EXPECT_NE(camera[1], 0); // yaw

    // Ctrl+Z brings the cube back in the same view.
    Do("key ctrl+z");
    int left = -1;
    for (int i = 0; i < 20 && (left = DifferentPixels(turned, Shot("undone"), {CX - 200, CY - 200, 400, 400},
                                                      40)) >= 200;
         ++i)
        SleepSeconds(0.25);
    EXPECT_LT(left, 200);

    ClickAt(W - 17, StripY); // "X"
    const ExitStatus st = shell->Wait(15);
    EXPECT_TRUE(st.exited) << shell->Log();
    EXPECT_EQ(st.code, 1) << shell->Log();
}

// "Опции" -> "Цвета" -> "Фон" opens the colour chooser; a preset shows at once on the background,
// "Отмена" puts the black back.
TEST_F(Board, TheBackgroundColourIsChosenLiveAndCancelled) {
    const Board::Menu colours = Submenu(OptionsButton, 0, 3, 10);
    ClickAt(colours.x, colours.Row(9));
    SleepSeconds(2); // the chooser glides in, centred: 400 x 335
    const int left = CX - 200, top = CY - 335 / 2;
    const Board::Menu presets = OpenedBy(left + 290, top + 230, left + 291, 8); // "Ещё"
    ClickAt(presets.x, presets.Row(1));                                         // "Красный"
    SleepSeconds(0.6);
    const auto red = ScreenshotPixel(
        ShotWhen("red", 60, H - 60, [](const std::array<int, 3>& p) { return p[0] > 200; }), 60, H - 60);
    EXPECT_GT(red[0], 200) << Show(red);
    EXPECT_LT(red[1], 30) << Show(red);
    ClickAt(left + 300, top + 305); // "Отмена"
    const auto back = ScreenshotPixel(
        ShotWhen("back", 60, H - 60, [](const std::array<int, 3>& p) { return p[0] < 20; }), 60, H - 60);
    EXPECT_LT(back[0], 20) << Show(back);
}

} // namespace

// Building on the board in the real shell: two points placed on the cube, a segment between
// them, a section through three vertices, the board saved under a name and loaded back in a new
// run; a name that would leave the folder is refused.
#include "tests/apps/board/board_e2e.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace zoz::e2e;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

std::string Show(const std::array<int, 3>& p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

class BoardTools : public BoardShell {
  protected:
    // Where a point of the front face (z = 1) and of the back face (z = -1) shows in the start view.
    static int FrontX(double x) { return CX + int(std::lround(133.02 * x)); }
    static int FrontY(double y) { return CY - int(std::lround(133.02 * y)); }
    static int BackX(double x) { return CX + int(std::lround(95.01 * x)); }
    static int BackY(double y) { return CY - int(std::lround(95.01 * y)); }
    // The strip's tool buttons and the tools' buttons: every tool stands at the right edge,
    // centred vertically; the segment and section tools are 200 x 113.
    static constexpr int PointButton = W - 277, SegmentButton = W - 235, SectionButton = W - 105;
    static constexpr int ToolLeft = W - 210, ToolTop = CY - 56;
    void ToolButton(int x, int y) { ClickAt(ToolLeft + x, ToolTop + y); }
    void Placed(double x, double y) {
        ClickAt(PointButton, StripY);
        SleepSeconds(1);
        ClickAt(FrontX(x), FrontY(y));
        SleepSeconds(0.8);
    }
    // "Файл" -> item k, a dialog of the given size opens centred: its top-left corner.
    std::array<int, 2> FileItem(int k, int width, int height) {
        const Menu file = OpenedBy(FileButton, StripY, FileButton, 6);
        ClickAt(file.x, file.Row(k));
        SleepSeconds(1.5);
        return {CX - width / 2, CY - height / 2};
    }
    // The message box on top, answered: its "ОK".
    void AnswerMessage() {
        ClickAt(CX, CY + 32);
        SleepSeconds(0.8);
    }
    // "Файл" -> "Сохранить", the name typed and "Сохранить" pressed; the dialog's top-left corner.
    std::array<int, 2> SaveAs(const std::string& name) {
        const auto at = FileItem(1, 480, 225);
        ClickAt(at[0] + 240, at[1] + 85); // the name
        Do("key End BackSpace BackSpace BackSpace BackSpace");
        Do("type '" + name + "'");
        ClickAt(at[0] + 235, at[1] + 170); // "Сохранить"
        SleepSeconds(1);
        return at;
    }
};

TEST_F(BoardTools, PointsSegmentAndSectionAreBuiltSavedAndLoadedBack) {
    NewPolyhedron(Cube);
    Placed(-0.5, 0.3);
    Placed(-0.3, -0.5);

    ClickAt(SegmentButton, StripY);
    SleepSeconds(1);
    ClickAt(FrontX(-0.5), FrontY(0.3));
    SleepSeconds(0.4);
    ClickAt(FrontX(-0.3), FrontY(-0.5));
    SleepSeconds(0.4);
    ToolButton(100, 60); // "Создать"
    SleepSeconds(0.8);

    // The section through the front face's top edge and the back face's bottom edge: the plane
    // y = z, across the cube's centre. The faces are hidden so that the back vertex can be picked.
    const auto before = Pixel(CX, CY);
    ClickAt(SectionButton, StripY);
    SleepSeconds(1);
    ToolButton(50, 95); // "Показ\Cкр"
    SleepSeconds(0.4);
    ClickAt(FrontX(-1), FrontY(1));
    SleepSeconds(0.4);
    ClickAt(FrontX(1), FrontY(1));
    SleepSeconds(0.4);
    ClickAt(BackX(1), BackY(-1));
    SleepSeconds(0.4);
    ToolButton(100, 60); // "Создать"
    Do("mousemove " + std::to_string(W - 60) + " " + std::to_string(H - 60));
    const std::string section =
        ShotWhen("section", CX, CY, [](const std::array<int, 3>& p) { return p[1] > p[0] + 60; });
    const auto green = ScreenshotPixel(section, CX, CY);
    EXPECT_GT(green[1], green[0] + 60) << Show(before) << " -> " << Show(green);

    // A name that would leave the folder is refused, nothing is written, the dialog stays.
    ASSERT_FALSE(Exists(dir.path() + "/../x.zsd"));
    const auto dialog = SaveAs("../x");
    AnswerMessage();
    EXPECT_FALSE(Exists(dir.path() + "/../x.zsd"));
    EXPECT_FALSE(Exists(dir.path() + "/x.zsd"));
    ClickAt(dialog[0] + 235, dialog[1] + 205); // its "Отмена"
    SleepSeconds(0.8);

    SaveAs("test");
    AnswerMessage();
    const std::string saved = ReadAll(dir.path() + "/test.zsd");
    ASSERT_FALSE(saved.empty()) << shell->Log();
    EXPECT_NE(saved.find("\r\n1\r\n-1 0 -1 1\r\n"), std::string::npos)
        << "the segment between the two points";

    ClickAt(W - 17, StripY); // "X": the board closes, and the shell with it
    EXPECT_EQ(shell->Wait(15).code, 1) << shell->Log();

    Start();
    const auto empty = Pixel(FrontX(-0.4), FrontY(-0.1));
    const auto at = FileItem(2, 500, 425); // "Загрузить"
    Geometry row;
    ASSERT_TRUE(ColourBox(Shot("files"), {at[0] + 10, at[1] + 75, 480, 270}, {0, 255, 0}, 90, row))
        << "no file of the filter listed";
    ClickAt(row.x + row.width / 2, row.y + row.height / 2);
    SleepSeconds(0.4);
    ClickAt(at[0] + 315, at[1] + 402); // "Выбрать"
    SleepSeconds(1);
    AnswerMessage();
    // The segment's middle: yellow behind the faces, where the empty board was black.
    const auto segment =
        ScreenshotPixel(ShotWhen("loaded", FrontX(-0.4), FrontY(-0.1),
                                 [](const std::array<int, 3>& p) { return p[0] > p[2] + 40; }),
                        FrontX(-0.4), FrontY(-0.1));
    EXPECT_GT(segment[0], segment[2] + 40) << Show(empty) << " -> " << Show(segment);
    EXPECT_LT(empty[0], 30) << Show(empty);
}

} // namespace

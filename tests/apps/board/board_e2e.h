#pragma once
// Fixture of the board's end-to-end tests: the real shell on a 1024 x 768 screen, full screen,
// with the shipped resource set, its board open along the top; input through xdotool, pixels from
// screenshots. The view is the board's start: the polyhedron's centre at the screen's centre, its
// front face at z = 1 five units from the eye (133 pixels a unit there).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/e2e.h"

namespace zoz::e2e {

class BoardShell : public ::testing::Test {
  protected:
    static constexpr int W = 1024, H = 768, CX = W / 2, CY = H / 2;
    static constexpr int StripY = 17; // the strip's buttons' middle row
    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
        Start();
    }
    void Start() {
        shell = std::make_unique<Program>(x.display(), ShellBinary(), dir.path());
        ASSERT_TRUE(AnswerBox(x.display(), "Question!", true)) << shell->Log();
        ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << shell->Log();
        SleepSeconds(2); // the strip glides into place
    }
    void Do(const std::string& xdotool) { zoz::e2e::Run(x.display(), "xdotool " + xdotool); }
    void ClickAt(int px, int py, int button = 1) {
        Do("mousemove " + std::to_string(px) + " " + std::to_string(py) + " click " + std::to_string(button));
    }
    std::string Shot(const std::string& name) {
        const std::string png = dir.path() + "/" + name + ".png";
        EXPECT_TRUE(Screenshot(x.display(), png));
        return png;
    }
    std::array<int, 3> Pixel(int px, int py) { return ScreenshotPixel(Shot("probe"), px, py); }

    // A menu opened at (px, py), or beside an item whose middle is there, with `rows` items.
    // Menus unfold right and down from their anchor; the panel is found as what changed on the
    // screen below the strip, right of `left`.
    struct Menu {
        int x = 0, right = 0, top = 0, row = 0;
        int Row(int i) const { return top + row * i + row / 2; }
    };
    Menu OpenedBy(int px, int py, int left, int rows) {
        const std::string before = Shot("before");
        ClickAt(px, py);
        // It unfolds over some frames: wait until two screenshots show the same panel.
        Geometry box, last;
        for (int i = 0; i < 20; ++i) {
            SleepSeconds(0.3);
            const bool seen = DiffBox(before, Shot("after"), {left, 45, W - left, H - 45}, 30, box);
            if (seen && i > 0 && box.x == last.x && box.y == last.y && box.width == last.width &&
                box.height == last.height)
                break;
            last = box;
        }
        Menu m;
        m.x = box.x + box.width / 2;
        m.right = box.x + box.width;
        m.top = py;
        m.row = (box.y + box.height - py) / rows;
        EXPECT_GT(m.row, 5) << shell->Log();
        return m;
    }
    // Screenshots until the pixel at (px, py) passes `test`, for at most `seconds`; the last one.
    template <class Test>
    std::string ShotWhen(const std::string& name, int px, int py, Test test, double seconds = 6) {
        std::string png;
        for (double waited = 0; waited <= seconds; waited += 0.25) {
            png = Shot(name);
            if (test(ScreenshotPixel(png, px, py))) break;
            SleepSeconds(0.25);
        }
        return png;
    }
    // The strip's button at x, then its item `item` of `count`, which opens a submenu of `rows`.
    Menu Submenu(int button, int item, int count, int rows) {
        const Menu root = OpenedBy(button, StripY, button, count);
        return OpenedBy(root.x, root.Row(item), root.right + 2, rows);
    }
    static constexpr int FileButton = 55, OptionsButton = 160;
    // "Файл" -> "Новый многогранник" -> the polyhedron of the submenu's row k (0-based).
    void NewPolyhedron(int k) {
        const Menu polyhedra = Submenu(FileButton, 0, 6, 10);
        ClickAt(polyhedra.x, polyhedra.Row(k));
        Do("mousemove " + std::to_string(W - 60) + " " + std::to_string(H - 60)); // out of the way
        SleepSeconds(0.8);
    }
    static constexpr int Cube = 1, Dodecahedron = 3;

    Xvfb x{W, H};
    TempDir dir;
    std::unique_ptr<Program> shell;
};

} // namespace zoz::e2e

#pragma once
// Fixture of the end-to-end tests that start programs from the system menu: the demo program with
// one window and the shipped resource set on a 1600 x 1000 screen, full screen. A window of
// w x h opens with its top-left corner at ((1600 - w) / 2, (1000 - h) / 2); the demo's own windows
// lie at (40, 40)-(440, 340) and (1160, 660)-(1560, 960). Menus open from the start button in the
// lower left corner toward the upper right, over black.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/e2e.h"

namespace zoz::e2e {

class ShellTest : public ::testing::Test {
  protected:
    static constexpr int W = 1600, H = 1000;
    void SetUp() override;
    // Starts the demo in the folder and answers its question; Restart ends it with SIGTERM first.
    void Start();
    void Restart();
    void Do(const std::string& xdotool);
    // A click at screen pixel (px, py), then `settle` seconds for what it opens to glide in.
    void ClickAt(int px, int py, double settle = 0.5);
    // A screenshot of the whole screen into the folder; its path.
    std::string Shot(const std::string& name);
    // The lit box inside `area` once it stays the same between two screenshots (fails after 8 s).
    Geometry SettledLitBox(const Geometry& area);
    // The lit box of a menu panel that opened right of screen x `left` (above the start button).
    Geometry PanelRightOf(int left);
    // Ctrl+M, the start button, "Программы"; returns that submenu's panel and sets Row to the row
    // height every menu level shares. The panels are measured over black each time, or, with
    // KeepMenuPlace set, only the first time: while the font stays, they open at the same place,
    // and that measure finds them when windows or a program's figure lie behind them later.
    Geometry OpenPrograms();
    // Starts the registered program `id` from "Программы" (the registry's order).
    void StartProgram(const std::string& id);
    // Starts system program k (0-based, the "Cистемные" submenu's order).
    void StartSystemProgram(int k);

    // The program under test: the demo by default; a test may name the shell before SetUp.
    std::string Binary = DemoBinary();
    Xvfb x{W, H};
    TempDir dir;
    std::unique_ptr<Program> demo;
    int Row = 0;
    bool KeepMenuPlace = false;
    Geometry Root, Programs; // the menu's panels as last measured
};

} // namespace zoz::e2e

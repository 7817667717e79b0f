#pragma once
// The board's start: its window, a strip across the top of the screen whose procedure draws the
// scene, with the buttons that open the file menu, the navigation, the four construction tools and
// the options menu, or close the board; and those menus.
struct GlVokWnd;
struct GlVokContextMenu;

// Opens the board (unless a viewer is open, which the registry reports) with every default set and
// the undo snapshots found. The owner (a menu's window) is ignored.
void DoskaProgramStart(GlVokWnd* owner);

// The strip's menus for the board window: "Файл" with its submenu of polyhedra, and "Опции" with
// its submenu of colours, each of which opens the colour chooser on one colour of the board.
void DoskaFileMenu(GlVokWnd* board);
void SettingsMenu(GlVokWnd* board);
GlVokContextMenu* PolyhedraMenu(GlVokWnd* board);
GlVokContextMenu* ColoursMenu(GlVokWnd* board);

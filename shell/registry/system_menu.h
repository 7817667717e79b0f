#pragma once
// The system menu: a start button in the bottom-left corner of the screen whose menu lists the
// registered programs, the system programs and "Выход". Ctrl+M opens one more such window.
struct GlVokWnd;
struct GlVokContextMenu;

void OpenSystemMenu();
// Keeps the window in its corner; a click on its button pops up the root menu.
void SystemMenuProc(GlVokWnd* wnd);
// Submenu builders: "Программы" (the registry in order, then "Cистемные") and "Cистемные".
GlVokContextMenu* BuildApplicationsMenu(GlVokWnd* owner);
GlVokContextMenu* BuildSystemDirMenu(GlVokWnd* owner);
// "Выход": the main loop ends after this frame.
void SystemOffClick(GlVokWnd* owner);

#pragma once
// The board's other windows: the display settings (what is shown, the point styles, the sizes),
// the navigation window (the camera by buttons), the save dialog and the load dialog. Each is
// linked to the board window and, but the load dialog, keeps it as the first entry of its pointer
// list; it does nothing once its board has closed.
#include <array>
#include <cstdint>

struct GlVokWnd;

// "Опции" -> "Оформление": "Настройки Оформления".
void DisplaySettingsWindow(GlVokWnd* board);
void DisplaySettingsFrame(GlVokWnd* w);
// The strip's "Навигация": six buttons that turn, tip and zoom the view while held.
void NavigationWindow(GlVokWnd* board);
void NavigationFrame(GlVokWnd* w);
// "Файл" -> "Сохранить": the name typed in the current folder, with ".zsd".
void DoskaSaveDialog(GlVokWnd* board);
// Its "Сохранить": the dialog closes once the board is saved; a refused name or a failed save
// keeps it open beside the message.
void DoskaSaveAction(GlVokWnd* dialog);
// "Файл" -> "Загрузить": the file dialog on ".zsd" and OFF files; a file that loads closes it.
void DoskaLoadDialog(GlVokWnd* board);

namespace zoz {

// The size of item (1..6) of the size list after one "-" or "+": point sizes (items 1..3) step by
// 0.002, line widths (4..6) by 0.02; "-" only while the result stays above 0.
double BoardSizeStep(double size, int32_t item, bool plus);

// The navigation buttons, 1..6: up, left, right, down, zoom in, zoom out.
enum NavigationButton : int32_t { NavUp = 1, NavLeft, NavRight, NavDown, NavZoomIn, NavZoomOut };
// One step of button b on the camera: pitch by 1.5 degrees while below 90 (up) or above -90
// (down), yaw by 1.5, zoom by 0.1. The test comes before the step, so the pitch may end up to
// 1.5 degrees past 90.
void NavigationStep(std::array<double, 5>& camera, int32_t b);

} // namespace zoz

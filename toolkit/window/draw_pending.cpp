// Weak stand-ins for what draw_pending.h lists: a module's own definition replaces each one.
#include "toolkit/window/draw_pending.h"

// The linker prefers a strong definition over a weak one without a duplicate-symbol error.
// Parameter types must match the header exactly, because they are part of the C++ linked name.
#define ZOZ_WEAK __attribute__((weak))

// While the weak body is linked, calling it draws nothing.
ZOZ_WEAK void DrawWndImage(const GlVokWndImage&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawConsoleCells(GlVokWndConsole&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawListBox(GlVokWndListBox&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawEdit(const GlVokWndEdit&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawCheckBox(const GlVokWndCheckBox&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawComboBox(GlVokWndComboBox&, const GlVokKoor&, const GlVokKoor&, double, bool) {}

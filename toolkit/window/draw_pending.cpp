// Weak stand-ins for what draw_pending.h lists: a module's own definition replaces each one.
#include "toolkit/window/draw_pending.h"

#include <GL/gl.h>
#include <cmath>

#include "toolkit/geometry/plane.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/placement.h"

#define ZOZ_WEAK __attribute__((weak))

ZOZ_WEAK void SetColorAlpha(const GlVokKoorPlosk& c, double factor) {
    glColor4f(float(c.a), float(c.b), float(c.c), float(c.d * factor));
}

// The stroke font's measure: 2.45 w for the empty text, 2 w per character.
ZOZ_WEAK double TextWidth(std::string_view text, double w) {
    return 2.45 * w + 2.0 * w * double(text.size());
}

ZOZ_WEAK void PrintText(const GlVokKoor&, std::string_view, const GlVokKoor2f&) {}

namespace {
// Plain rectangles until the rounded ones land.
void Rect(GLenum mode, const GlVokKoor& c1, const GlVokKoor& c2) {
    glBegin(mode);
    glVertex3f(float(c1.x), float(c1.y), float(c1.z));
    glVertex3f(float(c2.x), float(c1.y), float(c1.z));
    glVertex3f(float(c2.x), float(c2.y), float(c1.z));
    glVertex3f(float(c1.x), float(c2.y), float(c1.z));
    glEnd();
}
} // namespace

ZOZ_WEAK void DrawRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t, double) {
    Rect(GL_LINE_LOOP, c1, c2);
}
ZOZ_WEAK void FillRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t, double) {
    Rect(GL_QUADS, c1, c2);
}

ZOZ_WEAK bool ButtonHit(const GlVokWndButton& b, const GlVokKoor& p, const GlVokKoor& w1,
                        const GlVokKoor& w2) {
    const zoz::GlRect r = zoz::WidgetGlRect(b, w1, w2);
    return PointOnSegment(r.c1, r.c2, p);
}

ZOZ_WEAK void DrawWndImage(const GlVokWndImage&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawConsoleCells(GlVokWndConsole&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawButton(const GlVokWndButton&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawListBox(GlVokWndListBox&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawProgressBar(const GlVokWndProgressBar&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawTextWidget(const GlVokWndText&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawEdit(const GlVokWndEdit&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawCheckBox(const GlVokWndCheckBox&, const GlVokKoor&, const GlVokKoor&, double, bool) {}
ZOZ_WEAK void DrawComboBox(GlVokWndComboBox&, const GlVokKoor&, const GlVokKoor&, double, bool) {}

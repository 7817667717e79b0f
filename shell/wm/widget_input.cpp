// Widget input of the top window: combo boxes, buttons and hints, list boxes, edit boxes, check
// boxes. Empty until the widget behaviour is built; the frame already calls it in its place.
#include "shell/wm/wm.h"

void zoz::WmWidgetInput(GlVokKoor&) {}
void zoz::WmDropEditFocus() {}

// The frame's context-menu steps: running the open menu (after the windows are drawn) and taking
// over a newly popped-up one (at the end of the frame). Empty until the context menus are built.
#include "shell/wm/wm.h"

void zoz::WmRunContextMenu() {}
void zoz::WmTakePoppedMenu() {}
bool zoz::WmNoContextMenuOpen() {
    return true;
}

// The frame's context-menu steps: running the open menu after the windows are drawn, and taking
// over a newly popped-up one at the end of the frame.
#include <GL/gl.h>

#include "platform/gl_window.h"
#include "platform/input.h"
#include "shell/wm/wm.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/plane.h"

namespace {
// The closed root is released once its fade falls below this.
constexpr double kRootReleaseFade = 0.1;
} // namespace

void zoz::WmRunContextMenu() {
    if (!OpenMenu) return;
    OpenMenu->Position = MenuAnchor;
    MenuApplyDirection(OpenMenu);
    MenuDraw(OpenMenu);
    const GlVokKoor p = WmCursorOnPlane();
    const int32_t ev = InputState.MouseEvent;
    // The release of the press that opened the menu chooses nothing in it; windows still see it.
    const bool openingRelease = MenuOpenedInPress && ev == MouseLeftUp;
    if (MouseWentDown(ev) || ev == MouseLeftUp) MenuOpenedInPress = 0;
    if (openingRelease) InputState.MouseEvent = 0;
    const bool over = MenuProcess(OpenMenu, p);
    if (openingRelease) InputState.MouseEvent = ev;
    if (!over && MouseWentDown(ev)) MenuCloseTree(OpenMenu);
    const bool escape = InputState.KeyPressed && InputState.LastKey == VK_ESCAPE;
    if (MenuCloseAll || escape) {
        MenuCloseAll = 0;
        MenuCloseTree(OpenMenu);
        if (escape) SetLastKey(0);
    }
    if (!OpenMenu->Visible && OpenMenu->Fade < kRootReleaseFade) {
        MenuFree(OpenMenu);
        OpenMenu = nullptr;
    }
}

void zoz::WmTakePoppedMenu() {
    GlVokContextMenu* popped = PoppedMenu;
    if (!popped) return;
    // A menu popped up again, or a submenu popped up as a root, leaves the old tree before it goes.
    if (popped != OpenMenu) {
        MenuUnlink(OpenMenu, popped);
        MenuFree(OpenMenu);
    }
    OpenMenu = popped;
    PoppedMenu = nullptr;
    if (PlatformHasWindow()) {
        // An invisible plane in the depth buffer, so that the cursor unprojects onto it.
        GlColor(0, 0, 0, 0);
        const GlVokKoor* c = PlaneCorners[0];
        DrawQuad(c[0], c[1], c[2], c[3]);
    }
    const GlVokKoor p = WmCursorOnPlane();
    MenuAnchor = p;
    popped->Position = p;
    popped->Direction = MenuRightDown;
    popped->Fade = 0;
    MenuOpenedInPress = InputState.MouseHeld[0];
    // Measured twice: the first time shortens over-wide captions, the second takes their width, by
    // which the menu is placed for good.
    MenuMeasure(popped);
    MenuMeasure(popped);
    MenuFitDirection(popped);
    MenuApplyDirection(popped);
}

bool zoz::WmNoContextMenuOpen() {
    return NoContextMenuOpen();
}

/*
 * Fills the function pointers through which the platform, the window manager and the sound engine
 * reach shell code, then drives the platform's steps until one reports the end. The hooks are
 * plain globals, so installing them again just assigns the same values.
 */
#include "shell/shell_hooks.h"

#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "shell/registry/system_menu.h"
#include "shell/sound/sound.h"
#include "shell/sound/sound_loader.h"
#include "shell/wm/widget_input.h"
#include "shell/wm/wm.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/window/window.h"

#include <cstdlib>

void InstallShellHooks() {
    ShellHooks.initWindowSystem = InitWindowSystem;
    ShellHooks.buildMeshes = zoz::BuildSharedMeshes;
    ShellHooks.windowManagerFrame = WndManagerFrame;
    ShellHooks.closeSound = CloseSound;
    zoz::WmPlaySound = PlaySoundByName;
    zoz::WmOpenSystemMenu = OpenSystemMenu;
    // The lambda captures nothing, which lets it convert to the plain function pointer
    // SoundReportBox requires; it supplies the null first argument of WndMessageBox.
    zoz::SoundReportBox = [](const std::string& caption, const std::string& text) {
        WndMessageBox(nullptr, caption, text);
    };
    zoz::WmPlayRandomNoSound = PlayRandomNoSound;
    // Both parts are needed: a window still held in EditFocusWnd does not count while EditFocus is
    // off.
    zoz::WndEditHasFocus = [](const GlVokWnd* w) { return EditFocus && EditFocusWnd == w; };
    zoz::WndOnDestroy(zoz::WmForgetWindow);
    ShellHooks.freeMeshes = zoz::FreeSharedMeshes;
}

void RunShellLoop() {
    do {
        // With no window open there is nothing left to run. The sound device is closed
        // first (after a loader still running has finished).
        if (WndList.empty()) {
            // std::exit also runs CloseSound if InitSound registered it; that second call finds
            // empty tables and a null device, and releases nothing twice.
            CloseSound();
            std::exit(1);
        }
    } while (!ShellStep(0, false, true));
    zoz::ResetWindowList();
    zoz::ResetContextMenus();
}

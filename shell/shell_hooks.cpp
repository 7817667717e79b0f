#include "shell/shell_hooks.h"

#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "shell/sound/sound.h"
#include "shell/wm/wm.h"
#include "toolkit/geometry/mesh.h"

void InstallShellHooks() {
    ShellHooks.initWindowSystem = InitWindowSystem;
    ShellHooks.buildMeshes = zoz::BuildSharedMeshes;
    ShellHooks.windowManagerFrame = WndManagerFrame;
    ShellHooks.closeSound = CloseSound;
    zoz::WmPlaySound = PlaySoundByName;
    ShellHooks.freeMeshes = zoz::FreeSharedMeshes;
}

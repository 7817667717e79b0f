#include "shell/shell_hooks.h"

#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "shell/sound/sound.h"
#include "toolkit/geometry/mesh.h"

void InstallShellHooks() {
    ShellHooks.initWindowSystem = InitWindowSystem;
    ShellHooks.buildMeshes = zoz::BuildSharedMeshes;
    ShellHooks.closeSound = CloseSound;
    ShellHooks.freeMeshes = zoz::FreeSharedMeshes;
}

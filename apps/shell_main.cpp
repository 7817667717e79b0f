#include "apps/board/panel.h"
#include "platform/shell.h"
#include "shell/registry/registry.h"
#include "shell/shell_hooks.h"

// The program body: start-up, the board opened, the main loop, and the end of the process.
void ShellMain() {
    RegisterBuiltinPrograms();
    InstallShellHooks();
    ShellStart("ZE Zozivu");
    DoskaProgramStart(nullptr);
    zoz::ApplyShellFog();
    RunShellLoop();
}

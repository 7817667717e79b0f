#include "platform/shell.h"
#include "shell/shell_hooks.h"
#include "shell/sound/sound_loader.h"
#include "toolkit/window/window.h"

#include <cstdlib>

// The program body: start-up, the main loop, and the end of the process.
void ShellMain() {
    InstallShellHooks();
    ShellStart("ZE Zozivu");
    zoz::ApplyShellFog();
    do {
        // With no window open there is nothing left to run. A sound loader still
        // running must not be torn down under its feet.
        if (WndList.empty()) {
            zoz::WaitSoundLoading();
            std::exit(1);
        }
    } while (!ShellStep(0, false, true));
}

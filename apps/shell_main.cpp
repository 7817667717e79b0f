#include "platform/shell.h"

#include <cstdlib>

// The program body: start-up, the main loop, and the end of the process.
void ShellMain() {
    ShellStart("ZE Zozivu");
    zoz::ApplyShellFog();
    while (!ShellStep(0, false, true)) {
    }
}

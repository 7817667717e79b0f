// A demo scene for end-to-end tests, screenshots and benchmarks: starts up as the
// shell does, then opens N cascaded windows (N the first argument, default 3).
#include "platform/shell.h"
#include "shell/registry/registry.h"
#include "shell/shell_hooks.h"
#include "tests/demo/demo_scene.h"

#include <cstdlib>

int main(int argc, char** argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 3;
    RegisterBuiltinPrograms();
    InstallShellHooks();
    ShellStart("ZE Zozivu");
    zoz::ApplyShellFog();
    zoz::demo::OpenDemoScene(n < 0 ? 0 : n);
    RunShellLoop();
    return 0;
}

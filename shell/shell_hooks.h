#pragma once
// Plugs the shell's start-up, frame and shutdown into the platform's main loop.
void InstallShellHooks();

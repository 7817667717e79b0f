#pragma once
// Plugs the shell's start-up, frame and shutdown into the platform's main loop.
void InstallShellHooks();

// Runs main-loop steps until the shell is told to stop (its window destroyed, the exit item),
// then frees every window. A list that runs empty ends the process at once with exit code 1.
void RunShellLoop();

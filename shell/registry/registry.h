#pragma once
// The program registry: the launchable applications by title, id and entry procedure, in the
// order they registered (the system menu lists them so), and the rule that keeps the 3-D
// programs apart: a board and a viewer, or two viewers, never run at once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/window/proc.h"

struct RegisteredProgram {
    std::string Title;            // its item in the "Программы" submenu, Windows-1251
    std::string Id;               // the item's id, also the name of its icon texture
    zoz::WndProc Entry = nullptr; // opens the program's first window; called as a menu action
};

extern std::vector<RegisteredProgram> ProgramList;

// Appends one entry; texts are cut to 255. The same id may be registered twice.
void RegisterProgram(std::string_view title, std::string_view id, zoz::WndProc entry);
// The built-in applications, in menu order; defined by the applications.
void RegisterBuiltinPrograms();

// True when a program of this kind may start now. A board (27) is refused while a viewer (28) is
// open, a viewer while a board or another viewer is; closing windows count until destroyed. On a
// refusal the warning window listing the windows to close is already open.
bool CanLaunchProgram(int32_t kind);
// The same, also refused while a window of this very kind is open: a program that runs once.
bool CanLaunchSingleProgram(int32_t kind);

namespace zoz {
// Empties the registry (tests).
void ResetProgramList();
} // namespace zoz

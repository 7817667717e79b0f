/*
 * Holds the submenu's table, tying each caption and id to the function that opens the program.
 */
#include "platform/text.h"
#include "shell/sysprogs/sysprogs.h"

#include <iterator>

// The extern declarations in sysprogs.h give these const objects external linkage; without them
// they would be local to this source.
const SystemProgram SystemPrograms[] = {
    {"Выбор шрифтов"_w1251, "SystemFontsMgr", OpenFontChooser},     // Выбор шрифтов
    {"Менеджер звуков"_w1251, "SystemSoundsMgr", OpenSoundManager}, // Менеджер звуков
    {"Считыватель клавиш"_w1251, "SystemReadKey", OpenReadKey},     // Считыватель клавиш
    {"Диспетчер задач"_w1251, "SystemTaskMgr", OpenTaskManager},    // Диспетчер задач
};
const int32_t SystemProgramCount = static_cast<int32_t>(std::size(SystemPrograms));

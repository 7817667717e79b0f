#include "shell/sysprogs/sysprogs.h"

#include <iterator>

const SystemProgram SystemPrograms[] = {
    {"\xC2\xFB\xE1\xEE\xF0 \xF8\xF0\xE8\xF4\xF2\xEE\xE2", "SystemFontsMgr", OpenFontChooser}, // Выбор шрифтов
    {"\xCC\xE5\xED\xE5\xE4\xE6\xE5\xF0 \xE7\xE2\xF3\xEA\xEE\xE2", "SystemSoundsMgr",
     OpenSoundManager}, // Менеджер звуков
    {"\xD1\xF7\xE8\xF2\xFB\xE2\xE0\xF2\xE5\xEB\xFC \xEA\xEB\xE0\xE2\xE8\xF8", "SystemReadKey",
     OpenReadKey}, // Считыватель клавиш
    {"\xC4\xE8\xF1\xEF\xE5\xF2\xF7\xE5\xF0 \xE7\xE0\xE4\xE0\xF7", "SystemTaskMgr",
     OpenTaskManager}, // Диспетчер задач
};
const int32_t SystemProgramCount = static_cast<int32_t>(std::size(SystemPrograms));

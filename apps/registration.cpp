// The built-in applications, registered with the program registry before the shell starts, in
// the order the system menu lists them.
#include "apps/board/panel.h"
#include "apps/koch/koch.h"
#include "apps/ncube/ncube.h"
#include "apps/notebook/notebook.h"
#include "shell/registry/registry.h"

void RegisterBuiltinPrograms() {
    RegisterProgram("Doska (Beta)", "DoskaProgram", DoskaProgramStart);
    RegisterProgram("N-\xEC\xE5\xF0\xED\xFB\xE9 \xEA\xF3\xE1", "NDProgram", NDProgramStart); // "N-мерный куб"
    // "Записная книжка"
    RegisterProgram("\xC7\xE0\xEF\xE8\xF1\xED\xE0\xFF \xEA\xED\xE8\xE6\xEA\xE0", "ZapisnayaProgram",
                    ZapisnayaProgramStart);
    RegisterProgram("6-\xF3\xE3\xEE\xEB\xFC\xED\xE8\xEA \xCA\xEE\xF5\xE0", "ProgrammaKoh6U",
                    ProgrammaKoh6UStart); // "6-угольник Коха"
}

// The built-in applications, registered with the program registry before the shell starts, in
// the order the system menu lists them.
#include "apps/notebook/notebook.h"
#include "shell/registry/registry.h"

void RegisterBuiltinPrograms() {
    // "Записная книжка"
    RegisterProgram("\xC7\xE0\xEF\xE8\xF1\xED\xE0\xFF \xEA\xED\xE8\xE6\xEA\xE0", "ZapisnayaProgram",
                    ZapisnayaProgramStart);
}

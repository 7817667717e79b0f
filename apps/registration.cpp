// The built-in applications, registered with the program registry before the shell starts, in
// the order the system menu lists them.
#include "apps/board/panel.h"
#include "apps/captions.h"
#include "apps/koch/koch.h"
#include "apps/ncube/ncube.h"
#include "apps/notebook/notebook.h"
#include "platform/text.h"
#include "shell/registry/registry.h"

void RegisterBuiltinPrograms() {
    RegisterProgram("Doska (Beta)", "DoskaProgram", DoskaProgramStart);
    RegisterProgram(NCubeProgramName, "NDProgram", NDProgramStart);
    RegisterProgram("Записная книжка"_w1251, "ZapisnayaProgram", ZapisnayaProgramStart);
    RegisterProgram(KochProgramName, "ProgrammaKoh6U", ProgrammaKoh6UStart);
}

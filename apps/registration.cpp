// The built-in applications, registered with the program registry before the shell starts, in
// the order the system menu lists them.
#include "shell/registry/registry.h"

void RegisterBuiltinPrograms() {}

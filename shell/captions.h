#pragma once
// Captions that the shell's own menus and the programs share, defined once.
#include "platform/text.h"

inline constexpr auto& ExitCaption = "Выход"_w1251;

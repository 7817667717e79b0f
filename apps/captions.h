#pragma once
// Texts that several programs share, defined once: the programs' names (their menu items and
// their windows' owner labels) and common button captions.
#include "platform/text.h"

inline constexpr auto& NCubeProgramName = "N-мерный куб"_w1251;
inline constexpr auto& KochProgramName = "6-угольник Коха"_w1251;
inline constexpr auto& CreateCaption = "Создать"_w1251;
inline constexpr auto& LoadCaption = "Загрузить"_w1251;

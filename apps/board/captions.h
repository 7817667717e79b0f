#pragma once
// Texts that several of the board's windows share, defined once.
#include "platform/text.h"

inline constexpr auto& ImpossibleTitle = "Невозможно"_w1251;
inline constexpr auto& SaveCaption = "Сохранить"_w1251;
inline constexpr auto& NavigationCaption = "Навигация"_w1251;

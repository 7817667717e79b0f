#pragma once
// Button and menu captions that windows of several layers share, defined once.
#include "platform/text.h"

inline constexpr auto& CancelCaption = "Отмена"_w1251;
inline constexpr auto& CloseCaption = "Закрыть"_w1251;
inline constexpr auto& ChooseCaption = "Выбрать"_w1251;
inline constexpr auto& DeleteCaption = "Удалить"_w1251;

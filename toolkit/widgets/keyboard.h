#pragma once
// Keys to the characters they type. Keys arrive as Windows virtual-key codes; two fixed tables,
// US English and Russian, give the Windows-1251 character of a key with and without Shift.
// Caps Lock is not taken into account.
#include <cstdint>
#include <string>

// "EN" when the active keyboard layout is US English ("00000409"), "RU" for any other. Asked of
// the platform at every call, so a layout switch takes effect with the next key.
std::string KeyboardLayoutName();

// text := the key's character in the English / Russian table, with Shift when the Shift key is
// down in the key table now; empty for a key that types nothing (codes below 32, arrows, keypad,
// function keys, anything unlisted or outside 0..255).
void KeyToCharEn(int32_t vk, std::string& text);
void KeyToCharRu(int32_t vk, std::string& text);
// The table of the active layout; text holds at most one character.
void KeyToChar(int32_t vk, std::string& text);

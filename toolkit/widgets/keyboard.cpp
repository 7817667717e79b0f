/*
 * Turns a virtual-key code into the Windows-1251 character it types in English or Russian. A
 * 256-entry table is built at compile time from a rule for the letter keys and a list of the other
 * keys. Lookup then picks one of four characters by language and Shift, and KeyToChar chooses the
 * language from the active layout.
 */
#include "toolkit/widgets/keyboard.h"

#include <array>

#include "platform/input.h"
#include "platform/sys.h"
#include "platform/text.h"

namespace {

// One key's four characters; 0 where the key types nothing.
struct KeyChars {
    char en = 0, enShift = 0, ru = 0, ruShift = 0;
};

struct KeyRow {
    uint8_t vk;
    KeyChars chars;
};

// Russian letters in Windows-1251: lower case 0xE0 + n, upper case 0xC0 + n, n from 0 (а) to 31 (я).
constexpr char RuLower(int n) {
    // RuLower(6) is 0xE6, ж. The letter ё lies outside this run of 32, so OtherKeys spells it out.
    return static_cast<char>(0xE0 + n);
}
constexpr char RuUpper(int n) {
    return static_cast<char>(0xC0 + n);
}

// The letter keys A..Z and the Russian letter each carries (its index from а).
constexpr std::array<int, 26> LetterToRu = {20, 8,  17, 2, 19, 0,  15, 16, 24, 14, 11, 4,  28,
                                            18, 25, 7,  9, 10, 27, 5,  3,  12, 22, 23, 13, 31};

// Keep the size equal to the number of rows: a larger one would add zero rows, which MakeTable
// would write to code 0.
constexpr std::array<KeyRow, 22> OtherKeys = {{
    {VK_SPACE, {' ', ' ', ' ', ' '}},
    {'0', {'0', ')', '0', ')'}},
    {'1', {'1', '!', '1', '!'}},
    {'2', {'2', '@', '2', '"'}},
    {'3', {'3', '#', '3', "№"_w1251[0]}},
    {'4', {'4', '$', '4', ';'}},
    {'5', {'5', '%', '5', '%'}},
    {'6', {'6', '^', '6', '^'}},
    {'7', {'7', '&', '7', '?'}},
    {'8', {'8', '*', '8', '*'}},
    {'9', {'9', '(', '9', '('}},
    {VK_OEM_1, {';', ':', RuLower(6), RuUpper(6)}}, // ж
    {VK_OEM_PLUS, {'=', '+', '=', '+'}},
    {VK_OEM_COMMA, {',', '<', RuLower(1), RuUpper(1)}}, // б
    {VK_OEM_MINUS, {'-', '_', '-', '_'}},
    {VK_OEM_PERIOD, {'.', '>', RuLower(30), RuUpper(30)}}, // ю
    {VK_OEM_2, {'/', '?', '.', ','}},
    {VK_OEM_3, {'`', '~', "ё"_w1251[0], "Ё"_w1251[0]}},
    {VK_OEM_4, {'[', '{', RuLower(21), RuUpper(21)}}, // х
    {VK_OEM_5, {'\\', '|', '\\', '/'}},
    {VK_OEM_6, {']', '}', RuLower(26), RuUpper(26)}},  // ъ
    {VK_OEM_7, {'\'', '"', RuLower(29), RuUpper(29)}}, // э
}};

// Letter keys have the codes 'A' to 'Z'. For A, LetterToRu gives 20, so the Russian pair is 0xF4
// and 0xD4, ф and Ф. Entries that neither loop sets stay zero and type nothing.
constexpr std::array<KeyChars, 256> MakeTable() {
    std::array<KeyChars, 256> t{};
    for (int i = 0; i < 26; ++i)
        t['A' + i] = {char('a' + i), char('A' + i), RuLower(LetterToRu[i]), RuUpper(LetterToRu[i])};
    for (const KeyRow& r : OtherKeys)
        t[r.vk] = r.chars;
    return t;
}

constexpr std::array<KeyChars, 256> Table = MakeTable();

void Lookup(int32_t vk, bool russian, std::string& text) {
    // Cleared before the range test, so a code outside the table leaves an empty text and not the
    // previous key's character.
    text.clear();
    if (vk < 0 || vk > 255) return;
    const KeyChars& k = Table[static_cast<std::size_t>(vk)];
    // Shift is read at the time of the call, not when the key went down, so translate a key while
    // handling it.
    const bool shift = KeyDown(VK_SHIFT);
    const char c = russian ? (shift ? k.ruShift : k.ru) : (shift ? k.enShift : k.en);
    // A zero entry must give an empty string, not a string holding one zero character.
    if (c) text.assign(1, c);
}

} // namespace

std::string KeyboardLayoutName() {
    return zoz::PlatformKeyboardLayoutName() == "00000409" ? "EN" : "RU";
}

void KeyToCharEn(int32_t vk, std::string& text) {
    Lookup(vk, false, text);
}

void KeyToCharRu(int32_t vk, std::string& text) {
    Lookup(vk, true, text);
}

void KeyToChar(int32_t vk, std::string& text) {
    text.clear();
    if (KeyboardLayoutName() == "EN")
        KeyToCharEn(vk, text);
    else
        KeyToCharRu(vk, text);
}

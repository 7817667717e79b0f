#include "toolkit/widgets/keyboard.h"

#include <array>

#include "platform/input.h"
#include "platform/sys.h"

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
    return static_cast<char>(0xE0 + n);
}
constexpr char RuUpper(int n) {
    return static_cast<char>(0xC0 + n);
}

// The letter keys A..Z and the Russian letter each carries (its index from а).
constexpr std::array<int, 26> LetterToRu = {20, 8,  17, 2, 19, 0,  15, 16, 24, 14, 11, 4,  28,
                                            18, 25, 7,  9, 10, 27, 5,  3,  12, 22, 23, 13, 31};

constexpr std::array<KeyRow, 22> OtherKeys = {{
    {0x20, {' ', ' ', ' ', ' '}},
    {0x30, {'0', ')', '0', ')'}},
    {0x31, {'1', '!', '1', '!'}},
    {0x32, {'2', '@', '2', '"'}},
    {0x33, {'3', '#', '3', '\xB9'}}, // №
    {0x34, {'4', '$', '4', ';'}},
    {0x35, {'5', '%', '5', '%'}},
    {0x36, {'6', '^', '6', '^'}},
    {0x37, {'7', '&', '7', '?'}},
    {0x38, {'8', '*', '8', '*'}},
    {0x39, {'9', '(', '9', '('}},
    {0xBA, {';', ':', RuLower(6), RuUpper(6)}}, // ж
    {0xBB, {'=', '+', '=', '+'}},
    {0xBC, {',', '<', RuLower(1), RuUpper(1)}}, // б
    {0xBD, {'-', '_', '-', '_'}},
    {0xBE, {'.', '>', RuLower(30), RuUpper(30)}}, // ю
    {0xBF, {'/', '?', '.', ','}},
    {0xC0, {'`', '~', '\xB8', '\xA8'}},           // ё Ё
    {0xDB, {'[', '{', RuLower(21), RuUpper(21)}}, // х
    {0xDC, {'\\', '|', '\\', '/'}},
    {0xDD, {']', '}', RuLower(26), RuUpper(26)}},  // ъ
    {0xDE, {'\'', '"', RuLower(29), RuUpper(29)}}, // э
}};

constexpr std::array<KeyChars, 256> MakeTable() {
    std::array<KeyChars, 256> t{};
    for (int i = 0; i < 26; ++i)
        t[0x41 + i] = {char('a' + i), char('A' + i), RuLower(LetterToRu[i]), RuUpper(LetterToRu[i])};
    for (const KeyRow& r : OtherKeys)
        t[r.vk] = r.chars;
    return t;
}

constexpr std::array<KeyChars, 256> Table = MakeTable();

void Lookup(int32_t vk, bool russian, std::string& text) {
    text.clear();
    if (vk < 0 || vk > 255) return;
    const KeyChars& k = Table[static_cast<std::size_t>(vk)];
    const bool shift = KeyDown(VK_SHIFT);
    const char c = russian ? (shift ? k.ruShift : k.ru) : (shift ? k.enShift : k.en);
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

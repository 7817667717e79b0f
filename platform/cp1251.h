#pragma once
// Letters and control characters of Windows-1251 text, and the rule for a name the user types.
// Letters: Latin A..Z and a..z, Russian А..Я at 0xC0..0xDF with а..я 32 above, Ё at 0xA8 with ё
// at 0xB8. Every other byte (digits, signs, №, the blank) is no letter.
#include <cstdint>
#include <string_view>

namespace zoz {

constexpr uint8_t CapitalYo = 0xA8; // Ё
constexpr uint8_t SmallYo = 0xB8;   // ё

constexpr bool IsUpperLetter(uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF) || c == CapitalYo;
}
constexpr bool IsLowerLetter(uint8_t c) {
    return (c >= 'a' && c <= 'z') || c >= 0xE0 || c == SmallYo;
}
constexpr bool IsLetter(uint8_t c) {
    return IsUpperLetter(c) || IsLowerLetter(c);
}
// А..я, Ё and ё.
constexpr bool IsRussianLetter(uint8_t c) {
    return c >= 0xC0 || c == CapitalYo || c == SmallYo;
}

// The small letter of a capital, the capital of a small letter; any other byte as it is.
constexpr uint8_t ToLowerLetter(uint8_t c) {
    if (c == CapitalYo) return SmallYo;
    return IsUpperLetter(c) ? static_cast<uint8_t>(c + 32) : c;
}
constexpr uint8_t ToUpperLetter(uint8_t c) {
    if (c == SmallYo) return CapitalYo;
    return IsLowerLetter(c) ? static_cast<uint8_t>(c - 32) : c;
}

// Bytes below the blank and DEL.
constexpr bool IsControlChar(uint8_t c) {
    return c < 0x20 || c == 0x7F;
}
bool HasControlChar(std::string_view s);
bool HasRussianLetter(std::string_view s);

// Why a typed name cannot name an entry directly inside a folder; callers word their own message.
enum class TypedNameFault {
    None,
    Empty,
    BadChar, // a folder separator (\ or /), a drive colon or a control character
    Dots,    // "." or ".."
};
TypedNameFault TypedFileNameFault(std::string_view name);
// A plain file name (see IsPlainFileName) without a control character.
inline bool IsTypedFileName(std::string_view name) {
    return TypedFileNameFault(name) == TypedNameFault::None;
}

} // namespace zoz

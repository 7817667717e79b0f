#pragma once
// Texts of the system: bytes in the Windows-1251 code page, at most 255 of them
// where the record keeps a short text. UTF-8 appears only where text meets the OS.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <type_traits>

namespace zoz {

constexpr std::size_t ShortStrMax = 255;

// Unicode code points of bytes 0x80..0xBF in Windows-1251 (0 where the byte is unassigned);
// 0xC0..0xFF are А..я in order.
inline constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The Windows-1251 byte of code point c, or -1 where the code page has none.
constexpr int Cp1251Byte(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
    for (int i = 0; i < 64; ++i)
        if (kCp1251High[i] == c && c != 0) return 0x80 + i;
    return -1;
}

// One UTF-8 sequence at s[i]: its code point and length, or length 0 when malformed (cut when
// the text ends inside the sequence).
struct Utf8Step {
    char32_t code = 0;
    std::size_t length = 0;
    bool cut = false;
};
constexpr Utf8Step DecodeUtf8(std::string_view s, std::size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    Utf8Step step;
    if (b < 0x80) return {b, 1};
    if ((b & 0xE0) == 0xC0)
        step = {char32_t(b & 0x1Fu), 2};
    else if ((b & 0xF0) == 0xE0)
        step = {char32_t(b & 0x0Fu), 3};
    else if ((b & 0xF8) == 0xF0)
        step = {char32_t(b & 0x07u), 4};
    else
        return {};
    if (i + step.length > s.size()) return {0, 0, true};
    for (std::size_t k = 1; k < step.length; ++k) {
        auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) return {};
        step.code = (step.code << 6) | (cb & 0x3Fu);
    }
    return step;
}

// The number of Windows-1251 bytes of utf8, or -1 when a letter has no Windows-1251 form
// or the UTF-8 is malformed.
constexpr long Cp1251Length(std::string_view utf8) {
    long n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) {
        Utf8Step step = DecodeUtf8(utf8, i);
        if (step.length == 0 || Cp1251Byte(step.code) < 0) return -1;
        i += step.length;
    }
    return n;
}

// A literal's UTF-8 bytes, given one by one as template arguments.
template <char... C> struct Utf8Chars {
    static constexpr char bytes[sizeof...(C) + 1] = {C..., 0};
    static constexpr std::string_view View() { return {bytes, sizeof...(C)}; }
};

// A text kept as a char array with a terminating zero, made once by the compiler.
template <char... B> struct Cp1251Text {
    static constexpr char text[sizeof...(B) + 1] = {B..., 0};
};

// The Windows-1251 bytes of the UTF-8 characters C. Template arguments stay plain characters
// throughout: a compiler that names one in a message (clang 14 crashes printing a literal held in
// a class) prints characters.
template <char... C> struct Cp1251Of {
    static constexpr long Length = Cp1251Length(Utf8Chars<C...>::View());
    struct Bytes {
        char b[Length > 0 ? Length : 1]{};
    };
    static constexpr Bytes Make() {
        Bytes out;
        const std::string_view s = Utf8Chars<C...>::View();
        std::size_t n = 0;
        for (std::size_t i = 0; i < s.size(); ++n) {
            const Utf8Step step = DecodeUtf8(s, i);
            out.b[n] = static_cast<char>(static_cast<unsigned char>(Cp1251Byte(step.code)));
            i += step.length;
        }
        return out;
    }
    template <std::size_t... I> static constexpr const auto& Stored(std::index_sequence<I...>) {
        constexpr Bytes bytes = Make();
        return Cp1251Text<bytes.b[I]...>::text;
    }
};

// The first 255 bytes of s (a short text's capacity).
std::string Cut255(std::string_view s);

// Windows-1251 bytes to UTF-8 (for message boxes, the console, file names).
std::string Cp1251ToUtf8(std::string_view s);
// UTF-8 to Windows-1251, for text from outside the source (literals use _w1251); characters
// outside the code page become '?'.
std::string Utf8ToCp1251(std::string_view s);

} // namespace zoz

// "Отмена"_w1251: the Windows-1251 bytes of a UTF-8 literal, converted by the compiler and kept as
// a char array, so it stands wherever a string literal does (constexpr tables, default arguments);
// a letter outside the code page, or malformed UTF-8, does not compile. The literal comes as its
// characters (a form both GCC and clang take).
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Ch, Ch... C>
requires(std::is_same_v<Ch, char> && zoz::Cp1251Of<C...>::Length >= 0) constexpr const auto& operator""_w1251() {
    using Text = zoz::Cp1251Of<C...>;
    return Text::Stored(std::make_index_sequence<static_cast<std::size_t>(Text::Length)>());
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

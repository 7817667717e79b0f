#pragma once
// Texts of the system: bytes in the Windows-1251 code page, at most 255 of them
// where the record keeps a short text. UTF-8 appears only where text meets the OS.
#include <cstddef>
#include <string>
#include <string_view>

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

// A UTF-8 string literal taken as a template argument (its terminating zero included).
template <std::size_t N> struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = s[i];
    }
    constexpr std::string_view View() const { return {bytes, N - 1}; }
};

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

// The Windows-1251 bytes of a literal, with a terminating zero, made once by the compiler.
template <Utf8Literal S> struct Cp1251Bytes {
    static constexpr std::size_t Size = static_cast<std::size_t>(Cp1251Length(S.View()));
    struct Bytes {
        char text[Size + 1]{};
    };
    static constexpr Bytes Make() {
        Bytes out;
        std::string_view s = S.View();
        std::size_t n = 0;
        for (std::size_t i = 0; i < s.size(); ++n) {
            Utf8Step step = DecodeUtf8(s, i);
            out.text[n] = static_cast<char>(static_cast<unsigned char>(Cp1251Byte(step.code)));
            i += step.length;
        }
        return out;
    }
    static constexpr Bytes Stored = Make();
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
// a letter outside the code page, or malformed UTF-8, does not compile.
template <zoz::Utf8Literal S>
requires(zoz::Cp1251Length(S.View()) >= 0) consteval const auto& operator""_w1251() {
    return zoz::Cp1251Bytes<S>::Stored.text;
}

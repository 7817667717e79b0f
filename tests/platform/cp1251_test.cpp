/*
 * Checks the CP1251 letter tests and case conversions, first against a table of chosen bytes and
 * then by rules that have to hold for all 256 bytes. The string helpers and the check of typed
 * file names follow with their own inputs. Nothing is shared between the tests, so they run in any
 * order.
 */
#include "platform/cp1251.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The expected answers for one byte c. A byte that is no letter has itself as toLower and toUpper,
// and a letter already in the wanted case stays: 0xE0 gives toLower 0xE0 and toUpper 0xC0.
struct ByteCase {
    uint8_t c;
    bool upper, lower, russian;
    uint8_t toLower, toUpper;
};

// Latin and Russian letters at both ends of their runs, Ё and ё, and the bytes around them.
constexpr ByteCase kBytes[] = {
    {'A', true, false, false, 'a', 'A'},     {'Z', true, false, false, 'z', 'Z'},
    {'a', false, true, false, 'a', 'A'},     {'z', false, true, false, 'z', 'Z'},
    {'@', false, false, false, '@', '@'},    {'[', false, false, false, '[', '['},
    {'`', false, false, false, '`', '`'},    {'{', false, false, false, '{', '{'},
    {'0', false, false, false, '0', '0'},    {' ', false, false, false, ' ', ' '},
    {'.', false, false, false, '.', '.'},    {0x00, false, false, false, 0x00, 0x00},
    {0x1F, false, false, false, 0x1F, 0x1F}, {0x7F, false, false, false, 0x7F, 0x7F},
    {0xC0, true, false, true, 0xE0, 0xC0},   // А
    {0xDF, true, false, true, 0xFF, 0xDF},   // Я
    {0xE0, false, true, true, 0xE0, 0xC0},   // а
    {0xFF, false, true, true, 0xFF, 0xDF},   // я
    {0xA8, true, false, true, 0xB8, 0xA8},   // Ё
    {0xB8, false, true, true, 0xB8, 0xA8},   // ё
    {0xB9, false, false, false, 0xB9, 0xB9}, // №
    {0xA7, false, false, false, 0xA7, 0xA7}, // §
    {0xBF, false, false, false, 0xBF, 0xBF}, // ї
    {0xAB, false, false, false, 0xAB, 0xAB}, // «
    {0xBB, false, false, false, 0xBB, 0xBB}, // »
    {0x93, false, false, false, 0x93, 0x93}, // “
};

} // namespace

TEST(Cp1251, LettersAndCase) {
    for (const ByteCase& b : kBytes) {
        // The cast makes a failure print the byte as a number, not as a raw character.
        SCOPED_TRACE(int(b.c));
        EXPECT_EQ(zoz::IsUpperLetter(b.c), b.upper);
        EXPECT_EQ(zoz::IsLowerLetter(b.c), b.lower);
        EXPECT_EQ(zoz::IsLetter(b.c), b.upper || b.lower);
        EXPECT_EQ(zoz::IsRussianLetter(b.c), b.russian);
        EXPECT_EQ(zoz::ToLowerLetter(b.c), b.toLower);
        EXPECT_EQ(zoz::ToUpperLetter(b.c), b.toUpper);
    }
}

TEST(Cp1251, EveryByteKeepsOrSwapsItsCase) {
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<uint8_t>(i);
        EXPECT_FALSE(zoz::IsUpperLetter(c) && zoz::IsLowerLetter(c)) << i;
        EXPECT_EQ(zoz::IsControlChar(c), i < 32 || i == 127) << i;
        // For 0xA8 swapped is 0xB8, which converts back to 0xA8 below; for '0' both conversions
        // leave the byte alone.
        const uint8_t swapped = zoz::IsUpperLetter(c) ? zoz::ToLowerLetter(c) : zoz::ToUpperLetter(c);
        EXPECT_EQ(zoz::IsLetter(swapped), zoz::IsLetter(c)) << i;
        EXPECT_EQ(zoz::IsUpperLetter(c) ? zoz::ToUpperLetter(swapped) : zoz::ToLowerLetter(swapped), c) << i;
    }
}

TEST(Cp1251, StringsWithRussianLettersOrControlChars) {
    EXPECT_FALSE(zoz::HasRussianLetter("Save 1.zsd"));
    // Built from the byte value, since a ё typed in this UTF-8 source would be two bytes.
    EXPECT_TRUE(zoz::HasRussianLetter(std::string("ab") + char(0xB8)));
    EXPECT_FALSE(zoz::HasControlChar("a b~"));
    // The explicit length keeps the zero byte inside the string; without it the string would end
    // after "a".
    EXPECT_TRUE(zoz::HasControlChar(std::string("a\0b", 3)));
    EXPECT_TRUE(zoz::HasControlChar("tab\t"));
}

// Dots is expected for names of exactly one or two dots, so "..." passes, and "../x" counts as
// BadChar because of its slash.
TEST(Cp1251, TypedFileNames) {
    using F = zoz::TypedNameFault;
    const struct {
        std::string name;
        F fault;
    } cases[] = {
        {"", F::Empty},
        {".", F::Dots},
        {"..", F::Dots},
        {"...", F::None},
        {".hidden", F::None},
        {"save 1.zsd", F::None},
        {std::string(255, 'n'), F::None},                           // a length limit is each caller's own
        {std::string{char(0xC8), char(0xEC), char(0xFF)}, F::None}, // Имя
        {"a/b", F::BadChar},
        {"a\\b", F::BadChar},
        {"c:x", F::BadChar},
        {"../x", F::BadChar},
        {std::string("a\0b", 3), F::BadChar},
        {"line\n", F::BadChar},
        {std::string("del") + char(0x7F), F::BadChar},
        {std::string(1, char(0x1F)), F::BadChar},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zoz::TypedFileNameFault(c.name), c.fault) << c.name;
        // The yes or no answer has to agree with the fault: true for None and false for every
        // other fault.
        EXPECT_EQ(zoz::IsTypedFileName(c.name), c.fault == F::None) << c.name;
    }
}

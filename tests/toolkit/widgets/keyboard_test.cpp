#include "toolkit/widgets/keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "tests/support/reset_modules.h"

namespace {

// Every key that types something: its code and its four characters (English, English with Shift,
// Russian, Russian with Shift).
struct Row {
    int vk;
    const char* en;
    const char* enShift;
    const char* ru;
    const char* ruShift;
};

const Row Rows[] = {
    {32, " ", " ", " "_w1251, " "_w1251},  {48, "0", ")", "0"_w1251, ")"_w1251},
    {49, "1", "!", "1"_w1251, "!"_w1251},  {50, "2", "@", "2"_w1251, "\""_w1251},
    {51, "3", "#", "3"_w1251, "№"_w1251},  {52, "4", "$", "4"_w1251, ";"_w1251},
    {53, "5", "%", "5"_w1251, "%"_w1251},  {54, "6", "^", "6"_w1251, "^"_w1251},
    {55, "7", "&", "7"_w1251, "?"_w1251},  {56, "8", "*", "8"_w1251, "*"_w1251},
    {57, "9", "(", "9"_w1251, "("_w1251},  {65, "a", "A", "ф"_w1251, "Ф"_w1251},
    {66, "b", "B", "и"_w1251, "И"_w1251},  {67, "c", "C", "с"_w1251, "С"_w1251},
    {68, "d", "D", "в"_w1251, "В"_w1251},  {69, "e", "E", "у"_w1251, "У"_w1251},
    {70, "f", "F", "а"_w1251, "А"_w1251},  {71, "g", "G", "п"_w1251, "П"_w1251},
    {72, "h", "H", "р"_w1251, "Р"_w1251},  {73, "i", "I", "ш"_w1251, "Ш"_w1251},
    {74, "j", "J", "о"_w1251, "О"_w1251},  {75, "k", "K", "л"_w1251, "Л"_w1251},
    {76, "l", "L", "д"_w1251, "Д"_w1251},  {77, "m", "M", "ь"_w1251, "Ь"_w1251},
    {78, "n", "N", "т"_w1251, "Т"_w1251},  {79, "o", "O", "щ"_w1251, "Щ"_w1251},
    {80, "p", "P", "з"_w1251, "З"_w1251},  {81, "q", "Q", "й"_w1251, "Й"_w1251},
    {82, "r", "R", "к"_w1251, "К"_w1251},  {83, "s", "S", "ы"_w1251, "Ы"_w1251},
    {84, "t", "T", "е"_w1251, "Е"_w1251},  {85, "u", "U", "г"_w1251, "Г"_w1251},
    {86, "v", "V", "м"_w1251, "М"_w1251},  {87, "w", "W", "ц"_w1251, "Ц"_w1251},
    {88, "x", "X", "ч"_w1251, "Ч"_w1251},  {89, "y", "Y", "н"_w1251, "Н"_w1251},
    {90, "z", "Z", "я"_w1251, "Я"_w1251},  {186, ";", ":", "ж"_w1251, "Ж"_w1251},
    {187, "=", "+", "="_w1251, "+"_w1251}, {188, ",", "<", "б"_w1251, "Б"_w1251},
    {189, "-", "_", "-"_w1251, "_"_w1251}, {190, ".", ">", "ю"_w1251, "Ю"_w1251},
    {191, "/", "?", "."_w1251, ","_w1251}, {192, "`", "~", "ё"_w1251, "Ё"_w1251},
    {219, "[", "{", "х"_w1251, "Х"_w1251}, {220, "\\", "|", "\\"_w1251, "/"_w1251},
    {221, "]", "}", "ъ"_w1251, "Ъ"_w1251}, {222, "'", "\"", "э"_w1251, "Э"_w1251},
};

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override { zoz::test::ResetModules(); }
    void TearDown() override {
        zoz::test::ResetModules();
        zoz::PlatformSetKeyboardLayoutOverride("");
    }
    static void Shift(bool down) { InputState.KeyTable[VK_SHIFT] = down ? 1 : 0; }
    static std::string Typed(void (*fn)(int32_t, std::string&), int vk) {
        std::string t = "junk";
        fn(vk, t);
        return t;
    }
};

TEST_F(Keyboard, EveryKeyInBothLayoutsWithAndWithoutShift) {
    bool listed[256] = {};
    for (const Row& r : Rows) {
        listed[r.vk] = true;
        SCOPED_TRACE(r.vk);
        Shift(false);
        EXPECT_EQ(Typed(KeyToCharEn, r.vk), r.en);
        EXPECT_EQ(Typed(KeyToCharRu, r.vk), r.ru);
        Shift(true);
        EXPECT_EQ(Typed(KeyToCharEn, r.vk), r.enShift);
        EXPECT_EQ(Typed(KeyToCharRu, r.vk), r.ruShift);
    }
    // Single Windows-1251 bytes, never UTF-8 sequences.
    Shift(false);
    EXPECT_EQ(Typed(KeyToCharRu, 'Q'), "й"_w1251);
    // Every other code, and codes outside a byte, type nothing in either layout.
    for (int vk = -1; vk <= 256; ++vk) {
        if (vk >= 0 && vk < 256 && listed[vk]) continue;
        for (bool s : {false, true}) {
            Shift(s);
            EXPECT_EQ(Typed(KeyToCharEn, vk), "") << vk;
            EXPECT_EQ(Typed(KeyToCharRu, vk), "") << vk;
        }
    }
}

TEST_F(Keyboard, LayoutIsAskedAtEveryCall) {
    zoz::PlatformSetKeyboardLayoutOverride("00000409");
    EXPECT_EQ(KeyboardLayoutName(), "EN");
    EXPECT_EQ(Typed(KeyToChar, 'A'), "a");
    zoz::PlatformSetKeyboardLayoutOverride("00000419");
    EXPECT_EQ(KeyboardLayoutName(), "RU");
    EXPECT_EQ(Typed(KeyToChar, 'A'), "ф"_w1251);
    // Any layout but US English counts as Russian.
    zoz::PlatformSetKeyboardLayoutOverride("00000809");
    EXPECT_EQ(KeyboardLayoutName(), "RU");
    zoz::PlatformSetKeyboardLayoutOverride("00000409");
    Shift(true);
    EXPECT_EQ(Typed(KeyToChar, '3'), "#");
    EXPECT_EQ(Typed(KeyToChar, VK_RETURN), "");
}

TEST_F(Keyboard, WithoutAnXServerTheLayoutIsUsEnglish) {
    // In a fresh process of this test alone, with the display hidden before the platform first
    // asks for it: the answer comes without an X server, whatever the environment has.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            std::exit(KeyboardLayoutName() == "EN" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

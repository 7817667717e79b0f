/*
 * Checks which text each key code types in the English and Russian layouts. The table gives four
 * expected texts per key; the first test walks it through both layout-specific functions, then
 * sweeps the remaining codes to see that they type nothing. The second test goes through
 * KeyToChar, whose answer depends on the layout name set by the platform override. Shift is shared
 * state in InputState.KeyTable, so it has to be set before a key is converted. The last test asks
 * for the layout in a separate process with no display.
 */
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
    // Also used as an index into a 256-entry array by the first test, so it has to stay within
    // 0..255.
    int vk;
    const char* en;
    const char* enShift;
    const char* ru;
    const char* ruShift;
};

const Row Rows[] = {
    {VK_SPACE, " ", " ", " "_w1251, " "_w1251},  {'0', "0", ")", "0"_w1251, ")"_w1251},
    {'1', "1", "!", "1"_w1251, "!"_w1251},  {'2', "2", "@", "2"_w1251, "\""_w1251},
    {'3', "3", "#", "3"_w1251, "№"_w1251},  {'4', "4", "$", "4"_w1251, ";"_w1251},
    {'5', "5", "%", "5"_w1251, "%"_w1251},  {'6', "6", "^", "6"_w1251, "^"_w1251},
    {'7', "7", "&", "7"_w1251, "?"_w1251},  {'8', "8", "*", "8"_w1251, "*"_w1251},
    {'9', "9", "(", "9"_w1251, "("_w1251},  {'A', "a", "A", "ф"_w1251, "Ф"_w1251},
    {'B', "b", "B", "и"_w1251, "И"_w1251},  {'C', "c", "C", "с"_w1251, "С"_w1251},
    {'D', "d", "D", "в"_w1251, "В"_w1251},  {'E', "e", "E", "у"_w1251, "У"_w1251},
    {'F', "f", "F", "а"_w1251, "А"_w1251},  {'G', "g", "G", "п"_w1251, "П"_w1251},
    {'H', "h", "H", "р"_w1251, "Р"_w1251},  {'I', "i", "I", "ш"_w1251, "Ш"_w1251},
    {'J', "j", "J", "о"_w1251, "О"_w1251},  {'K', "k", "K", "л"_w1251, "Л"_w1251},
    {'L', "l", "L", "д"_w1251, "Д"_w1251},  {'M', "m", "M", "ь"_w1251, "Ь"_w1251},
    {'N', "n", "N", "т"_w1251, "Т"_w1251},  {'O', "o", "O", "щ"_w1251, "Щ"_w1251},
    {'P', "p", "P", "з"_w1251, "З"_w1251},  {'Q', "q", "Q", "й"_w1251, "Й"_w1251},
    {'R', "r", "R", "к"_w1251, "К"_w1251},  {'S', "s", "S", "ы"_w1251, "Ы"_w1251},
    {'T', "t", "T", "е"_w1251, "Е"_w1251},  {'U', "u", "U", "г"_w1251, "Г"_w1251},
    {'V', "v", "V", "м"_w1251, "М"_w1251},  {'W', "w", "W", "ц"_w1251, "Ц"_w1251},
    {'X', "x", "X", "ч"_w1251, "Ч"_w1251},  {'Y', "y", "Y", "н"_w1251, "Н"_w1251},
    {'Z', "z", "Z", "я"_w1251, "Я"_w1251},  {VK_OEM_1, ";", ":", "ж"_w1251, "Ж"_w1251},
    {VK_OEM_PLUS, "=", "+", "="_w1251, "+"_w1251}, {VK_OEM_COMMA, ",", "<", "б"_w1251, "Б"_w1251},
    {VK_OEM_MINUS, "-", "_", "-"_w1251, "_"_w1251}, {VK_OEM_PERIOD, ".", ">", "ю"_w1251, "Ю"_w1251},
    {VK_OEM_2, "/", "?", "."_w1251, ","_w1251}, {VK_OEM_3, "`", "~", "ё"_w1251, "Ё"_w1251},
    {VK_OEM_4, "[", "{", "х"_w1251, "Х"_w1251}, {VK_OEM_5, "\\", "|", "\\"_w1251, "/"_w1251},
    {VK_OEM_6, "]", "}", "ъ"_w1251, "Ъ"_w1251}, {VK_OEM_7, "'", "\"", "э"_w1251, "Э"_w1251},
};

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override { zoz::test::ResetModules(); }
    void TearDown() override {
        zoz::test::ResetModules();
        zoz::PlatformSetKeyboardLayoutOverride("");
    }
    // Writes the key table directly, so no real key event is needed. The state holds until the
    // next call.
    static void Shift(bool down) { InputState.KeyTable[VK_SHIFT] = down ? 1 : 0; }
    // The string starts as "junk" so that a function which leaves its argument alone, or appends
    // to it, fails the comparison. An expected "" therefore proves that the text was really
    // cleared.
    static std::string Typed(void (*fn)(int32_t, std::string&), int vk) {
        std::string t = "junk";
        fn(vk, t);
        return t;
    }
};

TEST_F(Keyboard, EveryKeyInBothLayoutsWithAndWithoutShift) {
    // Marks the codes found in the table, so that the sweep at the end can skip them.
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
    // Shift had to be released first: the table loop leaves it down, and 'Q' would then give the
    // capital letter.
    EXPECT_EQ(Typed(KeyToCharRu, 'Q'), "й"_w1251);
    // Every other code, and codes outside a byte, type nothing in either layout.
    for (int vk = -1; vk <= 256; ++vk) {
        // The range test comes before the lookup because the sweep includes -1 and 256, which are
        // no valid indices of listed.
        if (vk >= 0 && vk < 256 && listed[vk]) continue;
        for (bool s : {false, true}) {
            Shift(s);
            EXPECT_EQ(Typed(KeyToCharEn, vk), "") << vk;
            EXPECT_EQ(Typed(KeyToCharRu, vk), "") << vk;
        }
    }
}

TEST_F(Keyboard, LayoutIsAskedAtEveryCall) {
    // The override changes between calls within one test, so a layout name remembered from the
    // first call would fail at the second.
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
    // This key tells the layouts apart: with Shift it gives "#" in English but "№" in Russian.
    EXPECT_EQ(Typed(KeyToChar, '3'), "#");
    EXPECT_EQ(Typed(KeyToChar, VK_RETURN), "");
}

TEST_F(Keyboard, WithoutAnXServerTheLayoutIsUsEnglish) {
    // In a fresh process of this test alone, with the display hidden before the platform first
    // asks for it: the answer comes without an X server, whatever the environment has.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program again for the child, so unsetenv leaves the
    // parent's environment alone. The result comes back as the exit code, 0 for "EN".
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            std::exit(KeyboardLayoutName() == "EN" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

#include "toolkit/widgets/keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input.h"
#include "platform/sys.h"
#include "platform/text.h"

namespace {

// Every key that types something: its code and its four characters in UTF-8 (English, English
// with Shift, Russian, Russian with Shift).
struct Row {
    int vk;
    const char* en;
    const char* enShift;
    const char* ru;
    const char* ruShift;
};

const Row Rows[] = {
    {32, " ", " ", " ", " "},    {48, "0", ")", "0", ")"},  {49, "1", "!", "1", "!"},
    {50, "2", "@", "2", "\""},   {51, "3", "#", "3", "№"},  {52, "4", "$", "4", ";"},
    {53, "5", "%", "5", "%"},    {54, "6", "^", "6", "^"},  {55, "7", "&", "7", "?"},
    {56, "8", "*", "8", "*"},    {57, "9", "(", "9", "("},  {65, "a", "A", "ф", "Ф"},
    {66, "b", "B", "и", "И"},    {67, "c", "C", "с", "С"},  {68, "d", "D", "в", "В"},
    {69, "e", "E", "у", "У"},    {70, "f", "F", "а", "А"},  {71, "g", "G", "п", "П"},
    {72, "h", "H", "р", "Р"},    {73, "i", "I", "ш", "Ш"},  {74, "j", "J", "о", "О"},
    {75, "k", "K", "л", "Л"},    {76, "l", "L", "д", "Д"},  {77, "m", "M", "ь", "Ь"},
    {78, "n", "N", "т", "Т"},    {79, "o", "O", "щ", "Щ"},  {80, "p", "P", "з", "З"},
    {81, "q", "Q", "й", "Й"},    {82, "r", "R", "к", "К"},  {83, "s", "S", "ы", "Ы"},
    {84, "t", "T", "е", "Е"},    {85, "u", "U", "г", "Г"},  {86, "v", "V", "м", "М"},
    {87, "w", "W", "ц", "Ц"},    {88, "x", "X", "ч", "Ч"},  {89, "y", "Y", "н", "Н"},
    {90, "z", "Z", "я", "Я"},    {186, ";", ":", "ж", "Ж"}, {187, "=", "+", "=", "+"},
    {188, ",", "<", "б", "Б"},   {189, "-", "_", "-", "_"}, {190, ".", ">", "ю", "Ю"},
    {191, "/", "?", ".", ","},   {192, "`", "~", "ё", "Ё"}, {219, "[", "{", "х", "Х"},
    {220, "\\", "|", "\\", "/"}, {221, "]", "}", "ъ", "Ъ"}, {222, "'", "\"", "э", "Э"},
};

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override { ResetInputState(); }
    void TearDown() override {
        ResetInputState();
        zoz::PlatformSetKeyboardLayoutOverride("");
    }
    static void Shift(bool down) { InputState.KeyTable[16] = down ? 1 : 0; }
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
        EXPECT_EQ(Typed(KeyToCharEn, r.vk), W1251(r.en));
        EXPECT_EQ(Typed(KeyToCharRu, r.vk), W1251(r.ru));
        Shift(true);
        EXPECT_EQ(Typed(KeyToCharEn, r.vk), W1251(r.enShift));
        EXPECT_EQ(Typed(KeyToCharRu, r.vk), W1251(r.ruShift));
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
    EXPECT_EQ(Typed(KeyToChar, 13), "");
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

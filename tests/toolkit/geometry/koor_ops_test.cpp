/*
 * Checks the small helpers for numbers, text, distances and colours, mostly with tables of inputs
 * and exact results. The two real formatters are tested with similar inputs because they differ in
 * cutting versus rounding. Exact comparison is used where the result must be exact, and a
 * tolerance of a few units in the last place where arithmetic may round.
 */
#include "platform/text.h"
#include "toolkit/geometry/koor_ops.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

// Digits are cut toward zero, so -0.25 with one digit gives "-0.2". With zero or fewer digits a
// fraction still leaves its point, as 1.75 gives "1.", while a whole number such as 7 has none.
TEST(RealToStr, TruncatesWithoutTrailingZeros) {
    struct Case {
        int digits;
        double x;
        const char* text;
    } cases[] = {
        {3, 2.5, "2.5"},        {1, -0.25, "-0.2"}, {4, 7, "7"},           {4, 0, "0"},
        {0, 0.5, "0."},         {4, 1.0, "1"},      {4, -3.0, "-3"},       {2, 0.999, "0.99"},
        {-5, 1.75, "1."},       {4, -0.0, "0"},     {6, 12.125, "12.125"}, {3, -1.5, "-1.5"},
        {2, 3e9, "3000000000"},
    };
    for (const Case& c : cases) {
        // The old content shows that the result replaces the string instead of being appended.
        std::string s = "junk";
        RealToStr(c.digits, s, c.x);
        EXPECT_EQ(s, c.text) << c.digits << " digits of " << c.x;
    }
}

// Rounding comes before the zeros are dropped: 0.9996 becomes 1.000 and then "1". A negative value
// that rounds to zero loses its sign.
TEST(RealToStrRounded, RoundsToTheDigitsWithoutTrailingZeros) {
    struct Case {
        int digits;
        double x;
        const char* text;
    } cases[] = {
        {4, 0.048, "0.048"}, {3, 0.07, "0.07"}, {3, 0.9996, "1"}, {3, -0.0001, "0"},      {4, 3, "3"},
        {3, -1.5, "-1.5"},   {4, 0, "0"},       {3, NAN, "NaN"},  {2, 3e9, "3000000000"}, {3, 0.1, "0.1"},
    };
    for (const Case& c : cases) {
        std::string s = "junk";
        RealToStrRounded(c.digits, s, c.x);
        EXPECT_EQ(s, c.text) << c.digits << " digits of " << c.x;
    }
}

// Every refused text gives 0, so the result alone cannot tell a failure from a real zero. Leading
// blanks are accepted and trailing ones are not, and a number past the 32-bit range gives 0 rather
// than the nearest limit.
TEST(ParseInt, WholeNumbersOnly) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"", 0},
        {"12a", 0},
        {"-17", -17},
        {"  42", 42},
        {"+5", 5},
        {"-", 0},
        {"+-5", 0},
        {"12 ", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"1.5", 0},
        {"\t7", 7},
        {"0x10", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, DigitCountAndIntToStr) {
    // Zero and negative numbers count as having no digits, so a caller that needs room for "0" or
    // a sign must add it.
    EXPECT_EQ(DigitCount(0), 0);
    EXPECT_EQ(DigitCount(-5), 0);
    EXPECT_EQ(DigitCount(9), 1);
    EXPECT_EQ(DigitCount(10), 2);
    EXPECT_EQ(DigitCount(INT_MAX), 10);
    std::string s;
    IntToStrShort(-305, s);
    EXPECT_EQ(s, "-305");
    // INT_MIN has no positive counterpart in 32 bits, so negating it before taking the digits
    // would overflow.
    IntToStrShort(INT_MIN, s);
    EXPECT_EQ(s, "-2147483648");
}

TEST(Texts, UpperCaseLatinOnlyAndDirectoryAttr) {
    EXPECT_EQ(UpperCaseStr("abz AZая{"_w1251), "ABZ AZая{"_w1251); // Cyrillic bytes stay
    EXPECT_TRUE(IsDirectoryAttr(16));
    // The whole value is compared, not one bit: 17 contains 16 and is still refused.
    EXPECT_FALSE(IsDirectoryAttr(16 | 1));
    EXPECT_FALSE(IsDirectoryAttr(32));
}

TEST(Measures, MinRealClampAndDistance) {
    // Equal values give the second argument: -0.0 tells them apart.
    EXPECT_TRUE(std::signbit(MinReal(0.0, -0.0)));
    EXPECT_EQ(MinReal(1, 2), 1);
    GlVokKoor p{0, 0, 0}, q{2, 10, 5};
    // The limit for this box is 0.15 * 2 = 0.3, so 0.1 passes unchanged and 1 is brought down to
    // 0.3.
    EXPECT_DOUBLE_EQ(ClampToExtent(p, q, 0.1), 0.1);
    EXPECT_DOUBLE_EQ(ClampToExtent(p, q, 1), 0.3);         // 15 % of the smaller side 2
    EXPECT_EQ(ClampToExtent(p, GlVokKoor{0, 4, 0}, 5), 0); // degenerate box
    EXPECT_DOUBLE_EQ(KoorDistance({1, 2, 3}, {4, 6, 3}), 5);
    GlVokKoor m;
    Midpoint({1, 2, 3}, {3, 4, -3}, m);
    EXPECT_EQ(m.x, 2);
    EXPECT_EQ(m.y, 3);
    EXPECT_EQ(m.z, 0);
    EXPECT_TRUE(IntPairEqual(-2, 5, -2, 5));
    // The pairs are ordered: the same two numbers swapped do not match.
    EXPECT_FALSE(IntPairEqual(-2, 5, 5, -2));
}

TEST(Colours, InvertAndTextChv) {
    GlVokKoorPlosk r;
    InvertColor({0.2, 0.4, 1, 0.5}, r);
    // Each of these three parts becomes one minus itself, so 0.2 gives 0.8.
    EXPECT_DOUBLE_EQ(r.a, 0.8);
    EXPECT_DOUBLE_EQ(r.b, 0.6);
    EXPECT_DOUBLE_EQ(r.c, 0);
    EXPECT_DOUBLE_EQ(r.d, 0.5);
    GlVokWndTextChv t;
    MakeTextChv({1, 1, 1, 1}, t);
    EXPECT_EQ(t[0].d, 1);
    // From a colour of all ones, the second entry gets 0.8 in all four parts, d included, while
    // the first keeps d at 1.
    for (double v : {t[1].a, t[1].b, t[1].c, t[1].d})
        EXPECT_DOUBLE_EQ(v, 0.8);
}

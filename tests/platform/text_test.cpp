#include "platform/files.h"
#include "platform/text.h"

#include <gtest/gtest.h>

TEST(Text, Cp1251RoundTrip) {
    std::string ru = W1251("Отмена Ёё №");
    ASSERT_EQ(ru.size(), 11u);
    EXPECT_EQ(static_cast<unsigned char>(ru[0]), 0xCE); // О
    EXPECT_EQ(static_cast<unsigned char>(ru[7]), 0xA8); // Ё
    EXPECT_EQ(zoz::Cp1251ToUtf8(ru), "Отмена Ёё №");
}

TEST(Text, Cut255) {
    EXPECT_EQ(zoz::Cut255(std::string(300, 'a')).size(), 255u);
    EXPECT_EQ(zoz::Cut255("abc"), "abc");
}

TEST(Files, SplitLinesTakesCrLfAndLf) {
    auto lines = zoz::SplitLines("a\r\nb\nc\r\n\r\nd");
    std::vector<std::string> want{"a", "b", "c", "", "d"};
    EXPECT_EQ(lines, want);
}

TEST(Files, Wildcards) {
    EXPECT_TRUE(zoz::WildcardMatch("*.ZSF", "font.zsf"));
    EXPECT_TRUE(zoz::WildcardMatch("a?c*", "ABCdef"));
    EXPECT_FALSE(zoz::WildcardMatch("*.wav", "x.wave"));
    EXPECT_TRUE(zoz::WildcardMatch("*.*", "Sounds")); // every entry, dot or not
    EXPECT_TRUE(zoz::SameTextNoCase(W1251("Шрифт"), W1251("шРИФТ")));
}

TEST(Files, PlainNames) {
    EXPECT_TRUE(zoz::IsPlainFileName("save.zsd"));
    for (const char* bad : {"", ".", "..", "a\\b", "../x", "/etc/passwd", "c:x"})
        EXPECT_FALSE(zoz::IsPlainFileName(bad)) << bad;
}

TEST(Files, CaseInsensitiveOpenAndCrLfWrite) {
    char tmpl[] = "/tmp/zozfilesXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string root = tmpl;
    ASSERT_TRUE(zoz::CreateDir(root + "/Skins"));
    ASSERT_TRUE(zoz::CreateDir(root + "\\Skins\\Default"));
    ASSERT_TRUE(zoz::WriteTextLines(root + "\\SKINS\\default\\Config.cfg", {"[a]", "1"}));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(zoz::ReadFileBytes(root + "/skins/DEFAULT/config.CFG", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "[a]\r\n1\r\n");
    auto list = zoz::ListDir(root + "\\skins\\*");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Default");
    EXPECT_EQ(list[0].attr, zoz::FileAttrDirectory);
}

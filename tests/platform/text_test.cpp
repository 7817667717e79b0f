#include "platform/files.h"
#include "platform/text.h"

#include <cstdlib>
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

// A replacing write never leaves half a file: the old one stays until the new one is whole.
TEST(Files, ReplacingWriteKeepsTheOldFileOnFailure) {
    char tmpl[] = "/tmp/zozfilesXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    const std::string path = root + "\\Default.cfg";
    ASSERT_TRUE(zoz::WriteTextLinesReplacing(path, {"old"}));
    ASSERT_TRUE(zoz::WriteTextLinesReplacing(path, {"new", "+"}));
    std::vector<std::string> lines;
    ASSERT_TRUE(zoz::ReadTextLines(path, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"new", "+"}));
    // A folder in the way of the rename: the write fails and leaves nothing behind.
    ASSERT_TRUE(zoz::CreateDir(root + "\\Busy"));
    ASSERT_TRUE(zoz::WriteTextLines(root + "\\Busy\\x", {"keep"}));
    EXPECT_FALSE(zoz::WriteTextLinesReplacing(root + "\\Busy", {"lost"}));
    EXPECT_TRUE(zoz::FileExists(root + "\\Busy\\x"));
    EXPECT_EQ(zoz::ListDir(root + "\\*").size(), 2u); // Busy and Default.cfg, no temporary file
    // A folder that does not exist: refused.
    EXPECT_FALSE(zoz::WriteTextLinesReplacing(root + "\\Missing\\f", {"x"}));
    std::system(("rm -rf '" + root + "'").c_str());
}

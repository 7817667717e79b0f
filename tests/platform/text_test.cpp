#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

TEST(Text, Cp1251RoundTrip) {
    std::string ru = "Отмена Ёё №"_w1251;
    ASSERT_EQ(ru.size(), 11u);
    EXPECT_EQ(static_cast<unsigned char>(ru[0]), 0xCE); // О
    EXPECT_EQ(static_cast<unsigned char>(ru[7]), 0xA8); // Ё
    EXPECT_EQ(zoz::Cp1251ToUtf8(ru), "Отмена Ёё №");
}

// Letters and signs as the compiler converts them: the bytes of the code page, the same as the
// run-time conversion gives.
static_assert(std::string_view("Ёё№«»„“”"_w1251) == "\xA8\xB8\xB9\xAB\xBB\x84\x93\x94");
static_assert(sizeof("АЯая"_w1251) == 5 && "АЯая"_w1251[3] == '\xFF');

// Whether the literal operator takes a text: its UTF-8 bytes, passed as the compiler passes them.
template <std::size_t N> struct Utf8Text {
    char bytes[N]{};
    consteval Utf8Text(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = s[i];
    }
};
template <Utf8Text S, std::size_t... I> constexpr bool ConvertsAt(std::index_sequence<I...>) {
    return requires { operator""_w1251<char, S.bytes[I]...>(); };
}
template <Utf8Text S> constexpr bool ConvertsToCp1251 = ConvertsAt<S>(std::make_index_sequence<sizeof(S.bytes) - 1>());
static_assert(ConvertsToCp1251<"Отмена Ёё №">);
static_assert(!ConvertsToCp1251<"ä">);   // a letter the code page lacks
static_assert(!ConvertsToCp1251<"中">);  // nor this one
static_assert(!ConvertsToCp1251<"\xD0">); // malformed UTF-8

// Usable where a string literal is: a constexpr table, a default argument.
constexpr const char* kLiteralTable[] = {"Да"_w1251, "Нет"_w1251};
std::string WithDefault(const std::string& s = "Отмена"_w1251) { return s; }

TEST(Text, LiteralsConvertLetterByLetter) {
    struct {
        const char* utf8;
        std::string_view converted;
        unsigned char byte;
    } cases[] = {
        {"А", "А"_w1251, 0xC0}, {"Я", "Я"_w1251, 0xDF}, {"а", "а"_w1251, 0xE0}, {"я", "я"_w1251, 0xFF},
        {"Ё", "Ё"_w1251, 0xA8}, {"ё", "ё"_w1251, 0xB8}, {"№", "№"_w1251, 0xB9}, {"«", "«"_w1251, 0xAB},
        {"»", "»"_w1251, 0xBB}, {"„", "„"_w1251, 0x84}, {"“", "“"_w1251, 0x93}, {"”", "”"_w1251, 0x94},
        {"€", "€"_w1251, 0x88}, {"Ў", "Ў"_w1251, 0xA1}, {"—", "—"_w1251, 0x97}, {"A", "A"_w1251, 0x41},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.converted.size(), 1u) << c.utf8;
        EXPECT_EQ(static_cast<unsigned char>(c.converted[0]), c.byte) << c.utf8;
        EXPECT_EQ(zoz::Utf8ToCp1251(c.utf8), c.converted) << c.utf8;
    }
    EXPECT_EQ(std::string_view(kLiteralTable[1]), "\xCD\xE5\xF2");
    EXPECT_EQ(WithDefault(), "\xCE\xF2\xEC\xE5\xED\xE0");
    EXPECT_EQ(zoz::Cp1251ToUtf8("Отмена Ёё № «„“»"_w1251), "Отмена Ёё № «„“»");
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
    EXPECT_TRUE(zoz::WildcardMatch("*", "*x"));         // a name holding a star
    EXPECT_TRUE(zoz::WildcardMatch("*.zsd", "*.zsd.zsd"));
    EXPECT_TRUE(zoz::SameTextNoCase("Шрифт"_w1251, "шРИФТ"_w1251));
}

TEST(Files, PlainNames) {
    EXPECT_TRUE(zoz::IsPlainFileName("save.zsd"));
    for (const char* bad : {"", ".", "..", "a\\b", "../x", "/etc/passwd", "c:x"})
        EXPECT_FALSE(zoz::IsPlainFileName(bad)) << bad;
}

TEST(Files, CaseInsensitiveOpenAndCrLfWrite) {
    const zoz::test::TempFolder folder;
    std::string root = folder.Path();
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
    const zoz::test::TempFolder folder;
    const std::string root = folder.Path();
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
}

// The temporary name is the writer's own and short, so a target name near the 255-byte limit
// (which a suffix on the target's own name would push past it) still saves.
TEST(Files, ReplacingWriteTakesALongValidName) {
    const zoz::test::TempFolder folder;
    const std::string root = folder.Path();
    for (std::size_t length : {242u, 250u, 255u}) {
        const std::string path = root + "\\" + std::string(length, 'a');
        EXPECT_TRUE(zoz::WriteTextLinesReplacing(path, {"saved"})) << length;
        std::vector<std::string> lines;
        EXPECT_TRUE(zoz::ReadTextLines(path, lines));
        EXPECT_EQ(lines, std::vector<std::string>{"saved"});
        EXPECT_TRUE(zoz::RemoveFile(path));
    }
    EXPECT_TRUE(zoz::ListDir(root + "\\*").empty());
}

// Leftovers of a writer that is gone are removed; a live writer's file and every other name stay.
TEST(Files, ReplacingLeftoversOfEndedWritersAreRemoved) {
    const zoz::test::TempFolder folder;
    const std::string root = folder.Path();
    const pid_t child = fork(); // a process that has ended: its number names no one
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    const std::string ended = ".zoz-" + std::to_string(child) + "-0123abcd.tmp";
    const std::string own = ".zoz-" + std::to_string(getpid()) + "-89abcdef.tmp"; // an earlier run's
    const std::string live = ".zoz-" + std::to_string(getppid()) + "-0123abcd.tmp";
    const std::vector<std::string> kept = {live, "save.zsd.tmp" + std::to_string(child), ".zoz-notes.tmp",
                                           ".zoz-" + std::to_string(child) + "-ABCDEF01.tmp", "a.zsd"};
    for (const std::string& name : {ended, own})
        ASSERT_TRUE(zoz::WriteTextLines(root + "\\" + name, {"half"}));
    for (const std::string& name : kept)
        ASSERT_TRUE(zoz::WriteTextLines(root + "\\" + name, {"keep"}));
    EXPECT_TRUE(zoz::IsReplacingTempName(ended));
    EXPECT_FALSE(zoz::IsReplacingTempName("a.zsd"));
    EXPECT_EQ(zoz::RemoveReplacingLeftovers(root), 2);
    std::vector<std::string> left;
    for (const zoz::DirEntry& e : zoz::ListDir(root + "\\*")) left.push_back(e.name);
    std::vector<std::string> want = kept;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(left, want);
    EXPECT_EQ(zoz::RemoveReplacingLeftovers(root + "\\Missing"), 0);
}

namespace {
// Writes a file under its name on disk, past the file layer.
void WriteHostFile(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}
} // namespace

// Every name on disk has a system name that leads back to it; letters Windows-1251 knows stay
// plain, anything else is escaped byte by byte and drawn as one '?' a character.
TEST(Files, SystemNamesRoundTrip) {
    struct Case {
        const char* host;
        std::string system;
        std::string shown;
    } cases[] = {
        {"plain.txt", "plain.txt", "plain.txt"},
        {"Привет.png", "Привет.png"_w1251, "Привет.png"_w1251},
        {"€uro", "€uro"_w1251, "€uro"_w1251},
        {"a😀.txt",
         "a\x98"
         "F0\x98"
         "9F\x98"
         "98\x98"
         "80.txt",
         "a?.txt"},
        {"x\xff\xfey",
         "x\x98"
         "FF\x98"
         "FEy",
         "x??y"},
        {"\xd0",
         "\x98"
         "D0",
         "?"}, // a sequence cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoz::SystemName(c.host), c.system) << c.host;
        EXPECT_EQ(zoz::HostName(c.system), c.host) << c.host;
        EXPECT_EQ(zoz::NameShown(c.system), c.shown) << c.host;
    }
    // An escape never stands for a plain character: no separator or dot can be smuggled in.
    EXPECT_EQ(zoz::HostName("\x98"
                            "2E\x98"
                            "2E\x98"
                            "2Fx"),
              "?2E?2E?2Fx");
}

TEST(Files, NamesWithoutAWindows1251FormOpenTheirOwnFile) {
    const zoz::test::TempFolder folder;
    std::string root = folder.Path();
    WriteHostFile(root + "/a😀.txt", "one");
    WriteHostFile(root + "/a😁.txt", "two");
    WriteHostFile(root + "/b.txt", "b");
    WriteHostFile(root + "/Щука.txt", "pike");
    auto list = zoz::ListDir(root + "\\*.txt");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const zoz::DirEntry& a, const zoz::DirEntry& b) {
        return a.name < b.name;
    }));
    std::vector<std::string> contents;
    for (const zoz::DirEntry& e : list) {
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(zoz::ReadFileBytes(root + "\\" + e.name, bytes)) << e.shown;
        contents.emplace_back(bytes.begin(), bytes.end());
    }
    std::vector<std::string> want{"one", "two", "b", "pike"}; // a? names sort first, Щ last
    EXPECT_EQ(contents, want);
    EXPECT_EQ(list[0].shown, "a?.txt");
    EXPECT_EQ(list[1].shown, "a?.txt");
    EXPECT_EQ(list[3].name, "Щука.txt"_w1251);
    // The shown name opens neither of the two, and a case-folded system name still opens its file.
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(zoz::ReadFileBytes(root + "\\a?.txt", bytes));
    ASSERT_TRUE(zoz::ReadFileBytes(root + "\\" + "щУКА.TXT"_w1251, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "pike");
    EXPECT_TRUE(zoz::RemoveFile(root + "\\" + list[1].name));
    EXPECT_TRUE(zoz::FileExists(root + "\\" + list[0].name));
    EXPECT_FALSE(zoz::FileExists(root + "\\" + list[1].name));
}

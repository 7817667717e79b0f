/*
 * Checks how font descriptions are parsed, how the default font setting is written and read, and
 * how fonts are looked up and refused. Parser tests build their text in memory and judge the
 * status, the warning count and the stored numbers. Loader tests put files into a scratch Fonts
 * folder and judge the printed text, the exit code and FontList. FontList, CurrentFont,
 * FitTextHeight and FontMargin are globals shared between tests, so the tests that change them
 * reset the modules before and after. No load here gets as far as a usable picture, so no GL
 * fixture is needed.
 */
#include "shell/loaders/font_loader.h"

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A description with the three header numbers as texts and the given glyph lines.
std::string Description(const std::string& cell, const std::string& width, const std::string& height,
                        const std::vector<std::string>& glyphs) {
    std::vector<std::string> lines = {"[ZSF]", "made by the test", "", "", "",
                                      "CellHeight=" + cell, "", "", "", "",
                                      "ImageWidth=" + width, "ImageHeight=" + height, "", "", "", "[Glyphs]"};
    lines.insert(lines.end(), glyphs.begin(), glyphs.end());
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

zoz::FontParseResult Parse(const std::string& text, GlVokFont& f) { return zoz::ParseFontDescription(text, f); }

// A scratch current directory with a Fonts folder, removed afterwards.
class InTempDir : public ::testing::Test {
  protected:
    // The folder member has already been constructed by now, so Fonts is created in the scratch
    // directory.
    void SetUp() override {
        std::filesystem::create_directory("Fonts");
        zoz::test::ResetModules();
    }
    void TearDown() override { zoz::test::ResetModules(); }
    zoz::test::TempWorkingFolder folder_;
};

// Sets the name alone, which is enough for tests of lookup and of the saved setting.
GlVokFont Named(const std::string& name) {
    GlVokFont f;
    f.name = name;
    return f;
}

} // namespace

TEST(FontDescription, ReadsHeaderAndGlyphs) {
    GlVokFont f;
    // In code page 1251 this letter is the single byte 0xDF, the index used to read its glyph
    // below.
    const std::string ru = "Я"_w1251;
    // The first byte of a glyph line is the character and the second a separator of any kind, here
    // a blank, '=' or a tab. Three numbers parted by commas follow, and blanks around them do no
    // harm. In "  0,16,7" the first blank is thus the character and the second the separator.
    auto res = Parse(Description("300", "256", "256",
                                 {"W 120,0,18", "  0,16,7", ru + "=200,100,12", "a\t 3, 4 ,5 "}),
                     f);
    ASSERT_EQ(res.status, zoz::FontParseStatus::Ok) << res.message;
    EXPECT_TRUE(res.warnings.empty());
    // 300 is 256 + 44, so 44 is kept.
    EXPECT_EQ(f.cellHeight, 300 & 0xFF); // the low eight bits
    EXPECT_EQ(f.imageWidth, 256);
    EXPECT_EQ(f.imageHeight, 256);
    EXPECT_EQ(f.glyphs['W'].a, 120);
    EXPECT_EQ(f.glyphs['W'].adv, 18);
    EXPECT_EQ(f.glyphs[' '].b, 16); // a line that begins with a blank is the blank's glyph
    EXPECT_EQ(f.glyphs[0xDF].a, 200);
    EXPECT_EQ(f.glyphs[0xDF].b, 100);
    EXPECT_EQ(f.glyphs['a'].adv, 5);
    EXPECT_EQ(f.glyphs['b'].adv, 0); // no line: (0, 0, 0)
}

TEST(FontDescription, EqualsSearchRunsOnIntoNextLine) {
    // Line 6 without '=': the number after the next '=' is taken, and the header moves down.
    std::string text = "1\r\n2\r\n3\r\n4\r\n5\r\nno equals here\r\nCell=10\r\n8\r\n9\r\n10\r\n11\r\nW=64\r\nH=32\r\n"
                       "14\r\n15\r\n16\r\n17\r\nW 0,0,8\r\n";
    GlVokFont f;
    auto res = Parse(text, f);
    ASSERT_EQ(res.status, zoz::FontParseStatus::Ok) << res.message;
    EXPECT_EQ(f.cellHeight, 10);
    EXPECT_EQ(f.imageWidth, 64);
    EXPECT_EQ(f.glyphs['W'].adv, 8);
}

// Fatal stands for text that cannot be read as numbers, Refused for readable numbers that make an
// unusable font, and Ok with warnings for single glyph lines that are skipped.
TEST(FontDescription, BadInputTable) {
    using S = zoz::FontParseStatus;
    // A valid W glyph, without which a description is refused. Rows that include it fail, or pass,
    // because of their other contents.
    const std::string w = "W 0,0,10";
    struct Case {
        const char* what;
        std::string text;
        S status;
        std::size_t warnings;
    } cases[] = {
        {"empty file", "", S::Fatal, 0},
        {"cut after the header start", "a\r\nb\r\nc\r\nd\r\ne\r\nCell=16\r\n", S::Fatal, 0},
        {"no '=' anywhere", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n", S::Fatal, 0},
        {"cell height not a number", Description("abc", "64", "64", {w}), S::Fatal, 0},
        {"negative cell height", Description("-3", "64", "64", {w}), S::Fatal, 0},
        {"width with a unit", Description("16", "64px", "64", {w}), S::Fatal, 0},
        {"height beyond 32 bits", Description("16", "64", "99999999999", {w}), S::Fatal, 0},
        {"header number missing", Description("", "", "", {}), S::Fatal, 0},
        {"glyph number not a number", Description("16", "64", "64", {"W 1x,0,10"}), S::Fatal, 0},
        {"glyph number empty", Description("16", "64", "64", {"W ,0,10"}), S::Fatal, 0},
        {"width 0", Description("16", "0", "64", {w}), S::Refused, 0},
        {"height 0", Description("16", "64", "0", {w}), S::Refused, 0},
        {"negative width", Description("16", "-64", "64", {w}), S::Refused, 0},
        {"negative height", Description("16", "64", "-5", {w}), S::Refused, 0},
        {"cell height 0", Description("0", "64", "64", {w}), S::Refused, 0},
        {"cell height 256", Description("256", "64", "64", {w}), S::Refused, 0},
        {"cell height 512", Description("512", "64", "64", {w}), S::Refused, 0},
        {"cell height 65536", Description("65536", "64", "64", {w}), S::Refused, 0},
        {"no W", Description("16", "64", "64", {"A 0,0,10"}), S::Refused, 0},
        {"W of advance 0", Description("16", "64", "64", {"W 0,0,0"}), S::Refused, 0},
        {"short line", Description("16", "64", "64", {w, "A"}), S::Ok, 1},
        {"one comma only", Description("16", "64", "64", {w, "A 1,2"}), S::Ok, 1},
        {"code 0", Description("16", "64", "64", {w, std::string(1, '\0') + " 1,2,3"}), S::Ok, 1},
        {"empty lines are no glyphs", Description("16", "64", "64", {w, "", ""}), S::Ok, 0},
    };
    for (const Case& c : cases) {
        // A fresh font for each row, so that no glyph from an earlier one can be mistaken for this
        // one's.
        GlVokFont f;
        auto res = Parse(c.text, f);
        EXPECT_EQ(res.status, c.status) << c.what << ": " << res.message;
        EXPECT_EQ(res.warnings.size(), c.warnings) << c.what;
        if (c.status != S::Ok) {
            // Both kinds of failure must explain themselves.
            EXPECT_FALSE(res.message.empty()) << c.what;
        } else {
            // "A 1,2" is the telling row: two readable numbers are there, yet no part of the glyph
            // is stored.
            EXPECT_EQ(f.glyphs['A'].adv, 0) << c.what; // skipped lines set nothing
        }
    }
}

// Values that divide nothing are kept as the file gives them: a cell past the image's edge
// (the texture repeats), a negative coordinate, a cell height past eight bits that leaves some.
TEST(FontDescription, KeepsGlyphsPastTheImage) {
    // These rows mark the other side of the refusals above: cell height 256 leaves 0 and is
    // refused, while 257 leaves 1 and passes.
    struct Case {
        const char* what;
        std::string text;
        std::array<int32_t, 3> glyphA;
    } cases[] = {
        {"W and A past the right edge", Description("16", "64", "64", {"W 60,0,10", "A 60,0,9"}), {60, 0, 9}},
        {"below the image", Description("16", "64", "64", {"W 0,0,10", "A 0,50,5"}), {0, 50, 5}},
        {"negative left", Description("16", "64", "64", {"W 0,0,10", "A -1,0,5"}), {-1, 0, 5}},
        {"cell height 257", Description("257", "64", "64", {"W 0,0,10", "A 1,2,3"}), {1, 2, 3}},
    };
    for (const Case& c : cases) {
        GlVokFont f;
        auto res = Parse(c.text, f);
        EXPECT_EQ(res.status, zoz::FontParseStatus::Ok) << c.what << ": " << res.message;
        // Such values do not even earn a warning.
        EXPECT_TRUE(res.warnings.empty()) << c.what;
        EXPECT_EQ(f.glyphs['A'].a, c.glyphA[0]) << c.what;
        EXPECT_EQ(f.glyphs['A'].b, c.glyphA[1]) << c.what;
        EXPECT_EQ(f.glyphs['A'].adv, c.glyphA[2]) << c.what;
    }
}

TEST(DefaultFontCfg, RoundTripAndLines) {
    zoz::DefaultFontSetting s{"Arial", false, 3};
    auto lines = zoz::FormatDefaultFontCfg(s);
    // One line each for the name, the fit flag as "+" or "-", and the margin in decimal.
    EXPECT_EQ(lines, (std::vector<std::string>{"Arial", "-", "3"}));
    EXPECT_EQ(zoz::FormatDefaultFontCfg({"", true, -4}), (std::vector<std::string>{"", "+", "-4"}));

    zoz::DefaultFontSetting back;
    std::string why;
    ASSERT_TRUE(zoz::ParseDefaultFontCfg({"Шрифт"_w1251, "+", "-7"}, back, why));
    EXPECT_EQ(back.fontName, "Шрифт"_w1251);
    EXPECT_TRUE(back.fitTextHeight);
    EXPECT_EQ(back.fontMargin, -7);

    // The previous parse left true and -7 in this object, so the false and 0 below show that
    // absent lines overwrite old values.
    ASSERT_TRUE(zoz::ParseDefaultFontCfg({"x"}, back, why)); // missing lines read as empty
    EXPECT_FALSE(back.fitTextHeight);
    EXPECT_EQ(back.fontMargin, 0);
    // The margin line must be a number as a whole; the leading 3 of "3a" is not accepted.
    EXPECT_FALSE(zoz::ParseDefaultFontCfg({"x", "+", "3a"}, back, why));
    EXPECT_FALSE(why.empty());
}

TEST(FontTable, FindFontByNameTakesTheLaterAndCountsCase) {
    // This test has no fixture, so it clears the shared font table itself, here and at its end.
    zoz::test::ResetModules();
    FontList = {Named("Arial"), Named("Mono"), Named("Arial")};
    // "Arial" stands at 0 and 2, and the higher index wins.
    EXPECT_EQ(FindFontByName("Arial"), 2);
    EXPECT_EQ(FindFontByName("Mono"), 1);
    EXPECT_EQ(FindFontByName("arial"), -1);
    EXPECT_EQ(FindFontByName(""), -1);
    zoz::test::ResetModules();
}

TEST_F(InTempDir, SavedSettingIsReadBackAtStart) {
    FontList = {Named("Arial"), Named("Mono")};
    CurrentFont = 1, FitTextHeight = 1, FontMargin = 3;
    SaveDefaultFontCfg();
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(zoz::ReadFileBytes("Fonts\\Default.cfg", bytes));
    // The setting stores the font's name, not its index, so it does not depend on the order of the
    // list.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Mono\r\n+\r\n3\r\n");

    // Every value now differs from the saved one, so the matches below can only come from the
    // file.
    CurrentFont = -1, FitTextHeight = 0, FontMargin = 2;
    zoz::ReadDefaultFontCfg();
    EXPECT_EQ(CurrentFont, 1);
    EXPECT_EQ(FitTextHeight, 1);
    EXPECT_EQ(FontMargin, 3);

    CurrentFont = -1; // the stroke font saves an empty name, which finds no font
    SaveDefaultFontCfg();
    // Moved off -1 first; otherwise the final check would pass even if reading changed nothing.
    CurrentFont = 0;
    zoz::ReadDefaultFontCfg();
    EXPECT_EQ(CurrentFont, -1);
}

TEST_F(InTempDir, FontWithoutImageIsNotInstalled) {
    // "broken" is no valid description and would be fatal if parsed. Getting the plain message
    // instead shows that a missing picture is noticed before the description is read.
    ASSERT_TRUE(zoz::WriteTextLines("Fonts\\Lost.zsf", {"broken"}));
    testing::internal::CaptureStdout();
    LoadFont("Lost.zsf");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Don`t may by install font \"Lost\"!\n");
    EXPECT_TRUE(FontList.empty());
}

TEST_F(InTempDir, UnreadableDescriptionEndsTheProcess) {
    ASSERT_TRUE(zoz::WriteTextLines("Fonts\\Bad.zsf", {"1", "2", "3", "4", "5", "Cell=x"}));
    // A picture file has to exist for the load to get as far as the description; its contents do
    // not matter.
    ASSERT_TRUE(zoz::WriteTextLines("Fonts\\Bad.png", {"not read before the description"}));
    // EXPECT_EXIT runs the load in a child process, so exit code 2 does not end the test program.
    // The pattern is matched against standard error, and its first dot stands for the backslash in
    // the path.
    EXPECT_EXIT(LoadFont("Bad.zsf"), testing::ExitedWithCode(2), "Run-time error: Fonts.Bad\\.zsf.*no integer");
}

TEST_F(InTempDir, UnusableFontIsSkippedWithAMessage) {
    // Width 0 is readable but unusable, so the process goes on, unlike with the unreadable number
    // in the test above.
    const std::string text = Description("16", "0", "64", {"W 0,0,8"});
    ASSERT_TRUE(zoz::WriteFileBytes("Fonts\\Flat.zsf", text.data(), text.size()));
    ASSERT_TRUE(zoz::WriteTextLines("Fonts\\Flat.bmp", {"never loaded"}));
    // An entry already in the list shows that a refused font neither replaces nor removes what was
    // installed.
    FontList = {Named("Kept")};
    testing::internal::CaptureStdout();
    LoadFont("Flat.zsf");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Font \"Flat\" is not installed: Fonts\\Flat.zsf: "),
              std::string::npos);
    ASSERT_EQ(FontList.size(), 1u);
    EXPECT_EQ(FontList[0].name, "Kept");
}

TEST(ShippedFont, DescriptionAndSettingRead) {
    const std::string dir = std::string(ZOZ_BINARY_DIR) + "/resources/Fonts/";
    std::vector<unsigned char> bytes;
    // GTEST_SKIP leaves the test at once, so a build without resources is reported as skipped, not
    // failed.
    if (!zoz::ReadFileBytes(dir + "DejaVuSans.zsf", bytes)) GTEST_SKIP() << "resource set not built";
    GlVokFont f;
    auto res = zoz::ParseFontDescription(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), f);
    ASSERT_EQ(res.status, zoz::FontParseStatus::Ok) << res.message;
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element to show.
    EXPECT_TRUE(res.warnings.empty()) << res.warnings.front();
    EXPECT_GT(f.glyphs['W'].adv, 0);
    EXPECT_GT(f.glyphs[0xC6].adv, 0); // Ж
    EXPECT_GT(f.glyphs[0xFF].adv, 0); // я

    std::vector<std::string> lines;
    ASSERT_TRUE(zoz::ReadTextLines(dir + "Default.cfg", lines));
    zoz::DefaultFontSetting s;
    std::string why;
    ASSERT_TRUE(zoz::ParseDefaultFontCfg(lines, s, why)) << why;
    // The setting gives the name without ".zsf", the same form under which LoadFont reports a
    // font.
    EXPECT_EQ(s.fontName, "DejaVuSans");
}

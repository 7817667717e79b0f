#include "shell/loaders/skin_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_loaded; // system paths the fake texture layer was asked for

unsigned int FakeLoad(std::string_view path) {
    if (path.ends_with("broken.png")) throw std::runtime_error("not an image");
    g_loaded.emplace_back(path);
    return 100 + static_cast<unsigned int>(g_loaded.size());
}

// A private current directory holding Skins\Fix with a few image files.
class SkinLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(fs::path("Skins") / "Fix" / "img");
        fs::create_directories(fs::path("Skins") / "Other");
        for (const char* f :
             {"Fix/wnd.png", "Fix/hint.png", "Fix/img/btn.png", "Fix/broken.png", "Other/x.png"})
            zoz::WriteTextLines((fs::path("Skins") / f).string(), {"x"});
        g_loaded.clear();
        zoz::test::ResetModules();
    }
    void TearDown() override { zoz::test::ResetModules(); }
    GlVokSkin Parse(const std::vector<std::string>& lines) {
        warnings.clear();
        return zoz::ParseSkinConfig(lines, "Fix", FakeLoad, warnings);
    }
    std::vector<std::string> warnings;

  private:
    zoz::test::TempWorkingFolder folder_;
};

TEST_F(SkinLoaderTest, ReadsEveryKindOfKeyAndLeavesMissingOnesAtDefaults) {
    GlVokSkin s = Parse({
        "[HTEXTURE]",
        "hint.png", // texture alias: first texture, index 0
        "junk before [ wnd Texture 2 ] junk after",
        "wnd.png", // lower case, blanks inside: index 1
        "[TIPWNDTEXTURE]",
        "0 rest ignored", // window type only
        "[ARREALWINDOW2]",
        "0.1 0.2",
        "[SetArrealWindow2]",
        "0.3 4e-1", // a repeated list adds
        "[COLORHINTTEXTURE2]",
        "0.5 0.25",
        "1",
        "0.125 tail", // a colour may span lines
        "[ARREALTEXTURESKOORCHECKBOX]",
        "0 0 0.5 0.5 0.5 0",
        "0.5 1", // the second group goes on below
        "[ARREALCONTEXTMENU4]",
        "[TYPEBUTTONTEXTURE]", // unknown key: its value line is scanned as a line
        "-7",
        "[BUTTONTEXTURE1",
        "[COMBOBOXTEXTURE5]", // no "]": the line is dropped, the next one read
        "img\\btn.png",
        "[HintMemberArreal]",
        "0.125\t0.125 0.125 0.125  ",
    });
    EXPECT_TRUE(warnings.empty()) << warnings[0];
    EXPECT_EQ(s.Name, "Fix");
    EXPECT_EQ(s.HINTTEXTURE, 0);
    EXPECT_EQ(s.WINDOWTEXTURE2, 1);
    EXPECT_EQ(s.COMBOBOXTEXTURE5, 2);
    EXPECT_EQ(s.Textures, (std::vector<uint32_t>{101, 102, 103}));
    EXPECT_EQ(g_loaded, (std::vector<std::string>{"Skins\\Fix\\hint.png", "Skins\\Fix\\wnd.png",
                                                  "Skins\\Fix\\img\\btn.png"}));
    EXPECT_EQ(s.TYPEWINDOWTEXTURE, 0);
    EXPECT_EQ(s.TYPEBUTTONTEXTURE, -7);
    EXPECT_EQ(s.ARREALWINDOW2, (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(s.ARREALHINT, (std::vector<double>(4, 0.125)));
    EXPECT_DOUBLE_EQ(s.COLORHINTTEXTURE2.b, 0.25);
    EXPECT_DOUBLE_EQ(s.COLORHINTTEXTURE2.d, 0.125);
    ASSERT_EQ(s.TEXTURESKOORCHECKBOX.size(), 2u);
    EXPECT_DOUBLE_EQ(s.TEXTURESKOORCHECKBOX[1][0].x, 0.5);
    EXPECT_DOUBLE_EQ(s.TEXTURESKOORCHECKBOX[1][1].y, 1.0);
    // Keys the file does not give keep their defaults.
    for (int32_t slot : {s.WINDOWTEXTURE1, s.BUTTONTEXTURE1, s.BUTTONTEXTURE4, s.CHECKBOXTEXTURE3,
                         s.CONTEXTMENUTEXTURE5, s.COMBOBOXTEXTURE1})
        EXPECT_EQ(slot, -1);
    EXPECT_TRUE(s.ARREALBUTTON1.empty());
    EXPECT_DOUBLE_EQ(s.COLORWINDOWTEXTURE1.d, 0.7);
    EXPECT_DOUBLE_EQ(s.COLORHINTTEXTURE1.d, 0.8);
    EXPECT_DOUBLE_EQ(s.ComboBoxColor.d, 0.78);
}

TEST_F(SkinLoaderTest, EmptyFileGivesAllDefaults) {
    GlVokSkin s = Parse({});
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(s.TYPEWINDOWTEXTURE, -1);
    EXPECT_EQ(s.WINDOWTEXTURE1, -1);
    EXPECT_TRUE(s.Textures.empty());
}

TEST_F(SkinLoaderTest, UnusableTextureLinesAreSkippedWithAWarning) {
    struct Case {
        const char* line;
        bool loads;
    } cases[] = {
        {"wnd.png \r", true},        // trailing blanks and CR are no part of the name
        {"missing.png", false},      //
        {"..\\Other\\x.png", false}, // escapes the skin folder
        {"img\\..\\..\\Other\\x.png", false},
        {"img/../../Other/x.png", false},
        {"\\etc\\passwd", false},
        {"/etc/passwd", false},
        {"C:\\x.png", false},
        {"", false},
        {"broken.png", false}, // the texture layer refuses it
    };
    for (const Case& c : cases) {
        g_loaded.clear();
        GlVokSkin s = Parse({"[WINDOWTEXTURE3]", "wnd.png", "[WINDOWTEXTURE3]", c.line, "[BUTTONTEXTURE2]",
                             "hint.png", "[ARREALWINDOW3]", "0 0 0 0", "[ARREALBUTTON2]", "0 0 0 0"});
        SCOPED_TRACE(c.line);
        EXPECT_EQ(warnings.size(), c.loads ? 0u : 1u);
        // A refused line leaves the slot at the earlier texture and takes no index.
        EXPECT_EQ(s.WINDOWTEXTURE3, c.loads ? 1 : 0);
        EXPECT_EQ(s.BUTTONTEXTURE2, c.loads ? 2 : 1);
        EXPECT_EQ(s.Textures.size(), c.loads ? 3u : 2u);
        if (!c.loads) {
            EXPECT_NE(warnings[0].find("line 4"), std::string::npos) << warnings[0];
        }
    }
}

TEST_F(SkinLoaderTest, ShortNineSliceListsAreFilledWithZeros) {
    GlVokSkin s = Parse({"[WINDOWTEXTURE1]", "wnd.png", "[ARREALWINDOW1]", "0.25 0.5", "[HINTTEXTURE]",
                         "hint.png", "[ARREALBUTTON3]", "0.1", "[ARREALCONTEXTMENU2]", ""});
    EXPECT_EQ(s.ARREALWINDOW1, (std::vector<double>{0.25, 0.5, 0, 0}));
    EXPECT_EQ(s.ARREALHINT, (std::vector<double>{0, 0, 0, 0})); // slot set, list missing
    EXPECT_EQ(s.ARREALBUTTON3, (std::vector<double>{0.1, 0, 0, 0}));
    EXPECT_TRUE(s.ARREALCONTEXTMENU2.empty()); // nothing given, nothing drawn from it
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(SkinLoaderTest, UnreadableNumbersStopWithTheFileAndLine) {
    struct Case {
        std::vector<std::string> lines;
        const char* where;
    } cases[] = {
        {{"", "[TYPEWINDOWTEXTURE]", "abc"}, "line 3"},
        {{"[TYPEBUTTONTEXTURE]", "99999999999"}, "line 2"},
        {{"[ARREALWINDOW1]", "0.1 0,2"}, "line 2"},
        {{"[ARREALHINT]", "0x10"}, "line 2"},
        {{"[ARREALHINT]", "inf"}, "line 2"},
        {{"[COLORWINDOWTEXTURE1]", "1 1", "1"}, "line 4"},     // the file ends inside the colour
        {{"[ARREALTEXTURESKOORCHECKBOX]", "0 0 1"}, "line 3"}, // and inside a point group
    };
    for (const Case& c : cases) {
        try {
            Parse(c.lines);
            ADD_FAILURE() << c.lines.back() << " was accepted";
        } catch (const zoz::SkinConfigError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("Skins\\Fix\\config.cfg"), std::string::npos) << what;
            EXPECT_NE(what.find(c.where), std::string::npos) << what;
        }
    }
}

TEST_F(SkinLoaderTest, DefaultSkinIsTheLastNameMatchedWithoutLatinCase) {
    for (const char* n : {"Classic", "Blue", "CLASSIC", "Же"_w1251}) {
        SkinList.emplace_back();
        SkinList.back().Name = n;
    }
    EXPECT_EQ(zoz::FindSkinByName("classic", SkinList), 2);
    EXPECT_EQ(zoz::FindSkinByName("blue \r", SkinList), 1);
    EXPECT_EQ(zoz::FindSkinByName("Же"_w1251, SkinList), 3);
    EXPECT_EQ(zoz::FindSkinByName("же"_w1251, SkinList), -1); // Cyrillic letters keep their case
    EXPECT_EQ(zoz::FindSkinByName("", SkinList), -1);

    EXPECT_EQ(zoz::DefaultSkinIndex(), -1); // no setting file
    zoz::WriteTextLines("Skins\\Defaulf.cfg", {"cLaSsIc", "Blue"});
    EXPECT_EQ(zoz::DefaultSkinIndex(), 2);
    zoz::WriteTextLines("Skins\\Defaulf.cfg", {"None"});
    EXPECT_EQ(zoz::DefaultSkinIndex(), -1);
}

TEST_F(SkinLoaderTest, LoadSkinNeedsAConfigFileInAPlainFolder) {
    LoadSkin("Other"); // no config.cfg: not a skin
    zoz::WriteTextLines("Skins\\Fix\\config.cfg", {});
    LoadSkin("..");
    LoadSkin("Fix\\..\\Fix");
    EXPECT_TRUE(SkinList.empty());
    LoadSkin("fix"); // folder names match without case
    ASSERT_EQ(SkinList.size(), 1u);
    EXPECT_EQ(SkinList[0].Name, "fix");
}

} // namespace

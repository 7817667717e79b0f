// The generated resource set holds every picture and sound the shell and its programs
// ask for by name, a skin whose configuration loads cleanly, and a usable default font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/files.h"
#include "platform/image.h"
#include "shell/loaders/skin_loader.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

// Runs each test inside the generated resources folder, because the code under test opens its
// files by relative path.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before anything can fail: TearDown runs even after a failed assertion here and
        // needs a folder to return to.
        old_ = std::filesystem::current_path();
        ASSERT_TRUE(std::filesystem::is_directory(ZOZ_BINARY_DIR "/resources"));
        std::filesystem::current_path(ZOZ_BINARY_DIR "/resources");
    }
    void TearDown() override { std::filesystem::current_path(old_); }

    // Names as listed (exact case: lookups by name compare bytes).
    static std::set<std::string> Listed(const char* pattern) {
        std::set<std::string> names;
        // A set gives exact, case-sensitive lookups, so a file whose name differs only in case
        // counts as absent.
        for (const auto& e : zoz::ListDir(pattern))
            names.insert(e.name);
        return names;
    }

  private:
    std::filesystem::path old_;
};

TEST_F(ResourcesTest, EveryNamedTextureIsThere) {
    const char* names[] = {"close",
                           "close2",
                           "close3",
                           "SystemMenu1",
                           "SystemMenu2",
                           "SystemMenu3",
                           "SystemApplications",
                           "SystemOff",
                           "SystemDir",
                           "SystemFontsMgr",
                           "SystemSoundsMgr",
                           "SystemReadKey",
                           "SystemTaskMgr",
                           "DoskaProgram",
                           "NDProgram",
                           "ZapisnayaProgram",
                           "ProgrammaKoh6U",
                           "l1",
                           "l2",
                           "p1",
                           "p2",
                           "point",
                           "point_pressed",
                           "point_over",
                           "Line",
                           "Plosk",
                           "UN"};
    std::set<std::string> listed = Listed("Textures\\*.png");
    for (const char* n : names)
        EXPECT_TRUE(listed.count(std::string(n) + ".png")) << n;
}

TEST_F(ResourcesTest, EveryNamedSoundIsA16BitMonoPcmWave) {
    std::vector<std::string> names = {"SystemWelcom2", "SystemClickWindow", "SystemButton2",
                                      "SystemButton3", "SystemButton4",     "SystemBeep"};
    // The numbered sounds are padded to two digits: no01 to no09, then no10 to no20.
    for (int i = 1; i <= 20; ++i)
        names.push_back((i < 10 ? "no0" : "no") + std::to_string(i));
    std::set<std::string> listed = Listed("Sounds\\*.wav");
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(listed.count(n + ".wav"));
        std::vector<unsigned char> b;
        ASSERT_TRUE(zoz::ReadFileBytes("Sounds\\" + n + ".wav", b));
        // Beyond the 44 header bytes there must be more than 200 bytes of sound. This also keeps
        // the fixed offsets read below inside the buffer.
        ASSERT_GT(b.size(), 44u + 200u);
        // WAVE numbers are little-endian: bytes 0x01 0x00 give 1.
        auto u16 = [&](size_t at) { return b[at] | b[at + 1] << 8; };
        EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(u16(20), 1);  // PCM
        EXPECT_EQ(u16(22), 1);  // mono
        EXPECT_EQ(u16(34), 16); // bits
        // The data chunk starts at 36 only when a 16-byte format chunk comes directly before it,
        // so extra chunks in between fail here.
        EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
        // The 32-bit data length is joined from two halves and has to account for the rest of the
        // file: a 1044-byte file must store 1000, with nothing after the samples.
        EXPECT_EQ(size_t(u16(40) | u16(42) << 16), b.size() - 44);
    }
}

// Decodes the picture as the texture layer would, without a GL context.
unsigned int DecodeOnly(std::string_view path) {
    // Every picture gets the same number 1, which is enough because the test below looks at slots
    // and not at the textures behind them.
    zoz::Image image = zoz::LoadImage(path);
    if (image.channels != 4) throw std::runtime_error("not RGBA");
    return 1;
}

TEST_F(ResourcesTest, DefaultSkinSetsEverySlotAndLoadsWithoutWarnings) {
    std::vector<std::string> lines, warnings;
    // The configuration is parsed from the resources folder, so the picture paths in it are
    // resolved and decoded as well.
    ASSERT_TRUE(zoz::ReadTextLines("Skins\\Default\\config.cfg", lines));
    GlVokSkin s = zoz::ParseSkinConfig(lines, "Default", DecodeOnly, warnings);
    for (const auto& w : warnings)
        ADD_FAILURE() << w;
    EXPECT_EQ(s.TYPEWINDOWTEXTURE, 0);
    EXPECT_EQ(s.TYPEBUTTONTEXTURE, 0);
    // A slot is an index into the skin's textures, so a negative value means that the
    // configuration left it unset.
    for (int32_t slot :
         {s.WINDOWTEXTURE1,      s.WINDOWTEXTURE2,      s.WINDOWTEXTURE3,      s.WINDOWTEXTURE4,
          s.BUTTONTEXTURE1,      s.BUTTONTEXTURE2,      s.BUTTONTEXTURE3,      s.BUTTONTEXTURE4,
          s.HINTTEXTURE,         s.CHECKBOXTEXTURE1,    s.CHECKBOXTEXTURE2,    s.CHECKBOXTEXTURE3,
          s.CHECKBOXTEXTURE4,    s.CONTEXTMENUTEXTURE1, s.CONTEXTMENUTEXTURE2, s.CONTEXTMENUTEXTURE3,
          s.CONTEXTMENUTEXTURE4, s.CONTEXTMENUTEXTURE5, s.COMBOBOXTEXTURE1,    s.COMBOBOXTEXTURE2,
          s.COMBOBOXTEXTURE3,    s.COMBOBOXTEXTURE4,    s.COMBOBOXTEXTURE5})
        EXPECT_GE(slot, 0);
    // Each panel needs exactly four border fractions, one for each side of its nine-slice.
    for (const auto* list :
         {&s.ARREALWINDOW1, &s.ARREALWINDOW2, &s.ARREALWINDOW3, &s.ARREALWINDOW4, &s.ARREALBUTTON1,
          &s.ARREALBUTTON2, &s.ARREALBUTTON3, &s.ARREALBUTTON4, &s.ARREALHINT, &s.ARREALCONTEXTMENU1,
          &s.ARREALCONTEXTMENU2, &s.ARREALCONTEXTMENU3, &s.ARREALCONTEXTMENU5})
        EXPECT_EQ(list->size(), 4u);
    EXPECT_EQ(s.TEXTURESKOORCHECKBOX.size(), 4u);

    std::vector<std::string> setting;
    ASSERT_TRUE(zoz::ReadTextLines("Skins\\Defaulf.cfg", setting));
    ASSERT_FALSE(setting.empty());
    // The first line of the setting names the chosen skin. The search returns a position in the
    // list, which is 0 in a list of one.
    EXPECT_EQ(zoz::FindSkinByName(setting[0], {s}), 0);
}

TEST_F(ResourcesTest, DefaultFontCoversAsciiAndCyrillic) {
    std::vector<std::string> cfg, zsf;
    ASSERT_TRUE(zoz::ReadTextLines("Fonts\\Default.cfg", cfg));
    // The first line is the base name shared by the font's .zsf and .png files.
    ASSERT_EQ(cfg.size(), 3u);
    EXPECT_EQ(cfg[1], "-");
    ASSERT_TRUE(zoz::ReadTextLines("Fonts\\" + cfg[0] + ".zsf", zsf));
    EXPECT_TRUE(zoz::FileExists("Fonts\\" + cfg[0] + ".png"));
    // Sixteen header lines come first and the glyph lines follow, so a longer file has at least
    // one glyph.
    ASSERT_GT(zsf.size(), 16u);
    // Takes a line number counted from 1 and reads the integer after '='. A line without '=' is
    // parsed from its start, since npos + 1 wraps to 0.
    auto header = [&](int line) { return std::stoi(zsf[line - 1].substr(zsf[line - 1].find('=') + 1)); };
    const int cell = header(6), iw = header(11), ih = header(12);
    std::set<int> codes;
    for (size_t i = 16; i < zsf.size(); ++i) {
        const std::string& l = zsf[i];
        int a = 0, b = 0, adv = 0;
        // The first byte of a glyph line is the character itself and the second a separator, so
        // the numbers are read from the third: left, top and advance.
        ASSERT_EQ(std::sscanf(l.c_str() + 2, "%d,%d,%d", &a, &b, &adv), 3) << l;
        // The glyph's cell must lie wholly inside the font picture, adv wide and cell high. With a
        // cell of 20 in a picture 256 high, the top may be at most 236.
        EXPECT_TRUE(a >= 0 && b >= 0 && adv > 0 && a + adv <= iw && b + cell <= ih) << l;
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // never match the Cyrillic codes below.
        codes.insert(static_cast<unsigned char>(l[0]));
    }
    // The printable ASCII range, from the space to the tilde at 126.
    for (int c = 32; c < 127; ++c)
        EXPECT_TRUE(codes.count(c)) << c;
    // In Windows-1251 these 64 codes are the Russian capital and small letters; Ё and ё lie apart
    // from them and are checked next.
    for (int c = 0xC0; c <= 0xFF; ++c)
        EXPECT_TRUE(codes.count(c)) << c;
    EXPECT_TRUE(codes.count(0xA8) && codes.count(0xB8)); // Ё ё
    // The licence lies outside Fonts, where a .txt would be taken for a font.
    EXPECT_TRUE(zoz::FileExists("LICENSE-DejaVu.txt"));
    EXPECT_TRUE(Listed("Fonts\\*.txt").empty());
}

// The frame draws its text about 15 to 23 pixels high, window corners about 11, caption corners
// about 6 and button corners about 4 pixels wide (a quarter of a panel's side): pictures made near
// those sizes, in RGBA, are sampled from their finest mipmap levels, the renderer's cheapest case.
TEST_F(ResourcesTest, FontAndFramePanelsAreMadeNearTheSizeTheyAreDrawnAt) {
    std::vector<std::string> cfg, zsf;
    ASSERT_TRUE(zoz::ReadTextLines("Fonts\\Default.cfg", cfg));
    ASSERT_FALSE(cfg.empty());
    ASSERT_TRUE(zoz::ReadTextLines("Fonts\\" + cfg[0] + ".zsf", zsf));
    ASSERT_GT(zsf.size(), 6u);
    const int cell = std::stoi(zsf[5].substr(zsf[5].find('=') + 1));
    EXPECT_TRUE(cell >= 16 && cell <= 26) << cell;
    EXPECT_EQ(zoz::LoadImage("Fonts\\" + cfg[0] + ".png").channels, 4);
    // Sides are in pixels, so a quarter border is 8 texels on a 32-pixel panel and 4 on a 16-pixel
    // one.
    const std::pair<const char*, int> panels[] = {
        {"wnd_active", 32}, {"wnd_inactive", 32}, {"caption_active", 32}, {"caption_inactive", 32},
        {"btn_rest", 16},   {"btn_hover", 16},    {"btn_pressed", 16},    {"btn_inactive", 16}};
    for (const auto& [name, side] : panels) {
        const zoz::Image image = zoz::LoadImage(std::string("Skins\\Default\\") + name + ".png");
        EXPECT_EQ(image.width, side) << name;
        EXPECT_EQ(image.height, side) << name;
        EXPECT_EQ(image.channels, 4) << name;
    }
}

TEST_F(ResourcesTest, WorkingFoldersExist) {
    for (const char* d :
         {"Buffer", "Buffer\\ZSD", "Fonts", "Textures", "Skins", "Sounds", "Program Files\\Notepad"})
        EXPECT_TRUE(zoz::DirectoryExists(d)) << d;
}

} // namespace

namespace {

// The skin's pictures by texture number, as its configuration loads them.
std::vector<std::string> g_skinFiles;
// Numbers start at 1 for the first picture, so a reader of g_skinFiles has to subtract 1.
unsigned int RecordFile(std::string_view path) {
    g_skinFiles.emplace_back(path);
    return static_cast<unsigned int>(g_skinFiles.size());
}

// Channels run from 0 to 1 and are gamma-encoded, as the pictures store them; only Luminance makes
// them linear.
struct Rgb {
    double r, g, b;
};

// Relative luminance as WCAG defines it: each channel is linearised, then weighted, with green
// counting most. The weights add up to 1, so white gives 1, black 0 and a grey of 0.5 about 0.214.
double Luminance(const Rgb& c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The lighter colour goes on top whatever the order of the arguments, so the ratio runs from 1 for
// equal luminance to 1.05 / 0.05 = 21 for white on black.
double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Ordinary alpha blending, in which a, b, c are red, green, blue and d is the opacity. White at
// 0.5 over black gives 0.5 in each channel.
Rgb Over(const GlVokKoorPlosk& c, const Rgb& behind) {
    return {c.d * c.a + (1 - c.d) * behind.r, c.d * c.b + (1 - c.d) * behind.g,
            c.d * c.c + (1 - c.d) * behind.b};
}

// The inner part of a nine-slice panel (inside its quarter borders), tinted as drawn, over black.
struct Face {
    std::vector<Rgb> colours;
    // Starts at full opacity and only goes down, to the least opaque texel found.
    double leastAlpha = 1;
};
Face PanelInside(const GlVokSkin& s, int32_t slot, const GlVokKoorPlosk& tint) {
    Face f;
    // The slot leads to a texture number, and that number less 1 to the recorded path. Both
    // lookups use at(), so an unset slot of -1 throws instead of reading out of bounds.
    const zoz::Image im = zoz::LoadImage(g_skinFiles.at(s.Textures.at(std::size_t(slot)) - 1));
    // Only the middle half of each axis is read: a 32-pixel panel gives rows and columns 8 to 23,
    // 256 texels.
    for (int y = im.height / 4; y < im.height * 3 / 4; ++y)
        for (int x = im.width / 4; x < im.width * 3 / 4; ++x) {
            const std::uint8_t* p = &im.pixels[(std::size_t(y) * im.width + x) * 4];
            // Texel and tint opacities multiply, so the panel is opaque only where both are.
            const double a = p[3] / 255.0 * tint.d;
            f.leastAlpha = std::min(f.leastAlpha, a);
            f.colours.push_back(
                Over({p[0] / 255.0 * tint.a, p[1] / 255.0 * tint.b, p[2] / 255.0 * tint.c, a}, {0, 0, 0}));
        }
    return f;
}

// Inverts the colour and keeps the opacity, so 0.2 becomes 0.8. The rows for hovered and pressed
// buttons use it as the label colour on the button's own tint.
GlVokKoorPlosk Complement(const GlVokKoorPlosk& c) {
    return {1 - c.a, 1 - c.b, 1 - c.c, c.d};
}

// Panels hide what lies behind them, and text drawn on them stands out: at least 4.5:1 where the
// skin chooses the text's colour too. Text widgets and button labels at rest are half transparent
// (grey), whose best over black is 4.42:1 (text), 3.66:1 (labels, window on top) and 3.17:1
// (labels, other windows): their panels come close to that. Other windows' text is faint by design.
TEST_F(ResourcesTest, DefaultSkinPanelsAreOpaqueAndTheirTextReads) {
    std::vector<std::string> lines, warnings;
    ASSERT_TRUE(zoz::ReadTextLines("Skins\\Default\\config.cfg", lines));
    // RecordFile numbers pictures by the list's size, so leftovers from an earlier load would
    // shift every number.
    g_skinFiles.clear();
    const GlVokSkin s = zoz::ParseSkinConfig(lines, "Default", RecordFile, warnings);
    const auto& button = zoz::ButtonDefaultColors;
    const GlVokKoorPlosk menuCaption{0.1, 0.1, 0.1, 0.95}, captionOnTop = zoz::WndDefaultColors[0][4];
    // A half-transparent fill: over a black panel it gives a green of 0.5 * 0.5 = 0.25, so the
    // panel still affects the contrast.
    const GlVokKoorPlosk listFill{0, 0.5, 0, 0.5}, listItem = zoz::ListItemDefaultColors[0];
    const struct {
        const char* what;
        int32_t slot;
        GlVokKoorPlosk tint, text;
        // The lowest contrast accepted. A value of 1 can't fail, as no ratio is smaller, so such
        // rows check the panel's opacity alone.
        double least;
        bool underList = false; // the text stands on a list box's background over the panel
    } rows[] = {
        {"window body: text", s.WINDOWTEXTURE1, s.COLORWINDOWTEXTURE1, zoz::TextDefaultColors[0], 4.3},
        {"window body: list item", s.WINDOWTEXTURE1, s.COLORWINDOWTEXTURE1, listItem, 4.5, true},
        {"other window body", s.WINDOWTEXTURE2, s.COLORWINDOWTEXTURE2, zoz::TextDefaultColors[1], 1},
        {"caption strip on top", s.WINDOWTEXTURE3, s.COLORWINDOWTEXTURE3, captionOnTop, 4.5},
        {"other caption strip", s.WINDOWTEXTURE4, s.COLORWINDOWTEXTURE4, zoz::WndDefaultColors[1][4], 1},
        {"button at rest", s.BUTTONTEXTURE1, s.COLORBUTTONTEXTURE1, button[2], 3.5},
        {"button at rest, other window", s.BUTTONTEXTURE4, s.COLORBUTTONTEXTURE4, button[5], 3.0},
        {"button hovered", s.BUTTONTEXTURE2, s.COLORBUTTONTEXTURE2, Complement(s.COLORBUTTONTEXTURE2), 4.5},
        {"button pressed", s.BUTTONTEXTURE3, s.COLORBUTTONTEXTURE3, Complement(s.COLORBUTTONTEXTURE3), 4.5},
        {"hint", s.HINTTEXTURE, s.COLORHINTTEXTURE1, s.COLORHINTTEXTURE2, 4.5},
        {"context menu", s.CONTEXTMENUTEXTURE1, s.COLORCONTEXTMENUTEXTURE1, menuCaption, 4.5},
    };
    for (const auto& row : rows) {
        const Face f = PanelInside(s, row.slot, row.tint);
        // With a tint opacity of 1, a texel alpha of 253 passes (0.992) and 252 does not (0.988).
        EXPECT_GE(f.leastAlpha, 0.99) << row.what << ": what lies behind shows through";
        // Starts above the highest possible ratio of 21, so the first colour replaces it.
        double worst = 1e9;
        for (const Rgb& c : f.colours) {
            const Rgb behind = row.underList ? Over(listFill, c) : c;
            // The text is blended over its background before comparing, because half-transparent
            // text is seen as the mixed colour. The worst texel decides, so one bright spot in the
            // panel is enough to fail the row.
            worst = std::min(worst, Contrast(Over(row.text, behind), behind));
        }
        EXPECT_GE(worst, row.least) << row.what;
    }
}

} // namespace

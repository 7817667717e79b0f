#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/textures.h"

#include "platform/files.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/text.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"

#include <GL/gl.h>
#include <array>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

using zoz::test::Near;
using zoz::test::PixelAt;
using Rgba = std::array<uint8_t, 4>;

struct Box {
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1; // inclusive, GL pixels (y up)
    bool Empty() const { return right < 0; }
};

// Text in a pixel view: world units are GL pixels (y up).
class TextGl : public zoz::test::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        zoz::test::UsePixelView();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_1D);
        DisableTexturing();
        glLineWidth(1);
        SetColor({1, 1, 1, 1});
        zoz::test::ResetModules();
    }
    void TearDown() override {
        for (const GlVokFont& f : FontList) glDeleteTextures(1, &f.texture);
        zoz::test::ResetModules();
    }
    static Rgba At(int x, int y) { return PixelAt(x, ScreenHeight - 1 - y); }
    static bool Lit(int x, int y) {
        Rgba p = At(x, y);
        return p[0] > 60 || p[1] > 60 || p[2] > 60;
    }
    // The lit pixels' bounding box within the rectangle x0..x1, y0..y1.
    static Box InkBox(int x0, int y0, int x1, int y1) {
        std::vector<uint8_t> px(size_t(x1 - x0) * size_t(y1 - y0) * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        Box b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &px[(size_t(y - y0) * size_t(x1 - x0) + size_t(x - x0)) * 4];
                if (p[0] > 60 || p[1] > 60 || p[2] > 60)
                    b = {std::min(b.left, x), std::max(b.right, x), std::min(b.bottom, y), std::max(b.top, y)};
            }
        return b;
    }
    // A font of 16 x 16 cells in one row: W and A white, Ж red, the bytes of Ж in UTF-8
    // (0xD0 0x96) green; made current.
    void MakeTestFont() {
        zoz::Image img;
        img.width = 80, img.height = 16, img.channels = 4;
        img.pixels.assign(size_t(img.width) * img.height * 4, 0);
        const Rgba colours[5] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255},
                                 {0, 255, 0, 255}};
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                for (int c = 0; c < 4; ++c) img.pixels[(size_t(y) * img.width + x) * 4 + c] = colours[x / 16][c];
        GlVokFont f;
        f.texture = zoz::MakeTexture(img);
        f.cellHeight = 16, f.imageWidth = 80, f.imageHeight = 16, f.name = "Test";
        f.glyphs['W'] = {0, 0, 16};
        f.glyphs['A'] = {16, 0, 16};
        f.glyphs[0xC6] = {32, 0, 16};
        f.glyphs[0xD0] = {48, 0, 16};
        f.glyphs[0x96] = {64, 0, 16};
        FontList.push_back(f);
        CurrentFont = 0;
    }
};

TEST_F(TextGl, StrokeLineLandsWhereTextWidthSays) {
    const double w = 10, h = 12;
    const GlVokKoor pos{50, 300, 0};
    DrawFontString(pos, "H0H", GlVokKoor2f{h, w});
    // Capital cells are 1.8 w wide around their cursor; the first cursor stands at 2.05 w +
    // 2.25 w, the last at TextWidth - 0.4 w.
    const Box b = InkBox(0, 200, 400, 400);
    ASSERT_FALSE(b.Empty());
    EXPECT_NEAR(b.left, pos.x + 4.3 * w - 0.9 * w, 1.5);
    EXPECT_NEAR(b.right, pos.x + TextWidth("H0H", w) - 0.4 * w + 0.9 * w, 1.5);
    EXPECT_NEAR(b.top, pos.y + 0.9 * h, 1.5);
    EXPECT_NEAR(b.bottom, pos.y - 0.9 * h, 1.5);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TextGl, LoadedFontLineLandsWhereTextWidthSays) {
    MakeTestFont();
    const double w = 20, h = 15;
    const GlVokKoor pos{40, 300, 0};
    DrawFontString(pos, "WAW", GlVokKoor2f{h, w});
    // Quads run from 2.05 w on, as wide as the text's measure past its 0.45 w start.
    const Box b = InkBox(0, 200, 400, 400);
    ASSERT_FALSE(b.Empty());
    EXPECT_NEAR(b.left, pos.x + 2.05 * w, 1.5);
    EXPECT_NEAR(b.right + 1, pos.x + 2.05 * w + TextWidth("WAW", w) - 0.45 * w, 1.5);
    EXPECT_NEAR(b.top + 1, pos.y + h, 1.5);
    EXPECT_NEAR(b.bottom, pos.y - h, 1.5);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)); // switched off again
}

TEST_F(TextGl, CyrillicTextPicksCyrillicGlyphs) {
    // Loaded font: the Windows-1251 byte of Ж selects its red cell.
    MakeTestFont();
    const double w = 20;
    DrawFontString(GlVokKoor{40, 300, 0}, "Ж"_w1251, GlVokKoor2f{w, w});
    const Rgba centre = At(int(40 + 2.05 * w + w), 300);
    EXPECT_TRUE(Near(centre, {255, 0, 0, 255}, 40)) << int(centre[0]) << "," << int(centre[1]);

    // Stroke font: Ж has a vertical stroke through its centre that X lacks, И a diagonal
    // rising to the right where N's falls.
    zoz::ResetFonts();
    struct {
        const char* letter;
        double dx, dy; // probe, in (w, h) units from the glyph centre
        bool lit;
    } cases[] = {{"Ж"_w1251, 0, 0.6, true},
                 {"X", 0, 0.6, false},
                 {"И"_w1251, 0.45, 0.45, true},
                 {"N", 0.45, 0.45, false},
                 {"ж"_w1251, 0, -0.3 + 0.6 / 1.5, true}};
    for (const auto& c : cases) {
        zoz::test::ClearGl();
        SetUp();
        const double sw = 20, sh = 20;
        const GlVokKoor pos{100, 240, 0};
        DrawFontString(pos, c.letter, GlVokKoor2f{sh, sw});
        const double lower = IsLowerLetter(uint8_t(c.letter[0])) ? 1.6 : 2.25;
        const int x = int(pos.x + (2.05 + lower) * sw + c.dx * sw), y = int(pos.y + c.dy * sh);
        bool any = false; // a line is a pixel or two wide: look at the probe's neighbours too
        for (int dx = -1; dx <= 1; ++dx) any = any || Lit(x + dx, y);
        EXPECT_EQ(any, c.lit) << zoz::Cp1251ToUtf8(c.letter);
        EXPECT_FALSE(InkBox(0, 100, 400, 400).Empty()) << zoz::Cp1251ToUtf8(c.letter);
    }
}

TEST_F(TextGl, TextureTableQuadIsTheRightWayUp) {
    // A 4 x 4 BMP, red on top and blue below (BMP rows are stored bottom first).
    std::optional<zoz::test::TempWorkingFolder> folder(std::in_place);
    std::filesystem::create_directory("Textures");
    std::vector<uint8_t> bmp(54 + 4 * 4 * 3, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = uint8_t(v >> (8 * i));
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put32(2, uint32_t(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 4);
    put32(22, 4);
    bmp[26] = 1, bmp[28] = 24;
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &bmp[54 + size_t(row * 4 + x) * 3]; // B, G, R
            p[row < 2 ? 0 : 2] = 255;
        }
    ASSERT_TRUE(zoz::WriteFileBytes("Textures\\updown.bmp", bmp.data(), bmp.size()));
    zoz::ResetTextures();
    TextureList.push_back({LoadTextureFile("Textures\\updown.bmp"), "updown"});
    folder.reset(); // the picture is loaded: back to the previous folder

    GLint before = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &before);
    EXPECT_FALSE(BindTextureByName("UpDown")); // case counts: nothing changes
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint after = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &after);
    EXPECT_EQ(after, before);

    ASSERT_TRUE(BindTextureByName("updown"));
    DrawTexQuad({100, 300, 0}, {300, 100, 0});
    DisableTexturing();
    EXPECT_TRUE(Near(At(200, 250), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(At(200, 150), {0, 0, 255, 255}, 10));
    glDeleteTextures(1, &TextureList[0].TextureId);
}

TEST_F(TextGl, TextInBoxFitsOrIsNarrowed) {
    // Fits: left-aligned at the box's left edge; too wide: squeezed inside the box.
    const GlVokKoor c1{100, 300, 0}, c2{500, 260, 0};
    DrawTextInBox(c1, c2, "HH", 6);
    Box fits = InkBox(0, 200, 640, 400);
    ASSERT_FALSE(fits.Empty());
    EXPECT_LT(fits.left, 140);
    zoz::test::ClearGl();
    SetUp();
    DrawTextInBox(c1, c2, "HHHHHHHHHHHHHHHHHHHH", 10); // 474.5 wide at 10
    Box squeezed = InkBox(0, 200, 640, 400);
    ASSERT_FALSE(squeezed.Empty());
    EXPECT_GE(squeezed.left, 95);
    EXPECT_LE(squeezed.right, 505);
    EXPECT_GT(squeezed.right - squeezed.left, 300); // it still spans most of the box
}

TEST_F(TextGl, RoundRectFillsInsideItsCorners) {
    FillRoundRect({100, 300, 0}, {300, 100, 0}, 8, 40);
    EXPECT_TRUE(Lit(200, 200));
    EXPECT_TRUE(Lit(102, 200));  // the straight side
    EXPECT_FALSE(Lit(103, 297)); // cut off by the rounded corner
    EXPECT_FALSE(Lit(297, 103));
}

} // namespace

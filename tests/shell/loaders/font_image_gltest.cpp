// Loading a font's glyph picture: it needs a GL context for the texture.
#include "shell/loaders/font_loader.h"

#include "platform/files.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"

#include <GL/gl.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// An uncompressed 24-bit TGA of w x h grey pixels.
std::string Tga(int w, int h) {
    // A TGA header is 18 bytes. The fields left at zero declare no ID text and no colour map, so
    // the pixels start right after it.
    std::string t(18, '\0');
    t[2] = 2;
    // Width and height are stored low byte first: 64 gives the bytes 64, 0 and 300 would give 44,
    // 1.
    t[12] = char(w & 255), t[13] = char(w >> 8), t[14] = char(h & 255), t[15] = char(h >> 8);
    t[16] = 24;
    // The cast makes the whole product a size_t; 16 x 16 gives 768 bytes.
    t.append(std::size_t(w) * h * 3, '\x80');
    return t;
}

std::string Description(int imageW, int imageH, const std::string& cell = "8") {
    const std::vector<std::string> lines = {"[ZSF]",
                                            "test",
                                            "",
                                            "",
                                            "",
                                            "CellHeight=" + cell,
                                            "",
                                            "",
                                            "",
                                            "",
                                            "ImageWidth=" + std::to_string(imageW),
                                            "ImageHeight=" + std::to_string(imageH),
                                            "",
                                            "",
                                            "",
                                            "[Glyphs]",
                                            "W 0,0,8"};
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

// Runs each load in a scratch folder with a GL context. The folder member is constructed before
// SetUp and destroyed after TearDown, so relative paths stay inside it throughout.
class FontImage : public zoz::test::GlTest {
  protected:
    void SetUp() override {
        // This override hides the base SetUp, which would not run without the explicit call.
        GlTest::SetUp();
        std::filesystem::create_directory("Fonts");
        zoz::test::ResetModules();
    }
    void TearDown() override { zoz::test::ResetModules(); }
    static void Write(const std::string& name, const std::string& bytes) {
        // A failed ASSERT returns from Write alone; the calling test goes on.
        ASSERT_TRUE(zoz::WriteFileBytes(name, bytes.data(), bytes.size()));
    }
    // Returns all that LoadFont printed to standard output, so an empty string means a load
    // without complaint.
    static std::string Load(const std::string& file) {
        testing::internal::CaptureStdout();
        LoadFont(file);
        return testing::internal::GetCapturedStdout();
    }
    zoz::test::TempWorkingFolder folder_;
};

TEST_F(FontImage, PictureSmallerThanTheDescriptionSaysIsReported) {
    Write("Fonts\\Small.zsf", Description(64, 64));
    // The picture is valid in itself; it only disagrees with the description, which costs a
    // warning and not the font.
    Write("Fonts\\Small.tga", Tga(16, 16));
    const std::string out = Load("Small.zsf");
    EXPECT_NE(out.find("Warning: font \"Small\": its image is 16 x 16, smaller than the 64 x 64"),
              std::string::npos)
        << out;
    ASSERT_EQ(FontList.size(), 1u); // still installed
}

TEST_F(FontImage, PictureOfTheGivenSizeIsQuiet) {
    Write("Fonts\\Fit.zsf", Description(16, 16));
    Write("Fonts\\Fit.tga", Tga(16, 16));
    EXPECT_EQ(Load("Fit.zsf"), "");
    ASSERT_EQ(FontList.size(), 1u);
    // GL never hands out 0 as a generated texture name, so a nonzero value shows that one was
    // made.
    EXPECT_NE(FontList[0].texture, 0u);
}

TEST_F(FontImage, UnreadablePictureSkipsTheFont) {
    // The description is sound, so the refusal can only come from the picture.
    Write("Fonts\\Bad.zsf", Description(16, 16));
    Write("Fonts\\Bad.tga", "not a picture");
    const std::string out = Load("Bad.zsf");
    EXPECT_NE(out.find("Font \"Bad\" is not installed"), std::string::npos) << out;
    EXPECT_TRUE(FontList.empty());
}

// A font whose cell height keeps 0 in its stored eight bits, or whose image has a negative side,
// would draw all text as nothing: it is refused with a line naming its file, and the text that
// was to use it is drawn with the stroke font.
TEST_F(FontImage, FontThatWouldDrawNoTextIsRefused) {
    const struct {
        // Held as text because it goes into the file unchanged; 256, 512 and 65536 all have zero
        // low eight bits.
        const char* cell;
        int w, h;
    } cases[] = {{"256", 16, 16}, {"512", 16, 16}, {"65536", 16, 16}, {"8", -16, 16}, {"8", 16, -16}};
    // The picture is good and stays the same for every case, leaving the description as the only
    // reason to refuse.
    Write("Fonts\\Bad.tga", Tga(16, 16));
    for (const auto& c : cases) {
        Write("Fonts\\Bad.zsf", Description(c.w, c.h, c.cell));
        const std::string out = Load("Bad.zsf");
        EXPECT_NE(out.find("Font \"Bad\" is not installed: Fonts\\Bad.zsf: "), std::string::npos)
            << c.cell << " " << c.w << " x " << c.h << ": " << out;
        EXPECT_TRUE(FontList.empty()) << c.cell << " " << c.w << " x " << c.h;
    }
    ASSERT_TRUE(zoz::WriteTextLines("Fonts\\Default.cfg", {"Bad", "-", "2"}));
    zoz::ReadDefaultFontCfg();
    // The setting names a font that was never installed, and -1 selects the stroke font.
    EXPECT_EQ(CurrentFont, -1);
    zoz::test::UsePixelView();
    glDisable(GL_DEPTH_TEST);
    DisableTexturing();
    SetColor({1, 1, 1, 1});
    DrawFontString({50, 300, 0}, "WWW", GlVokKoor2f{12, 10});
    // Counts pixels whose first component exceeds 60 in a field of 100 x 20. Needing just over 20
    // of these 2000 proves that strokes appeared without fixing their exact shape.
    int lit = 0;
    for (int x = 50; x < 150; ++x)
        for (int y = 170; y < 190; ++y) lit += zoz::test::PixelAt(x, y)[0] > 60;
    EXPECT_GT(lit, 20) << "no text drawn";
}

} // namespace

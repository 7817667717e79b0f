/*
 * Uploads small images through MakeTexture and asks OpenGL what arrived: size, filters, wrapping,
 * component sizes and the pixels themselves. TwoByTwo supplies the images and the two query
 * helpers read the texture that is bound, so they rely on MakeTexture leaving its texture bound.
 */
#include "platform/image.h"
#include "tests/support/gl_test.h"

#include <GL/gl.h>

namespace {

using zoz::test::GlTest;

GLint TexLevelParam(int level, GLenum name) {
    // If the query fails, v keeps -1, a value that none of the checks accepts.
    GLint v = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &v);
    return v;
}

GLint TexParam(GLenum name) {
    GLint v = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &v);
    return v;
}

zoz::Image TwoByTwo(int channels) {
    zoz::Image img;
    img.width = img.height = 2;
    img.channels = channels;
    // With four channels the values run past 255 and wrap: i = 15 gives 310, stored as 54. All
    // sixteen still differ, so swapped bytes are noticed.
    for (int i = 0; i < 4 * channels; ++i) img.pixels.push_back(static_cast<std::uint8_t>(10 + 20 * i));
    return img;
}

class MakeTexture : public GlTest {};

TEST_F(MakeTexture, GivesAMipmappedRepeatingTextureOfTheImage) {
    zoz::Image img = TwoByTwo(4);
    // Differs from the default of 4, so that a call that merely resets the default is caught
    // below.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    GLuint tex = zoz::MakeTexture(img);
    ASSERT_NE(tex, 0u);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), tex);
    EXPECT_EQ(TexLevelParam(0, GL_TEXTURE_WIDTH), 2);
    EXPECT_EQ(TexLevelParam(0, GL_TEXTURE_HEIGHT), 2);
    EXPECT_EQ(TexLevelParam(1, GL_TEXTURE_WIDTH), 1); // the mipmap chain is there
    EXPECT_EQ(TexParam(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(TexParam(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParam(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(TexParam(GL_TEXTURE_WRAP_T), GL_REPEAT);
    GLint align = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &align);
    EXPECT_EQ(align, 8); // the caller's alignment comes back

    // Level 0 holds the pixels as stored: first row at t = 0.
    std::vector<std::uint8_t> back(16, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
    EXPECT_EQ(back, img.pixels);
    // Back to the default, so that the 8 does not stay behind in the context.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDeleteTextures(1, &tex);
}

TEST_F(MakeTexture, KeepsGreyAsLuminanceAndOddRowsUnpadded) {
    zoz::Image img;
    // Three-byte rows: under an alignment of 4 the second row would be read from byte 4 instead of
    // byte 3.
    img.width = 3, img.height = 2, img.channels = 1;
    img.pixels = {10, 20, 30, 40, 50, 60};
    GLuint tex = zoz::MakeTexture(img);
    EXPECT_GT(TexLevelParam(0, GL_TEXTURE_LUMINANCE_SIZE), 0);
    EXPECT_EQ(TexLevelParam(0, GL_TEXTURE_ALPHA_SIZE), 0);
    glDeleteTextures(1, &tex);

    zoz::Image ga = TwoByTwo(2);
    // The eight bytes stay as they are and only their shape changes, from 2 x 2 to 1 x 4.
    ga.width = 1, ga.height = 4; // two-byte rows: misread if uploaded with the default alignment of 4
    tex = zoz::MakeTexture(ga);
    EXPECT_GT(TexLevelParam(0, GL_TEXTURE_LUMINANCE_SIZE), 0);
    EXPECT_GT(TexLevelParam(0, GL_TEXTURE_ALPHA_SIZE), 0);
    std::vector<std::uint8_t> back(8, 0);
    // Under the default alignment of 4 the four short rows would be written padded, past the eight
    // bytes of back.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, back.data());
    EXPECT_EQ(back, ga.pixels);
    glDeleteTextures(1, &tex);
}

TEST_F(MakeTexture, RefusesAnEmptyImageAndLoadNamesAMissingFile) {
    EXPECT_THROW(zoz::MakeTexture(zoz::Image{}), zoz::ImageError);
    try {
        zoz::LoadTextureFile("Textures\\nothing_here.png");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const zoz::ImageError& e) {
        EXPECT_NE(std::string(e.what()).find("Textures\\nothing_here.png"), std::string::npos) << e.what();
    }
}

} // namespace

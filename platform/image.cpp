/*
 * Turns picture files into GL textures and reports failures as ImageError. LoadTextureFile runs
 * the whole path: LoadImage reads the bytes, DecodeImage picks a decoder by the name's extension,
 * and MakeTexture uploads the pixels. The imaging helpers bound a picture's size before its pixels
 * are allocated. No state is kept between calls, and only MakeTexture touches GL.
 */
#include "platform/image.h"

#include "platform/files.h"
#include "platform/image_decoders.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <new>

namespace zoz {

namespace imaging {

void CheckImageSize(std::int64_t width, std::int64_t height, int channels) {
    if (width <= 0 || height <= 0)
        throw ImageError("empty image (" + std::to_string(width) + "x" + std::to_string(height) + ")");
    // The sides are tested first, so the product stays far inside 64 bits. A limit itself passes:
    // 8192 x 8192 x 4 is exactly MaxImageBytes.
    if (width > MaxImageSide || height > MaxImageSide ||
        static_cast<std::uint64_t>(width * height * channels) > MaxImageBytes)
        throw ImageError("image too large (" + std::to_string(width) + "x" + std::to_string(height) + ")");
}

void CheckImageFitsData(std::int64_t width, std::int64_t height, std::size_t fileBytes) {
    // Dividing the pixel count avoids overflow in multiplying fileBytes. For 1000 bytes, 2047999
    // pixels give 999 and pass, while 2048000 give 1000 and are refused. Sides of zero or less
    // fall through to CheckImageSize.
    if (width > 0 && height > 0 &&
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) / MaxPixelsPerFileByte >= fileBytes)
        throw ImageError("image larger than its compressed data allows (" + std::to_string(width) + "x" +
                         std::to_string(height) + " in " + std::to_string(fileBytes) + " bytes)");
}

Image NewImage(std::int64_t width, std::int64_t height, int channels) {
    // Must come first: it bounds the sides, so the casts to int below lose nothing.
    CheckImageSize(width, height, channels);
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.channels = channels;
    image.pixels.assign(static_cast<std::size_t>(width * height * channels), 0);
    return image;
}

void OpaqueIfAlphaAllZero(Image& image) {
    if (image.channels != 4) return;
    // One non-zero alpha anywhere proves the channel is real, and the image is left untouched.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 0) return;
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
}

} // namespace imaging

namespace {

// Lower-case extension of the last name component, without the point.
std::string Extension(std::string_view name) {
    std::size_t slash = name.find_last_of("/\\");
    std::size_t dot = name.rfind('.');
    // A dot before the last separator belongs to a folder: "Skins.old\icon" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(name.substr(dot + 1));
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

} // namespace

Image DecodeImage(const std::uint8_t* data, std::size_t size, std::string_view name) {
    std::string ext = Extension(name);
    // Decoder errors carry only a reason, so the name is added here. Running out of memory becomes
    // an ImageError too, leaving callers one type to catch.
    try {
        if (size == 0) throw ImageError("empty file");
        if (ext == "bmp") return imaging::DecodeBmp(data, size);
        if (ext == "tga") return imaging::DecodeTga(data, size);
        if (ext == "png") return imaging::DecodePng(data, size);
        if (ext == "jpg" || ext == "jpeg") return imaging::DecodeJpeg(data, size);
        if (ext == "tif" || ext == "tiff") return imaging::DecodeTiff(data, size);
        throw ImageError("unknown image type");
    } catch (const ImageError& e) {
        throw ImageError(std::string(name) + ": " + e.what());
    } catch (const std::bad_alloc&) {
        throw ImageError(std::string(name) + ": out of memory");
    }
}

Image LoadImage(std::string_view path) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, bytes)) throw ImageError(std::string(path) + ": cannot read file");
    return DecodeImage(bytes.data(), bytes.size(), path);
}

unsigned int MakeTexture(const Image& image) {
    static constexpr GLenum formats[] = {GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_RGB, GL_RGBA};
    // GLU gets a bare pointer without a length, so a pixel buffer shorter than the sizes claim
    // would be read past its end.
    if (image.width <= 0 || image.height <= 0 || image.channels < 1 || image.channels > 4 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * image.channels)
        throw ImageError("texture from an empty or malformed image");
    GLenum format = formats[image.channels - 1];

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

    // Rows are tightly packed; the caller's pixel-store state comes back afterwards.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // With GL's default alignment of 4, a 5-pixel RGB row of 15 bytes would be read as 16 and the
    // picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    GLint err = gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(format), image.width, image.height, format,
                                  GL_UNSIGNED_BYTE, image.pixels.data());
    glPopClientAttrib();
    if (err != 0) {
        // The name never reaches the caller on this path, so the texture must be deleted here.
        glDeleteTextures(1, &name);
        const GLubyte* why = gluErrorString(static_cast<GLenum>(err));
        throw ImageError(std::string("cannot make texture: ") +
                         (why ? reinterpret_cast<const char*>(why) : "GLU error " + std::to_string(err)));
    }
    // The new texture stays bound to GL_TEXTURE_2D, and the caller must delete it.
    return name;
}

unsigned int LoadTextureFile(std::string_view path) {
    // Kept outside the try because LoadImage's errors already start with the path; MakeTexture's
    // do not.
    Image image = LoadImage(path);
    try {
        return MakeTexture(image);
    } catch (const ImageError& e) {
        throw ImageError(std::string(path) + ": " + e.what());
    }
}

} // namespace zoz

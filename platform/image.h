#pragma once
// The image layer: BMP, TGA, PNG, JPEG and TIFF files into 8-bit images stored
// bottom row first (texture coordinate t = 0 is the picture's bottom edge), and
// GL textures made from them with mipmaps.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zoz {

struct Image {
    int width = 0, height = 0;
    int channels = 0;                  // 1 grey, 2 grey+alpha, 3 RGB, 4 RGBA
    std::vector<std::uint8_t> pixels;  // width * height * channels, bottom row first
};

// A file that cannot be loaded; what() carries the file's name and the reason.
struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Largest image accepted: pixels per side and bytes of decoded pixels.
constexpr int MaxImageSide = 16384;
constexpr std::size_t MaxImageBytes = std::size_t{256} << 20;

// Decodes a whole file held in memory; `name` tells the format by its extension
// (.bmp .tga .png .jpg .jpeg .tif .tiff, any case) and appears in errors. Throws ImageError.
Image DecodeImage(const std::uint8_t* data, std::size_t size, std::string_view name);
// Reads and decodes a file by its system path. Throws ImageError.
Image LoadImage(std::string_view path);

// Uploads an image as a 2-D texture with mipmaps (min GL_LINEAR_MIPMAP_LINEAR,
// mag GL_LINEAR, repeat wrapping); returns the GL texture name. Needs a current context.
unsigned int MakeTexture(const Image& image);
// LoadImage then MakeTexture. Throws ImageError.
unsigned int LoadTextureFile(std::string_view path);

} // namespace zoz

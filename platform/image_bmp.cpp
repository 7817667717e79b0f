// BMP: uncompressed 24- and 32-bit and 8-bit palettised pictures, bottom-up or top-down.
#include "platform/image_decoders.h"

namespace zoz::imaging {

namespace {

constexpr std::size_t FileHeaderSize = 14;

// Masks come in the order red, green, blue. These values put blue in a pixel's first byte and red
// in its third, the order the copy loop in DecodeBmp relies on.
bool IsStandardBgraMasks(const std::uint8_t* masks) {
    return U32le(masks) == 0x00FF0000u && U32le(masks + 4) == 0x0000FF00u && U32le(masks + 8) == 0x000000FFu;
}

} // namespace

Image DecodeBmp(const std::uint8_t* data, std::size_t size) {
    // These 54 bytes cover every fixed header field read below, so only longer headers, the masks,
    // the palette and the pixels need further bounds checks.
    if (size < FileHeaderSize + 40 || data[0] != 'B' || data[1] != 'M') throw ImageError("not a BMP file");
    std::uint32_t pixelOffset = U32le(data + 10);
    std::uint32_t infoSize = U32le(data + 14);
    if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
        throw ImageError("unsupported BMP header size " + std::to_string(infoSize));
    if (FileHeaderSize + infoSize > size) throw ImageError("truncated BMP header");
    const std::uint8_t* info = data + FileHeaderSize;
    std::int64_t width = static_cast<std::int32_t>(U32le(info + 4));
    std::int64_t height = static_cast<std::int32_t>(U32le(info + 8));
    int planes = U16le(info + 12);
    int bits = U16le(info + 14);
    std::uint32_t compression = U32le(info + 16);
    std::uint32_t colorsUsed = U32le(info + 32);
    if (planes != 1) throw ImageError("corrupt BMP header (planes)");
    if (bits != 8 && bits != 24 && bits != 32)
        throw ImageError("unsupported BMP depth " + std::to_string(bits) + " bits");

    // After the header: bit-field masks (plain 40-byte header only), then the palette.
    std::size_t tableOffset = FileHeaderSize + infoSize;
    bool ignoreAlpha = false;
    if (compression == 3 && bits == 32) {
        if (infoSize == 40) {
            // A 40-byte header is followed by three 4-byte masks, which push the palette offset
            // on; longer headers already include them.
            if (tableOffset + 12 > size) throw ImageError("truncated BMP masks");
            tableOffset += 12;
        }
        // The masks sit right after the 40 header bytes in every header version.
        if (!IsStandardBgraMasks(data + FileHeaderSize + 40)) throw ImageError("unsupported BMP bit fields");
        // Only headers of 56 bytes or more hold an alpha mask. A zero mask says the fourth byte is
        // not alpha.
        if (infoSize >= 56) {
            std::uint32_t alphaMask = U32le(info + 52);
            if (alphaMask != 0 && alphaMask != 0xFF000000u) throw ImageError("unsupported BMP bit fields");
            ignoreAlpha = alphaMask == 0;
        }
    } else if (compression != 0) {
        throw ImageError("unsupported BMP compression " + std::to_string(compression));
    }

    // A negative height marks rows stored top first. In 64 bits even -2147483648 can be negated
    // without overflow.
    bool topDown = height < 0;
    if (topDown) height = -height;
    // Palettised pictures are measured as RGB until the palette is read; NewImage checks again
    // with the final count.
    int channels = bits == 32 ? 4 : 3;
    CheckImageSize(width, height, channels);

    std::uint8_t palette[256][3] = {};
    bool grey = false;
    if (bits == 8) {
        if (colorsUsed == 0) colorsUsed = 256;
        if (colorsUsed > 256) throw ImageError("corrupt BMP palette size");
        if (tableOffset + 4 * std::size_t{colorsUsed} > size) throw ImageError("truncated BMP palette");
        // Stays true only while each used entry has equal blue, green and red; the picture then
        // needs one channel, filled with palette values rather than indices.
        grey = true;
        for (std::uint32_t i = 0; i < colorsUsed; ++i) {
            const std::uint8_t* e = data + tableOffset + 4 * i;
            palette[i][0] = e[2];
            palette[i][1] = e[1];
            palette[i][2] = e[0];
            grey = grey && e[0] == e[1] && e[1] == e[2];
        }
        if (grey) channels = 1;
    }

    // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, giving a stride of 16 for 15
    // bytes used.
    std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    // The offset is compared with size before the subtraction, which would otherwise wrap.
    // Dividing by the stride, at least 4 here, avoids an overflowing product.
    if (pixelOffset < tableOffset || pixelOffset > size || (size - pixelOffset) / stride < std::size_t(height))
        throw ImageError("truncated BMP pixel data");

    Image image = NewImage(width, height, channels);
    const std::size_t w = static_cast<std::size_t>(width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t* src = data + pixelOffset + y * stride;
        // Bottom-up files already match the image's row order. In a top-down file of height 3, row
        // 0 goes to output row 2.
        std::size_t outRow = topDown ? static_cast<std::size_t>(height) - 1 - y : y;
        std::uint8_t* dst = image.pixels.data() + outRow * w * channels;
        for (std::size_t x = 0; x < w; ++x) {
            if (bits == 8) {
                std::uint8_t index = src[x];
                // With 16 colours, index 16 is refused rather than drawn from the zeroed rest of
                // the table.
                if (index >= colorsUsed) throw ImageError("corrupt BMP pixel (palette index)");
                if (grey) {
                    *dst++ = palette[index][0];
                } else {
                    for (int c = 0; c < 3; ++c) *dst++ = palette[index][c];
                }
            } else {
                const std::uint8_t* p = src + x * (bits / 8);
                *dst++ = p[2];
                *dst++ = p[1];
                *dst++ = p[0];
                if (bits == 32) *dst++ = p[3];
            }
        }
    }
    // Must not be left to OpaqueIfAlphaAllZero: one non-zero filler byte would make it keep them
    // all as alpha.
    if (ignoreAlpha)
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    OpaqueIfAlphaAllZero(image);
    return image;
}

} // namespace zoz::imaging

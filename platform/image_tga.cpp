// TGA: true-colour (24/32 bits) and grey (8 bits, 16 with alpha), plain or run-length
// encoded, with the origin bits of the descriptor honoured.
#include "platform/image_decoders.h"

#include <algorithm>

namespace zoz::imaging {

namespace {

constexpr std::size_t HeaderSize = 18;
constexpr int DescRightToLeft = 0x10;
constexpr int DescTopToBottom = 0x20;

// Expands run-length packets into `out` (count pixels of bpp bytes); false when the data ends early
// or a packet runs past the picture.
bool UnpackRle(const std::uint8_t* p, const std::uint8_t* end, std::size_t bpp, std::vector<std::uint8_t>& out) {
    std::uint8_t* dst = out.data();
    std::uint8_t* dstEnd = out.data() + out.size();
    while (dst < dstEnd) {
        if (p >= end) return false;
        std::uint8_t head = *p++;
        std::size_t count = (head & 0x7F) + 1u;
        if (count * bpp > static_cast<std::size_t>(dstEnd - dst)) return false;
        if (head & 0x80) {
            if (static_cast<std::size_t>(end - p) < bpp) return false;
            for (std::size_t i = 0; i < count; ++i, dst += bpp) std::copy(p, p + bpp, dst);
            p += bpp;
        } else {
            if (static_cast<std::size_t>(end - p) / bpp < count) return false;
            std::copy(p, p + count * bpp, dst);
            p += count * bpp;
            dst += count * bpp;
        }
    }
    return true;
}

} // namespace

Image DecodeTga(const std::uint8_t* data, std::size_t size) {
    if (size < HeaderSize) throw ImageError("truncated TGA header");
    int idLength = data[0];
    int mapType = data[1];
    int type = data[2];
    std::size_t mapLength = U16le(data + 5);
    int mapEntryBits = data[7];
    std::int64_t width = U16le(data + 12);
    std::int64_t height = U16le(data + 14);
    int depth = data[16];
    int desc = data[17];

    if (mapType > 1) throw ImageError("not a TGA file (colour map type)");
    bool rle = type == 10 || type == 11;
    bool grey = type == 3 || type == 11;
    if (!grey && type != 2 && type != 10) throw ImageError("unsupported TGA image type " + std::to_string(type));
    if (grey ? (depth != 8 && depth != 16) : (depth != 24 && depth != 32))
        throw ImageError("unsupported TGA depth " + std::to_string(depth) + " bits");
    std::size_t bpp = static_cast<std::size_t>(depth) / 8;
    int channels = grey ? static_cast<int>(bpp) : static_cast<int>(bpp == 4 ? 4 : 3);
    CheckImageSize(width, height, channels);

    // The image id and an unused colour map come before the pixels.
    std::size_t offset = HeaderSize + idLength + (mapType ? mapLength * ((mapEntryBits + 7u) / 8) : 0);
    if (offset > size) throw ImageError("truncated TGA header");
    const std::size_t pixelCount = static_cast<std::size_t>(width * height);
    const std::uint8_t* src = data + offset;
    std::vector<std::uint8_t> rleBuf;
    if (rle) {
        // A packet of at most 1 + bpp bytes gives at most 128 pixels.
        if ((size - offset) * 128 < pixelCount) throw ImageError("truncated TGA pixel data");
        rleBuf.resize(pixelCount * bpp);
        if (!UnpackRle(src, data + size, bpp, rleBuf)) throw ImageError("truncated or corrupt TGA RLE data");
        src = rleBuf.data();
    } else if ((size - offset) / bpp < pixelCount) {
        throw ImageError("truncated TGA pixel data");
    }

    Image image = NewImage(width, height, channels);
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    for (std::size_t y = 0; y < h; ++y) {
        std::size_t outY = (desc & DescTopToBottom) ? h - 1 - y : y;
        for (std::size_t x = 0; x < w; ++x) {
            std::size_t outX = (desc & DescRightToLeft) ? w - 1 - x : x;
            const std::uint8_t* p = src + (y * w + x) * bpp;
            std::uint8_t* d = image.pixels.data() + (outY * w + outX) * channels;
            if (grey) {
                std::copy(p, p + bpp, d);
            } else {
                d[0] = p[2];
                d[1] = p[1];
                d[2] = p[0];
                if (bpp == 4) d[3] = p[3];
            }
        }
    }
    // No alpha bits declared: a zero fourth byte is padding, not transparency.
    if ((desc & 0x0F) == 0) OpaqueIfAlphaAllZero(image);
    return image;
}

} // namespace zoz::imaging

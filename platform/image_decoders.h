#pragma once
// Decoders behind DecodeImage, one per format. Each takes the whole file and
// throws ImageError with the reason only; DecodeImage puts the file's name in front.
#include "platform/image.h"

#include <cstddef>
#include <cstdint>

namespace zoz::imaging {

// An image of the given size with zeroed pixels; throws when a side is zero or
// the size passes MaxImageSide or MaxImageBytes.
Image NewImage(std::int64_t width, std::int64_t height, int channels);
// Throws the same errors as NewImage without allocating.
void CheckImageSize(std::int64_t width, std::int64_t height, int channels);

// Most pixels a compressed file may declare per byte it holds. A complete JPEG spends at least one
// bit on every 8 x 8 block (512 pixels a byte); TIFF's LZW and deflate pack 8-bit samples at most
// about 1400 to one (only two-level fax-coded pictures pack tighter; past this bound they are
// refused). A file declaring more is cut or forged: refused before its pixels are allocated, so a
// few bytes never cost hundreds of megabytes.
constexpr std::uint64_t MaxPixelsPerFileByte = 2048;
// Throws "image larger than its compressed data allows" when width x height passes that bound.
void CheckImageFitsData(std::int64_t width, std::int64_t height, std::size_t fileBytes);

inline std::uint16_t U16le(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t U32le(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// When no pixel has a non-zero alpha the fourth bytes were padding: make the image opaque.
void OpaqueIfAlphaAllZero(Image& image);

Image DecodeBmp(const std::uint8_t* data, std::size_t size);
Image DecodeTga(const std::uint8_t* data, std::size_t size);
Image DecodePng(const std::uint8_t* data, std::size_t size);
Image DecodeJpeg(const std::uint8_t* data, std::size_t size);
Image DecodeTiff(const std::uint8_t* data, std::size_t size);

} // namespace zoz::imaging

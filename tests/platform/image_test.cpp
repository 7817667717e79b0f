/*
 * Builds one tiny picture in memory as BMP, TGA, PNG, JPEG and TIFF and expects DecodeImage to
 * return the same samples with the bottom row first. The Make functions take their samples from
 * Rows, and the Decode test compares against Sample, so both sides go back to the same two tables.
 * The Claiming functions and Cut then damage such files, and the bad-file test checks the error
 * text. Flat large pictures and loading from disk come last.
 */
#include "platform/files.h"
#include "platform/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using zoz::Image;
using zoz::ImageError;

// The test picture, 3 x 2, listed top row first as files usually store it.
constexpr int W = 3, H = 2;
constexpr std::uint8_t Rgba[W * H][4] = {{255, 0, 0, 255},   {0, 255, 0, 128},    {0, 0, 255, 200},
                                         {10, 20, 30, 255}, {200, 100, 50, 160}, {90, 180, 240, 255}};
// Layouts of one or two channels take their grey from here, while the alpha of the second channel
// still comes from Rgba.
constexpr std::uint8_t Grey[W * H] = {0, 128, 255, 30, 60, 90};

// Sample c of picture pixel (x, y from the top) in a layout of `channels`.
std::uint8_t Sample(int x, int y, int channels, int c) {
    // Pixels are numbered row by row from the top: x 1, y 1 is pixel 4, with grey 60 and alpha
    // 160.
    int i = y * W + x;
    if (channels <= 2) return c == 0 ? Grey[i] : Rgba[i][3];
    return Rgba[i][c];
}

// The picture's file rows for a layout; `topFirst` decides the row order.
Bytes Rows(int channels, bool topFirst) {
    Bytes out;
    for (int r = 0; r < H; ++r)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < channels; ++c) out.push_back(Sample(x, topFirst ? r : H - 1 - r, channels, c));
    return out;
}

// Overwrites two bytes in place, low byte first: 0x1234 becomes 34 12. The buffer must already
// reach past at + 1.
void Put16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// BMP of the picture: bits 24 or 32 (BGR(A)), or 8 with a grey or a colour palette.
Bytes MakeBmp(int bits, bool topDown, bool greyPalette = true) {
    int channels = bits == 8 ? (greyPalette ? 1 : 3) : bits / 8;
    std::size_t palette = bits == 8 ? 256 * 4 : 0;
    // Rows are padded to a multiple of four bytes: three pixels take 9 bytes at 24 bits and get
    // 12, or take 3 bytes at 8 bits and get 4.
    std::size_t stride = (W * bits / 8 + 3) & ~3u;
    // The 14-byte file header and the 40-byte info header come first, then the palette of 256
    // four-byte entries if there is one.
    std::size_t offset = 54 + palette;
    Bytes b(offset + stride * H, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, static_cast<std::uint32_t>(offset));
    Put32(b, 14, 40);
    Put32(b, 18, W);
    // A negative height marks rows stored from the top down; the cast keeps its two's complement
    // bits.
    Put32(b, 22, static_cast<std::uint32_t>(topDown ? -H : H));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Bytes rows = Rows(channels, topDown);
    // Pixel i is counted in file order, so rows and the pixel area are walked alike for both row
    // orders.
    for (int i = 0; i < W * H; ++i) {
        std::uint8_t* dst = &b[offset + (i / W) * stride + (i % W) * (bits / 8)];
        const std::uint8_t* px = &rows[i * channels];
        if (bits == 8) {
            // Colour palette: entry i holds pixel i's colour; grey: entry v holds grey v.
            std::uint8_t index = greyPalette ? px[0] : static_cast<std::uint8_t>(i);
            // Palette entries are stored blue, green, red, with the fourth byte left at 0. Entries
            // that no pixel uses stay black.
            std::uint8_t* e = &b[54 + 4 * index];
            e[0] = px[greyPalette ? 0 : 2], e[1] = px[greyPalette ? 0 : 1], e[2] = px[0];
            *dst = index;
        } else {
            dst[0] = px[2], dst[1] = px[1], dst[2] = px[0];
            if (bits == 32) dst[3] = px[3];
        }
    }
    return b;
}

// TGA of the picture: types 2/10 (24 or 32 bits) and 3/11 (8 or 16 bits).
Bytes MakeTga(int type, int bits, bool topLeft) {
    int channels = bits / 8;
    Bytes b(18, 0);
    b[2] = static_cast<std::uint8_t>(type);
    Put16(b, 12, W);
    Put16(b, 14, H);
    b[16] = static_cast<std::uint8_t>(bits);
    // Bit 0x20 says that the first row is the top one, and the low bits give the number of alpha
    // bits, 8 for the layouts of two or four channels.
    b[17] = static_cast<std::uint8_t>((topLeft ? 0x20 : 0) | (channels % 2 == 0 ? 8 : 0));
    Bytes rows = Rows(channels, topLeft);
    // TGA stores blue first; grey layouts have nothing to swap.
    if (channels >= 3)
        for (std::size_t i = 0; i < rows.size(); i += channels) std::swap(rows[i], rows[i + 2]);
    if (type < 10) {
        b.insert(b.end(), rows.begin(), rows.end());
        return b;
    }
    // A raw packet of four pixels across the row end, then two runs of one.
    b.push_back(0x03);
    // The header byte 0x03 has its top bit clear, for raw pixels, and holds the count less one, so
    // four pixels follow. Rows are three pixels wide, so a decoder that ends packets at the row
    // end fails here.
    b.insert(b.end(), rows.begin(), rows.begin() + 4 * channels);
    for (int i = 4; i < 6; ++i) {
        // The top bit marks a run and the count bits are 0, so the one pixel that follows is used
        // once.
        b.push_back(0x80);
        b.insert(b.end(), rows.begin() + i * channels, rows.begin() + (i + 1) * channels);
    }
    return b;
}

// libpng calls this for every piece of output; the io pointer is the Bytes object handed to
// png_set_write_fn, which has to outlive the writing.
void PngWrite(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// The output is a vector in memory, so there is nothing to flush.
void PngFlush(png_structp) {}

// PNG of the picture by libpng in a colour type; palette pictures get one entry a pixel and tRNS.
Bytes MakePng(int colorType, int width = W, int height = H) {
    // Indexed by the PNG colour type: 0 grey, 2 RGB, 4 grey with alpha, 6 RGBA. The zeros stand at
    // types that have no entry; type 3, the palette, is handled before the lookup.
    static constexpr int channelsOf[] = {1, 0, 3, 0, 2, 0, 4};
    int channels = colorType == PNG_COLOR_TYPE_PALETTE ? 1 : channelsOf[colorType];
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A palette picture starts from RGBA rows, which the loop below splits into colours and
    // transparency.
    Bytes rows = Rows(colorType == PNG_COLOR_TYPE_PALETTE ? 4 : channels, true);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color pal[W * H];
        png_byte trans[W * H];
        for (int i = 0; i < W * H; ++i) {
            pal[i] = {rows[4 * i], rows[4 * i + 1], rows[4 * i + 2]};
            trans[i] = rows[4 * i + 3];
            // Indices overwrite the same buffer from the front. Index i is written after bytes 4i
            // to 4i + 3 were read, so no sample is lost.
            rows[i] = static_cast<std::uint8_t>(i);
        }
        png_set_PLTE(png, info, pal, W * H);
        png_set_tRNS(png, info, trans, W * H, nullptr);
    }
    // For a palette this cuts the 24 RGBA bytes to the 6 indices; for the other types at the
    // picture's own size it changes nothing.
    rows.resize(std::size_t(width) * height * channels);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, &rows[std::size_t(y) * width * channels]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The picture's rows, or flat grey rows for any other size.
Bytes RowsOf(int channels, int w, int h) {
    return w == W && h == H ? Rows(channels, true) : Bytes(std::size_t(w) * h * channels, 128);
}

// JPEG of the picture (or of a flat w x h) by libjpeg at full quality without chroma subsampling.
Bytes MakeJpeg(int channels, int w = W, int h = H) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = channels;
    c.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and quality and
    // sampling are changed only afterwards.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    // Equal factors keep colour at full resolution. The default would halve it, and in a 3 x 2
    // picture neighbouring colours would blend beyond the tolerance.
    for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&c, TRUE);
    Bytes rows = RowsOf(channels, w, h);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = &rows[std::size_t(c.next_scanline) * w * channels];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    // mem and size are final only after jpeg_finish_compress. The buffer comes from the library's
    // malloc, so it is copied and then freed here.
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

// TIFF of the picture (or of a flat w x h) by libtiff (through a temporary file), alpha unassociated.
Bytes MakeTiff(int channels, int w = W, int h = H) {
    std::string path = testing::TempDir() + "image_test_" + std::to_string(channels) + ".tif";
    TIFF* t = TIFFOpen(path.c_str(), "w");
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, channels <= 2 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // An even channel count means that the last sample is alpha, which TIFF has to be told about
    // as an extra sample.
    if (channels % 2 == 0) {
        std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    Bytes rows = RowsOf(channels, w, h);
    for (int y = 0; y < h; ++y) TIFFWriteScanline(t, &rows[std::size_t(y) * w * channels], y, 0);
    // Closing writes the directory, so the file is complete only after this and must not be read
    // earlier.
    TIFFClose(t);
    Bytes out;
    zoz::ReadFileBytes(path, out);
    std::remove(path.c_str());
    return out;
}

// One file to decode. The name goes to DecodeImage, where its ending matters, and also becomes the
// test's name. The tolerance is the largest difference allowed per sample: 0 for exact formats,
// more for JPEG.
struct DecodeCase {
    const char* name;
    std::function<Bytes()> make;
    int channels;
    int tolerance;
};

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesThePictureBottomRowFirst) {
    const DecodeCase& p = GetParam();
    Bytes file = p.make();
    Image img = zoz::DecodeImage(file.data(), file.size(), p.name);
    // These checks stop the test before the loops index pixels by the expected size.
    ASSERT_EQ(img.width, W);
    ASSERT_EQ(img.height, H);
    ASSERT_EQ(img.channels, p.channels);
    ASSERT_EQ(img.pixels.size(), std::size_t(W * H * p.channels));
    for (int row = 0; row < H; ++row)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < p.channels; ++c) {
                int got = img.pixels[(row * W + x) * p.channels + c];
                // Decoded row 0 is the picture's bottom row, so with H = 2 it is compared with y =
                // 1.
                int want = Sample(x, H - 1 - row, p.channels, c);
                EXPECT_NEAR(got, want, p.tolerance) << "x " << x << " row from bottom " << row << " channel " << c;
            }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Decode,
    testing::Values(DecodeCase{"bmp24.bmp", [] { return MakeBmp(24, false); }, 3, 0},
                    DecodeCase{"bmp24_topdown.BMP", [] { return MakeBmp(24, true); }, 3, 0},
                    DecodeCase{"bmp32.bmp", [] { return MakeBmp(32, false); }, 4, 0},
                    DecodeCase{"bmp8_grey.bmp", [] { return MakeBmp(8, false); }, 1, 0},
                    DecodeCase{"bmp8_colour.bmp", [] { return MakeBmp(8, true, false); }, 3, 0},
                    DecodeCase{"tga24.tga", [] { return MakeTga(2, 24, false); }, 3, 0},
                    DecodeCase{"tga32_topleft.tga", [] { return MakeTga(2, 32, true); }, 4, 0},
                    DecodeCase{"tga8.tga", [] { return MakeTga(3, 8, false); }, 1, 0},
                    DecodeCase{"tga16.tga", [] { return MakeTga(3, 16, true); }, 2, 0},
                    DecodeCase{"tga_rle32.tga", [] { return MakeTga(10, 32, false); }, 4, 0},
                    DecodeCase{"tga_rle8_topleft.tga", [] { return MakeTga(11, 8, true); }, 1, 0},
                    DecodeCase{"grey.png", [] { return MakePng(PNG_COLOR_TYPE_GRAY); }, 1, 0},
                    DecodeCase{"greyalpha.png", [] { return MakePng(PNG_COLOR_TYPE_GRAY_ALPHA); }, 2, 0},
                    DecodeCase{"rgb.png", [] { return MakePng(PNG_COLOR_TYPE_RGB); }, 3, 0},
                    DecodeCase{"rgba.PNG", [] { return MakePng(PNG_COLOR_TYPE_RGBA); }, 4, 0},
                    DecodeCase{"palette.png", [] { return MakePng(PNG_COLOR_TYPE_PALETTE); }, 4, 0},
                    DecodeCase{"grey.jpg", [] { return MakeJpeg(1); }, 1, 3},
                    DecodeCase{"rgb.jpeg", [] { return MakeJpeg(3); }, 3, 6},
                    DecodeCase{"grey.tif", [] { return MakeTiff(1); }, 1, 0},
                    DecodeCase{"greyalpha.tif", [] { return MakeTiff(2); }, 2, 0},
                    DecodeCase{"rgb.tiff", [] { return MakeTiff(3); }, 3, 0},
                    DecodeCase{"rgba.tif", [] { return MakeTiff(4); }, 4, 1}),
    [](const testing::TestParamInfo<DecodeCase>& i) {
        // GoogleTest accepts only letters, digits and underscores here, so "bmp24.bmp" becomes
        // "bmp24_bmp".
        std::string n = i.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// Takes its argument by value, so the caller's file stays whole for the other cases.
Bytes Cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

// A PNG whose header claims `w` x `h` over the 3 x 2 picture's data, with a valid header checksum.
Bytes PngClaiming(std::uint32_t w, std::uint32_t h) {
    Bytes b = MakePng(PNG_COLOR_TYPE_RGB);
    auto put = [&](std::size_t at, std::uint32_t v) {
        // PNG numbers are stored high byte first: 8000 is written as 00 00 1F 40.
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // Width sits at byte 16, after the 8-byte signature and the chunk's length and type; height
    // follows at 20. The checksum at 29 covers the type and the 13 data bytes, 17 from byte 12,
    // and must be computed after both are changed, or the file would be refused for its checksum
    // instead of its size.
    put(16, w);
    put(20, h);
    put(29, static_cast<std::uint32_t>(crc32(0, &b[12], 17)));
    return b;
}

// A JPEG whose frame header claims `w` x `h` over the 3 x 2 picture's data.
Bytes JpegClaiming(std::uint16_t w, std::uint16_t h) {
    Bytes b = MakeJpeg(3);
    // Walks the segments after the two-byte start marker. A segment's length counts itself but not
    // its marker, so a length of 16 moves i on by 18. The bound keeps the header bytes read and
    // written here inside the file.
    for (std::size_t i = 2; i + 9 < b.size(); i += 2 + (b[i + 2] << 8 | b[i + 3])) {
        if (b[i + 1] != 0xC0) continue;
        // After marker, length and the precision byte come height and then width, both high byte
        // first.
        b[i + 5] = std::uint8_t(h >> 8), b[i + 6] = std::uint8_t(h), b[i + 7] = std::uint8_t(w >> 8),
        b[i + 8] = std::uint8_t(w);
        break;
    }
    return b;
}

// A TIFF whose first directory claims `w` x `h` (one strip) over the 3 x 2 picture's data.
Bytes TiffClaiming(std::uint32_t w, std::uint32_t h) {
    Bytes b = MakeTiff(3);
    // The offset of the first directory, read low byte first, so the file has to be little-endian.
    const std::size_t dir = b[4] | b[5] << 8 | b[6] << 16 | std::size_t(b[7]) << 24;
    for (std::size_t k = 0, n = b[dir] | b[dir + 1] << 8; k < n; ++k) {
        // The directory holds a two-byte count and then entries of 12 bytes: tag, type, value
        // count, and the value at byte 8.
        const std::size_t e = dir + 2 + 12 * k;
        const unsigned tag = b[e] | b[e + 1] << 8, type = b[e + 2] | b[e + 3] << 8;
        // Tags 256 and 257 are width and height. Tag 278, rows per strip, is raised to h as well
        // so that the picture still counts as one strip. Here 0 also means that the entry is left
        // alone.
        const std::uint32_t v = tag == 256 ? w : tag == 257 || tag == 278 ? h : 0;
        if (v == 0) continue;
        // Type 3 is a 16-bit value; the other form takes all four bytes.
        if (type == 3) Put16(b, e + 8, v);
        else Put32(b, e + 8, v);
    }
    return b;
}

// The reason is only a part of the expected message, without the file name.
struct BadCase {
    const char* name;
    Bytes file;
    const char* reason;
};

TEST(DecodeImage, BadFilesGiveErrorWithNameAndReason) {
    Bytes bmp = MakeBmp(24, false), tga = MakeTga(2, 24, false), rle = MakeTga(10, 24, false);
    Bytes png = MakePng(PNG_COLOR_TYPE_RGB), jpg = MakeJpeg(3), tif = MakeTiff(3);
    Bytes bmpZeroWide = bmp, bmpHuge = bmp, bmp8BadIndex = MakeBmp(8, false, false), tgaHuge = tga;
    // Bytes 18 and 22 of a BMP hold the width and the height, the same places that MakeBmp fills.
    Put32(bmpZeroWide, 18, 0);
    Put32(bmpHuge, 22, 1u << 20);
    Put32(bmp8BadIndex, 46, 2); // two palette entries, pixels index up to 5
    Put16(tgaHuge, 12, 0xFFFF);
    Put16(tgaHuge, 14, 0xFFFF);
    // The type is chosen by the name: photo.gif is refused although its bytes are a good BMP. A
    // claim of 8000 x 8000 is refused for its size against the data, while 20000 x 1 gets past
    // that bound and fails as corrupt.
    const BadCase cases[] = {
        {"empty.png", {}, "empty file"},
        {"photo.gif", bmp, "unknown image type"},
        {"cut.bmp", Cut(bmp, bmp.size() - 1), "truncated BMP pixel data"},
        {"header.bmp", Cut(bmp, 30), "not a BMP"},
        {"zero.bmp", bmpZeroWide, "empty image"},
        {"huge.bmp", bmpHuge, "too large"},
        {"index.bmp", bmp8BadIndex, "palette index"},
        {"cut.tga", Cut(tga, tga.size() - 1), "truncated TGA pixel data"},
        {"cutrle.tga", Cut(rle, rle.size() - 1), "TGA RLE"},
        {"huge.tga", tgaHuge, "too large"},
        {"cut.png", Cut(png, png.size() - 20), "corrupt PNG"},
        {"magic.png", Cut(bmp, 40), "not a PNG"},
        {"claims.png", PngClaiming(8000, 8000), "larger than its compressed data"},
        {"wide.png", PngClaiming(20000, 1), "corrupt PNG"},
        {"cut.jpg", Cut(jpg, jpg.size() / 2), "corrupt JPEG"},
        {"claims.jpg", JpegClaiming(8000, 8000), "larger than its compressed data"},
        {"claims.tif", TiffClaiming(8000, 8000), "larger than its compressed data"},
        {"magic.jpg", png, "corrupt JPEG"},
        {"cut.tif", Cut(tif, tif.size() / 2), "TIFF"},
        {"magic.tif", png, "not a readable TIFF"},
    };
    for (const BadCase& c : cases) {
        try {
            zoz::DecodeImage(c.file.data(), c.file.size(), std::string("Textures\\") + c.name);
            ADD_FAILURE() << c.name << " decoded";
        } catch (const ImageError& e) {
            std::string what = e.what();
            // The result is 0 only if the message starts with the full name as it was passed,
            // directory included.
            EXPECT_EQ(what.rfind(std::string("Textures\\") + c.name + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << c.name << ": " << what;
        }
    }
}

// The bound on pixels a file may declare for its size keeps flat pictures, the most compressed
// a user has: 2048 x 2048 of one grey as a JPEG and as an LZW TIFF still decode.
TEST(DecodeImage, FlatLargePicturesStillDecode) {
    for (const auto& [name, file] : {std::pair{"flat.jpg", MakeJpeg(1, 2048, 2048)},
                                     std::pair{"flat.tif", MakeTiff(1, 2048, 2048)}}) {
        // Declared outside the call so that the size can be checked after it; after a throw it is
        // still the empty image and those checks fail too.
        Image img;
        EXPECT_NO_THROW(img = zoz::DecodeImage(file.data(), file.size(), name)) << name << ", " << file.size();
        EXPECT_EQ(img.width, 2048) << name;
        EXPECT_EQ(img.height, 2048) << name;
    }
}

TEST(LoadImage, ReadsAFileAndNamesAMissingOne) {
    std::string path = testing::TempDir() + "image_test_load.tga";
    Bytes tga = MakeTga(2, 32, false);
    ASSERT_TRUE(zoz::WriteFileBytes(path, tga.data(), tga.size()));
    Image img = zoz::LoadImage(path);
    EXPECT_EQ(img.channels, 4);
    // Rgba[3] is the first pixel of the lower row, so the red value expected here is 10.
    EXPECT_EQ(img.pixels[0], Rgba[3][0]); // bottom-left pixel first
    // The same path is loaded again once its file is gone, which gives the missing-file case.
    std::remove(path.c_str());
    EXPECT_THROW(
        {
            try {
                zoz::LoadImage(path);
            } catch (const ImageError& e) {
                EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
                // Thrown on so that EXPECT_THROW still sees the ImageError after its text was
                // checked.
                throw;
            }
        },
        ImageError);
}

} // namespace

// PNG through libpng: palette and low-bit grey expanded, transparency made alpha, 16 bits cut to 8.
#include "platform/image_decoders.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace zoz::imaging {

namespace {

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
    char error[200];
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > src->size - src->pos) png_error(png, "unexpected end of file");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

void PngError(png_structp png, png_const_charp message) {
    auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(src->error, sizeof src->error, "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Destroys the read structures however the decoding ends.
struct PngHandles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngHandles() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Size of the image once libpng's transforms are applied; filled before the pixels are read.
struct PngShape {
    png_uint_32 width = 0, height = 0;
    int channels = 0;
    bool tooLarge = false;
    std::size_t rawBytes = 0;
};

// The parts that libpng may leave by longjmp; nothing here owns memory. `rows` is
// sized by `alloc` once the shape is known. Returns false with src.error set on failure.
template <class Alloc>
bool PngDecode(png_structp png, png_infop info, PngSource& src, PngShape& shape, Alloc&& alloc) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &shape.width, &shape.height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    // Stored rows plus a filter byte each; deflate packs at most about 1032 bytes into one.
    shape.rawBytes = (png_get_rowbytes(png, info) + 1) * std::size_t{shape.height};
    if (shape.rawBytes / 1100 > src.size) {
        std::snprintf(src.error, sizeof src.error, "image larger than its compressed data allows");
        return false;
    }
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    png_set_strip_16(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    shape.channels = png_get_channels(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{shape.width} * shape.channels) {
        std::snprintf(src.error, sizeof src.error, "unexpected PNG row layout");
        return false;
    }
    png_bytepp rows = alloc(shape);
    if (!rows) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

} // namespace

Image DecodePng(const std::uint8_t* data, std::size_t size) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) throw ImageError("not a PNG file");
    PngSource src{data, size, 0, {}};
    PngHandles h;
    h.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, PngError, PngWarning);
    if (!h.png) throw ImageError("cannot start the PNG reader");
    h.info = png_create_info_struct(h.png);
    if (!h.info) throw ImageError("cannot start the PNG reader");
    png_set_user_limits(h.png, MaxImageSide, MaxImageSide);
    png_set_read_fn(h.png, &src, PngRead);

    Image image;
    std::vector<png_bytep> rows;
    std::string sizeError;
    auto alloc = [&](const PngShape& shape) -> png_bytepp {
        try {
            image = NewImage(shape.width, shape.height, shape.channels);
        } catch (const ImageError& e) {
            sizeError = e.what();
            return nullptr;
        }
        rows.resize(shape.height);
        // The first row of the file is the top one: it goes last.
        std::size_t stride = std::size_t{shape.width} * shape.channels;
        for (std::size_t y = 0; y < shape.height; ++y)
            rows[y] = image.pixels.data() + (shape.height - 1 - y) * stride;
        return rows.data();
    };
    PngShape shape;
    if (!PngDecode(h.png, h.info, src, shape, alloc))
        throw ImageError(!sizeError.empty() ? sizeError : std::string("corrupt PNG: ") + src.error);
    return image;
}

} // namespace zoz::imaging

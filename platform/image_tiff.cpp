// TIFF through libtiff's RGBA interface, read from memory; the library's messages are
// kept for the error instead of going to the console.
#include "platform/image_decoders.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace zoz::imaging {

namespace {

struct TiffSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
    char error[256] = {};
};

tmsize_t TiffRead(thandle_t h, void* out, tmsize_t count) {
    auto* src = static_cast<TiffSource*>(h);
    if (count <= 0 || src->pos >= src->size) return 0;
    std::size_t n = std::min(static_cast<std::size_t>(count), src->size - src->pos);
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t TiffSeek(thandle_t h, toff_t offset, int whence) {
    auto* src = static_cast<TiffSource*>(h);
    std::uint64_t base = whence == SEEK_CUR ? src->pos : whence == SEEK_END ? src->size : 0;
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return static_cast<toff_t>(-1);
    std::uint64_t to = base + offset; // offsets past the end are allowed; reads there give nothing
    if (to < base) return static_cast<toff_t>(-1);
    src->pos = to > src->size ? src->size : static_cast<std::size_t>(to);
    return to;
}

int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t h) { return static_cast<TiffSource*>(h)->size; }
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

int TiffOnError(TIFF*, void* user, const char* module, const char* fmt, va_list ap) {
    auto* src = static_cast<TiffSource*>(user);
    if (src->error[0] == 0) std::vsnprintf(src->error, sizeof src->error, fmt, ap); // the first says most
    return 1;
}

int TiffOnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffHandles {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFF* tif = nullptr;
    ~TiffHandles() {
        if (tif) TIFFClose(tif);
        TIFFOpenOptionsFree(options);
    }
};

// libtiff's RGBA raster has alpha multiplied in; the image keeps straight alpha.
std::uint8_t Unpremultiply(std::uint32_t c, std::uint32_t a) {
    if (a == 0) return 0;
    std::uint32_t v = (c * 255 + a / 2) / a;
    return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

} // namespace

Image DecodeTiff(const std::uint8_t* data, std::size_t size) {
    TiffSource src{data, size};
    TiffHandles h;
    if (!h.options) throw ImageError("cannot start the TIFF reader");
    TIFFOpenOptionsSetErrorHandlerExtR(h.options, TiffOnError, &src);
    TIFFOpenOptionsSetWarningHandlerExtR(h.options, TiffOnWarning, &src);
    TIFFOpenOptionsSetMaxSingleMemAlloc(h.options, static_cast<tmsize_t>(MaxImageBytes));
    auto fail = [&](const char* what) {
        return ImageError(std::string(what) + (src.error[0] ? std::string(": ") + src.error : std::string()));
    };
    // "m": no memory mapping, libtiff reads through TiffRead only.
    h.tif = TIFFClientOpenExt("image", "rm", &src, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMap,
                              TiffUnmap, h.options);
    if (!h.tif) throw fail("not a readable TIFF file");

    std::uint32_t width = 0, height = 0;
    std::uint16_t photometric = PHOTOMETRIC_RGB, extraCount = 0, samples = 1;
    std::uint16_t* extraTypes = nullptr;
    TIFFGetField(h.tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(h.tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(h.tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(h.tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(h.tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
    bool grey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    // As the RGBA interface decides: an unspecified extra sample is alpha only beside three colours.
    std::uint16_t extra = extraCount > 0 && extraTypes ? extraTypes[0] : EXTRASAMPLE_UNSPECIFIED;
    bool alpha = extraCount > 0 && (extra == EXTRASAMPLE_ASSOCALPHA || extra == EXTRASAMPLE_UNASSALPHA ||
                                    (extra == EXTRASAMPLE_UNSPECIFIED && samples > 3));
    int channels = (grey ? 1 : 3) + (alpha ? 1 : 0);
    // The raster has colour times alpha, except grey with straight alpha, which it passes through.
    bool premultiplied = alpha && !(grey && extra == EXTRASAMPLE_UNASSALPHA);
    // The raster holds four bytes a pixel whatever the output keeps.
    CheckImageSize(width, height, 4);
    CheckImageFitsData(width, height, size);

    char why[1024] = {};
    if (!TIFFRGBAImageOK(h.tif, why)) throw ImageError(std::string("unsupported TIFF layout: ") + why);
    std::vector<std::uint32_t> raster(std::size_t{width} * height);
    if (!TIFFReadRGBAImageOriented(h.tif, width, height, raster.data(), ORIENTATION_BOTLEFT, 1))
        throw fail("corrupt TIFF");

    Image image = NewImage(width, height, channels);
    std::uint8_t* d = image.pixels.data();
    for (std::uint32_t px : raster) {
        std::uint32_t a = TIFFGetA(px);
        auto colour = [&](std::uint32_t c) {
            return premultiplied ? Unpremultiply(c, a) : static_cast<std::uint8_t>(c);
        };
        *d++ = colour(TIFFGetR(px));
        if (!grey) {
            *d++ = colour(TIFFGetG(px));
            *d++ = colour(TIFFGetB(px));
        }
        if (alpha) *d++ = static_cast<std::uint8_t>(a);
    }
    return image;
}

} // namespace zoz::imaging

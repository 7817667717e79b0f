// JPEG through libjpeg: grey or RGB. A damaged or cut file is an error, not a grey patch.
#include "platform/image_decoders.h"

#include <cstdio>
#include <csetjmp>

#include <jpeglib.h>
#include <jerror.h>

namespace zoz::imaging {

namespace {

constexpr int MaxScans = 500;                        // progressive files with endless scans
constexpr long MaxWorkMemory = 512L << 20;           // libjpeg's own buffers (whole-image coefficients)

struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JpegFail(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrors*>(cinfo->err);
    cinfo->err->format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings that mean damaged or missing picture data stop the decoding; the rest are dropped.
void JpegMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        JpegFail(cinfo);
    default:
        break;
    }
}

void JpegProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans) {
        auto* err = reinterpret_cast<JpegErrors*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "too many scans");
        std::longjmp(err->jump, 1);
    }
}

// Destroys the decompressor however the decoding ends.
struct JpegHandle {
    jpeg_decompress_struct cinfo{};
    bool created = false;
    ~JpegHandle() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

// The part libjpeg may leave by longjmp: only plain data lives in this frame.
// `alloc` gets the output size and returns the first byte of the bottom row, or null to stop.
template <class Alloc>
bool JpegDecode(jpeg_decompress_struct& cinfo, JpegErrors& err, const std::uint8_t* data, std::size_t size,
                Alloc&& alloc) {
    if (setjmp(err.jump)) return false;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(err.message, sizeof err.message, "CMYK JPEG is not supported");
        return false;
    }
    cinfo.out_color_space = cinfo.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_calc_output_dimensions(&cinfo);
    std::uint8_t* bottom = alloc(cinfo.output_width, cinfo.output_height, cinfo.output_components);
    if (!bottom) return false;
    jpeg_start_decompress(&cinfo);
    std::size_t stride = std::size_t{cinfo.output_width} * cinfo.output_components;
    while (cinfo.output_scanline < cinfo.output_height) {
        // Rows come top first; the image keeps the bottom one first.
        JSAMPROW row = bottom + (cinfo.output_height - 1 - cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

Image DecodeJpeg(const std::uint8_t* data, std::size_t size) {
    JpegErrors err{};
    JpegHandle h;
    h.cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = JpegProgress;
    if (setjmp(err.jump)) throw ImageError(std::string("cannot start the JPEG reader: ") + err.message);
    jpeg_create_decompress(&h.cinfo);
    h.created = true;
    h.cinfo.progress = &progress;
    h.cinfo.mem->max_memory_to_use = MaxWorkMemory;

    Image image;
    std::string sizeError;
    auto alloc = [&](std::int64_t w, std::int64_t hgt, int channels) -> std::uint8_t* {
        if (channels != 1 && channels != 3) {
            sizeError = "unsupported JPEG colour layout";
            return nullptr;
        }
        try {
            CheckImageFitsData(w, hgt, size);
            image = NewImage(w, hgt, channels);
        } catch (const ImageError& e) {
            sizeError = e.what();
            return nullptr;
        }
        return image.pixels.data();
    };
    if (!JpegDecode(h.cinfo, err, data, size, alloc))
        throw ImageError(!sizeError.empty() ? sizeError : std::string("corrupt JPEG: ") + err.message);
    return image;
}

} // namespace zoz::imaging

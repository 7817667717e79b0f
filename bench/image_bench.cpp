// Decoding a 1024 x 1024 RGBA PNG, and uploading it as a mipmapped texture when a display is there.
#include "platform/image.h"
#include "tests/support/gl_test.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <png.h>

namespace {

// TestPng encodes the picture in memory once, and both benchmarks fetch it before their timed
// loops, so PNG encoding is never measured. The decoding benchmark times DecodeImage alone; the
// texture one decodes once beforehand and times only the upload, the wait for it and the deletion.
constexpr int Side = 1024;

void Append(png_structp png, png_bytep data, png_size_t n) {
    // The pointer is the vector given to png_set_write_fn; libpng delivers the file in consecutive
    // pieces, so appending keeps their order.
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// Passing null instead would select libpng's default flush, which treats the I/O pointer as a
// FILE*.
void NoFlush(png_structp) {}

// A smooth gradient with some noise, so it compresses like a real picture, not like a flat one.
const std::vector<std::uint8_t>& TestPng() {
    static std::vector<std::uint8_t> file = [] {
        std::vector<std::uint8_t> out, row(Side * 4);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_write_fn(png, &out, Append, NoFlush);
        png_set_IHDR(png, info, Side, Side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::uint32_t seed = 12345;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                seed = seed * 1664525u + 1013904223u;
                // The top three bits give noise of 0 to 7. The sum below may wrap: at x = 1023,
                // 255 + 7 is stored as 6.
                std::uint8_t noise = static_cast<std::uint8_t>(seed >> 29);
                row[x * 4 + 0] = static_cast<std::uint8_t>(x / 4 + noise);
                row[x * 4 + 1] = static_cast<std::uint8_t>(y / 4 + noise);
                row[x * 4 + 2] = static_cast<std::uint8_t>((x + y) / 8);
                row[x * 4 + 3] = 255;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        return out;
    }();
    return file;
}

void BM_DecodePng1024(benchmark::State& state) {
    const auto& file = TestPng();
    for (auto _ : state) {
        zoz::Image img = zoz::DecodeImage(file.data(), file.size(), "bench.png");
        benchmark::DoNotOptimize(img.pixels.data());
    }
    // Throughput counts decoded pixels, 1024 * 1024 * 4 = 4,194,304 bytes per iteration, not the
    // compressed size.
    state.SetBytesProcessed(state.iterations() * std::int64_t{Side} * Side * 4);
    state.counters["file_kb"] = static_cast<double>(file.size()) / 1024;
}
BENCHMARK(BM_DecodePng1024)->Unit(benchmark::kMillisecond);

void BM_MakeTexture1024(benchmark::State& state) {
    if (!zoz::test::OpenGlWindow()) {
        state.SkipWithError("no GL context (no display)");
        return;
    }
    const auto& file = TestPng();
    zoz::Image img = zoz::DecodeImage(file.data(), file.size(), "bench.png");
    for (auto _ : state) {
        GLuint tex = zoz::MakeTexture(img);
        // GL may queue the upload; waiting here keeps its cost inside the iteration that issued
        // it.
        glFinish();
        glDeleteTextures(1, &tex);
    }
}
BENCHMARK(BM_MakeTexture1024)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

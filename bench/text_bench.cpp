// A screen of text, 2,000 characters in 40 lines, drawn in each font kind.
#include "toolkit/draw/font.h"
#include "toolkit/draw/text.h"

#include "platform/image.h"
#include "platform/text.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/primitives.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

namespace {

// 40 lines of 50 characters, Latin and Cyrillic, capitals and small letters.
const std::vector<std::string>& ScreenLines() {
    // The lines are built at the first call and shared by later ones, so every frame draws the
    // same text.
    static const std::vector<std::string> lines = [] {
        const std::string pattern = "The Quick Brown Fox 0123 Съешь Же Ещё Этих Мягких Булок "_w1251;
        std::vector<std::string> v;
        // Line i starts 7 characters further into the pattern than the line before, wrapping at
        // its end, so neighbouring lines differ.
        for (int i = 0; i < 40; ++i) {
            std::string line;
            for (int k = 0; line.size() < 50; ++k)
                line += pattern[(i * 7 + k) % pattern.size()];
            v.push_back(line);
        }
        return v;
    }();
    return lines;
}

// A loaded font with a 16 x 16 cell for every character, on one 256 x 256 image.
void UseGridFont() {
    // Both channels of every pixel are 255, so each glyph is a solid cell and the image needs no
    // font file.
    zoz::Image img;
    img.width = img.height = 256, img.channels = 2;
    img.pixels.assign(256 * 256 * 2, 255);
    GlVokFont f;
    f.texture = zoz::MakeTexture(img);
    f.cellHeight = 16, f.imageWidth = 256, f.imageHeight = 256, f.name = "Grid";
    // The cell comes from the character code: 'A' is 65, so column 65 % 16 = 1 and row 65 / 16 = 4
    // give x 16, y 64. Code 0 gets no glyph.
    for (int c = 1; c < 256; ++c) f.glyphs[c] = {(c % 16) * 16, (c / 16) * 16, 12};
    FontList.push_back(f);
    // DrawScreen takes its text from the current font, so the index must point at the entry just
    // appended.
    CurrentFont = int32_t(FontList.size()) - 1;
}

void DrawScreen(benchmark::State& state, bool loaded) {
    if (!zoz::test::OpenGlWindow(1280, 1024)) {
        state.SkipWithError("no GL context (no display)");
        return;
    }
    zoz::test::ResetModules();
    if (loaded) UseGridFont();
    glDisable(GL_LIGHTING);
    DisableTexturing();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (std::size_t i = 0; i < ScreenLines().size(); ++i)
            DrawFontString(GlVokKoor{-4, 2.3 - 0.12 * double(i), -5}, ScreenLines()[i], GlVokKoor2f{0.05, 0.03});
        // Waits until GL has finished the frame, so the time covers the drawing and not just the
        // queuing of commands.
        glFinish();
    }
    // 40 lines of 50 characters make 2000 items an iteration, so the rate reads as characters per
    // second.
    state.SetItemsProcessed(state.iterations() * 2000);
    // The texture names are read from FontList, so they are deleted before the modules are reset.
    for (const GlVokFont& f : FontList) glDeleteTextures(1, &f.texture);
    zoz::test::ResetModules();
}

void BM_TextScreenStroke(benchmark::State& state) { DrawScreen(state, false); }
void BM_TextScreenLoaded(benchmark::State& state) { DrawScreen(state, true); }

// Measuring alone, as the widget drawers do every frame.
void BM_TextWidthScreen(benchmark::State& state) {
    zoz::test::ResetModules();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& l : ScreenLines()) sum += TextWidth(l, 0.03);
        // Uses the sum, so the compiler cannot drop the measuring as dead code.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}

} // namespace

BENCHMARK(BM_TextScreenStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextScreenLoaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextWidthScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

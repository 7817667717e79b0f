#include "toolkit/draw/font.h"

#include "platform/image.h"

std::vector<GlVokFont> FontList;
int32_t CurrentFont = -1;
uint8_t FitTextHeight = 0;
int32_t FontMargin = 2;
const uint8_t FontRefChar = 87;

namespace zoz {

const GlVokFont* CurrentLoadedFont() {
    if (CurrentFont < 0 || CurrentFont >= static_cast<int32_t>(FontList.size())) return nullptr;
    return &FontList[static_cast<std::size_t>(CurrentFont)];
}

void MarkBlankGlyphs(GlVokFont& font, const Image& picture) {
    font.blank.fill(false);
    const int iw = picture.width, ih = picture.height, ch = picture.channels;
    if ((ch != 2 && ch != 4) || iw != font.imageWidth || ih != font.imageHeight || iw <= 0 || ih <= 0) return;
    if (picture.pixels.size() < std::size_t(iw) * std::size_t(ih) * std::size_t(ch)) return;
    // Linear filtering between the two finest mipmap levels reads up to this far outside the
    // part of the cell a quad shows; the texture repeats, so the reach wraps around the edges.
    constexpr int Reach = 2;
    auto inked = [&](const FontGlyph& g) {
        const int cell = font.cellHeight;
        if (g.adv > iw || cell > ih) return true;
        for (int y = g.b - Reach; y < g.b + cell + Reach; ++y) {
            const int row = ih - 1 - ((y % ih) + ih) % ih; // stored bottom row first
            const uint8_t* line =
                picture.pixels.data() + std::size_t(row) * std::size_t(iw) * std::size_t(ch);
            for (int x = g.a - Reach; x < g.a + g.adv + Reach; ++x)
                if (line[std::size_t(((x % iw) + iw) % iw) * std::size_t(ch) + std::size_t(ch - 1)] != 0)
                    return true;
        }
        return false;
    };
    for (std::size_t c = 0; c < font.glyphs.size(); ++c)
        font.blank[c] = font.glyphs[c].adv > 0 && !inked(font.glyphs[c]);
}

void ResetFonts() {
    FontList.clear();
    CurrentFont = -1;
    FitTextHeight = 0;
    FontMargin = 2;
}

} // namespace zoz

// Renders a TrueType font into the system's bitmap-font pair: Fonts\<name>.zsf (cell
// height, image size and one "c a,b,adv" line per character) and Fonts\<name>.png
// (white glyphs in the alpha channel of an RGBA image), plus Fonts\Default.cfg naming it.
// Usage: make_font FONT.ttf OUTDIR NAME
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "tools/canvas.h"

namespace {

// About the height the shell draws its lines of text at on a 1080-line screen: glyphs drawn near
// their own size are sampled from the finest mipmap levels, which costs the renderer least.
constexpr int PixelSize = 16;
constexpr int Margin = 2; // the drawer's default FontMargin: cut off every side of a cell
constexpr int Gap = 2;    // between cells, so mipmaps do not bleed neighbours in
constexpr int ImageWidth = 1024;

// The Unicode code point of a Windows-1251 byte; 0 for the one unassigned byte.
uint32_t CodePoint(unsigned char c) {
    std::string utf8 = zoz::Cp1251ToUtf8(std::string(1, static_cast<char>(c)));
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(utf8[i])); };
    if (utf8.size() == 1) return u(0);
    if (utf8.size() == 2) return ((u(0) & 0x1F) << 6) | (u(1) & 0x3F);
    if (utf8.size() == 3) return ((u(0) & 0x0F) << 12) | ((u(1) & 0x3F) << 6) | (u(2) & 0x3F);
    return 0;
}

struct Cell {
    unsigned char code;
    int x = 0, y = 0, w = 0; // cell in the image, w also the advance
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_font FONT.ttf OUTDIR NAME\n");
        return 2;
    }
    const std::string name = argv[3];
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, argv[1], 0, &face) ||
        FT_Set_Pixel_Sizes(face, 0, PixelSize)) {
        std::fprintf(stderr, "make_font: cannot open %s\n", argv[1]);
        return 1;
    }
    std::filesystem::create_directories(std::filesystem::path(argv[2]) / "Fonts");
    std::filesystem::current_path(argv[2]);

    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
    const int cellHeight = ascent + descent + 2 * Margin;

    // Printable ASCII and every assigned upper half character (Cyrillic and its signs).
    std::vector<Cell> cells;
    for (int c = 32; c < 256; ++c) {
        const uint32_t cp = CodePoint(static_cast<unsigned char>(c));
        if (c == 127 || cp == 0 || (c >= 128 && cp < 128)) continue; // DEL, unassigned bytes
        if (c != 32 && FT_Get_Char_Index(face, cp) == 0) continue;
        cells.push_back({static_cast<unsigned char>(c)});
    }
    int x = 0, y = 0;
    for (Cell& cell : cells) {
        FT_Load_Char(face, CodePoint(cell.code), FT_LOAD_DEFAULT);
        cell.w = static_cast<int>((face->glyph->advance.x + 32) >> 6) + 2 * Margin;
        if (x + cell.w > ImageWidth) {
            x = 0;
            y += cellHeight + Gap;
        }
        cell.x = x;
        cell.y = y;
        x += cell.w + Gap;
    }
    int imageHeight = 1;
    while (imageHeight < y + cellHeight)
        imageHeight *= 2;

    // RGBA: the renderer samples four 8-bit channels fastest.
    std::vector<uint8_t> pixels(size_t(ImageWidth) * imageHeight * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255; // white; alpha carries the shape
    for (const Cell& cell : cells) {
        FT_Load_Char(face, CodePoint(cell.code), FT_LOAD_RENDER);
        const FT_Bitmap& bm = face->glyph->bitmap;
        const int ox = cell.x + Margin + face->glyph->bitmap_left;
        const int oy = cell.y + Margin + ascent - face->glyph->bitmap_top;
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned c = 0; c < bm.width; ++c) {
                int px = ox + static_cast<int>(c), py = oy + static_cast<int>(r);
                // Ink beyond the cell would be drawn with the neighbour: keep it in.
                if (px < cell.x || px >= cell.x + cell.w || py < cell.y || py >= cell.y + cellHeight)
                    continue;
                pixels[(size_t(py) * ImageWidth + px) * 4 + 3] = bm.buffer[r * bm.pitch + c];
            }
    }
    if (!zoz::tools::Canvas::WritePngBytes("Fonts/" + name + ".png", ImageWidth, imageHeight, 4, pixels)) {
        std::fprintf(stderr, "make_font: cannot write the glyph image\n");
        return 1;
    }

    std::vector<std::string> lines = {
        "ZE Zozivu bitmap font",
        "Name=" + name,
        "Made from " + std::string(face->family_name) + " " + face->style_name + " (see LICENSE-DejaVu.txt)",
        "PixelSize=" + std::to_string(PixelSize),
        "Margin=" + std::to_string(Margin),
        "CellHeight=" + std::to_string(cellHeight),
        "Ascent=" + std::to_string(ascent),
        "Descent=" + std::to_string(descent),
        "Glyphs=" + std::to_string(cells.size()),
        "Image=" + name + ".png",
        "ImageWidth=" + std::to_string(ImageWidth),
        "ImageHeight=" + std::to_string(imageHeight),
        "",
        "Each line below: the character, a blank, then its cell's left column,",
        "top row and width (also the advance), in pixels.",
        "",
    };
    for (const Cell& cell : cells)
        lines.push_back(std::string(1, static_cast<char>(cell.code)) + " " + std::to_string(cell.x) + "," +
                        std::to_string(cell.y) + "," + std::to_string(cell.w));
    bool ok = zoz::WriteTextLines("Fonts\\" + name + ".zsf", lines) &&
              zoz::WriteTextLines("Fonts\\Default.cfg", {name, "-", std::to_string(Margin)});
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    if (!ok) std::fprintf(stderr, "make_font: cannot write the font files\n");
    return ok ? 0 : 1;
}

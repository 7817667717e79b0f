#pragma once
// The font table the text output reads: loaded bitmap fonts and the settings that
// choose between them and the built-in stroke font. The shell's font loader fills it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zoz {
struct Image;
// One glyph cell of a font image, in pixels: left column, top row, advance (also the cell width).
struct FontGlyph {
    int32_t a = 0, b = 0, adv = 0;
};
} // namespace zoz

// One loaded bitmap font.
struct GlVokFont {
    std::array<zoz::FontGlyph, 256> glyphs{}; // by character code; code 0 is never filled
    uint32_t texture = 0;            // GL texture of the glyph image
    uint8_t cellHeight = 0;          // height of every glyph cell, pixels
    int32_t imageWidth = 0;          // of the glyph image, pixels
    int32_t imageHeight = 0;
    std::string name; // base name of its description file
    // Glyphs whose cell and its surroundings hold no ink: their quad would change no pixel, so
    // text drawing only advances past them.
    std::array<bool, 256> blank{};
};

extern std::vector<GlVokFont> FontList; // in the order the Fonts folder lists them
extern int32_t CurrentFont;             // index into FontList; -1: the built-in stroke font
extern uint8_t FitTextHeight;           // nonzero: a line is never taller than its width unit
extern int32_t FontMargin;              // pixels cut off every side of a glyph cell when textured
extern const uint8_t FontRefChar;       // 'W': its advance is the width reference of a loaded font

namespace zoz {
// The loaded font in use, or nil for the stroke font (also for an index out of range).
const GlVokFont* CurrentLoadedFont();
// Marks the glyphs of `font` whose cells, grown by the reach of the texture filter, are fully
// transparent in its glyph image. Nothing is marked when the image has no alpha or is not the
// size the description gives.
void MarkBlankGlyphs(GlVokFont& font, const Image& picture);
// Empties FontList and puts the settings back to their start values (tests).
void ResetFonts();
} // namespace zoz

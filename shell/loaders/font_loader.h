#pragma once
// Font description files Fonts\<name>.zsf and the default-font setting Fonts\Default.cfg.
//
// A font description is Windows-1251 text, lines ending in CR LF (LF alone is read too):
//   lines 1-5    free text, skipped
//   line 6       free text up to the first '=', then the cell height in pixels, an unsigned
//                decimal (its low eight bits are kept); the rest of the line is skipped
//   lines 7-10   free text, skipped
//   line 11      free text up to '=', then the image width in pixels (signed decimal); rest skipped
//   line 12      the same for the image height
//   lines 13-16  free text, skipped
//   then one line per glyph up to the end of the file: column 1 is the character itself (its
//   code is the glyph index), column 2 any separator, and from column 3 "a,b,adv": the left
//   pixel column and top pixel row of the glyph cell in the image (row 0 at the top) and the
//   advance, which is also the cell width. Example: "W 120,0,18". A character without a line
//   has (0, 0, 0). Numbers are read as a text reader reads them: blanks before a number are
//   skipped, a header number ends at a blank or the line end; if line 6, 11 or 12 has no '='
//   the search goes on into the following lines.
// The glyph image is Fonts\<name> with .bmp, .tga, .png, .jpg, .tif or .tiff (first that exists).
//
// What a description cannot give:
//   - a header without '=' before the end of the file, a header number that is no integer,
//     a glyph number that is no integer: the process ends with the message (a run-time error);
//   - an image width or height that is not positive, a cell height whose low eight bits are 0
//     (every glyph would be drawn without height), or 'W' with advance 0 (the width reference,
//     which text drawing divides by): the font is skipped with a console line naming the file;
//   - a glyph line shorter than three columns, without both ',', or for code 0: that line is
//     skipped (the glyph keeps (0, 0, 0)). A cell reaching past the image is kept as given.
//
// Fonts\Default.cfg: three lines, the current font's name (empty for the stroke font),
// "+" or "-" for FitTextHeight, FontMargin in decimal.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/draw/font.h"

namespace zoz {

enum class FontParseStatus {
    Ok,       // font filled
    Fatal,    // the description cannot be read: the loader ends the process
    Refused,  // readable but unusable: the loader skips the font
};

struct FontParseResult {
    FontParseStatus status = FontParseStatus::Ok;
    std::string message;               // why, for Fatal and Refused
    std::vector<std::string> warnings; // glyph lines skipped (line number and why)
};

// Fills font's glyphs, cell height and image size from the lines of a description;
// leaves its texture and name alone.
FontParseResult ParseFontDescription(const std::vector<std::string>& lines, GlVokFont& font);
// The same from the bytes of a whole file.
FontParseResult ParseFontDescription(std::string_view bytes, GlVokFont& font);

struct DefaultFontSetting {
    std::string fontName; // empty: the stroke font
    bool fitTextHeight = false;
    int32_t fontMargin = 2;
};

// The three lines of Fonts\Default.cfg for a setting.
std::vector<std::string> FormatDefaultFontCfg(const DefaultFontSetting& setting);
// Reads them back; a missing line reads as empty (a margin of 0). False when the third
// line is no integer (out and `why` then tell nothing else).
bool ParseDefaultFontCfg(const std::vector<std::string>& lines, DefaultFontSetting& out, std::string& why);

// The setting the globals hold now.
DefaultFontSetting CurrentFontSetting();
// Reads Fonts\Default.cfg when it exists and applies it: CurrentFont := FindFontByName of
// its name, FitTextHeight, FontMargin. A file that cannot be read, or whose third line
// is no integer, ends the process with the message.
void ReadDefaultFontCfg();

} // namespace zoz

// Loads Fonts\<file> (a name as the folder lists it, such as Arial.zsf) and its glyph image
// and appends the font to FontList; see the header comment for what is skipped.
void LoadFont(std::string_view file);
// Index of the last font whose name equals `name` exactly; -1 when none does.
int32_t FindFontByName(std::string_view name);
// Writes Fonts\Default.cfg from the current settings, replacing the old file whole; a failure
// is reported in a message box.
void SaveDefaultFontCfg();

#include "shell/loaders/font_loader.h"

#include "platform/files.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "toolkit/dialogs/message_box.h"

#include <cstdint>
#include <limits>

namespace zoz {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a list of lines the way a text file reader does: a position inside a line, searches
// and number tokens that may run on into the following lines.
struct LineReader {
    const std::vector<std::string>& lines;
    std::size_t line = 0, col = 0;

    bool AtEnd() const { return line >= lines.size(); }
    void NextLine() { ++line, col = 0; }
    void SkipLines(std::size_t n) {
        line += n;
        col = 0;
    }
    // Moves past the next `ch`; false when the text ends first.
    bool SkipPast(char ch) {
        for (; !AtEnd(); NextLine()) {
            std::size_t p = lines[line].find(ch, col);
            if (p != std::string::npos) {
                col = p + 1;
                return true;
            }
        }
        return false;
    }
    // The next run of characters up to a blank or the line end, skipping blanks and line
    // ends before it; empty at the end of the text.
    std::string_view Token() {
        for (; !AtEnd(); NextLine()) {
            const std::string& s = lines[line];
            while (col < s.size() && IsBlank(s[col])) ++col;
            if (col < s.size()) break;
        }
        if (AtEnd()) return {};
        const std::string& s = lines[line];
        std::size_t start = col;
        while (col < s.size() && !IsBlank(s[col])) ++col;
        return std::string_view(s).substr(start, col - start);
    }
};

// A decimal integer with an optional sign, nothing else; false when it is not one or lies
// outside [lo, hi].
bool ParseDecimal(std::string_view s, int64_t lo, int64_t hi, int64_t& out) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        if (v > std::numeric_limits<uint32_t>::max()) return false; // beyond any field
    }
    v = neg ? -v : v;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

constexpr int64_t I32Min = std::numeric_limits<int32_t>::min(), I32Max = std::numeric_limits<int32_t>::max();

// Header line: text up to '=', a number, the rest of the line skipped.
bool ReadHeaderNumber(LineReader& r, const char* what, int64_t lo, int64_t hi, int64_t& out,
                      FontParseResult& res) {
    std::size_t at = r.line + 1;
    if (!r.SkipPast('=')) {
        res = {FontParseStatus::Fatal, std::string("no '=' before the ") + what + " (from line " +
                                           std::to_string(at) + " to the end of the file)", {}};
        return false;
    }
    std::string_view tok = r.Token();
    if (!ParseDecimal(tok, lo, hi, out)) {
        res = {FontParseStatus::Fatal,
               std::string("the ") + what + " " + Quoted(tok) + " on line " + std::to_string(r.line + 1) +
                   " is no integer",
               {}};
        return false;
    }
    r.NextLine();
    return true;
}

} // namespace

FontParseResult ParseFontDescription(const std::vector<std::string>& lines, GlVokFont& font) {
    FontParseResult res;
    LineReader r{lines};
    int64_t cell = 0, width = 0, height = 0;
    r.SkipLines(5);
    if (!ReadHeaderNumber(r, "cell height", 0, std::numeric_limits<uint32_t>::max(), cell, res)) return res;
    r.SkipLines(4);
    if (!ReadHeaderNumber(r, "image width", I32Min, I32Max, width, res)) return res;
    if (!ReadHeaderNumber(r, "image height", I32Min, I32Max, height, res)) return res;
    r.SkipLines(4);

    font.cellHeight = static_cast<uint8_t>(cell & 0xFF);
    font.imageWidth = static_cast<int32_t>(width);
    font.imageHeight = static_cast<int32_t>(height);
    for (auto& g : font.glyphs) g = {};

    for (std::size_t i = r.line; i < lines.size(); ++i) {
        const std::string& s = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (s.empty()) continue;
        if (s.size() < 3) {
            res.warnings.push_back(where + "too short for a glyph, skipped");
            continue;
        }
        const auto code = static_cast<unsigned char>(s[0]);
        std::string_view rest = std::string_view(s).substr(2);
        std::size_t c1 = rest.find(','), c2 = c1 == rest.npos ? rest.npos : rest.find(',', c1 + 1);
        if (code == 0 || c2 == rest.npos) {
            res.warnings.push_back(where + (code == 0 ? "character code 0 has no glyph" : "needs a,b,adv") +
                                   ", skipped");
            continue;
        }
        std::string_view parts[3] = {rest.substr(0, c1), rest.substr(c1 + 1, c2 - c1 - 1), rest.substr(c2 + 1)};
        int64_t v[3] = {};
        for (int k = 0; k < 3; ++k) {
            if (!ParseDecimal(TrimBlanks(parts[k]), I32Min, I32Max, v[k])) {
                res = {FontParseStatus::Fatal, where + Quoted(parts[k]) + " is no integer", {}};
                return res;
            }
        }
        // A cell reaching past the image is kept as given: the texture repeats, as GL wraps it.
        font.glyphs[code] = {static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2])};
    }

    auto refuse = [&res](std::string why) {
        res.status = FontParseStatus::Refused;
        res.message = std::move(why);
    };
    // What text drawing divides by, or what would draw every glyph as nothing, refuses a font.
    if (width <= 0 || height <= 0)
        refuse("its image size " + std::to_string(width) + " x " + std::to_string(height) +
               " has a side that is not positive");
    else if (font.cellHeight == 0)
        refuse("its cell height " + std::to_string(cell) + " keeps 0 in the eight bits that are stored");
    else if (static_cast<uint16_t>(font.glyphs[FontRefChar].adv) == 0)
        refuse("it gives no width to \"W\", the width reference");
    return res;
}

FontParseResult ParseFontDescription(std::string_view bytes, GlVokFont& font) {
    return ParseFontDescription(SplitLines(bytes), font);
}

std::vector<std::string> FormatDefaultFontCfg(const DefaultFontSetting& setting) {
    return {Cut255(setting.fontName), setting.fitTextHeight ? "+" : "-", std::to_string(setting.fontMargin)};
}

bool ParseDefaultFontCfg(const std::vector<std::string>& lines, DefaultFontSetting& out, std::string& why) {
    DefaultFontSetting s;
    s.fontName = lines.size() > 0 ? Cut255(lines[0]) : std::string();
    s.fitTextHeight = lines.size() > 1 && lines[1] == "+";
    LineReader r{lines};
    r.SkipLines(2);
    std::string_view tok = r.Token();
    int64_t margin = 0;
    if (!tok.empty() && !ParseDecimal(tok, I32Min, I32Max, margin)) {
        why = "the margin " + Quoted(tok) + " is no integer";
        return false;
    }
    s.fontMargin = static_cast<int32_t>(margin);
    out = s;
    return true;
}

DefaultFontSetting CurrentFontSetting() {
    DefaultFontSetting s;
    if (const GlVokFont* f = CurrentLoadedFont()) s.fontName = f->name;
    s.fitTextHeight = FitTextHeight != 0;
    s.fontMargin = FontMargin;
    return s;
}

void ReadDefaultFontCfg() {
    const std::string path = "Fonts\\Default.cfg";
    if (!FileExists(path)) return;
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) EndWithRunTimeError(path + ": the file cannot be read");
    DefaultFontSetting s;
    std::string why;
    if (!ParseDefaultFontCfg(lines, s, why)) EndWithRunTimeError(path + ": " + why);
    CurrentFont = FindFontByName(s.fontName);
    FitTextHeight = s.fitTextHeight ? 1 : 0;
    FontMargin = s.fontMargin;
}

} // namespace zoz

int32_t FindFontByName(std::string_view name) {
    for (std::size_t i = FontList.size(); i-- > 0;)
        if (FontList[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

void SaveDefaultFontCfg() {
    const std::string path = "Fonts\\Default.cfg";
    // Replaced whole or not at all, so a crash never leaves the setting empty; a failure is
    // reported and the shell goes on (other windows may hold unsaved work).
    if (!zoz::WriteTextLinesReplacing(path, zoz::FormatDefaultFontCfg(zoz::CurrentFontSetting())))
        WndMessageBox(nullptr, "Error", "Не удалось записать "_w1251 + path);
}

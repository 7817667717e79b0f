#include "toolkit/formats/off.h"

#include <utility>

#include "platform/files.h"
#include "toolkit/geometry/koor_ops.h"

bool WriteKoor(const GlVokKoor& p, zoz::TextOut& f) {
    for (double v : {p.x, p.y, p.z}) {
        if (!zoz::WriteReal(f, v, 6)) return false;
        f.text += ' ';
    }
    f.text += "\r\n";
    return true;
}

bool WriteObj3Off(const GlVokObj3& o, zoz::TextOut& f) {
    f.text += "OFF\r\n";
    f.text += std::to_string(o.points.size()) + ' ' + std::to_string(o.faces.size()) + " 0\r\n";
    for (const GlVokKoor& p : o.points)
        if (!WriteKoor(p, f)) return false;
    for (const auto& face : o.faces) {
        f.text += std::to_string(face.size()) + ' ';
        for (std::uint16_t index : face)
            f.text += std::to_string(index) + ' ';
        f.text += "\r\n";
    }
    return true;
}

bool ReadKoor(GlVokKoor& p, zoz::TextIn& f) {
    GlVokKoor r;
    if (!zoz::ReadReal(f, r.x) || !zoz::ReadReal(f, r.y) || !zoz::ReadReal(f, r.z)) return false;
    zoz::SkipLine(f);
    p = r;
    return true;
}

bool ReadKoorPlosk(GlVokKoorPlosk& c, zoz::TextIn& f) {
    GlVokKoorPlosk r;
    if (!zoz::ReadReal(f, r.a) || !zoz::ReadReal(f, r.b) || !zoz::ReadReal(f, r.c) || !zoz::ReadReal(f, r.d))
        return false;
    zoz::SkipLine(f);
    c = r;
    return true;
}

bool ReadKoor2f(GlVokKoor2f& p, zoz::TextIn& f) {
    GlVokKoor2f r;
    if (!zoz::ReadReal(f, r.x) || !zoz::ReadReal(f, r.y)) return false;
    p = r;
    return true;
}

namespace {

bool ReadCount(zoz::TextIn& f, int32_t& n, int32_t max, const char* what) {
    if (!zoz::ReadInt(f, n)) return false;
    if (n < 0 || n > max) {
        f.Fail(std::string("the ") + what + " count " + std::to_string(n) + " is not between 0 and " +
               std::to_string(max));
        return false;
    }
    return true;
}

bool ReadFace(zoz::TextIn& f, std::vector<std::uint16_t>& face, int32_t number) {
    int32_t k = 0;
    if (!zoz::ReadInt(f, k)) return false;
    if (f.pastEnd) return true; // the block was cut short: an empty face
    if (k < 0 || k > OffMaxPoints) {
        f.Fail("face " + std::to_string(number) + " has " + std::to_string(k) + " indices; at most " +
               std::to_string(OffMaxPoints) + " are allowed");
        return false;
    }
    face.resize(static_cast<std::size_t>(k));
    for (auto& index : face) {
        int32_t v = 0;
        if (!zoz::ReadInt(f, v)) return false;
        if (v < 0 || v > 0xFFFF) {
            f.Fail("face " + std::to_string(number) + " uses point " + std::to_string(v) +
                   ", not a 16-bit index");
            return false;
        }
        index = static_cast<std::uint16_t>(v);
    }
    zoz::SkipLine(f);
    return true;
}

// The points and faces of a block whose counts were read.
bool ReadBody(GlVokObj3& o, zoz::TextIn& f, int32_t n, int32_t m) {
    GlVokObj3 r;
    r.points.resize(static_cast<std::size_t>(n));
    r.faces.resize(static_cast<std::size_t>(m));
    for (GlVokKoor& p : r.points)
        if (!ReadKoor(p, f)) return false;
    for (std::size_t i = 0; i < r.faces.size(); ++i)
        if (!ReadFace(f, r.faces[i], static_cast<int32_t>(i + 1))) return false;
    o = std::move(r);
    return true;
}

bool ReadCounts(zoz::TextIn& f, int32_t& n, int32_t& m) {
    return ReadCount(f, n, OffMaxPoints, "point") && ReadCount(f, m, OffMaxFaces, "face");
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Past blanks and tabs on the current line: true when something else follows on it.
bool MoreOnLine(zoz::TextIn& f) {
    while (!f.AtEnd() && IsBlank(f.text[f.pos]))
        ++f.pos;
    return !f.AtLineEnd();
}

// The text with every comment ('#' to the end of its line) taken out; line ends are kept, so
// messages still name the right line.
std::string WithoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool comment = false;
    for (char c : text) {
        if (c == '\r' || c == '\n')
            comment = false;
        else if (c == '#')
            comment = true;
        if (!comment) out += c;
    }
    return out;
}

// What a keyword's letters before "OFF" announce: "ST" texture coordinates, "C" colours, "N"
// normals after each point (all ignored here), "4" a fourth coordinate, "n" a dimension of its
// own after the keyword. Each at most once; anything else is no OFF keyword.
struct OffPrefix {
    bool valid = false;
    bool homogeneous = false; // "4"
    bool dimension = false;   // "n"
};

OffPrefix PrefixOf(std::string_view word) {
    OffPrefix r;
    if (word.size() < 3 || UpperCaseStr(word.substr(word.size() - 3)) != "OFF") return r;
    const std::string_view prefix = word.substr(0, word.size() - 3);
    bool texture = false, colour = false, normal = false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = prefix[i];
        bool* seen = nullptr;
        if ((c == 'S' || c == 's') && i + 1 < prefix.size() &&
            (prefix[i + 1] == 'T' || prefix[i + 1] == 't')) {
            seen = &texture;
            ++i;
        } else if (c == 'C' || c == 'c') {
            seen = &colour;
        } else if (c == 'N') {
            seen = &normal;
        } else if (c == '4') {
            seen = &r.homogeneous;
        } else if (c == 'n') {
            seen = &r.dimension;
        }
        if (!seen || *seen) return r;
        *seen = true;
    }
    r.valid = true;
    return r;
}

// Reads the keyword (after blank and comment lines) and, for "nOFF", the dimension; f is left
// after them on their line. why says what refuses the file; for an OFF keyword whose file ends
// or breaks before the dimension, the kind is Mesh and f carries the error.
OffKeyword ReadKeyword(zoz::TextIn& f, std::string& why) {
    if (f.text.substr(0, 3) == "\xEF\xBB\xBF") f.pos = 3; // a byte order mark some editors write
    const std::string_view word = zoz::ReadWord(f);
    const OffPrefix prefix = PrefixOf(word);
    if (!prefix.valid) {
        why = "not an OFF file (it does not begin with an OFF keyword)";
        return OffKeyword::None;
    }
    zoz::TextIn ahead = f;
    if (MoreOnLine(ahead) && UpperCaseStr(zoz::ReadWord(ahead)) == "BINARY") {
        why = "binary OFF data, not text";
        return OffKeyword::Binary;
    }
    int32_t dimension = prefix.homogeneous ? 4 : 3;
    if (prefix.dimension) {
        int32_t n = 0;
        if (!zoz::ReadInt(f, n)) return OffKeyword::Mesh;
        if (f.pastEnd) {
            f.Fail("the file ends before its dimension");
            return OffKeyword::Mesh;
        }
        dimension = prefix.homogeneous ? (n < INT32_MAX ? n + 1 : n) : n;
    }
    if (dimension != 3) {
        why = "points of dimension " + std::to_string(dimension) + "; only 3-D meshes are read";
        return OffKeyword::OtherDimension;
    }
    return OffKeyword::Mesh;
}

} // namespace

bool ReadObj3Off(GlVokObj3& o, zoz::TextIn& f) {
    if (!f.Ok()) return false;
    zoz::SkipLine(f); // the keyword line is not examined
    int32_t n = 0, m = 0;
    if (!ReadCounts(f, n, m)) return false;
    zoz::SkipLine(f);
    return ReadBody(o, f, n, m);
}

OffKeyword OffKeywordOf(std::string_view text) {
    const std::string plain = WithoutComments(text);
    zoz::TextIn f(plain);
    std::string why;
    return ReadKeyword(f, why);
}

bool ParseOffFile(std::string_view text, GlVokObj3& o, std::string& error) {
    const std::string plain = WithoutComments(text);
    zoz::TextIn f(plain);
    std::string why;
    if (ReadKeyword(f, why) != OffKeyword::Mesh) {
        error = why;
        return false;
    }
    int32_t n = 0, m = 0;
    if (f.Ok() && MoreOnLine(f)) { // the counts stand on the keyword's line
        const int line = f.LineNumber();
        if (!ReadCount(f, n, OffMaxPoints, "point") || !MoreOnLine(f) ||
            !ReadCount(f, m, OffMaxFaces, "face")) {
            error = "line " + std::to_string(line) +
                    ": the keyword is followed by something other than the counts";
            return false;
        }
    } else if (f.Ok()) {
        zoz::SkipLine(f);
        ReadCounts(f, n, m);
    }
    zoz::SkipLine(f);
    GlVokObj3 r;
    if (!f.Ok() || f.ranOut || !ReadBody(r, f, n, m)) {
        error = f.Ok() ? "the file ends before its counts" : f.error;
        return false;
    }
    if (f.ranOut) {
        error =
            "the file ends before its " + std::to_string(n) + " points and " + std::to_string(m) + " faces";
        return false;
    }
    for (std::size_t i = 0; i < r.faces.size(); ++i)
        for (std::uint16_t v : r.faces[i])
            if (v >= r.points.size()) {
                error = "face " + std::to_string(i + 1) + " uses point " + std::to_string(v) + " of " +
                        std::to_string(r.points.size());
                return false;
            }
    o = std::move(r);
    return true;
}

namespace zoz {

bool LoadObj3OffFile(std::string_view path, GlVokObj3& o, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, bytes)) {
        error = "cannot read " + std::string(path);
        return false;
    }
    std::string why;
    if (!ParseOffFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), o, why)) {
        error = std::string(path) + ", " + why;
        return false;
    }
    return true;
}

bool SaveObj3OffFile(std::string_view path, const GlVokObj3& o) {
    TextOut out;
    return WriteObj3Off(o, out) && WriteFileReplacing(path, out.text.data(), out.text.size());
}

} // namespace zoz

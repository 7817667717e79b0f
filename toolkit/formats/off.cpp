#include "toolkit/formats/off.h"

#include <cstdio>
#include <utility>

#include "platform/files.h"

namespace {

void AppendReal(std::string& s, double v) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.6f ", v);
    // A magnitude too large for the buffer would be cut; such a point cannot be shown anyway.
    s.append(buf, n > 0 && n < static_cast<int>(sizeof buf) ? static_cast<std::size_t>(n) : 0);
}

} // namespace

void WriteKoor(const GlVokKoor& p, zoz::TextOut& f) {
    AppendReal(f.text, p.x);
    AppendReal(f.text, p.y);
    AppendReal(f.text, p.z);
    f.text += "\r\n";
}

void WriteObj3Off(const GlVokObj3& o, zoz::TextOut& f) {
    f.text += "OFF\r\n";
    f.text += std::to_string(o.points.size()) + ' ' + std::to_string(o.faces.size()) + " 0\r\n";
    for (const GlVokKoor& p : o.points)
        WriteKoor(p, f);
    for (const auto& face : o.faces) {
        f.text += std::to_string(face.size()) + ' ';
        for (std::uint16_t index : face)
            f.text += std::to_string(index) + ' ';
        f.text += "\r\n";
    }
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

bool ReadFace(zoz::TextIn& f, std::vector<std::uint16_t>& face, std::size_t points, int32_t number) {
    int32_t k = 0;
    if (!zoz::ReadInt(f, k)) return false;
    if (f.pastEnd) return true; // the block was cut short: an empty face
    if (k < 3 || k > OffMaxPoints) {
        f.Fail("face " + std::to_string(number) + " has " + std::to_string(k) +
               " indices; a face needs at least 3 and at most " + std::to_string(OffMaxPoints));
        return false;
    }
    face.resize(static_cast<std::size_t>(k));
    for (auto& index : face) {
        int32_t v = 0;
        if (!zoz::ReadInt(f, v)) return false;
        if (v < 0 || static_cast<std::size_t>(v) >= points) {
            f.Fail("face " + std::to_string(number) + " uses point " + std::to_string(v) + " of " +
                   std::to_string(points));
            return false;
        }
        index = static_cast<std::uint16_t>(v);
    }
    zoz::SkipLine(f);
    return true;
}

} // namespace

bool ReadObj3Off(GlVokObj3& o, zoz::TextIn& f) {
    if (!f.Ok()) return false;
    zoz::SkipLine(f); // the keyword line is not examined
    int32_t n = 0, m = 0;
    if (!ReadCount(f, n, OffMaxPoints, "point") || !ReadCount(f, m, OffMaxFaces, "face")) return false;
    zoz::SkipLine(f);

    GlVokObj3 r;
    r.points.resize(static_cast<std::size_t>(n));
    r.faces.resize(static_cast<std::size_t>(m));
    for (GlVokKoor& p : r.points)
        if (!ReadKoor(p, f)) return false;
    for (std::size_t i = 0; i < r.faces.size(); ++i)
        if (!ReadFace(f, r.faces[i], r.points.size(), static_cast<int32_t>(i + 1))) return false;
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
    TextIn in(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!ReadObj3Off(o, in)) {
        error = std::string(path) + ", " + in.error;
        return false;
    }
    return true;
}

bool SaveObj3OffFile(std::string_view path, const GlVokObj3& o) {
    TextOut out;
    WriteObj3Off(o, out);
    return WriteFileBytes(path, out.text.data(), out.text.size());
}

} // namespace zoz

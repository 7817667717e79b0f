// Any bytes as an OFF block and as an OFF file: the readers either refuse them (saying why, the
// mesh untouched) or give a mesh that is written and read again as the same mesh. The file
// reader's faces name only its own points, and it reads only what the keyword calls a 3-D mesh.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "toolkit/formats/off.h"

namespace {

bool SameMesh(const GlVokObj3& a, const GlVokObj3& b) {
    if (a.faces != b.faces || a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        for (auto [p, q] : {std::pair{a.points[i].x, b.points[i].x}, std::pair{a.points[i].y, b.points[i].y},
                            std::pair{a.points[i].z, b.points[i].z}})
            if (std::fabs(p - q) > 5e-7 + 1e-15 * std::fabs(p)) return false;
    return true;
}

// Written and read again, then written once more: the same mesh and the same text.
void RoundTrip(const GlVokObj3& o, bool asFile) {
    zoz::TextOut out;
    if (!WriteObj3Off(o, out)) std::abort(); // every number read is finite
    GlVokObj3 back;
    std::string error;
    zoz::TextIn in(out.text);
    const bool read = asFile ? ParseOffFile(out.text, back, error) : ReadObj3Off(back, in);
    if (!read || !SameMesh(o, back)) std::abort();
    zoz::TextOut again;
    if (!WriteObj3Off(back, again) || again.text != out.text) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GlVokObj3 o;
    zoz::TextIn in(text);
    if (ReadObj3Off(o, in)) {
        RoundTrip(o, false);
    } else if (in.error.empty() || !o.points.empty()) {
        std::abort();
    }

    GlVokObj3 f;
    std::string error;
    const bool parsed = ParseOffFile(text, f, error);
    // Only a file whose keyword announces a 3-D text mesh is read, and the board tells its files
    // apart by that keyword.
    if (parsed && OffKeywordOf(text) != OffKeyword::Mesh) std::abort();
    if (parsed) {
        for (const auto& face : f.faces)
            for (auto index : face)
                if (index >= f.points.size()) std::abort();
        RoundTrip(f, true);
    } else if (error.empty() || !f.points.empty()) {
        std::abort();
    }
    return 0;
}

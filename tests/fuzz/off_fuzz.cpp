// Any bytes as an OFF block: the reader must either refuse them or give a mesh
// whose every face index lies within its points, and a written mesh reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "toolkit/formats/off.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GlVokObj3 o;
    zoz::TextIn in(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!ReadObj3Off(o, in)) {
        if (in.error.empty() || !o.points.empty()) std::abort();
        return 0;
    }
    for (const auto& face : o.faces)
        for (auto index : face)
            if (index >= o.points.size()) std::abort();
    zoz::TextOut out;
    WriteObj3Off(o, out);
    GlVokObj3 back;
    zoz::TextIn again(out.text);
    if (!ReadObj3Off(back, again)) {
        // Only empty faces (a block cut short) cannot be written back as they were read.
        bool hasEmpty = false;
        for (const auto& face : o.faces)
            hasEmpty |= face.empty();
        if (!hasEmpty) std::abort();
        return 0;
    }
    if (back.faces != o.faces || back.points.size() != o.points.size()) std::abort();
    return 0;
}

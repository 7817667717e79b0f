// Skin configuration text of any shape: the parser either fills a record or reports
// an unreadable number, never reads outside its lines, and leaves no short border list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files.h"
#include "shell/loaders/skin_loader.h"

namespace {
unsigned int NoTexture(std::string_view) {
    return 1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines =
        zoz::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> warnings;
    try {
        GlVokSkin skin = zoz::ParseSkinConfig(lines, "Fuzz", NoTexture, warnings);
        for (auto list : {&skin.ARREALWINDOW1, &skin.ARREALHINT, &skin.ARREALCONTEXTMENU5})
            if (!list->empty() && list->size() < 4) __builtin_trap();
        zoz::FindSkinByName(lines.empty() ? "" : lines[0], {skin});
    } catch (const zoz::SkinConfigError&) {
    }
    return 0;
}

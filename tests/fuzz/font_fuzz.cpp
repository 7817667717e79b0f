// Font descriptions and Default.cfg from arbitrary bytes: never a crash or an
// out-of-bounds read, and a font the parser accepts (the loader installs exactly those) can be
// measured and draws its glyphs with some height.
#include "shell/loaders/font_loader.h"

#include "platform/files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GlVokFont font;
    zoz::FontParseResult res = zoz::ParseFontDescription(bytes, font);
    if (res.status == zoz::FontParseStatus::Ok) {
        if (static_cast<uint16_t>(font.glyphs[FontRefChar].adv) == 0 || font.cellHeight == 0 ||
            font.imageWidth <= 0 || font.imageHeight <= 0)
            std::abort();
    }
    zoz::DefaultFontSetting setting;
    std::string why;
    zoz::ParseDefaultFontCfg(zoz::SplitLines(bytes), setting, why);
    return 0;
}

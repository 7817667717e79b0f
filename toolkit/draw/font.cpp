#include "toolkit/draw/font.h"

std::vector<GlVokFont> FontList;
int32_t CurrentFont = -1;
uint8_t FitTextHeight = 0;
int32_t FontMargin = 2;
const uint8_t FontRefChar = 87;

namespace zoz {

const GlVokFont* CurrentLoadedFont() {
    if (CurrentFont < 0 || CurrentFont >= static_cast<int32_t>(FontList.size())) return nullptr;
    return &FontList[static_cast<std::size_t>(CurrentFont)];
}

void ResetFonts() {
    FontList.clear();
    CurrentFont = -1;
    FitTextHeight = 0;
    FontMargin = 2;
}

} // namespace zoz

/*
 * Defines the skin table and the reset that empties it.
 */
#include "toolkit/draw/skin.h"

std::vector<GlVokSkin> SkinList;
int32_t CurrentSkin = -1;

namespace zoz {
void ResetSkins() {
    SkinList.clear();
    CurrentSkin = -1;
}
} // namespace zoz

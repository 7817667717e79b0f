// Kept apart from the table so the lookups link without the image layer.
#include "toolkit/draw/textures.h"

#include "platform/image.h"
#include "platform/sys.h"

uint32_t LoadTextureFile(std::string_view fileName) {
    try {
        return zoz::LoadTextureFile(fileName);
    } catch (const zoz::ImageError& e) {
        // Later loads (a contact's picture) run beside unsaved work: never end the shell here.
        zoz::ConsoleLine(std::string("Warning: image skipped: ") + e.what());
        return 0;
    }
}

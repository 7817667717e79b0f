// Kept apart from the table so the lookups link without the image layer.
#include "toolkit/draw/textures.h"

#include "platform/image.h"
#include "platform/sys.h"

uint32_t LoadTextureFile(std::string_view fileName) {
    try {
        return zoz::LoadTextureFile(fileName);
    } catch (const zoz::ImageError& e) {
        zoz::EndWithRunTimeError(e.what());
    }
}

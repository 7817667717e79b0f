#pragma once
// The shared texture table: named GL textures made from the Textures folder at start,
// looked up and bound by name by the drawers. Texture name 0 means no texture.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/window/user_types.h"

struct GlVokTexture {
    uint32_t TextureId = 0; // GL texture name
    std::string Name;       // base name of its file; need not be unique
};

extern std::vector<GlVokTexture> TextureList; // in load order

// A new mipmapped texture from an image file (system path). A file that cannot be loaded
// gives 0, with the image layer's message as a warning on the console.
uint32_t LoadTextureFile(std::string_view fileName);
// TextureId of the first entry named exactly `name` (case counts); 0 when none is.
uint32_t TextureIdByName(std::string_view name);
// True when some entry is named `name`; always false for the empty name.
bool TextureExists(std::string_view name);
// Enables texturing and binds the first entry named `name`, modulated by the current
// colour; true. No such entry: no GL call, false.
bool BindTextureByName(std::string_view name);
// Enables texturing and binds `name` (no texture-environment change).
void BindTexture(uint32_t& name);
// Releases nothing: the name stays valid for every holder (a zero-count delete).
void DeleteTexture(uint32_t& name);
// Clean-up of one contact: empties its five texts and, when it holds a texture, hands it to
// DeleteTexture and sets it to 0 (a second call makes no GL call).
void FreeTextureRecord(GlVokFriend& contact);

namespace zoz {
// Whether linear filtering of the texture's first level, at texture coordinates within
// [s0, s1] x [t0, t1], can only read opaque texels (alpha 255), the texture repeating or clamped
// at its edges; a texel more is taken round the ones the filter reads. `width` and `height` get
// the level's size (0 for no texture). The level is read back from GL at the first question about
// a texture and kept.
bool TextureRegionOpaque(uint32_t texture, double s0, double t0, double s1, double t1, int& width,
                         int& height);
// Empties TextureList and the kept texel tables (tests); the GL textures are left alone.
void ResetTextures();
} // namespace zoz

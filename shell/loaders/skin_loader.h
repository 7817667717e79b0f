#pragma once
// The skin loader: each Skins\<name>\config.cfg becomes one SkinList entry, and
// Skins\Defaulf.cfg names the skin in use.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys.h" // EndWithRunTimeError
#include "toolkit/draw/skin.h"

namespace zoz {

// A resource file the loader cannot go on with; what() names the file and the line.
struct SkinConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes a GL texture of the file at a system path; throws when it cannot.
using SkinTextureLoader = unsigned int (*)(std::string_view path);

// The record that the lines of skin `name`'s config.cfg describe, every field not set
// by them at its default (slots -1). Texture lines must name an existing file inside
// Skins\<name>\; such files go through `load`. A texture that is refused or fails to
// load leaves its slot as it was, and a nine-slice list (window, button, hint, context
// menu) shorter than four numbers is filled up with zeros: each is described in
// `warnings`. A number that cannot be read throws SkinConfigError.
GlVokSkin ParseSkinConfig(const std::vector<std::string>& lines, std::string_view name,
                          SkinTextureLoader load, std::vector<std::string>& warnings);

// Index of the last skin whose name equals `wanted` when Latin letters are upper-cased
// (trailing blanks of `wanted` ignored); -1 when none does.
int32_t FindSkinByName(std::string_view wanted, const std::vector<GlVokSkin>& skins);

// The skin Skins\Defaulf.cfg chooses from SkinList (FindSkinByName of its first line);
// -1 when the file is missing or names no loaded skin. A file that exists but cannot be
// read ends the process with a message naming it.
int32_t DefaultSkinIndex();

} // namespace zoz

// Reads Skins\<Name>\config.cfg into a new SkinList entry, writing its warnings to the
// console; nothing when the file is missing or Name is no plain folder name.
void LoadSkin(std::string_view Name);

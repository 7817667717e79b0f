// LoadSkin apart from the parser, so that the parser links without the GL texture layer.
#include <cstdio>

#include "platform/files.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "shell/loaders/skin_loader.h"

// A name that is no plain file name, or a folder without config.cfg, is passed over silently. An
// unreadable file or a bad number ends the process with a message; textures that cannot be used
// only give warnings, printed once the skin is in SkinList.
void LoadSkin(std::string_view Name) {
    if (!zoz::IsPlainFileName(Name)) return;
    const std::string path = "Skins\\" + zoz::Cut255(Name) + "\\config.cfg";
    if (!zoz::FileExists(path)) return;
    std::vector<std::string> lines;
    if (!zoz::ReadTextLines(path, lines)) zoz::EndWithRunTimeError(path + ": the file cannot be read");
    std::vector<std::string> warnings;
    try {
        SkinList.push_back(zoz::ParseSkinConfig(lines, Name, zoz::LoadTextureFile, warnings));
    } catch (const zoz::SkinConfigError& e) {
        zoz::EndWithRunTimeError(e.what());
    }
    for (const auto& w : warnings)
        zoz::ConsoleLine("Warning: " + w, zoz::ConsoleStream::Err);
}

// Loading one font needs the GL texture of its image; kept apart from the parsers so
// they link without the image layer.
#include "shell/loaders/font_loader.h"

#include "platform/files.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "toolkit/draw/textures.h"

// Installs one font from the Fonts folder: finds its image, parses the .zsf description, makes the
// texture and appends the result to FontList. A missing or unusable image or a refused description
// skips this font with a console line; an unreadable or fatally malformed description ends the
// process.
void LoadFont(std::string_view file) {
    // Drops the last four characters whatever they are: "Arial.zsf" gives "Arial", and a name
    // shorter than four gives an empty base.
    const std::string base(file.substr(0, file.size() >= 4 ? file.size() - 4 : 0));
    static const char* const kImageExts[] = {".bmp", ".tga", ".png", ".jpg", ".tif", ".tiff"};
    std::string image;
    // The order of kImageExts decides when several images exist; .bmp wins over .png.
    for (const char* ext : kImageExts) {
        if (zoz::FileExists("Fonts\\" + base + ext)) {
            image = "Fonts\\" + base + ext;
            break;
        }
    }
    if (image.empty()) {
        zoz::ConsoleLine("Don`t may by install font \"" + base + "\"!");
        return;
    }
    const std::string desc = "Fonts\\" + base + ".zsf";
    std::vector<std::string> lines;
    if (!zoz::ReadTextLines(desc, lines)) zoz::EndWithRunTimeError(desc + ": the file cannot be read");
    GlVokFont font;
    zoz::FontParseResult res = zoz::ParseFontDescription(lines, font);
    if (res.status == zoz::FontParseStatus::Fatal) zoz::EndWithRunTimeError(desc + ": " + res.message);
    for (const std::string& w : res.warnings)
        zoz::ConsoleLine(desc + ", " + w);
    if (res.status == zoz::FontParseStatus::Refused) {
        zoz::ConsoleLine("Font \"" + base + "\" is not installed: " + desc + ": " + res.message + ".");
        return;
    }
    zoz::Image picture;
    try {
        picture = zoz::LoadImage(image);
        font.texture = zoz::MakeTexture(picture);
    } catch (const zoz::ImageError& e) {
        zoz::ConsoleLine("Font \"" + base + "\" is not installed: " + e.what() + ".");
        return;
    }
    // Glyph cells are placed by the size the description gives; a smaller picture leaves them
    // past its edge.
    if (picture.width < font.imageWidth || picture.height < font.imageHeight)
        zoz::ConsoleLine("Warning: font \"" + base + "\": its image is " + std::to_string(picture.width) +
                         " x " + std::to_string(picture.height) + ", smaller than the " +
                         std::to_string(font.imageWidth) + " x " + std::to_string(font.imageHeight) +
                         " its description gives");
    zoz::MarkBlankGlyphs(font, picture);
    // Cut like the name in Default.cfg, because FindFontByName compares exactly and a longer name
    // would never match.
    font.name = zoz::Cut255(base);
    // Reached only once parsing and texture both succeeded, so a half-loaded font does not enter
    // the list. A repeated name is appended too, and FindFontByName, searching from the end, picks
    // the newest.
    FontList.push_back(std::move(font));
}

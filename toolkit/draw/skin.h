#pragma once
// The skin table: textures, nine-slice lists and colours the drawers paint windows,
// buttons, hints, check boxes, context menus and combo boxes with. The shell's
// skin loader fills it at start-up; the drawers only read it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/koor.h"

// One loaded skin. A texture slot is an index into Textures, -1 when the skin gives
// none (the drawer then draws its flat look). Lists are texture coordinates as
// fractions of the image, y downward; nine-slice lists hold left, top, right, bottom.
struct GlVokSkin {
    int32_t TYPEWINDOWTEXTURE = -1; // 0 draws skinned window panels; anything else hides them
    int32_t TYPEBUTTONTEXTURE = -1; // 0 draws skinned hover and pressed frames
    std::string Name;               // the skin's folder name
    std::vector<uint32_t> Textures; // GL texture names, in the order the file loads them

    std::vector<double> ARREALWINDOW1, ARREALWINDOW2, ARREALWINDOW3, ARREALWINDOW4;
    int32_t WINDOWTEXTURE1 = -1, WINDOWTEXTURE2 = -1, WINDOWTEXTURE3 = -1, WINDOWTEXTURE4 = -1;
    GlVokKoorPlosk COLORWINDOWTEXTURE1{1, 1, 1, 0.7}, COLORWINDOWTEXTURE2{1, 1, 1, 0.7},
        COLORWINDOWTEXTURE3{1, 1, 1, 0.7}, COLORWINDOWTEXTURE4{1, 1, 1, 0.7};

    std::vector<double> ARREALBUTTON1, ARREALBUTTON2, ARREALBUTTON3, ARREALBUTTON4;
    int32_t BUTTONTEXTURE1 = -1, BUTTONTEXTURE2 = -1, BUTTONTEXTURE3 = -1, BUTTONTEXTURE4 = -1;
    GlVokKoorPlosk COLORBUTTONTEXTURE1{1, 1, 1, 0.7}, COLORBUTTONTEXTURE2{1, 1, 1, 0.7},
        COLORBUTTONTEXTURE3{1, 1, 1, 0.7}, COLORBUTTONTEXTURE4{1, 1, 1, 0.7};

    int32_t HINTTEXTURE = -1;
    std::vector<double> ARREALHINT;
    GlVokKoorPlosk COLORHINTTEXTURE1{1, 1, 1, 0.8};
    GlVokKoorPlosk COLORHINTTEXTURE2{0, 0, 0, 0.8}; // the complement of the first default

    int32_t CHECKBOXTEXTURE1 = -1, CHECKBOXTEXTURE2 = -1, CHECKBOXTEXTURE3 = -1, CHECKBOXTEXTURE4 = -1;
    // Element k - 1 is the texture rectangle (first and second corner) of check-box texture k.
    std::vector<std::array<GlVokKoor2f, 2>> TEXTURESKOORCHECKBOX;

    int32_t CONTEXTMENUTEXTURE1 = -1, CONTEXTMENUTEXTURE2 = -1, CONTEXTMENUTEXTURE3 = -1,
            CONTEXTMENUTEXTURE4 = -1, CONTEXTMENUTEXTURE5 = -1;
    std::vector<double> ARREALCONTEXTMENU1, ARREALCONTEXTMENU2, ARREALCONTEXTMENU3, ARREALCONTEXTMENU5;
    GlVokKoorPlosk COLORCONTEXTMENUTEXTURE1{1, 1, 1, 0.8}, COLORCONTEXTMENUTEXTURE2{1, 1, 1, 0.8},
        COLORCONTEXTMENUTEXTURE3{1, 1, 1, 0.8}, COLORCONTEXTMENUTEXTURE4{1, 1, 1, 0.8};

    int32_t COMBOBOXTEXTURE1 = -1, COMBOBOXTEXTURE2 = -1, COMBOBOXTEXTURE3 = -1, COMBOBOXTEXTURE4 = -1,
            COMBOBOXTEXTURE5 = -1;
    GlVokKoorPlosk ComboBoxColor{1, 1, 1, 0.78};
};

extern std::vector<GlVokSkin> SkinList; // in load order, for the whole run
extern int32_t CurrentSkin;             // index into SkinList; -1: no skin, built-in colours

namespace zoz {
// Empties SkinList and sets CurrentSkin to -1 (tests).
void ResetSkins();
} // namespace zoz

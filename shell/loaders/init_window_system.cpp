/*
 * Brings the window system up behind a splash screen: it measures the drawable plane by reading
 * depth back, then reads the resource folders, creating the missing ones, and at last hands over
 * to the sound loader. The stages share SplashProgress: a splash draws the total bar at the stored
 * value and only then stores its own, so the bar trails by one screen. The order of the calls
 * matters, since the default font and the default skin are looked up in lists that the loading
 * before them fills. A folder that cannot be created ends the process.
 */
#include "shell/loaders/init_window_system.h"

#include "platform/files.h"
#include "platform/shell.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "shell/loaders/font_loader.h"
#include "shell/loaders/skin_loader.h"
#include "shell/sound/sound_loader.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/textures.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/geometry/unproject.h"
#include "toolkit/window/plane.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zoz {

// Half of one stage out of four, 1 / (2 * 4). InitWindowSystem sets it again before the first
// splash.
double SplashProgress = 0.125;

namespace {

constexpr int kStages = 4;
// The scene is shifted by -6 before drawing, so the quad ends up at 5.891 - 6 = -0.109, close in
// front of the eye.
constexpr double kCalibrationZ = 5.891;
// Lies 0.009 above the quad's own z: a probe that reads the quad back gives about 5.891 and ends
// the search for that margin.
constexpr double kCoveredBelow = 5.9;

struct SplashTexts {
    std::string fontsInit = "Инициализация Загрузки Шрифтов"_w1251;
    std::string fonts = "Загрузка Шрифтов"_w1251;
    std::string textures = "Загрузка Текстур"_w1251;
    std::string skins = "Загрузка Тем"_w1251;
    std::string soundsInit = "Инициализация Загрузки Звуков"_w1251;
    std::string findFolder = "Поиск папки \"Sounds\""_w1251;
    std::string findSounds = "Поиск звуков"_w1251;
    std::string sounds = "Загрузка Звуков"_w1251;
};
// Built on the first call and kept until the process ends, so the references handed to Splash stay
// valid.
const SplashTexts& Texts() {
    static const SplashTexts texts;
    return texts;
}

// At a distance of about 0.109 the half size of 50 reaches far past the view on every side. The
// shift stays in force on return, and nothing here swaps the frame, so the probes that follow read
// what was just drawn.
void DrawCalibrationQuad(double z) {
    ClearFrame();
    glTranslatef(0, 0, -6);
    DrawQuad({-50, 50, z}, {50, 50, z}, {50, -50, z}, {-50, -50, z});
}

double ProbeZ(double x, double y) {
    GlVokKoor w;
    UnprojectKoor({x, y}, w);
    return w.z;
}

void Colour(double r, double g, double b, double a) { glColor4d(r, g, b, a); }

// The "Total" frame and bar, drawn with the progress of the previous screen.
void DrawTotal() {
    const double p = SplashProgress;
    Colour(1, 1, 1, 0.6);
    PrintTextAt({0, 2.2, 0}, "Total", 0.08);
    DrawRoundRect({-1.2, 2.4, 0}, {1.2, 1.7, 0}, 5, 0.05);
    DrawRoundRect({-1, 2.07, 0}, {1, 1.93, 0}, 5, 0.05);
    // Runs from red at 0 to green at 1; at 0.625 it is (0.375, 0.625, 0).
    Colour(1 - p, p, 0, 0.6);
    // The right edge maps 0..1 onto the frame's -1..1: progress 0.125 ends at -0.75, 0.625 at
    // 0.25, and 1 meets the frame.
    FillRoundRect({-1, 2.07, 0}, {2 * p - 1, 1.93, 0}, 5, 0.05);
}

// Loading runs on the thread that draws, so messages are pumped with each screen shown; otherwise
// the window would not react until loading ends.
void Present() {
    PumpMessages();
    SwapFrame();
}

// Chooses place, size and opacity of the smaller text under the stage title; FontName and Folder
// look the same.
enum class SecondLine { None, FontName, Folder, Sounds };

void Splash(const std::string& stage, double newProgress, SecondLine kind = SecondLine::None,
            const std::string& line = {}) {
    ClearFrame();
    glTranslatef(0, 0, -6);
    DrawTotal();
    // Must follow DrawTotal, which still has to show the progress of the screen before.
    SplashProgress = newProgress;
    Colour(1, 1, 1, 0.8);
    PrintTextAt({0, 0, 0}, stage, 0.1);
    switch (kind) {
    case SecondLine::FontName:
    case SecondLine::Folder:
        Colour(1, 1, 1, 0.5);
        PrintTextAt({0, -0.4, 0}, line, 0.06);
        break;
    case SecondLine::Sounds:
        Colour(1, 1, 1, 0.6);
        PrintTextAt({0, -0.3, 0}, line, 0.08);
        break;
    case SecondLine::None:
        break;
    }
    Present();
}

// Two finished stages and half of the third. Fonts, textures and skins all pass this value, so the
// bar jumps from 0.125 to 0.625 on the second splash and then rests there.
constexpr double kLoadingProgress = 2.0 / kStages + 1.0 / (2 * kStages); // 0.625

// Cuts four characters without looking at them, which fits a point and a three-letter extension:
// "Arial.zsf" gives "Arial". Anything shorter than four characters gives an empty name.
std::string BaseName(const std::string& entry) {
    return entry.size() >= 4 ? entry.substr(0, entry.size() - 4) : std::string();
}

void CreateOrDie(std::string_view folder) {
    if (!CreateDir(folder)) {
        ConsoleLine("Run-time error: cannot create the folder " + std::string(folder), ConsoleStream::Err);
        std::exit(1);
    }
}

// Turns .txt descriptions into .zsf, loads every .zsf, then applies the saved default font. A
// folder created just now has nothing to load, so the stage returns and the font settings keep
// their values.
void LoadFontsStage() {
    if (!EntryPresent("Fonts")) {
        CreateOrDie("Fonts");
        return;
    }
    for (const DirEntry& e : ListDir("Fonts\\*.txt")) {
        if (e.attr == FileAttrDirectory) continue;
        std::string from = "Fonts\\" + e.name, to = "Fonts\\" + BaseName(e.name) + ".zsf";
        // A rename that would replace an existing description is refused, as the file system would.
        if (FileExists(to) || !RenameFile(from, to)) {
            ConsoleLine("Run-time error: cannot rename " + from + " to " + to, ConsoleStream::Err);
            std::exit(1);
        }
    }
    // Listed only after the renames, so that the descriptions renamed above are loaded in this
    // same run.
    std::vector<DirEntry> fonts = ListDir("Fonts\\*.zsf");
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (FileExists("Fonts\\" + fonts[i].name)) LoadFont(fonts[i].name);
        glDisable(GL_TEXTURE_2D);
        // The splash names the font about to be loaded, not the one just done. With A, B and C it
        // shows B, C and C again, as the index is held at the last entry; the loop body never runs
        // on an empty list, so size() - 1 cannot wrap.
        const DirEntry& next = fonts[std::min(i + 1, fonts.size() - 1)];
        Splash(Texts().fonts, kLoadingProgress, SecondLine::FontName, BaseName(next.name));
    }
    // The setting names its font, which is searched for in FontList, so all fonts have to be
    // loaded by now.
    ReadDefaultFontCfg();
}

void LoadTexturesStage() {
    if (!EntryPresent("Textures")) {
        CreateOrDie("Textures");
        return;
    }
    // Goes through the formats one after another; files that differ only in extension become
    // separate entries with the same Name, the .bmp first.
    for (const char* pattern : {"Textures\\*.bmp", "Textures\\*.png", "Textures\\*.jpg"})
        for (const DirEntry& e : ListDir(pattern)) {
            if (e.attr == FileAttrDirectory) continue;
            GlVokTexture t;
            t.Name = BaseName(e.name);
            t.TextureId = LoadTextureFile("Textures\\" + e.name);
            if (t.TextureId != 0) TextureList.push_back(t); // unreadable: warned and left out
        }
}

void LoadSkinsStage() {
    // Set before the early return, so that a missing Skins folder leaves no skin chosen.
    CurrentSkin = -1;
    if (!EntryPresent("Skins")) {
        CreateOrDie("Skins");
        return;
    }
    for (const DirEntry& e : ListDir("Skins\\*"))
        if (IsDirectoryAttr(e.attr) && e.name != "." && e.name != "..") LoadSkin(e.name);
    // Gives an index into SkinList, so it has to wait until the loop has added every skin.
    CurrentSkin = DefaultSkinIndex();
}

// Splash screens of the foreground sound loading.
void SoundSplash(SoundSplashStage stage, int index, int last, const std::string& fileName) {
    // A double, so that 2 / n below is 0.5 and not an integer division giving 0.
    const double n = kStages;
    switch (stage) {
    case SoundSplashStage::Init:
        glDisable(GL_TEXTURE_2D);
        Splash(Texts().soundsInit, kLoadingProgress);
        ClearFrame();
        break;
    case SoundSplashStage::FindFolder:
        // 0.5 + 0.25 * 2/3, about 0.667; the next stage sets 0.75.
        Splash(Texts().soundsInit, 2 / n + (1 / n) * (2.0 / 3.0), SecondLine::Folder, Texts().findFolder);
        break;
    case SoundSplashStage::FindSounds:
        Splash(Texts().soundsInit, 3 / n, SecondLine::Sounds, Texts().findSounds);
        break;
    case SoundSplashStage::SoundLoaded: {
        // With a single file the bar is simply full.
        const double f = last > 0 ? double(index) / last : 1.0;
        ClearFrame();
        glTranslatef(0, 0, -6);
        // The fraction serves as opacity too: the bar is invisible at 0 and solid green when full.
        Colour(0, 1, 0, f);
        // The bar is 4 wide and starts at -2: half the files done puts its right edge at 0.
        FillRoundRect({-2, 1, 0}, {-2 + 4 * f, -1, 0}, 7, 0.1);
        Colour(1, 1, 1, 1);
        DrawRoundRect({-2, 1, 0}, {2, -1, 0}, 7, 0.1);
        Colour(1, 1, 1, 0.8);
        PrintTextAt({0, 1.2, 0}, Texts().sounds, 0.1);
        std::string pct;
        RealToStr(2, pct, f * 100);
        PrintTextAt({0, -1.2, 0},
                    pct + "% ( " + std::to_string(index) + "/" + std::to_string(last) + " )", 0.08);
        Colour(1, 1, 1, 0.5);
        PrintTextAt({0, -1.4, 0}, "\" Sounds\\" + fileName + " \"", 0.06);
        DrawTotal();
        Present();
        // The last quarter of the total is shared out over the sound files: half of them give
        // 0.875, all of them 1. Stored after DrawTotal for the same reason as in Splash.
        SplashProgress = 3 / n + (1 / n) * f;
        break;
    }
    case SoundSplashStage::Finished:
        ClearFrame();
        SwapFrame();
        break;
    }
}

} // namespace

bool EntryPresent(std::string_view name) {
    for (const DirEntry& e : ListDir("*"))
        if (e.name == name) return true;
    return false;
}

// Works in two passes: the margins grow pixel by pixel until a probe at each edge reads the quad,
// then the four corners inside those margins are unprojected once for each plane layer. The second
// pass depends on the margins of the first.
void CalibrateGuiPlane() {
    // The viewport is the window's own drawing area in both modes, with no caption above it to
    // skip: every search starts at the first row.
    ScreenMarginTop = 1;
    ScreenMarginBottom = 1;
    ScreenMarginSide = 1;
    bool top = true, side = true, bottom = true;
    // Each margin can grow at most across the screen: a display whose depth reads
    // never pass the test still ends the search.
    const int bound = std::max(ScreenWidth, ScreenHeight);
    for (int round = 0; (top || side || bottom) && round < bound; ++round) {
        DrawCalibrationQuad(kCalibrationZ);
        if (top) {
            if (ProbeZ(ScreenWidth / 2, ScreenMarginTop) < kCoveredBelow) top = false;
            else ++ScreenMarginTop;
        }
        if (side) {
            if (ProbeZ(ScreenMarginSide, ScreenHeight / 2) < kCoveredBelow) side = false;
            else ++ScreenMarginSide;
        }
        if (bottom) {
            // Counted from the bottom: a margin of 1 probes row ScreenHeight - 1.
            if (ProbeZ(ScreenWidth / 2, ScreenHeight - ScreenMarginBottom) < kCoveredBelow) bottom = false;
            else ++ScreenMarginBottom;
        }
        PumpMessages();
    }
    // Each layer needs its own quad, because the corners come from the depth found in the frame.
    // Layer n lies at 5.891 - n * 0.000002, a little further from the eye than the one before.
    double z = kCalibrationZ;
    for (int layer = 0; layer <= PlaneLayerMax; ++layer) {
        DrawCalibrationQuad(z);
        GlVokKoor* c = PlaneCorners[layer];
        // Only the left side was probed; the right one takes the same margin.
        const double l = ScreenMarginSide, r = ScreenWidth - ScreenMarginSide;
        const double t = ScreenMarginTop, b = ScreenHeight - ScreenMarginBottom;
        // Corners run clockwise from the top left, so 0 and 2 are opposite each other, which the
        // text size below relies on.
        UnprojectKoor({l, t}, c[0]);
        UnprojectKoor({r, t}, c[1]);
        UnprojectKoor({r, b}, c[2]);
        UnprojectKoor({l, b}, c[3]);
        z -= 2e-06;
    }
    const GlVokKoor* c = PlaneCorners[0];
    // A seventieth of the plane's shorter side. The absolute values are needed because y falls
    // from the top corner to the bottom one.
    MenuTextSize = MinReal(std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)) / 70;
}

} // namespace zoz

// Each stage's title is drawn before its work starts, so it stays on screen while the files load.
// The sound loader gets SoundSplash as a callback and reports its own stages through it.
void InitWindowSystem() {
    using namespace zoz;
    SplashProgress = 0.125;
    CalibrateGuiPlane();
    // Half-written files a crash or a kill left in the folders the shell writes: the current
    // folder (board saves), the font setting, the board's snapshots and the notebooks.
    for (const char* folder : {"", "Fonts", "Buffer\\ZSD", "Program Files\\Notepad"})
        RemoveReplacingLeftovers(folder);
    Splash(Texts().fontsInit, kLoadingProgress);
    if (!EntryPresent("Buffer")) CreateOrDie("Buffer");
    LoadFontsStage();
    Splash(Texts().textures, kLoadingProgress);
    LoadTexturesStage();
    Splash(Texts().skins, kLoadingProgress);
    LoadSkinsStage();
    StartSoundLoading(SoundSplash);
}

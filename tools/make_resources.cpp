// Draws and writes the shipped resource set into OUTDIR: the skin Skins\Default with
// its config.cfg and Skins\Defaulf.cfg, the named pictures of Textures, the named
// sounds of Sounds, and the empty folders the shell and its programs work in.
// Everything is computed, so the same program always writes the same bytes.
// Usage: make_resources OUTDIR
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/canvas.h"

using zoz::tools::Canvas;
using zoz::tools::Rgba;
namespace fs = std::filesystem;

namespace {

using Dist = std::function<double(double, double)>;
using Fill = std::function<Rgba(double, double)>;

// Starts true and is only ever cleared, by Save, WriteSkin, WriteWav and main. A failed write
// therefore doesn't stop the files after it, and main turns the flag into exit code 1 at the end.
bool g_ok = true;

// The shape makers return closures that hold their numbers by value, so a shape outlives the call
// that made it. For RR(2, 2, 30, 30, 6) the point (16, 2) gives qx = -8 and qy = 6, so the
// distance is 6 - 6 = 0: exactly on the edge.
Dist RR(double x0, double y0, double x1, double y1, double r) {
    return [=](double x, double y) { return zoz::tools::RoundRectDist(x, y, x0, y0, x1, y1, r); };
}
Dist Circle(double cx, double cy, double r) {
    return [=](double x, double y) { return zoz::tools::CircleDist(x, y, cx, cy, r); };
}
// `hw` is half the stroke's thickness, and the ends come out round because the distance is taken
// to the nearest point of the segment. The two end points must differ, since SegmentDist divides
// by the squared length.
Dist Seg(double ax, double ay, double bx, double by, double hw) {
    return [=](double x, double y) { return zoz::tools::SegmentDist(x, y, ax, ay, bx, by, hw); };
}
// The closing edge from the last point back to the first is implied, so the first point is not
// repeated in the list.
Dist Poly(std::vector<std::pair<double, double>> pts) {
    return [pts](double x, double y) { return zoz::tools::PolygonDist(x, y, pts); };
}
// The smaller of two signed distances is negative wherever either shape is. Painting a union lays
// one coat of colour, where painting two translucent shapes in turn would darken their overlap.
Dist Union(Dist a, Dist b) {
    return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}
// Negative only inside `a` and outside `b`: with a = -3 and b = -1 the result is max(-3, 1) = 1,
// so the point stays unpainted. The order of the arguments matters, unlike in Union.
Dist Minus(Dist a, Dist b) {
    return [=](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}
// The band runs from r - hw to r + hw; Ring(32, 32, 22, 4.5) covers radii 17.5 to 26.5.
Dist Ring(double cx, double cy, double r, double hw) {
    return [=](double x, double y) { return std::abs(zoz::tools::CircleDist(x, y, cx, cy, r)) - hw; };
}
// Top colour to bottom colour over rows y0..y1.
Fill Grad(Rgba top, Rgba bottom, double y0, double y1) {
    // Rows outside y0..y1 keep the nearer end colour. The two rows must differ, because their
    // difference is the divisor. Alpha is mixed along with the colour, which is how the glosses
    // fade out.
    return [=](double, double y) {
        return zoz::tools::Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0, 1.0));
    };
}
// The white mixed in carries the alpha of `c`, so only the colour moves and the opacity stays. Red
// 0.40 lightened by 0.4 becomes 0.40 + 0.60 * 0.4 = 0.64.
Rgba Lighter(Rgba c, double t) {
    return zoz::tools::Mix(c, {1, 1, 1, c.a}, t);
}
Rgba Darker(Rgba c, double t) {
    return zoz::tools::Mix(c, {0, 0, 0, c.a}, t);
}

// The target folder must exist already, because opening the file for writing doesn't create it. A
// failure is reported and noted in g_ok, and the caller simply goes on.
void Save(const Canvas& c, const std::string& path) {
    if (!c.WritePng(zoz::SysPath(path))) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", path.c_str());
        g_ok = false;
    }
}

// ---- Palette: deep blue surfaces, green-teal accents.
const Rgba Navy{0.05, 0.10, 0.22, 1}, NavyDeep{0.02, 0.05, 0.12, 1};
const Rgba Teal{0.20, 0.80, 0.60, 1}, Green{0.40, 0.95, 0.62, 1};
const Rgba Slate{0.35, 0.45, 0.62, 1}, White{1, 1, 1, 1};

// Replaces the alpha and doesn't multiply it: the alpha `c` had before is lost.
Rgba A(Rgba c, double a) {
    return {c.r, c.g, c.b, a};
}

// A nine-slice friendly panel: rounded body with a gradient, a thin inner light and a border.
// Radius and border are given for a 64-pixel panel; `size` is the side the picture is made at,
// chosen near the size its corners are drawn at (the renderer then filters from the finest
// mipmap levels).
Canvas Panel(int size, double radius, Rgba top, Rgba bottom, Rgba border, double borderWidth, bool gloss) {
    Canvas c(size, size);
    // Everything scales from the 64-pixel design: at size 32, k is 0.5, so a radius of 12 becomes
    // 6 and a border of 2 becomes 1. `e` is the clear margin of one design pixel round the body.
    const double k = size / 64.0, e = k, inset = 2 * k;
    radius *= k, borderWidth *= k;
    c.Paint(RR(e, e, size - e, size - e, radius), Grad(top, bottom, 0, size));
    // The gloss covers only the upper part, down to 45 % of the height. Its radius shrinks by the
    // same inset as its sides, which keeps its corners concentric with the body's.
    if (gloss)
        c.Paint(RR(e + inset, e + inset, size - e - inset, size * 0.45, radius - inset),
                Grad({1, 1, 1, 0.16}, {1, 1, 1, 0.02}, 0, size * 0.45));
    // Stroke centres the line on the edge it is given, so the outline is moved in by half its
    // width and its outer rim meets the body's edge. It comes last so that neither gradient nor
    // gloss covers it.
    c.Stroke(RR(e + borderWidth / 2, e + borderWidth / 2, size - e - borderWidth / 2,
                size - e - borderWidth / 2, radius - borderWidth / 2),
             borderWidth, border);
    return c;
}

// Sides of the skin panels the frame draws, by the size of their corners on a 1080-line screen:
// window bodies about 11 pixels, caption strips about 6, buttons about 4 (a quarter of the side).
constexpr int WindowPanelSide = 32, CaptionPanelSide = 32, ButtonPanelSide = 16;

// The pictures and the configuration below are tied together by file name alone: renaming a
// picture here means changing its entry in `cfg` too. The combo box entries reuse the four button
// pictures.
void WriteSkin() {
    const std::string dir = "Skins\\Default\\";
    zoz::CreateDir("Skins");
    zoz::CreateDir("Skins\\Default");
    // Window bodies, caption strips, hints and menu panels are opaque: nothing of what lies
    // behind them (another window's text, the text under a list) shows through.
    Save(Panel(WindowPanelSide, 12, Navy, NavyDeep, A(Teal, 0.9), 2, false), dir + "wnd_active.png");
    // The translucent border doesn't make the panel translucent: laid over the opaque body, its
    // alpha works out as 0.6 + 1 * (1 - 0.6) = 1.
    Save(Panel(WindowPanelSide, 12, {0.08, 0.11, 0.20, 1}, {0.04, 0.06, 0.12, 1}, A(Slate, 0.6), 2, false),
         dir + "wnd_inactive.png");
    // Dark enough for the white caption text to stand out clearly.
    Save(Panel(CaptionPanelSide, 12, {0.05, 0.30, 0.27, 1}, {0.03, 0.18, 0.21, 1}, A(Green, 0.9), 2, true),
         dir + "caption_active.png");
    Save(Panel(CaptionPanelSide, 12, {0.05, 0.08, 0.16, 1}, {0.03, 0.05, 0.11, 1}, A(Slate, 0.6), 2, true),
         dir + "caption_inactive.png");
    // Button labels are drawn half transparent in grey: the darker the face, the better they
    // read, so the faces at rest are nearly black.
    Save(Panel(ButtonPanelSide, 14, {0.025, 0.05, 0.11, 1}, {0.015, 0.03, 0.07, 1}, A(Teal, 0.85), 2, false),
         dir + "btn_rest.png");
    // Hover and pressed frames are light so that their complementary captions read dark; opaque,
    // they hide the label at rest beneath them.
    Save(Panel(ButtonPanelSide, 14, {1, 1, 1, 1}, {0.86, 0.96, 0.91, 1}, White, 2, false), dir + "btn_hover.png");
    Save(Panel(ButtonPanelSide, 14, {0.84, 0.91, 1, 1}, {0.95, 0.98, 1, 1}, White, 2, false), dir + "btn_pressed.png");
    Save(Panel(ButtonPanelSide, 14, {0.025, 0.045, 0.10, 1}, {0.015, 0.03, 0.07, 1}, A(Slate, 0.5), 2, false),
         dir + "btn_inactive.png");
    Save(Panel(64, 12, Navy, NavyDeep, A(Green, 0.85), 2, false), dir + "hint.png");
    // Context-menu captions are drawn dark: the panel is light.
    Save(Panel(64, 12, {0.95, 0.98, 0.99, 1}, {0.82, 0.90, 0.94, 1}, {0.15, 0.55, 0.50, 0.9}, 2, false),
         dir + "menu_panel.png");
    // Here the face itself is translucent, so what lies beneath stays visible. Under the border
    // the alpha rises to 0.9 + 0.6 * 0.1 = 0.96.
    Save(Panel(64, 12, {0.55, 0.95, 0.70, 0.60}, {0.35, 0.85, 0.55, 0.60}, {0.15, 0.65, 0.40, 0.9}, 2, false),
         dir + "menu_hover.png");
    Save(Panel(64, 12, {0.55, 0.72, 1.00, 0.65}, {0.35, 0.55, 0.95, 0.65}, {0.15, 0.35, 0.85, 0.9}, 2, false),
         dir + "menu_pressed.png");
    Save(Panel(64, 12, {1, 1, 1, 0.85}, {0.88, 0.94, 0.97, 0.85}, {0.2, 0.6, 0.55, 0.9}, 2, false),
         dir + "menu_iconbox.png");
    {
        Canvas c(32, 32);
        // The gradient's rows 6 and 26 are the triangle's own top and bottom, so the whole colour
        // range falls inside it.
        c.Paint(Poly({{9, 6}, {26, 16}, {9, 26}}), Grad({0.2, 0.75, 0.6, 1}, {0.1, 0.45, 0.5, 1}, 6, 26));
        Save(c, dir + "menu_marker.png");
    }
    {
        // The combo box turns this about its centre: a ring with a gap and a bright head.
        Canvas c(64, 64);
        // The wedge has its tip at the ring's centre and opens from about 14 to 45 degrees,
        // clockwise on screen since y grows downward. Its far side at x = 64 lies beyond the
        // ring's outer radius of 26.5, so the cut goes right through.
        c.Paint(Minus(Ring(32, 32, 22, 4.5), Poly({{32, 32}, {64, 40}, {64, 64}})), A(Teal, 0.9));
        // An angle of 0.25 radians is about 14 degrees, the edge where the gap begins. The head's
        // radius of 6.5 exceeds the ring's half-width of 4.5, so it hides the cut end. It reaches
        // 28.5 from the centre, which keeps it within the picture at every angle of a turn.
        c.Paint(Circle(32 + 22 * std::cos(0.25), 32 + 22 * std::sin(0.25), 6.5), A(Green, 1));
        Save(c, dir + "combo_spinner.png");
    }
    // The four states share one geometry and differ only in face colour and tick, so nothing
    // shifts when one picture replaces another.
    auto checkBox = [&](bool checked, bool held, const std::string& file) {
        Canvas c(32, 32);
        Rgba top = held ? Rgba{0.20, 0.40, 0.62, 0.95} : Rgba{0.12, 0.26, 0.46, 0.95};
        c.Paint(RR(2, 2, 30, 30, 6), Grad(top, Darker(top, 0.4), 2, 30));
        // Centred on an edge one pixel further in, the two-pixel line covers pixels 2 to 4 and its
        // rim coincides with the face's.
        c.Stroke(RR(3, 3, 29, 29, 5), 2, A(Teal, 0.9));
        // Both strokes of the tick end at (14, 22), where their round ends merge into one smooth
        // corner.
        if (checked) c.Paint(Union(Seg(9, 16.5, 14, 22, 2.4), Seg(14, 22, 23.5, 9.5, 2.4)), A(Green, 1));
        Save(c, dir + file);
    };
    checkBox(true, false, "check_on.png");
    checkBox(true, true, "check_on_held.png");
    checkBox(false, false, "check_off.png");
    checkBox(false, true, "check_off_held.png");

    // A quarter of the 64-pixel design is 16. The largest corner, a margin of 1 plus a radius of
    // 14, takes 15, so the curve stays within the corner pieces and the parts between hold
    // straight edges.
    const std::string border = "0.25 0.25 0.25 0.25";
    // After the leading remark the lines go in pairs, a bracketed name and then its value, so
    // entries have to be added or removed two lines at a time. With TYPEWINDOWTEXTURE at 0,
    // DrawPanel draws the textured window parts; another number makes it skip them.
    std::vector<std::string> cfg = {
        "; The default skin: deep blue panels with green accents.",
        "[TYPEWINDOWTEXTURE]",
        "0",
        "[TYPEBUTTONTEXTURE]",
        "0",
        "[WINDOWTEXTURE1]",
        "wnd_active.png",
        "[WINDOWTEXTURE2]",
        "wnd_inactive.png",
        "[WINDOWTEXTURE3]",
        "caption_active.png",
        "[WINDOWTEXTURE4]",
        "caption_inactive.png",
        "[ARREALWINDOW1]",
        border,
        "[ARREALWINDOW2]",
        border,
        "[ARREALWINDOW3]",
        border,
        "[ARREALWINDOW4]",
        border,
        "[COLORWINDOWTEXTURE1]",
        "1 1 1 1",
        "[COLORWINDOWTEXTURE2]",
        "1 1 1 1",
        "[COLORWINDOWTEXTURE3]",
        "1 1 1 1",
        "[COLORWINDOWTEXTURE4]",
        "1 1 1 1",
        "[BUTTONTEXTURE1]",
        "btn_rest.png",
        "[BUTTONTEXTURE2]",
        "btn_hover.png",
        "[BUTTONTEXTURE3]",
        "btn_pressed.png",
        "[BUTTONTEXTURE4]",
        "btn_inactive.png",
        "[ARREALBUTTON1]",
        border,
        "[ARREALBUTTON2]",
        border,
        "[ARREALBUTTON3]",
        border,
        "[ARREALBUTTON4]",
        border,
        "[COLORBUTTONTEXTURE1]",
        "1 1 1 1",
        "[COLORBUTTONTEXTURE2]",
        "0.8 1 0.9 1",
        "[COLORBUTTONTEXTURE3]",
        "0.75 0.9 1 1",
        "[COLORBUTTONTEXTURE4]",
        "1 1 1 1",
        "[HINTTEXTURE]",
        "hint.png",
        "[ARREALHINT]",
        border,
        "[COLORHINTTEXTURE1]",
        "1 1 1 1",
        "[COLORHINTTEXTURE2]",
        "0.85 1 0.9 1",
        "[CHECKBOXTEXTURE1]",
        "check_on.png",
        "[CHECKBOXTEXTURE2]",
        "check_on_held.png",
        "[CHECKBOXTEXTURE3]",
        "check_off.png",
        "[CHECKBOXTEXTURE4]",
        "check_off_held.png",
        "[ARREALTEXTURESKOORCHECKBOX]",
        "0 0 1 1 0 0 1 1 0 0 1 1 0 0 1 1",
        "[CONTEXTMENUTEXTURE1]",
        "menu_panel.png",
        "[CONTEXTMENUTEXTURE2]",
        "menu_hover.png",
        "[CONTEXTMENUTEXTURE3]",
        "menu_pressed.png",
        "[CONTEXTMENUTEXTURE4]",
        "menu_marker.png",
        "[CONTEXTMENUTEXTURE5]",
        "menu_iconbox.png",
        "[ARREALCONTEXTMENU1]",
        border,
        "[ARREALCONTEXTMENU2]",
        border,
        "[ARREALCONTEXTMENU3]",
        border,
        "[ARREALCONTEXTMENU5]",
        border,
        "[COLORCONTEXTMENUTEXTURE1]",
        "1 1 1 1",
        "[COLORCONTEXTMENUTEXTURE2]",
        "1 1 1 0.8",
        "[COLORCONTEXTMENUTEXTURE3]",
        "1 1 1 0.85",
        "[COLORCONTEXTMENUTEXTURE4]",
        "1 1 1 0.9",
        "[COMBOBOXTEXTURE1]",
        "btn_rest.png",
        "[COMBOBOXTEXTURE2]",
        "btn_hover.png",
        "[COMBOBOXTEXTURE3]",
        "btn_pressed.png",
        "[COMBOBOXTEXTURE4]",
        "btn_inactive.png",
        "[COMBOBOXTEXTURE5]",
        "combo_spinner.png",
    };
    // The second file is tried only when the first was written, so a failed config.cfg leaves
    // Defaulf.cfg untouched by this run.
    if (!zoz::WriteTextLines(dir + "config.cfg", cfg) ||
        !zoz::WriteTextLines("Skins\\Defaulf.cfg", {"Default"}))
        g_ok = false;
}

// ---- Named pictures of Textures.

// The rounded tile behind menu icons and tool buttons.
void Tile(Canvas& c, Rgba top, Rgba bottom, Rgba border) {
    // Margins and radii are fixed in pixels and only the extent follows the canvas, so the 128 by
    // 64 picture gets the same corners as the square ones.
    double w = c.width(), h = c.height();
    c.Paint(RR(3, 3, w - 3, h - 3, 12), Grad(top, bottom, 3, h - 3));
    c.Paint(RR(5, 5, w - 5, h * 0.45, 10), Grad({1, 1, 1, 0.14}, {1, 1, 1, 0.0}, 5, h * 0.45));
    // Width 2 centred 4 pixels in covers pixels 3 to 5, starting right at the body's edge; radius
    // 11 keeps it concentric with the body's 12.
    c.Stroke(RR(4, 4, w - 4, h - 4, 11), 2, border);
}
void NavyTile(Canvas& c) {
    Tile(c, {0.12, 0.26, 0.48, 1}, {0.04, 0.10, 0.22, 1}, A(Teal, 0.9));
}

// `name` comes without folder or extension, and the Textures folder has to exist by now.
void SaveTexture(const Canvas& c, const std::string& name) {
    Save(c, "Textures\\" + name + ".png");
}

void CloseButton(const std::string& name, Rgba top, Rgba bottom, double inset) {
    Canvas c(64, 64);
    Tile(c, top, bottom, {1, 0.75, 0.75, 0.85});
    // One union and not two strokes: at alpha 0.95 a second coat would make the crossing denser
    // than the arms.
    c.Paint(Union(Seg(20 + inset, 20 + inset, 44 - inset, 44 - inset, 4.2),
                  Seg(44 - inset, 20 + inset, 20 + inset, 44 - inset, 4.2)),
            A(White, 0.95));
    SaveTexture(c, name);
}

// The start button's round face with its four tiles; also the shell's window icon.
Canvas SystemMenuFace(double light) {
    Canvas c(64, 64);
    // The bottom colour gets half the lightening of the top. With light 0.25 the top red goes from
    // 0.15 to 0.3625, and the bottom red from 0.05 to about 0.169.
    Rgba top = Lighter({0.15, 0.70, 0.55, 1}, light), bottom = Lighter({0.05, 0.22, 0.45, 1}, light * 0.5);
    c.Paint(Circle(32, 32, 29), Grad(top, bottom, 3, 61));
    c.Paint(RR(12, 6, 52, 30, 12), Grad({1, 1, 1, 0.28}, {1, 1, 1, 0.02}, 6, 30));
    c.Stroke(Circle(32, 32, 28.5), 2, A(Lighter(Green, 0.3), 0.9));
    for (int i = 0; i < 4; ++i) {
        // The remainder gives the column and the quotient the row. Tiles 11 wide at a pitch of 13
        // leave gaps of 2 and span 20 to 44, centred on the face's middle at 32.
        double x = 20 + (i % 2) * 13, y = 20 + (i / 2) * 13;
        c.Paint(RR(x, y, x + 11, y + 11, 3), A(White, 0.92));
    }
    return c;
}

void SystemMenuButton(const std::string& name, double light) {
    SaveTexture(SystemMenuFace(light), name);
}

void Arrow(const std::string& name, bool right, bool enabled) {
    Canvas c(64, 64);
    if (enabled)
        NavyTile(c);
    else
        Tile(c, {0.22, 0.25, 0.30, 0.8}, {0.12, 0.14, 0.18, 0.8}, A(Slate, 0.5));
    // The left arrow is the right one mirrored about x = 32: 24 becomes 40 and 46 becomes 18.
    std::vector<std::pair<double, double>> tri =
        right ? std::vector<std::pair<double, double>>{{24, 16}, {46, 32}, {24, 48}}
              : std::vector<std::pair<double, double>>{{40, 16}, {18, 32}, {40, 48}};
    c.Paint(Poly(tri), enabled ? A(Green, 1) : A(Slate, 0.7));
    SaveTexture(c, name);
}

void PointTool(const std::string& name, double light, bool ring) {
    Canvas c(64, 64);
    // `light` brightens the tile alone; the point's own colours below are the same for every
    // value.
    Tile(c, Lighter({0.12, 0.26, 0.48, 1}, light), Lighter({0.04, 0.10, 0.22, 1}, light), A(Teal, 0.9));
    if (ring) c.Stroke(Circle(32, 32, 17), 2.5, A(Green, 0.7));
    c.Paint(Circle(32, 32, 10), Grad(Lighter(Green, 0.4), {0.10, 0.60, 0.40, 1}, 22, 42));
    c.Paint(Circle(28.5, 28.5, 3), A(White, 0.8));
    SaveTexture(c, name);
}

void WriteTextures() {
    zoz::CreateDir("Textures");
    CloseButton("close", {0.80, 0.22, 0.24, 1}, {0.50, 0.08, 0.12, 1}, 0);
    CloseButton("close2", {0.98, 0.38, 0.36, 1}, {0.72, 0.16, 0.18, 1}, 0);   // under the mouse
    CloseButton("close3", {0.45, 0.06, 0.10, 1}, {0.30, 0.03, 0.06, 1}, 1.5); // pressed

    SystemMenuButton("SystemMenu1", 0);
    SystemMenuButton("SystemMenu3", 0.25); // under the mouse
    {
        Canvas c(64, 64);
        c.Paint(Circle(32, 32, 29), Grad({0.08, 0.42, 0.34, 1}, {0.03, 0.12, 0.28, 1}, 3, 61));
        c.Stroke(Circle(32, 32, 28.5), 2, A(Teal, 0.9));
        for (int i = 0; i < 4; ++i) {
            // Smaller than in SystemMenuFace but still centred: tiles of 10 at a pitch of 12 span
            // 21 to 43.
            double x = 21 + (i % 2) * 12, y = 21 + (i / 2) * 12;
            c.Paint(RR(x, y, x + 10, y + 10, 3), A(White, 0.8));
        }
        SaveTexture(c, "SystemMenu2");
    }

    Canvas apps(64, 64);
    NavyTile(apps);
    for (int i = 0; i < 4; ++i) {
        double x = 16 + (i % 2) * 17, y = 16 + (i / 2) * 17;
        apps.Paint(RR(x, y, x + 15, y + 15, 4), i == 0 ? A(Green, 1) : A(Teal, 0.9));
    }
    SaveTexture(apps, "SystemApplications");

    Canvas off(64, 64);
    NavyTile(off);
    // The wedge opens upward from the ring's centre. At the ring's radius of 14 it is about 5.9
    // wide to each side, and the bar painted next is 2.8 to each side, so a clear space of some 3
    // pixels remains on both sides of it.
    off.Paint(Minus(Ring(32, 34, 14, 2.8), Poly({{32, 34}, {18, 4}, {46, 4}})),
              A(Lighter({1, 0.35, 0.3, 1}, 0.1), 1));
    off.Paint(Seg(32, 15, 32, 32, 2.8), A({1, 0.4, 0.35, 1}, 1));
    SaveTexture(off, "SystemOff");

    Canvas dir(64, 64);
    NavyTile(dir);
    // The tab goes first: the front of the folder is painted over it from row 22 down.
    dir.Paint(RR(13, 18, 30, 28, 3), Rgba{0.85, 0.65, 0.25, 1});
    dir.Paint(RR(13, 22, 51, 47, 4), Grad({1.0, 0.85, 0.45, 1}, {0.85, 0.62, 0.22, 1}, 22, 47));
    SaveTexture(dir, "SystemDir");

    Canvas fonts(64, 64);
    NavyTile(fonts);
    // Union takes two shapes, hence the nesting. All three strokes form one shape, so the
    // translucent white stays even where they meet.
    fonts.Paint(Union(Union(Seg(20, 47, 32, 16, 3.2), Seg(32, 16, 44, 47, 3.2)), Seg(25, 37, 39, 37, 3)),
                A(White, 0.95));
    fonts.Paint(Seg(17, 51, 47, 51, 1.2), A(Green, 0.9));
    SaveTexture(fonts, "SystemFontsMgr");

    Canvas snd(64, 64);
    NavyTile(snd);
    snd.Paint(Poly({{14, 26}, {22, 26}, {32, 16}, {32, 48}, {22, 38}, {14, 38}}), A(White, 0.95));
    // A half-plane as a signed distance: negative to the right of x0, positive to the left.
    auto rightOf = [](double x0) -> Dist { return [x0](double x, double) { return x0 - x; }; };
    // The inner Minus leaves the part of a big disc left of x = 36, and taking that from the ring
    // keeps only the arc on the right. The disc's radius of 40 has to exceed the ring's outer
    // 10.8, or pieces on the left would survive.
    snd.Paint(Minus(Ring(32, 32, 9, 1.8), Minus(Circle(32, 32, 40), rightOf(36))), A(Green, 1));
    snd.Paint(Minus(Ring(32, 32, 16, 1.8), Minus(Circle(32, 32, 40), rightOf(38))), A(Teal, 1));
    SaveTexture(snd, "SystemSoundsMgr");

    Canvas key(64, 64);
    NavyTile(key);
    key.Paint(RR(14, 15, 50, 49, 6), Rgba{0.55, 0.62, 0.72, 1});
    key.Paint(RR(17, 17, 47, 42, 5), Grad({0.95, 0.97, 1, 1}, {0.75, 0.80, 0.88, 1}, 17, 42));
    key.Paint(Union(Seg(26, 22, 26, 37, 2), Union(Seg(26, 30, 36, 22, 2), Seg(28, 29, 37, 37, 2))),
              Rgba{0.05, 0.12, 0.28, 1});
    SaveTexture(key, "SystemReadKey");

    Canvas task(64, 64);
    NavyTile(task);
    const double bars[] = {18, 30, 24, 36};
    for (int i = 0; i < 4; ++i) {
        // Bars are 7 wide at a pitch of 9 and grow upward from row 48: the first, 18 high, fills
        // rows 30 to 48.
        double x = 15 + i * 9;
        task.Paint(RR(x, 48 - bars[i], x + 7, 48, 2), i % 2 ? A(Teal, 1) : A(Green, 1));
    }
    task.Paint(Seg(13, 50, 51, 50, 1.2), A(White, 0.9));
    SaveTexture(task, "SystemTaskMgr");

    Canvas board(64, 64);
    NavyTile(board);
    {
        // `f` is the front face; the back face is the same square moved by `d` to the right and
        // up, so (16, 26) has its partner at (26, 16).
        const double f[4][2] = {{16, 26}, {38, 26}, {38, 48}, {16, 48}}, d = 10;
        for (int i = 0; i < 4; ++i) {
            // The remainder joins the last corner back to the first, closing the square.
            int j = (i + 1) % 4;
            board.Paint(Seg(f[i][0] + d, f[i][1] - d, f[j][0] + d, f[j][1] - d, 1.2), A(Teal, 0.7));
            board.Paint(Seg(f[i][0], f[i][1], f[i][0] + d, f[i][1] - d, 1.2), A(Teal, 0.9));
        }
        // This translucent face has to come after the back edges and before the front ones: the
        // former then show through it, and the latter stay at full strength.
        board.Paint(Poly({{16, 26}, {38, 26}, {38, 48}, {16, 48}}), A(Teal, 0.25));
        for (int i = 0; i < 4; ++i) {
            int j = (i + 1) % 4;
            board.Paint(Seg(f[i][0], f[i][1], f[j][0], f[j][1], 1.6), A(Green, 1));
        }
        board.Paint(Circle(38, 26, 3), A(White, 1));
    }
    SaveTexture(board, "DoskaProgram");

    Canvas nd(64, 64);
    NavyTile(nd);
    {
        const double o[4][2] = {{13, 13}, {51, 13}, {51, 51}, {13, 51}},
                     in[4][2] = {{24, 24}, {40, 24}, {40, 40}, {24, 40}};
        for (int i = 0; i < 4; ++i) {
            int j = (i + 1) % 4;
            nd.Paint(Seg(o[i][0], o[i][1], o[j][0], o[j][1], 1.5), A(Green, 1));
            nd.Paint(Seg(in[i][0], in[i][1], in[j][0], in[j][1], 1.5), A(Teal, 1));
            nd.Paint(Seg(o[i][0], o[i][1], in[i][0], in[i][1], 1.1), A(White, 0.7));
        }
        // The dots come last and cover the places where three lines meet.
        for (auto& p : o)
            nd.Paint(Circle(p[0], p[1], 2.6), A(White, 1));
    }
    SaveTexture(nd, "NDProgram");

    Canvas book(64, 64);
    NavyTile(book);
    book.Paint(RR(19, 11, 49, 53, 4), Grad({0.98, 0.99, 1, 1}, {0.82, 0.88, 0.94, 1}, 11, 53));
    book.Paint(RR(19, 11, 25, 53, 2), A(Teal, 1));
    for (int i = 0; i < 4; ++i) {
        book.Stroke(Circle(19, 17 + i * 10, 3), 1.6, A(White, 0.95));
        book.Paint(Seg(29, 20 + i * 9, 45, 20 + i * 9, 0.9), Rgba{0.35, 0.45, 0.6, 1});
    }
    SaveTexture(book, "ZapisnayaProgram");

    Canvas koch(64, 64);
    NavyTile(koch);
    auto hexagon = [&](double cx, double cy, double r, Rgba col, double hw) {
        for (int i = 0; i < 6; ++i) {
            // The offset of a sixth of pi sets corners at 30, 90, 150 degrees and so on, so the
            // hexagon stands on a point.
            double a0 = M_PI / 3 * i + M_PI / 6, a1 = M_PI / 3 * (i + 1) + M_PI / 6;
            koch.Paint(Seg(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
                           cy + r * std::sin(a1), hw),
                       col);
        }
    };
    hexagon(32, 32, 21, A(Teal, 0.8), 1.3);
    for (int k = 0; k < 3; ++k) {
        // Starting at minus a quarter turn puts the first small hexagon straight up, as y grows
        // downward; the others follow at 120 degrees. Their corners reach at most 10.5 + 9.5 = 20
        // from the centre, within the big hexagon's corner radius of 21.
        double a = M_PI * 2 / 3 * k - M_PI / 2;
        hexagon(32 + 10.5 * std::cos(a), 32 + 10.5 * std::sin(a), 9.5, Rgba{0.3, 1, 1, 1}, 1.1);
    }
    SaveTexture(koch, "ProgrammaKoh6U");

    Arrow("l1", false, false); // no earlier font
    Arrow("l2", false, true);
    Arrow("p1", true, false); // no later font
    Arrow("p2", true, true);

    PointTool("point", 0, false);
    PointTool("point_over", 0.15, true);
    {
        Canvas c(64, 64);
        Tile(c, {0.06, 0.14, 0.28, 1}, {0.02, 0.06, 0.14, 1}, A(Green, 0.9)); // pressed: deeper, green rim
        // The point sits one pixel lower than PointTool draws it, and the gradient's rows move
        // along from 22..42 to 23..43.
        c.Paint(Circle(32, 33, 10), Grad({0.3, 0.85, 0.55, 1}, {0.08, 0.45, 0.32, 1}, 23, 43));
        SaveTexture(c, "point_pressed");
    }

    Canvas line(128, 64);
    NavyTile(line);
    line.Paint(Seg(30, 42, 98, 22, 2.6), A(Teal, 1));
    line.Paint(Circle(30, 42, 6), A(Green, 1));
    line.Paint(Circle(98, 22, 6), A(Green, 1));
    SaveTexture(line, "Line");

    Canvas plane(64, 64);
    NavyTile(plane);
    plane.Paint(Poly({{14, 44}, {30, 18}, {52, 20}, {36, 46}}), A(Green, 0.45));
    plane.Stroke(Poly({{14, 44}, {30, 18}, {52, 20}, {36, 46}}), 2, A(Green, 1));
    for (auto [x, y] : std::vector<std::pair<double, double>>{{14, 44}, {30, 18}, {52, 20}, {36, 46}})
        plane.Paint(Circle(x, y, 2.8), A(White, 1));
    SaveTexture(plane, "Plosk");

    // The notebook's picture for a contact without an avatar.
    Canvas un(128, 128);
    un.Paint(RR(2, 2, 126, 126, 14), Grad({0.75, 0.85, 0.95, 1}, {0.45, 0.58, 0.75, 1}, 2, 126));
    un.Paint(Circle(64, 50, 22), Rgba{0.12, 0.22, 0.40, 1});
    // The rounded shape runs past the canvas on purpose, so only its upper curve shows as
    // shoulders. The plain rectangle cuts it off at row 124, where the border stroked next begins.
    un.Paint(Minus(RR(22, 80, 106, 150, 40), RR(0, 124, 128, 200, 0)), Rgba{0.12, 0.22, 0.40, 1});
    un.Stroke(RR(3, 3, 125, 125, 13), 2, A(Teal, 0.9));
    SaveTexture(un, "UN");
}

// ---- Sounds: 16-bit PCM mono WAV.

constexpr int Rate = 22050;

// Frequency in hertz, start and length in seconds, and the peak as a fraction of full scale. The
// lists below fill these by position, so the order of the fields matters.
struct Note {
    double freq, start, length, amp;
};

// Bell-like partials with a soft attack and an exponential fade.
std::vector<double> Synth(const std::vector<Note>& notes, double total, double decay) {
    // `total` alone fixes the length, with the fraction dropped: 1.25 seconds give 27562 samples.
    std::vector<double> s(static_cast<size_t>(total * Rate), 0.0);
    for (const Note& n : notes) {
        size_t from = static_cast<size_t>(n.start * Rate);
        size_t count = static_cast<size_t>(n.length * Rate);
        // A note running past `total` would be cut before its closing fade. The sounds below leave
        // at least 5 milliseconds after their last note.
        for (size_t i = 0; i < count && from + i < s.size(); ++i) {
            double t = double(i) / Rate;
            // The volume rises over 4 milliseconds. The fade is measured against the note's own
            // length, so with decay 4 a note of any length has fallen to about 0.018 at its end.
            double env = std::min(1.0, t / 0.004) * std::exp(-t * decay / n.length);
            env *= std::min(1.0, (n.length - t) / 0.01); // no click at the end
            double v = std::sin(2 * M_PI * n.freq * t) + 0.35 * std::sin(2 * M_PI * 2 * n.freq * t) +
                       0.12 * std::sin(2 * M_PI * 3.01 * n.freq * t);
            // Notes add up where they overlap. The partials' weights sum to 1 + 0.35 + 0.12 =
            // 1.47, so dividing by it keeps a single note within `amp`; WriteWav clamps whatever a
            // sum of notes takes beyond 1.
            s[from + i] += n.amp * env * v / 1.47;
        }
    }
    return s;
}

void WriteWav(const std::string& name, const std::vector<double>& samples) {
    std::vector<uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    // WAV numbers are little-endian; shifting the bytes out one at a time gives that order on
    // every machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    // Reads exactly four characters, which is why the "fmt " tag needs its trailing blank.
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 make 36, plus
    // the samples.
    u32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    // The format block's length: the six fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(Rate);
    // Bytes per second, then bytes per sample frame. Both assume one channel of 16 bits and have
    // to change together with the fields around them.
    u32(Rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataSize);
    // Clamping comes before the conversion, since a value beyond 16 bits would wrap round into
    // loud noise. Full scale is 32000, a little under the limit of 32767; -1 becomes -32000,
    // stored as 33536.
    for (double v : samples)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000))));
    const std::string path = "Sounds\\" + name + ".wav";
    if (!zoz::WriteFileBytes(path, out.data(), out.size())) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", path.c_str());
        g_ok = false;
    }
}

void WriteSounds() {
    zoz::CreateDir("Sounds");
    // A rising major chord, each note ringing on.
    WriteWav("SystemWelcom2", Synth({{523.25, 0.00, 1.20, 0.32},
                                     {659.25, 0.12, 1.08, 0.28},
                                     {783.99, 0.24, 0.96, 0.26},
                                     {1046.5, 0.36, 0.84, 0.22}},
                                    1.25, 4.0));
    WriteWav("SystemClickWindow", Synth({{1760, 0, 0.035, 0.35}}, 0.04, 6.0));
    WriteWav("SystemButton2", Synth({{880, 0, 0.06, 0.35}}, 0.065, 5.0));
    WriteWav("SystemButton3", Synth({{1175, 0, 0.05, 0.35}, {1568, 0.02, 0.05, 0.2}}, 0.075, 5.0));
    WriteWav("SystemButton4", Synth({{660, 0, 0.07, 0.32}, {990, 0.05, 0.09, 0.3}}, 0.145, 4.0));
    WriteWav("SystemBeep", Synth({{440, 0, 0.22, 0.4}, {440 * 1.5, 0, 0.22, 0.08}}, 0.23, 2.5));
    // The refusals an edit box plays: short falling pairs, each pitch its own.
    for (int i = 1; i <= 20; ++i) {
        // Twenty equal steps within one octave: 220 Hz for the first, about 311 for the eleventh
        // and 425 for the last, so no pitch repeats.
        double base = 220 * std::pow(2.0, (i - 1) / 20.0);
        std::string name = (i < 10 ? "no0" : "no") + std::to_string(i);
        // The higher note sounds first and the lower enters at 0.06, during the first one's
        // closing 10 milliseconds, so the pair runs together without a pause.
        WriteWav(name, Synth({{base * 1.26, 0, 0.07, 0.3}, {base, 0.06, 0.1, 0.3}}, 0.165, 4.0));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources OUTDIR\n");
        return 2;
    }
    fs::create_directories(argv[1]);
    // From here on relative paths land in OUTDIR, so this must come before anything is written.
    // Both calls throw on failure, which ends the program before it could write elsewhere.
    fs::current_path(argv[1]);
    // The folders the shell and its programs work in, present from the first start.
    for (const char* d : {"Buffer", "Buffer\\ZSD", "Fonts", "Textures", "Skins", "Sounds", "Program Files",
                          "Program Files\\Notepad", "Program Files\\Notepad\\Last"})
        if (!zoz::CreateDir(d)) g_ok = false;
    WriteSkin();
    WriteTextures();
    // The icon goes into OUTDIR itself, not into Textures, with the same face as SystemMenu1.
    Save(SystemMenuFace(0), "zozivu.png");
    WriteSounds();
    return g_ok ? 0 : 1;
}

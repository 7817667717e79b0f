// Context menus: the fade, the drawing of a menu tree (flat or from the skin), the hover and pressed
// highlights and the icon preview. Without a GL window only the fade, the measuring, the placing of
// submenus and the release of faded ones run.
#include <algorithm>

#include "platform/gl_window.h"
#include "platform/input.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/skin_panel.h"
#include "toolkit/draw/text.h"
#include "toolkit/draw/textures.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/plane.h"

namespace {

constexpr int32_t kCornerSegments = 4;
// A closed submenu is released once its fade falls below this.
constexpr double kReleaseFade = 0.01;

// The flat look of panels and markers, alphas times the fade.
constexpr GlVokKoorPlosk kPanelFill{0.9, 0.9, 0.9, 0.8}, kPanelOutline{0.6, 0.9, 0.9, 0.95};
constexpr GlVokKoorPlosk kCaption{0.1, 0.1, 0.1, 0.95}, kCaptionGreyed{0.4, 0.4, 0.4, 0.85};

// The current skin's context-menu texture k with its part; 0 when there is none (flat look).
uint32_t SkinTexture(int32_t k, zoz::SkinPart& part) {
    const GlVokSkin* skin = zoz::ActiveSkin();
    if (!skin) return 0;
    part = zoz::MenuSkinPart(*skin, k);
    return zoz::SkinSlotTexture(*skin, part.slot);
}

void FlatBox(const GlVokKoor& c1, const GlVokKoor& c2, double r, const GlVokKoorPlosk& fill, double fillAlpha,
             const GlVokKoorPlosk& outline, double outlineAlpha) {
    SetColorAlpha(fill, fillAlpha);
    FillRoundRect(c1, c2, kCornerSegments, r);
    SetColorAlpha(outline, outlineAlpha);
    DrawRoundRect(c1, c2, kCornerSegments, r);
}

void SkinBox(const GlVokKoor& c1, const GlVokKoor& c2, double r, uint32_t texture,
             const zoz::SkinPart& part) {
    const auto n = zoz::NineSliceNumbers(part.numbers);
    DrawSkinPanel(c1, c2, texture, r, n[0], n[1], n[2], n[3]);
}

bool Greyed(int32_t kind) {
    return kind == zoz::MenuItemGreyed || kind == zoz::MenuItemGreyedMarked;
}

// The texture named id over c1..c2 in the current colour; nothing when no texture has that name.
void DrawIcon(const std::string& id, const GlVokKoor& c1, const GlVokKoor& c2) {
    if (!TextureExists(id)) return;
    if (BindTextureByName(id)) DrawTexQuad(c1, c2);
    DisableTexturing();
}

// The caption of item i in its colour: in the row (rows style) or right of the icon column.
void DrawItemCaption(const GlVokContextMenu& m, const zoz::MenuSizes& s, std::size_t i) {
    const double f = m.Fade, ts = m.TextSize, h = s.rowHeight * f;
    const GlVokKoor& p = m.Position;
    const ContextMenuItem& item = m.Items[i];
    SetColorAlpha(Greyed(item.Kind) ? kCaptionGreyed : kCaption, f);
    if (m.Style == zoz::MenuStyleRows) {
        DrawTextInBox({p.x, p.y - double(i) * h, p.z}, {p.x + m.Width * f, p.y - double(i + 1) * h, p.z},
                      item.Caption, f * ts);
    } else if (m.Style == zoz::MenuStyleIcons) {
        const double mid = p.y - (double(i) + 0.5) * h, left = p.x + s.iconColumn * f;
        DrawTextInBox({left, mid + f * ts, p.z}, {left + m.Width * f, mid - f * ts, p.z}, item.Caption,
                      f * ts);
    }
}

// The square of the icon column of item i, inset by a fifth of its half.
void IconColumnRect(const GlVokContextMenu& m, const zoz::MenuSizes& s, std::size_t i, GlVokKoor& c1,
                    GlVokKoor& c2) {
    const double f = m.Fade, h = s.rowHeight * f, d = m.ItemScale * m.TextSize * f / 5;
    const GlVokKoor& p = m.Position;
    c1 = {p.x + d, p.y - double(i) * h - d, p.z};
    c2 = {p.x + s.iconColumn * f - d, p.y - double(i + 1) * h + d, p.z};
}

void DrawMarkers(const GlVokContextMenu& m, const zoz::MenuSizes& s) {
    zoz::SkinPart part;
    const uint32_t texture = SkinTexture(4, part);
    const double f = m.Fade, ts = m.TextSize, k = m.ItemScale, h = s.rowHeight * f;
    const bool cells = m.Style == zoz::MenuStyleCells;
    const double mx = cells ? 0.5 * ts * f * k : 0.5 * ts * f;
    const double vy = cells ? 0.25 * ts * f * k * m.CellSize.y : 0.25 * ts * f;
    const GlVokKoor& p = m.Position;
    const double edge = p.x + s.width * f;
    for (std::size_t i = 0; i < m.Items.size(); ++i) {
        const int32_t kind = m.Items[i].Kind;
        const bool submenu = kind == zoz::MenuItemSubmenu || kind == zoz::MenuItemBuilder;
        if (!submenu && !(texture && kind == zoz::MenuItemGreyedMarked)) continue;
        const GlVokKoor c1{edge - mx, p.y - double(i) * h - vy, p.z};
        const GlVokKoor c2{edge + mx, p.y - double(i + 1) * h + vy, p.z};
        if (texture) {
            SetColorAlpha(part.color, f);
            zoz::GlTexturing(true);
            zoz::GlBindTexture(texture);
            DrawTexQuad(c1, c2);
            DisableTexturing();
        } else {
            FlatBox(c1, c2, ClampToExtent(c1, c2, f * ts), kPanelFill, f, kPanelOutline, f);
        }
    }
}

void DrawPanel(const GlVokContextMenu& m, const zoz::MenuSizes& s) {
    const double f = m.Fade;
    const GlVokKoor& p = m.Position;
    const GlVokKoor c2{p.x + s.width * f, p.y - s.height * f, p.z};
    const double r = ClampToExtent(p, {p.x + s.width * f, p.y - s.rowHeight * f, p.z}, f * m.TextSize);
    zoz::SkinPart part;
    if (const uint32_t texture = SkinTexture(1, part)) {
        SetColorAlpha(part.color, f);
        SkinBox(p, c2, r, texture, part);
    } else {
        FlatBox(p, c2, r, kPanelFill, f, kPanelOutline, f);
    }
}

void DrawIcons(const GlVokContextMenu& m, const zoz::MenuSizes& s) {
    const double f = m.Fade, h = s.rowHeight * f, w = s.width * f;
    const double d = m.ItemScale * m.TextSize * m.CellSize.y * f / 6;
    const GlVokKoor& p = m.Position;
    for (std::size_t i = 0; i < m.Items.size(); ++i) {
        GlVokKoor c1, c2;
        if (m.Style == zoz::MenuStyleIcons) {
            IconColumnRect(m, s, i, c1, c2);
        } else {
            c1 = {p.x + w / 6, p.y - double(i) * h - d, p.z};
            c2 = {p.x + w - w / 6, p.y - double(i + 1) * h + d, p.z};
        }
        SetColorAlpha({1, 1, 1, 0.9}, f);
        DrawIcon(m.Items[i].Id, c1, c2);
    }
}

void DrawMenuBody(const GlVokContextMenu& m, const zoz::MenuSizes& s) {
    zoz::BatchBegin();
    DrawMarkers(m, s); // first: the panel covers their left half
    DrawPanel(m, s);
    if (m.Style != zoz::MenuStyleCells)
        for (std::size_t i = 0; i < m.Items.size(); ++i)
            DrawItemCaption(m, s, i);
    if (m.Style != zoz::MenuStyleRows) DrawIcons(m, s);
    zoz::BatchEnd();
}

} // namespace

void MenuDraw(GlVokContextMenu* menu) {
    if (!menu) return;
    const double before = menu->Fade;
    menu->Fade = menu->Visible ? (6 * before + 1) / 7 : 6 * before / 7;
    MenuMeasure(menu);
    // Its position was set for the fade before this step: the corner at its anchor stays there, so
    // that a menu opening left or up unfolds out of the anchor and never past it.
    zoz::MenuApplyDirectionAt(*menu, menu->Fade - before);
    const zoz::MenuSizes s = zoz::MenuMeasures(*menu);
    const bool gl = zoz::PlatformHasWindow();
    if (s.valid && gl) DrawMenuBody(*menu, s);
    // By index: a submenu's draw procedure may change this menu's items.
    for (std::size_t i = 0; i < menu->Items.size(); ++i) {
        ContextMenuItem& item = menu->Items[i];
        GlVokContextMenu* child = item.Child;
        if (item.Kind != zoz::MenuItemSubmenu || !child) continue;
        if (!child->Visible && child->Fade < kReleaseFade) {
            item.Child = nullptr;
            item.Kind = zoz::MenuItemBuilder; // the builder runs again at the next click
            MenuFree(child);
            continue;
        }
        if (!s.valid) continue;
        // Placed again from this menu's geometry every frame, and drawn over it.
        child->Position = zoz::MenuItemAnchor(*menu, s, i);
        child->Direction = menu->Direction;
        MenuPlaceSubmenu(child, 0, s.width * menu->Fade / 2);
        MenuApplyDirection(child);
        MenuDraw(child);
    }
    if (menu->DrawProc && gl) menu->DrawProc(menu->Owner);
}

void MenuDrawItemIcon(const GlVokContextMenu* menu, const GlVokKoor& c, int32_t i, double offset) {
    if (!menu || i < 0 || std::size_t(i) >= menu->Items.size()) return;
    const ContextMenuItem& item = menu->Items[std::size_t(i)];
    if (!TextureExists(item.Id)) return;
    const double ts = menu->TextSize, sw = 2 * ts * item.IconSize.x, sh = 2 * ts * item.IconSize.y;
    const GlVokKoor &tl = PlaneCorners[0][0], &tr = PlaneCorners[0][1];
    // Right of the menu and standing on the row's middle line, unless the plane ends there.
    const double left = tr.x >= c.x + offset + sw ? c.x + offset : c.x - offset - sw;
    const double top = tl.y >= c.y + sh ? c.y + sh : c.y;
    const GlVokKoor c1{left, top, c.z}, c2{left + sw, top - sh, c.z};
    const double r = MinReal(sw, sh) / 10;
    zoz::BatchBegin();
    zoz::SkinPart part;
    if (const uint32_t texture = SkinTexture(5, part)) {
        SetColor({1, 1, 1, 0.7});
        SkinBox(c1, c2, r, texture, part);
    } else {
        FlatBox(c1, c2, r, {1, 1, 1, 0.7}, 1, {1.0, 0.7, 1.0, 0.9}, 1);
    }
    SetColor({1, 1, 1, 0.8});
    if (BindTextureByName(item.Id))
        DrawTexQuadRect({left + 0.1 * sw, top - 0.1 * sh, c.z}, {left + 0.9 * sw, top - 0.9 * sh, c.z},
                        {0, 0}, {1, 1});
    DisableTexturing();
    zoz::BatchEnd();
}

void zoz::MenuDrawHighlight(const GlVokContextMenu& m, const MenuSizes& s, std::size_t i) {
    const double f = m.Fade, ts = m.TextSize;
    GlVokKoor c1, c2;
    MenuItemRect(m, s, i, c1, c2);
    const double r = ClampToExtent(c1, c2, m.Style == MenuStyleIcons ? f * ts * m.ItemScale : f * ts);
    const bool pressed = InputState.MouseHeld[0] != 0;
    BatchBegin();
    zoz::SkinPart part;
    if (const uint32_t texture = SkinTexture(pressed ? 3 : 2, part)) {
        SetColorAlpha(part.color, f);
        SkinBox(c1, c2, r, texture, part);
    } else if (pressed) {
        FlatBox(c1, c2, r, {0.1, 0.2, 0.9, 0.67}, f, {0.2, 0.6, 1.0, 0.67}, 1);
    } else {
        FlatBox(c1, c2, r, {0.2, 0.9, 0.1, 0.67}, f, {0.6, 1.0, 0.3, 0.67}, f);
    }
    const ContextMenuItem& item = m.Items[i];
    if (m.Visible && m.Style == MenuStyleRows) {
        MenuDrawItemIcon(&m, MenuItemAnchor(m, s, i), int32_t(i), s.width * f / 2);
    } else if (m.Visible && m.Style == MenuStyleIcons && TextureExists(item.Id)) {
        IconColumnRect(m, s, i, c1, c2);
        SetColor({1, 1, 1, 0.9});
        DrawIcon(item.Id, c1, c2);
    }
    DrawItemCaption(m, s, i);
    BatchEnd();
}

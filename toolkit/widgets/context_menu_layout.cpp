// Context menus: measuring, placing on the plane, hover and clicks. Only the highlight draws, and
// only with a GL window.
#include <algorithm>
#include <cmath>

#include "platform/gl_window.h"
#include "platform/input.h"
#include "toolkit/draw/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/plane.h"

namespace {

// Below this fade a menu still reports the cursor over it but takes no hover or click.
constexpr double kFadeForInput = 0.18;

bool OpensRight(int32_t d) {
    return d == zoz::MenuRightDown || d == zoz::MenuRightUp;
}
bool OpensDown(int32_t d) {
    return d == zoz::MenuRightDown || d == zoz::MenuLeftDown;
}
int32_t DirectionOf(bool right, bool down) {
    if (right) return down ? zoz::MenuRightDown : zoz::MenuRightUp;
    return down ? zoz::MenuLeftDown : zoz::MenuLeftUp;
}

// A caption stays as it is when it fits the limit or has 4 characters or fewer.
bool CaptionFits(const std::string& caption, double ts, double limit) {
    return caption.size() <= 4 || !(TextWidth(caption, ts) > limit);
}

// One shortening step: "abcdef" gives "abc...", "abc..." gives "ab...".
void ShortenCaption(std::string& caption) {
    const std::size_t n = caption.size();
    if (n >= 3 && caption.compare(n - 3, 3, "...") == 0) {
        if (n >= 4) caption.erase(n - 4, 1);
    } else {
        caption.replace(n - 3, 3, "...");
    }
}

// Half a screen pixel on the GUI plane, at most a tenth of a row (and a tiny part of a row without
// a screen).
double EdgeMargin(double row) {
    const double span = std::fabs(PlaneCorners[0][1].x - PlaneCorners[0][0].x);
    const double halfPixel = ScreenWidth > 0 ? 0.5 * span / ScreenWidth : 0;
    return std::max(1e-9 * row, std::min(halfPixel, 0.1 * row));
}

// The rows' outermost half pixel belongs to no item: a menu pops up with a corner at the cursor,
// and the item at that corner must not take the click that follows.
bool NearOuterEdge(const GlVokContextMenu& m, const zoz::MenuSizes& s, const GlVokKoor& p) {
    const double f = m.Fade, e = EdgeMargin(s.rowHeight * f);
    const GlVokKoor& q = m.Position;
    return std::fabs(p.x - q.x) <= e || std::fabs(p.x - (q.x + s.width * f)) <= e ||
           std::fabs(p.y - q.y) <= e || std::fabs(p.y - (q.y - s.height * f)) <= e;
}

// The submenu built by a builder item: nil, or a menu already in the open tree (which it must not
// join twice), opens nothing.
bool AcceptsChild(const GlVokContextMenu* menu, const GlVokContextMenu* child) {
    return child && !zoz::MenuInTree(OpenMenu, child) && !zoz::MenuInTree(child, menu) &&
           !zoz::MenuInTree(menu, child);
}

// A left-button release over item i.
void Click(GlVokContextMenu* menu, const zoz::MenuSizes& s, std::size_t i) {
    InputState.MouseEvent = 0; // nothing else sees the release
    for (std::size_t k = 0; k < menu->Items.size(); ++k) {
        const ContextMenuItem& other = menu->Items[k];
        if (k != i && other.Kind == zoz::MenuItemSubmenu && other.Child && other.Child->Visible)
            MenuCloseTree(other.Child);
    }
    ContextMenuItem& item = menu->Items[i];
    switch (item.Kind) {
    case zoz::MenuItemAction:
        if (item.Proc) item.Proc(menu->Owner);
        MenuCloseAll = 1;
        break;
    case zoz::MenuItemSubmenu:
        if (!item.Child) break;
        if (item.Child->Visible)
            MenuCloseTree(item.Child);
        else
            item.Child->Visible = 1; // its fade goes on from where it is
        break;
    case zoz::MenuItemBuilder: {
        item.Kind = zoz::MenuItemSubmenu;
        const zoz::MenuBuilder build = item.Builder;
        GlVokContextMenu* child = build ? build(menu->Owner) : nullptr;
        // The builder may have added items to this very menu: the item is fetched again.
        ContextMenuItem& built = menu->Items[i];
        if (!AcceptsChild(menu, child)) {
            built.Kind = zoz::MenuItemBuilder;
            break;
        }
        built.Child = child;
        FreeUserMemory(child->UserMemory);
        child->Position = zoz::MenuItemAnchor(*menu, s, i);
        MenuMeasure(child);
        MenuMeasure(child); // again, by the width of the shortened captions
        child->Direction = menu->Direction;
        MenuPlaceSubmenu(child, 0, s.width * menu->Fade / 2);
        child->Fade = 0;
        MenuApplyDirection(child);
        break;
    }
    default:
        break;
    }
}

} // namespace

zoz::MenuSizes zoz::MenuMeasures(const GlVokContextMenu& m) {
    MenuSizes s;
    const double ts = m.TextSize, k = m.ItemScale, n = double(m.Items.size());
    switch (m.Style) {
    case MenuStyleRows:
        s.rowHeight = 2 * ts;
        s.width = s.hoverWidth = m.Width;
        break;
    case MenuStyleCells:
        s.rowHeight = 2 * k * ts * m.CellSize.y;
        s.width = s.hoverWidth = k * ts * m.CellSize.x;
        break;
    case MenuStyleIcons:
        s.rowHeight = 2 * k * ts;
        s.iconColumn = 2 * k * ts;
        s.width = m.Width + s.iconColumn;
        s.hoverWidth = k * m.Width;
        break;
    default:
        return s;
    }
    s.height = n * s.rowHeight;
    s.valid = true;
    return s;
}

void zoz::MenuItemRect(const GlVokContextMenu& m, const MenuSizes& s, std::size_t i, GlVokKoor& c1,
                       GlVokKoor& c2) {
    const double f = m.Fade, h = s.rowHeight * f;
    const GlVokKoor& p = m.Position;
    c1 = {p.x, p.y - double(i) * h, p.z};
    c2 = {p.x + s.width * f, p.y - double(i + 1) * h, p.z};
}

GlVokKoor zoz::MenuItemAnchor(const GlVokContextMenu& m, const MenuSizes& s, std::size_t i) {
    const double f = m.Fade;
    const GlVokKoor& p = m.Position;
    return {p.x + s.width * f / 2, p.y - (double(i) + 0.5) * s.rowHeight * f, p.z};
}

void MenuMeasure(GlVokContextMenu* menu) {
    if (!menu) return;
    const double ts = menu->TextSize;
    double widest = 0;
    for (const ContextMenuItem& item : menu->Items)
        widest = std::max(widest, TextWidth(item.Caption, ts));
    menu->Width = widest;
    if (menu->CaptionsCut) return;
    const double limit = std::fabs(PlaneCorners[0][2].x - PlaneCorners[0][0].x) / 3.0;
    for (bool cut = true; cut;) {
        cut = false;
        for (ContextMenuItem& item : menu->Items)
            if (!CaptionFits(item.Caption, ts, limit)) {
                ShortenCaption(item.Caption);
                cut = true;
            }
    }
    menu->CaptionsCut = 1;
}

void MenuFitDirection(GlVokContextMenu* menu) {
    if (!menu) return;
    const zoz::MenuSizes s = zoz::MenuMeasures(*menu);
    if (!s.valid) {
        menu->Direction = zoz::MenuRightDown;
        return;
    }
    const GlVokKoor& br = PlaneCorners[0][2];
    const GlVokKoor& p = menu->Position;
    const bool roomRight = !(br.x < p.x + s.width);
    const bool roomBelow = !(br.y > p.y - s.height);
    menu->Direction = DirectionOf(roomRight, roomBelow);
}

void MenuApplyDirection(GlVokContextMenu* menu) {
    if (menu) zoz::MenuApplyDirectionAt(*menu, menu->Fade);
}

void zoz::MenuApplyDirectionAt(GlVokContextMenu& menu, double f) {
    const MenuSizes s = MenuMeasures(menu);
    if (!s.valid) return;
    const int32_t d = menu.Direction;
    if (d == MenuLeftUp || d == MenuRightUp) menu.Position.y += s.height * f;
    if (d == MenuLeftUp || d == MenuLeftDown) menu.Position.x -= s.width * f;
}

void MenuPlaceSubmenu(GlVokContextMenu* menu, int32_t layer, double offset) {
    if (!menu) return;
    const zoz::MenuSizes s = zoz::MenuMeasures(*menu);
    if (!s.valid) return;
    const GlVokKoor* c = PlaneCorners[std::clamp(layer, 0, PlaneLayerMax)];
    const GlVokKoor &tl = c[0], &tr = c[1], &br = c[2], &bl = c[3];
    const double x = menu->Position.x, y = menu->Position.y, w = s.width, h = s.height;
    bool vertical = true, horizontal = true;
    switch (menu->Direction) {
    case zoz::MenuLeftUp:
        vertical = tl.y >= y + h;
        horizontal = tl.x <= x - offset - w;
        break;
    case zoz::MenuRightUp:
        vertical = tr.y >= y + h;
        horizontal = tr.x >= x + offset + w;
        break;
    case zoz::MenuLeftDown:
        vertical = bl.y <= y - h;
        horizontal = bl.x <= x - offset - w;
        break;
    default: // right and down, also for a parent not placed yet
        menu->Direction = zoz::MenuRightDown;
        vertical = br.y <= y - h;
        horizontal = br.x >= x + offset + w;
        break;
    }
    // A side that does not fit turns to the other one, which is not tested again.
    const bool right = OpensRight(menu->Direction) == horizontal;
    const bool down = OpensDown(menu->Direction) == vertical;
    menu->Direction = DirectionOf(right, down);
    menu->Position.x += right ? offset : -offset;
}

bool PointInRect(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& p) {
    const GlVokKoor c1{a.x, b.y, a.z}, c2{b.x, a.y, a.z};
    const double area = KoorDistance(b, c1) * KoorDistance(b, c2);
    const double sum =
        TriangleArea(a, p, c1) + TriangleArea(b, p, c1) + TriangleArea(a, p, c2) + TriangleArea(b, p, c2);
    return std::fabs(area - sum) <= GeomEps2;
}

bool MenuProcess(GlVokContextMenu* menu, const GlVokKoor& p) {
    if (!menu) return false;
    // Submenus first, all of them (closing ones too): over one of them, this menu does no hover.
    bool overChild = false;
    for (std::size_t k = 0; k < menu->Items.size(); ++k) {
        const ContextMenuItem& item = menu->Items[k];
        if (item.Kind == zoz::MenuItemSubmenu && item.Child && MenuProcess(item.Child, p)) overChild = true;
    }
    if (overChild) return true;

    const zoz::MenuSizes s = zoz::MenuMeasures(*menu);
    if (!s.valid) return false;
    const double f = menu->Fade;
    const GlVokKoor& q = menu->Position;
    const bool over = PointInRect(q, {q.x + s.hoverWidth * f, q.y - s.height * f, q.z}, p);
    // A closed menu fading out takes no hover or click: its tree is done, its owner may be gone.
    if (!over || f <= kFadeForInput || !menu->Visible) return over;

    if (NearOuterEdge(*menu, s, p)) return true;
    std::size_t i = 0;
    for (GlVokKoor c1, c2; i < menu->Items.size(); ++i) {
        zoz::MenuItemRect(*menu, s, i, c1, c2);
        if (PointInRect(c1, c2, p)) break;
    }
    if (i == menu->Items.size()) return true;
    if (zoz::PlatformHasWindow()) zoz::MenuDrawHighlight(*menu, s, i);
    if (InputState.MouseEvent == MouseLeftUp) Click(menu, s, i);
    return true;
}

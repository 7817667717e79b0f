#include "toolkit/window/window.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/draw/textures.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/plane.h"

// The window list's globals, all in one place (ResetWindowList puts them back).
std::vector<GlVokWnd*> WndList;
GlVokWnd* NewWnd = nullptr;
GlVokWnd* OutOfTurnWnd = nullptr;
int32_t LastWndSerial = 0;

namespace {

std::array<zoz::WndDestroyListener, 8> DestroyListeners{};

// h's window when it is open in the list, else nil: every operation starts here, so a stale
// handle never reaches freed memory.
GlVokWnd* Live(GlVokWnd* h) {
    return zoz::WndAlive(h) ? h : nullptr;
}

// Rounded to the nearest pixel, ties to even; clamped so that no size overflows the cast.
int32_t RoundPixels(double v) {
    using lim = std::numeric_limits<int32_t>;
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, double(lim::min()), double(lim::max()))));
}

// Steps of closing one window, without its linked windows.
void CloseOne(GlVokWnd& w) {
    for (auto& b : w.Buttons)
        b.Callback = nullptr;
    w.CloseFrames = 0;
    w.Proc = nullptr;
    w.Closing = 1;
    w.CreatorHandle = nullptr;
    zoz::MenuOwnerGone(&w); // its menus close with it and never reach it again
    // All three corners on the centre: the drawer shows the window collapsing into it.
    GlVokKoor2f c{(w.TopLeft.x + w.BottomRight.x) / 2, (w.TopLeft.y + w.BottomRight.y) / 2};
    w.TopLeft = w.BottomRight = w.CaptionCorner = c;
}

} // namespace

bool zoz::WndAlive(const GlVokWnd* wnd) {
    return wnd && std::find(WndList.begin(), WndList.end(), wnd) != WndList.end();
}

void zoz::WndOnDestroy(WndDestroyListener listener) {
    for (WndDestroyListener& slot : DestroyListeners) {
        if (slot == listener) return;
        if (!slot) {
            slot = listener;
            return;
        }
    }
}

GlVokWnd* NewWndRecord() {
    WndList.push_back(new GlVokWnd{});
    WndList.back()->Serial = ++LastWndSerial;
    return WndList.back();
}

void WndCreate(GlVokWnd*& h, std::string_view caption, GlVokKoor2f size) {
    if (h) return;
    const double sw = ScreenWidth, sh = ScreenHeight;
    const double left = sw / 2 - size.x / 2, top = sh / 2 - size.y / 2;
    const double right = sw / 2 + size.x / 2, bottom = sh / 2 + size.y / 2;

    GlVokWnd& w = *NewWndRecord();
    w.UserLine = "User";
    w.Caption = zoz::Cut255(caption);
    w.Owner = "Unknown Corporation & Program";
    w.ProgramKind = zoz::ProgramKindNormal;
    w.Colors = zoz::WndDefaultColors;

    w.TopLeft = {left / sw, top / sh};
    w.BottomRight = {right / sw, bottom / sh};
    w.CaptionCorner = {right / sw, (top + zoz::CaptionStripPixels) / sh};

    const GlVokKoor& c1 = PlaneCorners[0][0];
    const GlVokKoor& c3 = PlaneCorners[0][2];
    w.Scale = std::min(std::fabs(c1.x - c3.x), std::fabs(c1.y - c3.y)) * 0.01;
    w.CreatorHandle = &h;
    w.Width = RoundPixels(size.x);
    w.Height = RoundPixels(size.y);
    w.CaptionStrip = 1;
    w.Body = 1;
    h = &w;
}

void WndDetach(GlVokWnd*& h) {
    if (GlVokWnd* w = Live(h)) w->CreatorHandle = nullptr;
    h = nullptr;
}

void WndSetProc(GlVokWnd*& h, zoz::WndProc proc) {
    if (GlVokWnd* w = Live(h)) w->Proc = proc;
}

void WndSetPaintProc(GlVokWnd*& h, zoz::WndProc proc) {
    if (GlVokWnd* w = Live(h)) w->PaintProc = proc;
}

void WndSetCaption(GlVokWnd*& h, std::string_view text) {
    if (GlVokWnd* w = Live(h)) w->Caption = zoz::Cut255(text);
}

void WndSetOwner(GlVokWnd*& h, std::string_view text) {
    if (GlVokWnd* w = Live(h)) w->Owner = zoz::Cut255(text);
}

void WndSetProgramKind(GlVokWnd*& h, int32_t kind) {
    if (GlVokWnd* w = Live(h)) w->ProgramKind = kind;
}

void WndToggleCaption(GlVokWnd*& h) {
    if (GlVokWnd* w = Live(h)) w->CaptionStrip = w->CaptionStrip ? 0 : 1;
}

void WndSetRect(GlVokWnd*& h, int32_t mode, GlVokKoor2f point) {
    GlVokWnd* w = Live(h);
    if (!w || (mode != 1 && mode != 3)) return;
    const GlVokKoor2f& anchor = mode == 1 ? w->TopLeft : w->BottomRight;
    // The same shift for all three corners keeps the size and the caption strip.
    double dx = point.x != 0 ? point.x / ScreenWidth - anchor.x : 0;
    double dy = point.y != 0 ? point.y / ScreenHeight - anchor.y : 0;
    for (GlVokKoor2f* c : {&w->TopLeft, &w->BottomRight, &w->CaptionCorner}) {
        c->x += dx;
        c->y += dy;
    }
}

GlVokWndUserMemory* WndUserMemory(GlVokWnd*& h) {
    GlVokWnd* w = Live(h);
    return w ? &w->UserMemory : nullptr;
}

bool WndIsActive(GlVokWnd*& h) {
    return h && !WndList.empty() && WndList.back() == h;
}

GlVokWnd* TopWnd() {
    return WndList.empty() ? nullptr : WndList.back();
}

void WndLink(GlVokWnd*& h, GlVokWnd* other) {
    GlVokWnd* w = Live(h);
    // Only open windows are linked, so a link never names freed memory.
    if (w && Live(other)) w->Linked.push_back(other);
}

void WndUnlink(GlVokWnd*& h, GlVokWnd* other) {
    GlVokWnd* w = Live(h);
    if (!w) return;
    auto it = std::find(w->Linked.begin(), w->Linked.end(), other);
    if (it != w->Linked.end()) w->Linked.erase(it);
}

void SetWndToProcess(GlVokWnd*& h) {
    if (GlVokWnd* w = Live(h)) OutOfTurnWnd = w;
}

bool WndProcessingFlag(GlVokWnd*& h) {
    GlVokWnd* w = Live(h);
    return w && w->Processing != 0;
}

void WndClose(GlVokWnd*& h) {
    GlVokWnd* w = Live(h);
    if (!w) return;
    // Linked windows close too, through copies of their pointers; the closing flag ends cycles.
    std::vector<GlVokWnd*> pending{w};
    CloseOne(*w);
    while (!pending.empty()) {
        GlVokWnd* cur = pending.back();
        pending.pop_back();
        for (GlVokWnd* other : cur->Linked) {
            if (!Live(other) || other->Closing) continue;
            CloseOne(*other);
            pending.push_back(other);
        }
    }
    h = nullptr;
    WndRaiseTop();
}

void CloseWndCallback(GlVokWnd* wnd) {
    WndClose(wnd);
}

void WndRaiseTop() {
    WndDragActive = false;
    ListScrollDragActive = false;
    if (WndList.empty()) return;
    for (auto it = WndList.rbegin(); it != WndList.rend(); ++it) {
        if ((*it)->Closing) continue;
        std::swap(*it, WndList.back());
        return;
    }
}

void WndDestroy(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= WndList.size()) return;
    GlVokWnd* w = WndList[static_cast<std::size_t>(index)];
    WndList.erase(WndList.begin() + index);
    // Drop every reference the list keeps to it, so nothing reaches it after the delete.
    for (GlVokWnd* other : WndList)
        std::erase(other->Linked, w);
    if (OutOfTurnWnd == w) OutOfTurnWnd = nullptr;
    zoz::MenuOwnerGone(w);
    for (zoz::WndDestroyListener listener : DestroyListeners)
        if (listener) listener(w);
    delete w; // its arrays (widgets with their items, hints and pages, user memory, links) go with it
}

void FreeUserMemory(GlVokWndUserMemory& m) {
    m.Ints1 = {};
    m.Ints2 = {};
    m.Pointers = {};
    m.Texts1 = {};
    m.Texts2 = {};
    m.Colors = {};
    m.Meshes = {};
    m.IntLists = {};
    m.Points = {};
    m.Flags = {};
    m.Reals1 = {};
    m.Reals2 = {};
    m.Int = 0;
    m.Mesh = {};
    m.Camera = {};
    m.DPointPairs = {};
    m.DPointLists = {};
    m.DPoints = {};
    m.DDPoints = {};
    for (GlVokFriend& f : m.Friends) FreeTextureRecord(f);
    m.Friends = {};
}

void zoz::ResetWindowList() {
    while (!WndList.empty())
        WndDestroy(static_cast<int32_t>(WndList.size()) - 1);
    WndList = {};
    NewWnd = nullptr;
    OutOfTurnWnd = nullptr;
    LastWndSerial = 0;
}

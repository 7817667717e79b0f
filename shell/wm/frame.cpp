#include "shell/wm/wm.h"

#include <GL/gl.h>
#include <algorithm>

#include "platform/gl_window.h"
#include "platform/input.h"
#include "shell/wm/widget_input.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/geometry/unproject.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"
#include "toolkit/window/window_draw.h"

WndDragSavedRec WndDragSaved;

namespace zoz {
void (*WmPlaySound)(std::string_view name) = nullptr;
void (*WmOpenSystemMenu)() = nullptr;
} // namespace zoz

namespace {

bool Drawing() {
    return zoz::PlatformHasWindow();
}

void PlaySound(std::string_view name) {
    if (zoz::WmPlaySound) zoz::WmPlaySound(name);
}

int32_t ListLength() {
    return static_cast<int32_t>(WndList.size());
}

void EndDrag() {
    WndDragActive = false;
    WndDragSaved = {};
}

void SetFractions(GlVokWnd& w, const GlVokKoor2f& tl, const GlVokKoor2f& br, const GlVokKoor2f& cc) {
    w.TopLeft = tl, w.BottomRight = br, w.CaptionCorner = cc;
}

GlVokKoor2f Shifted(const GlVokKoor2f& f, double dx, double dy) {
    return {f.x + dx, f.y + dy};
}

} // namespace

void WndCycleOnCtrlTab() {
    if (!KeyDown(VK_CONTROL) || InputState.LastKey != VK_TAB || WndList.size() < 2) return;
    std::rotate(WndList.begin(), WndList.end() - 1, WndList.end());
}

bool WndNoButtonHit(GlVokWnd* wnd, const GlVokKoor& p) {
    if (!wnd) return true;
    for (const GlVokWndButton& b : wnd->Buttons)
        if (ButtonHit(b, p, wnd->GlTopLeft, wnd->GlBottomRight)) return false;
    return true;
}

void zoz::WmSystemMenuKey() {
    if (KeyDown(VK_CONTROL) && InputState.LastKey == 'M' && WmOpenSystemMenu) WmOpenSystemMenu();
}

// By index, fetching each window afresh: a procedure may open windows (the list grows and may
// move) or close them (they stay listed until the retire step).
void zoz::WmRunProcedures() {
    for (std::size_t i = 0; i < WndList.size(); ++i) {
        GlVokWnd* w = WndList[i];
        if (w->Proc) w->Proc(w);
    }
}

void zoz::WmRunOutOfTurn() {
    GlVokWnd* const stop = OutOfTurnWnd;
    if (!stop) return;
    for (std::size_t i = 0; i < WndList.size() && WndAlive(stop); ++i) {
        GlVokWnd* w = WndList[i];
        if (w == stop) break;
        if (!w->Proc) continue;
        w->Processing = 1;
        w->Proc(w);
        if (WndAlive(w)) w->Processing = 0;
    }
    OutOfTurnWnd = nullptr;
}

void zoz::WmSetupGuiGl() {
    if (!Drawing()) return;
    glLoadIdentity();
    glTranslatef(0, 0, -6.0f);
    glLineWidth(1.5f);
    glEnable(GL_LINE_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
}

namespace {

// The opaque bodies of the windows as this frame draws them: covers[k] for k < counts[i] are those
// of the windows above window i, the highest first.
struct Covers {
    std::vector<zoz::BatchBox> boxes;
    std::vector<std::size_t> counts;
    bool on = true;
};
Covers FrameCovers;

// A pixel drawn with alpha 1 then replaces what lay beneath, in every channel.
bool ReplacingBlend() {
    GLint src = 0, dst = 0, env = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    const bool blend = glIsEnabled(GL_BLEND) == GL_TRUE;
    return (!blend || (src == GL_SRC_ALPHA && dst == GL_ONE_MINUS_SRC_ALPHA)) && env == GL_MODULATE &&
           glIsEnabled(GL_ALPHA_TEST) == GL_FALSE && glIsEnabled(GL_COLOR_LOGIC_OP) == GL_FALSE;
}

// Every window lies in one plane square to the view axis: all its pixels take one depth, the
// same in every window.
bool OneFlatDepth() {
    GLdouble mv[16], pr[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    if (mv[2] != 0 || mv[6] != 0 || pr[2] != 0 || pr[6] != 0 || pr[3] != 0 || pr[7] != 0) return false;
    const double z = WndList.front()->GlTopLeft.z;
    return std::all_of(WndList.begin(), WndList.end(), [z](const GlVokWnd* w) {
        return w->GlTopLeft.z == z && w->GlBottomRight.z == z && w->GlCaptionCorner.z == z;
    });
}

// Every window glided, then drawn, its primitives that a higher window's opaque body will paint
// over left out. All windows take one depth, and the depth test passes equal depths, so such a
// body's pixels pass it or fail it as they would over the left-out primitives.
void DrawWindowsCovered() {
    Covers& c = FrameCovers;
    const std::size_t n = WndList.size();
    for (std::size_t i = 0; i < n; ++i)
        zoz::WndGlide(*WndList[i], static_cast<int32_t>(i + 1));
    c.boxes.clear();
    c.counts.assign(n, 0);
    GLint depthFunc = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    const bool replacing =
        n > 1 && ReplacingBlend() && OneFlatDepth() &&
        (glIsEnabled(GL_DEPTH_TEST) == GL_FALSE || depthFunc == GL_LEQUAL || depthFunc == GL_ALWAYS);
    for (std::size_t i = n; i-- > 0;) {
        c.counts[i] = c.boxes.size();
        zoz::BatchBox box;
        if (replacing && zoz::WndOpaqueBodyBox(*WndList[i], i + 1 == n, box)) c.boxes.push_back(box);
    }
    for (std::size_t i = 0; i < n; ++i) {
        zoz::BatchSetCovers(c.boxes.data(), c.counts[i]);
        DrawGlidedWindow(*WndList[i], static_cast<int32_t>(i + 1));
    }
    zoz::BatchSetCovers(nullptr, 0);
}

} // namespace

void zoz::WmDrawWindows() {
    // A window's paint procedure may draw anything, anywhere, and change the other windows: then
    // each is glided and drawn in turn, whole.
    const bool painted =
        std::any_of(WndList.begin(), WndList.end(), [](const GlVokWnd* w) { return w->PaintProc; });
    if (Drawing() && FrameCovers.on && !painted) {
        DrawWindowsCovered();
        return;
    }
    for (std::size_t i = 0; i < WndList.size(); ++i) {
        GlVokWnd* w = WndList[i];
        DrawWindow(w, static_cast<int32_t>(i + 1));
        if (w->PaintProc && Drawing()) w->PaintProc(w);
    }
}

void zoz::WmSetCovering(bool on) {
    FrameCovers.on = on;
}

GlVokKoor zoz::CursorOnPlaneLinear() {
    const GlVokKoor2f& c = InputState.MouseSlots[1];
    const double cw = ScreenWidth - 2.0 * ScreenMarginSide;
    const double ch = ScreenHeight - double(ScreenMarginTop) - ScreenMarginBottom;
    const double fx = cw > 0 ? (c.x - ScreenMarginSide) / cw : 0;
    const double fy = ch > 0 ? (c.y - ScreenMarginTop) / ch : 0;
    const GlVokKoor& c1 = PlaneCorners[0][0];
    const GlVokKoor& c2 = PlaneCorners[0][1];
    const GlVokKoor& c3 = PlaneCorners[0][2];
    return {c1.x + fx * std::abs(c1.x - c2.x), c1.y - fy * std::abs(c1.y - c3.y), c1.z};
}

GlVokKoor zoz::WmCursorOnPlane() {
    if (!Drawing()) return CursorOnPlaneLinear();
    GlVokKoor p;
    UnprojectMouse(p);
    return p;
}

bool zoz::WmRaiseOnClick(const GlVokKoor& p) {
    // A press while a context menu is open belongs to the menu.
    if (InputState.MouseEvent != MouseLeftDown || !WmNoContextMenuOpen()) return false;
    for (std::size_t i = WndList.size(); i-- > 0;) {
        GlVokWnd* w = WndList[i];
        // A closing window is fading out and keeps no input: the press goes to what lies below.
        if (w->Closing || !PointOnSegment(w->GlTopLeft, w->GlBottomRight, p)) continue;
        if (i + 1 != WndList.size()) {
            std::rotate(WndList.begin() + std::ptrdiff_t(i), WndList.begin() + std::ptrdiff_t(i) + 1,
                        WndList.end());
            PlaySound("SystemClickWindow");
        }
        const bool onStrip = PointOnSegment(w->GlTopLeft, w->GlCaptionCorner, p);
        return WndNoButtonHit(w, p) && (w->DragByBody || onStrip);
    }
    return false;
}

void zoz::WmDragStep(bool startDrag) {
    GlVokWnd* top = TopWnd();
    if (WndDragActive) {
        const WndDragSavedRec s = WndDragSaved;
        // The drag belongs to one window: it ends when that window is no longer on top as well.
        if (!InputState.MouseHeld[0] || s.Count != ListLength() || top != s.Wnd) {
            EndDrag();
        } else if (InputState.LastKey == VK_ESCAPE) {
            SetFractions(*top, s.TopLeft, s.BottomRight, s.CaptionCorner);
            EndDrag();
            SetLastKey(0);
        } else {
            const double cw = ScreenWidth - 2.0 * ScreenMarginSide;
            const double ch = ScreenHeight - double(ScreenMarginTop) - ScreenMarginBottom;
            const GlVokKoor2f& c = InputState.MouseSlots[1];
            const double dx = cw > 0 ? (c.x - s.Cursor.x) / cw : 0;
            const double dy = ch > 0 ? (c.y - s.Cursor.y) / ch : 0;
            SetFractions(*top, Shifted(s.TopLeft, dx, dy), Shifted(s.BottomRight, dx, dy),
                         Shifted(s.CaptionCorner, dx, dy));
        }
        InputState.MouseSlots[0] = {0, 0}; // programs do not see the window's movement
    } else if (startDrag && top) {
        WndDragActive = true;
        WndDragSaved = {
            top, top->TopLeft, top->BottomRight, top->CaptionCorner, InputState.MouseSlots[1], ListLength()};
        WmDropEditFocus();
    }
}

void zoz::WmRetireClosing() {
    std::size_t i = 0;
    while (i < WndList.size()) {
        GlVokWnd* w = WndList[i];
        if (w->Closing && ++w->CloseFrames > CloseFramesMax)
            WndDestroy(static_cast<int32_t>(i));
        else
            ++i;
    }
    if (Drawing()) glEnable(GL_LIGHTING);
}

void zoz::WmEndFrameGl() {
    if (Drawing()) glLoadIdentity();
}

void zoz::ResetWindowManager() {
    EndDrag();
    FrameCovers = {};
    ResetWidgetInput();
    WmOpenSystemMenu = nullptr;
    ResetContextMenus();
}

void WndManagerFrame() {
    using namespace zoz;
    WmSystemMenuKey();
    if (!WndList.empty()) {
        WndCycleOnCtrlTab();
        WmRunProcedures();
        WmRunOutOfTurn();
        WmSetupGuiGl();
        WmDrawWindows();
        WmRunContextMenu();
        GlVokKoor p = WmCursorOnPlane();
        const bool startDrag = WmRaiseOnClick(p);
        WmDragStep(startDrag);
        WmWidgetInput(p);
        WmRetireClosing();
    }
    WmTakePoppedMenu();
    WmEndFrameGl();
}

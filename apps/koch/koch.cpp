#include "apps/koch/koch.h"

#include <GL/gl.h>
#include <cmath>
#include <string>
#include <vector>

#include "apps/captions.h"
#include "platform/gl_window.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/registry/registry.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/geometry/view_drag.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

constexpr auto& Caption = "Управление"_w1251;
constexpr const char* TypeNames[] = {
    "Тип-Треугольник"_w1251,
    "Тип-Звезда"_w1251,
    "Тип-Что-то"_w1251,
    "Тип-Лист"_w1251,
};

constexpr int TurnX = 0, TurnZ = 1, ShiftX = 2, ShiftY = 3, Zoom = 4;
const GlVokKoorPlosk FigureColor{0, 1, 1, 0.9};

// The points a hexagon's children are made of: its corners P0..P5, the edge midpoints, the centre
// C and the three points G1..G3 between the centre and two neighbouring midpoints.
enum Named { P0, P1, P2, P3, P4, P5, M01, M12, M23, M34, M45, M50, C, G1, G2, G3, NamedCount };

// The three children of each type, as lists of named points, in the order they are built.
using Child = std::array<Named, 6>;
constexpr std::array<std::array<Child, 3>, 4> Children = {{
    {{{M01, G1, C, G2, M12, P1}, {C, G2, M23, P3, M34, G3}, {M50, G1, C, G3, M45, P5}}},
    {{{G1, C, G2, M12, P1, M01}, {G2, M23, P3, M34, G3, C}, {G1, C, G3, M45, P5, M50}}},
    {{{M50, G1, C, G3, M45, P5}, {G1, C, G2, M12, P1, M01}, {C, G2, M23, P3, M34, G3}}},
    {{{M50, G1, C, G3, M45, P5}, {G1, C, G2, M12, P1, M01}, {G3, C, G2, M23, P3, M34}}},
}};

GlVokKoor Mid(const GlVokKoor& a, const GlVokKoor& b) {
    GlVokKoor m;
    Midpoint(a, b, m);
    return m;
}

GlVokKoor Centroid(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c) {
    return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
}

void BuildInto(std::vector<GlVokKoor>& out, const KohHexagon& h, int32_t depth, int32_t type) {
    if (depth <= 1) {
        for (int k = 5; k >= 0; --k)
            out.push_back(h[std::size_t(k)]);
        return;
    }
    if (type < 1 || type > 4) return;
    std::array<GlVokKoor, NamedCount> p;
    for (int k = 0; k < 6; ++k)
        p[std::size_t(k)] = h[std::size_t(k)];
    p[M01] = Mid(h[0], h[1]), p[M12] = Mid(h[1], h[2]), p[M23] = Mid(h[2], h[3]);
    p[M34] = Mid(h[3], h[4]), p[M45] = Mid(h[4], h[5]), p[M50] = Mid(h[5], h[0]);
    p[C] = Mid(h[1], h[4]);
    p[G1] = Centroid(p[C], p[M50], p[M01]);
    p[G2] = Centroid(p[C], p[M12], p[M23]);
    p[G3] = Centroid(p[M45], p[C], p[M34]);
    for (const Child& child : Children[std::size_t(type - 1)]) {
        KohHexagon next;
        for (std::size_t k = 0; k < 6; ++k)
            next[k] = p[child[k]];
        BuildInto(out, next, depth - 1, type);
    }
}

// 6 * 3^(depth - 1) points; 6 for a depth below 2.
std::size_t PointCount(int32_t depth) {
    std::size_t n = 6;
    for (int32_t d = 1; d < depth; ++d)
        n *= 3;
    return n;
}

// The figure as GL takes it, three floats a point, made once per build rather than by GL from the
// doubles every frame.
std::vector<float> Floats;

void KeepFloats(const GlVokWndUserMemory& m) {
    const std::vector<GlVokKoor>& points = KohFigure(m);
    Floats.resize(3 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Floats[3 * i] = float(points[i].x);
        Floats[3 * i + 1] = float(points[i].y);
        Floats[3 * i + 2] = float(points[i].z);
    }
}

// The figure anew for the window's depth and type (the base hexagon turned for type 4).
void Rebuild(GlVokWnd*& h, GlVokWndUserMemory& m) {
    KohFigure(m).clear();
    Koh6UBuild(h, zoz::KohBaseHexagon(KohType(m)), KohDepth(m));
    KeepFloats(m);
}

void SetDepthText(GlVokWnd*& h, int32_t depth) {
    WndSetText(h, 1, std::to_string(depth));
}

// Line-loop pairs of every hexagon (0-1, 1-2, .., 5-0 of each group of six), kept for the largest
// figure drawn so far.
std::vector<uint32_t> LoopIndices;

const uint32_t* Loops(std::size_t hexagons) {
    for (std::size_t k = LoopIndices.size() / 12; k < hexagons; ++k)
        for (uint32_t i = 0; i < 6; ++i) {
            LoopIndices.push_back(uint32_t(6 * k) + i);
            LoopIndices.push_back(uint32_t(6 * k) + (i + 1) % 6);
        }
    return LoopIndices.data();
}

void Draw(const GlVokWndUserMemory& m) {
    const std::size_t count = KohFigure(m).size(), hexagons = count / 6;
    DisableTexturing();
    SetColor(FigureColor);
    if (hexagons == 0) return;
    const uint32_t* indices = Loops(hexagons);
    if (Floats.size() != 3 * count) KeepFloats(m);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, Floats.data());
    glDrawRangeElements(GL_LINES, 0, GLuint(count - 1), GLsizei(hexagons * 12), GL_UNSIGNED_INT, indices);
    glPopClientAttrib();
}

void FollowMouse(GlVokWndUserMemory& m) {
    std::array<double, 5>& cam = KohCamera(m);
    GlVokKoor2f d;
    GetMouseSlot(1, d);
    if (MouseButtonHeld(3)) zoz::DragTurn(cam[TurnZ], cam[TurnX], d);
    if (MouseButtonHeld(1)) zoz::DragPan(cam[ShiftX], cam[ShiftY], d);
    if (InputState.MouseWheel == 1) cam[Zoom] *= 1.1;
    if (InputState.MouseWheel == -1) cam[Zoom] *= 0.9;
}

} // namespace

KohHexagon zoz::KohBaseHexagon(int32_t type) {
    const double turn = type == 4 ? 2 * M_PI / 3 : 0;
    KohHexagon h;
    for (int k = 1; k <= 6; ++k) {
        const double a = M_PI * k / 3 - M_PI / 6 + turn;
        h[std::size_t(k - 1)] = {3 * std::cos(a), 3 * std::sin(a), 0};
    }
    return h;
}

const char* zoz::KohTypeName(int32_t type) {
    return type >= 1 && type <= 4 ? TypeNames[type - 1] : "";
}

void Koh6UBuild(GlVokWnd* wnd, const KohHexagon& hexagon, int32_t depth) {
    GlVokWndUserMemory* m = WndUserMemory(wnd);
    if (!m || m->Ints1.size() < 2) return; // the type's slot
    const int32_t type = KohType(*m);
    if (depth > 1 && (type < 1 || type > 4)) return;
    std::vector<GlVokKoor>& points = KohFigure(*m);
    if (depth <= zoz::KohMaxDepth) points.reserve(points.size() + PointCount(depth));
    BuildInto(points, hexagon, depth, type);
}

void ProgrammaKoh6UStart(GlVokWnd*) {
    if (!CanLaunchProgram(zoz::ProgramKindViewer)) return;
    WndCreate(NewWnd, Caption, {130, 270});
    WndSetOwner(NewWnd, KochProgramName);
    WndSetProc(NewWnd, Koh6UFrame);
    WndSetProgramKind(NewWnd, zoz::ProgramKindViewer);
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) {
        m->Ints1.assign(zoz::KohIntCount, 0);
        KohDepth(*m) = 2;
        KohType(*m) = 1;
    }
    WndAddButtonNoProc(NewWnd, {6, 50}, {60, 100}, "+");
    WndAddButtonNoProc(NewWnd, {70, 50}, {124, 100}, "-");
    WndAddButtonNoProc(NewWnd, {6, 170}, {124, 210}, "Переключить Тип"_w1251);
    WndAddText(NewWnd, {6, 110}, {124, 160}, "");
    WndAddText(NewWnd, {6, 220}, {124, 260}, zoz::KohTypeName(1));
    WndSetRect(NewWnd, 3, {double(ScreenWidth - 10), 0});
    SetDepthText(NewWnd, 2);
    WndAddCloseButton(NewWnd);
    WndDetach(NewWnd);
}

void Koh6UFrame(GlVokWnd* wnd) {
    GlVokWnd* h = wnd;
    GlVokWndUserMemory* m = WndUserMemory(h);
    if (!m || m->Ints1.size() < zoz::KohIntCount) return;
    int32_t &depth = KohDepth(*m), &type = KohType(*m);
    if (KohBuilt(*m) == 0) {
        KohFigure(*m).clear();
        Koh6UBuild(h, zoz::KohBaseHexagon(1), depth);
        KeepFloats(*m);
        KohCamera(*m) = {0, 0, 0, 0, 1};
        KohBuilt(*m) = 1;
    }
    const std::array<double, 5>& cam = KohCamera(*m);
    if (zoz::PlatformHasWindow()) {
        glTranslatef(float(cam[ShiftX]), float(cam[ShiftY]), float(-6 * cam[Zoom]));
        glRotatef(float(cam[TurnX]), 1, 0, 0);
        glRotatef(float(cam[TurnZ]), 0, 0, 1);
    }
    if (WndButtonClicked(h, 1) && depth < zoz::KohMaxDepth) {
        ++depth;
        Rebuild(h, *m);
        SetDepthText(h, depth);
    }
    if (WndButtonClicked(h, 2) && depth > 1) {
        --depth;
        Rebuild(h, *m);
        SetDepthText(h, depth);
    }
    if (WndButtonClicked(h, 3)) {
        type = type >= 4 ? 1 : type + 1;
        WndSetText(h, 2, zoz::KohTypeName(type));
        Rebuild(h, *m);
    }
    if (zoz::PlatformHasWindow()) Draw(*m);
    FollowMouse(*m);
}

#include "apps/captions.h"
#include "apps/ncube/ncube.h"
#include "toolkit/geometry/point_marks.h"

#include <GL/gl.h>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/gl_window.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/captions.h"
#include "shell/registry/registry.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/geometry/view_drag.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

zoz::NCubeGlobals zoz::NCube;

namespace {

constexpr auto& Caption = "N-мерный куб."_w1251;
constexpr const char* ModeItems[] = {
    "Только камеру"_w1251,
    "Только с 4 по N"_w1251,
    "Крутить всё"_w1251,
    "Ничего не надо"_w1251,
};
constexpr auto& PointsWord = " Точек"_w1251;
constexpr auto& EdgesWord = " Ребер"_w1251;
constexpr auto& PerPointWords = " Рёбер из 1-й точки"_w1251;

// Rotation modes, as the combo box numbers its items.
constexpr int32_t ModeCamera = 1, ModeAngles = 2, ModeAll = 3, ModeNone = 4;
// Camera slots.
constexpr int Yaw = 0, Pitch = 1, PanX = 2, PanY = 3, Zoom = 4;

const GlVokKoorPlosk MarkColor{0, 1, 0, 0.7}, EdgeColor{0, 0.6, 1, 0.7}, AxisColor{0.8, 0, 0, 0.7},
    OriginColor{1, 1, 0, 0.7};
constexpr double SphereMark = 0.05, CubeMark = 0.02, AxisReach = 5000;

double Radians(double degrees) {
    return degrees * M_PI / 180.0;
}

double At(const std::vector<double>& v, std::size_t i) {
    return i < v.size() ? v[i] : 0.0;
}

// e_d = (cos a, sin a, cos b) with a = angles[2d - 7], b = angles[2d - 8].
GlVokKoor Direction(const std::vector<double>& angles, int32_t d) {
    const double a = Radians(At(angles, std::size_t(2 * d - 7))),
                 b = Radians(At(angles, std::size_t(2 * d - 8)));
    return {std::cos(a), std::sin(a), std::cos(b)};
}

// The cube mesh's corners; the shared mesh is built at GL set-up, a copy of our own stands in before.
const GlVokObj3& CubeCorners() {
    if (CubeMesh.points.size() >= 8) return CubeMesh;
    static const GlVokObj3 own = [] {
        GlVokObj3 o;
        MakeCube(o);
        return o;
    }();
    return own;
}

void BuildInto(std::vector<GlVokKoor>& out, const std::vector<double>& angles, int32_t n,
               const GlVokKoor& origin) {
    if (n == 3) {
        const GlVokObj3& cube = CubeCorners();
        for (std::size_t k = 0; k < 8; ++k) {
            const GlVokKoor& c = cube.points[k];
            out.push_back({origin.x + c.x + 0.5, origin.y + c.y + 0.5, origin.z + c.z + 0.5});
        }
        return;
    }
    GlVokKoor q = origin;
    KoorAdd(q, Direction(angles, n));
    BuildInto(out, angles, n - 1, origin);
    BuildInto(out, angles, n - 1, q);
}

// Buttons "-" and "+": N by one, the angle array two entries shorter or longer with it. Returns
// the change, -1, 0 or +1.
int32_t StepDimension(GlVokWnd*& h, GlVokWndUserMemory& m) {
    int32_t& n = NCubeN(m);
    std::vector<double>& angles = NCubeAngles(m);
    int32_t change = 0;
    if (WndButtonClicked(h, 1) && n > 3) {
        --n;
        angles.resize(angles.size() >= 2 ? angles.size() - 2 : 0);
        change = -1;
    }
    if (WndButtonClicked(h, 2) && n < zoz::NCubeMaxN) {
        ++n;
        angles.resize(angles.size() + 2);
        angles[angles.size() - 1] = zoz::NCubeRandom(360);
        angles[angles.size() - 2] = zoz::NCubeRandom(360);
        change = +1;
    }
    return change;
}

void StepSpeeds(GlVokWnd*& h, GlVokWndUserMemory& m) {
    const bool faster = WndButtonClicked(h, 3), slower = WndButtonClicked(h, 4),
               fresh = WndButtonClicked(h, 5);
    for (double& s : NCubeSpeeds(m)) {
        if (faster) s *= 1.2;
        if (slower) s *= 0.8;
        if (fresh) s = zoz::NCubeRandom(10) / 3.0;
    }
}

void RebuildSpeeds(GlVokWndUserMemory& m, int32_t mode) {
    std::vector<double>& s = NCubeSpeeds(m);
    s.clear();
    if (mode == ModeCamera || mode == ModeAll)
        for (int i = 0; i < 2; ++i)
            s.push_back(zoz::NCubeRandom(5) / 3.0);
    if (mode == ModeAngles || mode == ModeAll)
        for (std::size_t i = 0; i < NCubeAngles(m).size(); ++i)
            s.push_back(zoz::NCubeRandom(10) / 3.0);
}

void SetNumberText(GlVokWnd*& h, int32_t index, std::string_view before, int64_t number,
                   std::string_view after) {
    static std::string text; // reused, so that a steady frame allocates nothing
    text.assign(before);
    text += std::to_string(number);
    text += after;
    WndSetText(h, index, text);
}

// After N or the chosen mode changed: the texts, the combo box closed, the mode and its speeds.
void Refresh(GlVokWnd*& h, GlVokWndUserMemory& m, int32_t change) {
    const int32_t selection = WndGetComboIndex(h, 1);
    if (change == 0 && selection == NCubeMode(m)) return;
    const int32_t n = NCubeN(m);
    SetNumberText(h, 1, "N=", n, "");
    if (GlVokWndComboBox* box = zoz::WidgetAt(h, &GlVokWnd::ComboBoxes, 1)) {
        box->Items.clear();
        for (const char* item : ModeItems)
            WndAddComboItem(h, 1, item);
        box->Open = 0;
        box->Unfold = 0;
    }
    SetNumberText(h, 4, "", n, PerPointWords);
    NCubeMode(m) = ModeNone;
    if (change == 0 && selection == ModeNone) return;
    NCubeMode(m) = selection;
    RebuildSpeeds(m, selection);
}

double Turned(double angle, double step) {
    angle += step;
    return angle > 360 ? angle - 360 : angle;
}

void Rotate(GlVokWndUserMemory& m) {
    const int32_t mode = NCubeMode(m);
    const std::vector<double>& s = NCubeSpeeds(m);
    std::array<double, 5>& cam = NCubeCamera(m);
    std::size_t first = 0; // the first speed of the angles
    if ((mode == ModeCamera || mode == ModeAll) && s.size() >= 2) {
        cam[Pitch] = Turned(cam[Pitch], s[0]);
        cam[Yaw] = Turned(cam[Yaw], s[1]);
        first = 2;
    }
    if (mode == ModeAngles || mode == ModeAll)
        for (std::size_t i = 0; i < NCubeAngles(m).size() && first + i < s.size(); ++i)
            NCubeAngles(m)[i] = Turned(NCubeAngles(m)[i], s[first + i]);
}

void FollowMouse(GlVokWndUserMemory& m) {
    std::array<double, 5>& cam = NCubeCamera(m);
    GlVokKoor2f d;
    GetMouseSlot(1, d);
    if (MouseButtonHeld(3)) zoz::DragTurn(cam[Yaw], cam[Pitch], d);
    if (MouseButtonHeld(1)) zoz::DragPan(cam[PanX], cam[PanY], d);
    const double step = KeyDown(VK_SHIFT) ? 0.35 : 0.08;
    if (InputState.MouseWheel == -1) cam[Zoom] += step;
    if (InputState.MouseWheel == 1) cam[Zoom] -= step;
}

// The vertices centred on the origin, built again only when N or an angle changed.
void UpdateVertices(GlVokWnd* wnd, GlVokWndUserMemory& m) {
    zoz::NCubeGlobals& g = zoz::NCube;
    std::vector<GlVokKoor>& points = NCubeVertices(m);
    const int32_t n = NCubeN(m);
    const bool valid = n >= 3 && n <= zoz::NCubeMaxN;
    const std::size_t count = valid ? std::size_t(IntPower(2, n)) : 0;
    if (g.BuiltFor == wnd && g.BuiltN == n && g.BuiltAngles == NCubeAngles(m) && points.size() == count &&
        g.Floats.size() == 3 * count)
        return;
    points.clear();
    NCubeBuild(n, {}, wnd);
    if (!points.empty()) {
        GlVokKoor mean;
        for (const GlVokKoor& p : points)
            KoorAdd(mean, p);
        KoorScale(mean, -1.0 / double(points.size()));
        for (GlVokKoor& p : points)
            KoorAdd(p, mean);
    }
    // The edges go to GL as floats, as it would convert them itself every frame.
    g.Floats.resize(3 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        g.Floats[3 * i] = float(points[i].x);
        g.Floats[3 * i + 1] = float(points[i].y);
        g.Floats[3 * i + 2] = float(points[i].z);
    }
    g.BuiltFor = wnd;
    g.BuiltN = n;
    g.BuiltAngles = NCubeAngles(m);
}

void Draw(GlVokWnd*& h, const GlVokWndUserMemory& m, const std::vector<uint32_t>& edges) {
    const std::array<double, 5>& cam = NCubeCamera(m);
    glLoadIdentity();
    glTranslatef(float(cam[PanX]), float(cam[PanY]), float(cam[Zoom] - 6.0));
    glRotatef(float(cam[Pitch]), 1, 0, 0);
    glRotatef(float(cam[Yaw]), 0, 1, 0);
    DisableTexturing();

    SetColor(MarkColor);
    if (WndGetCheckBox(h, 3)) {
        if (WndGetCheckBox(h, 2))
            zoz::DrawPointSphereMarks(m.Points, SphereMark, zoz::MarkDepth::Outline);
        else
            DrawObj3TwoSidedAt(CubeMesh, m.Points, CubeMark);
    }

    SetColor(EdgeColor);
    const std::size_t count = NCubeVertices(m).size();
    if (!edges.empty() && count != 0 && zoz::NCube.Floats.size() == 3 * count) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, zoz::NCube.Floats.data());
        glDrawRangeElements(GL_LINES, 0, GLuint(count - 1), GLsizei(edges.size()), GL_UNSIGNED_INT,
                            edges.data());
        glPopClientAttrib();
    }

    if (WndGetCheckBox(h, 1)) {
        // The lines reach far past the fog's end, and fog interpolated from their ends would blacken
        // them whole as soon as the view turns: they are drawn unfogged, the figure keeps its fog.
        const bool fog = glIsEnabled(GL_FOG);
        glDisable(GL_FOG);
        SetColor(AxisColor);
        DrawLine({0, 0, AxisReach}, {0, 0, -AxisReach});
        DrawLine({0, AxisReach, 0}, {0, -AxisReach, 0});
        DrawLine({AxisReach, 0, 0}, {-AxisReach, 0, 0});
        glBegin(GL_LINES);
        for (int32_t d = 4; d <= NCubeN(m); ++d) {
            GlVokKoor e = Direction(NCubeAngles(m), d), f = e;
            KoorScale(e, AxisReach);
            KoorScale(f, -AxisReach);
            VertexKoorRef(e);
            VertexKoorRef(f);
        }
        glEnd();
        if (fog) glEnable(GL_FOG);
        SetColor(OriginColor);
        DrawPointSphere({0, 0, 0}, SphereMark);
    }
}

} // namespace

int64_t IntPower(int32_t a, int32_t n) {
    int64_t r = 1;
    for (int32_t i = 0; i < n; ++i)
        if (__builtin_mul_overflow(r, int64_t{a}, &r))
            return a < 0 && n % 2 != 0 ? std::numeric_limits<int64_t>::min()
                                       : std::numeric_limits<int64_t>::max();
    return r;
}

void NCubeBuild(int32_t n, const GlVokKoor& origin, GlVokWnd* wnd) {
    GlVokWndUserMemory* m = WndUserMemory(wnd);
    if (!m || n < 3 || n > zoz::NCubeMaxN) return;
    std::vector<GlVokKoor>& points = NCubeVertices(*m);
    points.reserve(points.size() + std::size_t(IntPower(2, n)));
    BuildInto(points, NCubeAngles(*m), n, origin);
}

const std::vector<uint32_t>& zoz::NCubeEdges(int32_t n) {
    NCubeGlobals& g = NCube;
    if (g.EdgesN == n) return g.Edges;
    g.EdgesN = n;
    g.Edges.clear();
    if (n < 3 || n > NCubeMaxN) return g.Edges;
    const auto count = uint32_t(IntPower(2, n));
    g.Edges.reserve(std::size_t(n) * count); // n * 2^(n - 1) edges of two indices
    auto edge = [&](uint32_t i, uint32_t j) {
        g.Edges.push_back(i);
        g.Edges.push_back(j);
    };
    for (uint32_t i = 0; i < count; i += 4) {
        edge(i, i + 1);
        edge(i + 1, i + 2);
        edge(i + 2, i + 3);
        edge(i + 3, i);
    }
    for (int32_t d = 3; d <= n; ++d) {
        const auto block = uint32_t(IntPower(2, d)), half = block / 2;
        for (uint32_t k = 0; k < count / block; ++k)
            for (uint32_t j = 0; j < half; ++j)
                edge(block * k + j, block * k + j + half);
    }
    return g.Edges;
}

int32_t zoz::NCubeRandom(int32_t n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(NCube.Random);
}

void zoz::ResetNCube(uint32_t seed) {
    NCube = {};
    NCube.Random.seed(seed);
}

void NDProgramStart(GlVokWnd*) {
    if (!CanLaunchProgram(zoz::ProgramKindViewer)) return;
    WndCreate(NewWnd, Caption, {200, 470});
    WndSetOwner(NewWnd, NCubeProgramName);
    WndSetProc(NewWnd, NCubeFrame);
    WndSetProgramKind(NewWnd, zoz::ProgramKindViewer);
    WndAddButtonNoProc(NewWnd, {8, 45}, {92, 85}, "-");
    WndAddButtonNoProc(NewWnd, {108, 45}, {192, 85}, "+");
    WndAddText(NewWnd, {8, 90}, {192, 130}, "N=3");
    WndAddComboBox(NewWnd, {8, 135}, {192, 175});
    for (const char* item : ModeItems)
        WndAddComboItem(NewWnd, 1, item);
    WndSetComboIndex(NewWnd, 1, ModeNone);
    // "Увеличить", "Уменьшить", "Изменить скорости вращения"
    WndAddButtonNoProc(NewWnd, {8, 180}, {192, 203}, "Увеличить скорости вращения"_w1251);
    WndAddButtonNoProc(NewWnd, {8, 207}, {192, 230}, "Уменьшить скорости вращения"_w1251);
    WndAddButtonNoProc(NewWnd, {8, 235}, {192, 257}, "Изменить скорости вращения"_w1251);
    WndAddText(NewWnd, {8, 330}, {192, 360}, "  Точек"_w1251);
    WndAddText(NewWnd, {8, 365}, {192, 395}, "  Рёбер"_w1251);
    WndAddText(NewWnd, {8, 400}, {192, 430}, "  Рёбер из 1-й точки"_w1251);
    WndAddCheckBox(NewWnd, {8, 263}, {25, 280}, false);
    WndAddText(NewWnd, {25, 263}, {192, 280}, "Показывать оси"_w1251);
    WndAddCheckBox(NewWnd, {8, 285}, {25, 305}, true);
    // The first letter is a Latin C.
    WndAddText(NewWnd, {25, 285}, {192, 305}, "Cферы вместо кубов в точках"_w1251);
    WndAddCheckBox(NewWnd, {8, 310}, {25, 325}, true);
    WndAddText(NewWnd, {25, 310}, {192, 325}, "Показывать точки"_w1251);
    WndAddButton(NewWnd, {8, 435}, {192, 465}, ExitCaption, CloseWndCallback);
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) {
        m->Ints1.assign(zoz::NCubeIntCount, 0);
        NCubeN(*m) = 3;
    }
    WndSetRect(NewWnd, 1, {10, 0});
    WndDetach(NewWnd);
    zoz::NCube.Random.seed(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

void NCubeFrame(GlVokWnd* wnd) {
    GlVokWnd* h = wnd;
    GlVokWndUserMemory* m = WndUserMemory(h);
    if (!m || m->Ints1.size() < zoz::NCubeIntCount) return;
    const int32_t change = StepDimension(h, *m);
    StepSpeeds(h, *m);
    Refresh(h, *m, change);
    Rotate(*m);
    FollowMouse(*m);
    UpdateVertices(wnd, *m);
    const std::vector<uint32_t>& edges = zoz::NCubeEdges(NCubeN(*m));
    SetNumberText(h, 2, "", int64_t(NCubeVertices(*m).size()), PointsWord);
    SetNumberText(h, 3, "", int64_t(edges.size() / 2), EdgesWord);
    if (zoz::PlatformHasWindow()) Draw(h, *m, edges);
}

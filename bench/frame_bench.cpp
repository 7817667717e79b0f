// One window-manager frame of the demo scene: N cascaded 400 x 300 windows of 20 widgets each.
//   frame_bench [benchmark flags]      the frame with drawing at 1920 x 1080 (glFinish included) in
//                                      the built-in look and skinned with the shipped resource set,
//                                      and the frame logic alone without GL
//   frame_bench --logic-frames F N [menu | C]  F headless frames of N windows, nothing else (for
//                                      callgrind); with "menu" the open context menu of the
//                                      benchmarks below over them, with a number C the cursor C of
//                                      the benchmarks with input
//   frame_bench --gl-frames F N L      F frames of N windows with drawing in look L (for perf stat);
//                                      prints the resident memory after frame 100, every 1000th and the last
// The Menu benchmarks run the frame with a context menu of 20 items open over the scene, the submenu
// of its first item open beside it and the cursor on that submenu's first row.
// The Input benchmarks place the cursor over the top one of 30 windows: on its body, on a button
// with a hint, and with the widgets window on top: on its body, on the second row of its unfolded
// combo box, on its focused edit box.
// Each benchmark reports the C++ heap allocations of its steady frames (allocs_per_frame), and the
// GL one the array draws the windows took (draws_per_frame) and the depth buffer's bits (depth_bits).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/support/heap_count.h"
#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/draw_batch.h"
#include "shell/wm/widget_input.h"
#include "shell/wm/wm.h"
#include "tests/demo/demo_scene.h"
#include "tests/support/gl_test.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace {

constexpr int Width = 1920, Height = 1080;

// The plane the start-up calibration finds for a full 1920 x 1080 view at depth 6.
void SetPlaneForHeadless() {
    const double hy = 6 * std::tan(M_PI / 6), hx = hy * Width / Height;
    PlaneCorners[0][0] = {-hx, hy, 0};
    PlaneCorners[0][1] = {hx, hy, 0};
    PlaneCorners[0][2] = {hx, -hy, 0};
    PlaneCorners[0][3] = {-hx, -hy, 0};
}

// The look of the scene: 0 the built-in one (flat colours, stroke font), 1 the shipped resource
// set as the demo starts with it (the default skin and the loaded font).
bool UseLook(int look) {
    static bool loaded = false;
    static int32_t skin = -1, font = -1;
    if (look == 1 && !loaded) {
        if (!zoz::test::LoadResourceSet()) return false;
        skin = CurrentSkin, font = CurrentFont, loaded = true;
    }
    CurrentSkin = look == 1 ? skin : -1;
    CurrentFont = look == 1 ? font : -1;
    return true;
}

// Where the cursor is in the Input benchmarks; the last three with the widgets window on top.
enum Cursor { NoInput = -1, OnBody, OnHintedButton, OnWidgetsBody, OnUnfoldedCombo, InFocusedEdit };

// Screen pixel of window pixel (x, y) of the top window.
GlVokKoor2f TopWindowPixel(double x, double y) {
    const GlVokWnd* w = TopWnd();
    return {w->TopLeft.x * ScreenWidth + x, w->TopLeft.y * ScreenHeight + y};
}

// One frame with a left press (MouseLeftDown) or release (MouseLeftUp) at the cursor.
void FrameWithMouse(int32_t event) {
    InputState.MouseEvent = event;
    InputState.MouseHeld[0] = event == MouseLeftDown;
    WndManagerFrame();
    InputState.MouseEvent = 0;
    InputState.MouseHeld[0] = 0;
}

// The scene; with a cursor of the Input benchmarks the windows have glided into place and the
// cursor lies where that benchmark puts it, a combo box opened or an edit box focused by a click.
void OpenScene(int windows, int cursor = NoInput) {
    zoz::ResetWindowList();
    zoz::ResetWindowManager();
    if (cursor >= OnWidgetsBody)
        zoz::demo::OpenDemoScene(windows);
    else
        zoz::demo::OpenDemoWindows(windows);
    // The cursor rests over the windows' bodies: the hit tests run, nothing is raised.
    InputState.MouseSlots[1] = {100, 400};
    if (cursor == NoInput) return;
    for (int i = 0; i < 60; ++i)
        WndManagerFrame();
    switch (cursor) {
    case OnBody:
        InputState.MouseSlots[1] = TopWindowPixel(100, 260);
        break;
    case OnHintedButton:
        InputState.MouseSlots[1] = TopWindowPixel(55, 62);
        break;
    case OnWidgetsBody:
        InputState.MouseSlots[1] = TopWindowPixel(200, 200);
        break;
    case OnUnfoldedCombo:
        InputState.MouseSlots[1] = TopWindowPixel(100, 62);
        FrameWithMouse(MouseLeftUp);
        InputState.MouseSlots[1] = TopWindowPixel(100, 87);
        break;
    case InFocusedEdit:
        InputState.MouseSlots[1] = TopWindowPixel(100, 102);
        FrameWithMouse(MouseLeftDown);
        break;
    default:
        break;
    }
}

// The cursor's viewport pixel over a point of the GUI plane.
GlVokKoor2f PixelOf(const GlVokKoor& p) {
    const GlVokKoor &tl = PlaneCorners[0][0], &br = PlaneCorners[0][2];
    const double w = ScreenWidth - 2.0 * ScreenMarginSide;
    const double h = ScreenHeight - double(ScreenMarginTop) - ScreenMarginBottom;
    return {ScreenMarginSide + (p.x - tl.x) / (br.x - tl.x) * w,
            ScreenMarginTop + (tl.y - p.y) / (tl.y - br.y) * h};
}

GlVokContextMenu* BuildBenchSubmenu(GlVokWnd* owner) {
    MenuCreate(NewMenu);
    for (int i = 1; i <= 10; ++i)
        MenuAddItem(NewMenu, "Entry " + std::to_string(i), zoz::MenuItemAction, NoAction);
    GlVokContextMenu* result = nullptr;
    MenuFinishSubmenu(NewMenu, &owner, nullptr, result);
    return result;
}

// Pops the menu up at the cursor, lets it unfold, clicks its first item open and rests the cursor
// on the submenu's first row.
void OpenBenchMenu() {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, "Submenu", zoz::MenuItemBuilder, BuildBenchSubmenu);
    for (int i = 2; i <= 20; ++i)
        MenuAddItem(NewMenu, "Item " + std::to_string(i),
                    i % 5 == 0 ? zoz::MenuItemGreyed : zoz::MenuItemAction, NoAction);
    GlVokWnd* owner = TopWnd();
    MenuPopup(NewMenu, &owner, nullptr);
    for (int i = 0; i < 40; ++i)
        WndManagerFrame();
    GlVokContextMenu* root = OpenMenu;
    InputState.MouseSlots[1] = PixelOf(zoz::MenuItemAnchor(*root, zoz::MenuMeasures(*root), 0));
    InputState.MouseEvent = MouseLeftUp;
    WndManagerFrame();
    InputState.MouseEvent = 0;
    for (int i = 0; i < 40; ++i)
        WndManagerFrame();
    const GlVokContextMenu* sub = root->Items[0].Child;
    if (sub) InputState.MouseSlots[1] = PixelOf(zoz::MenuItemAnchor(*sub, zoz::MenuMeasures(*sub), 0));
}

// The menu as OpenBenchMenu leaves it: open, with its submenu open.
bool BenchMenuOpen() {
    return OpenMenu && OpenMenu->Visible && OpenMenu->Items[0].Child && OpenMenu->Items[0].Child->Visible;
}

void RunFrames(benchmark::State& state, bool gl, int windows, bool menu, int cursor = NoInput) {
    OpenScene(windows, cursor);
    for (int i = 0; i < 60; ++i)
        WndManagerFrame(); // settle: the windows have glided into place, a combo box has unfolded
    if ((cursor == OnUnfoldedCombo && !ComboOpen) || (cursor == InFocusedEdit && !EditFocus)) {
        state.SkipWithError("the combo box did not open or the edit box took no focus");
        return;
    }
    if (menu) {
        OpenBenchMenu();
        if (!BenchMenuOpen()) {
            state.SkipWithError("the menu did not open");
            return;
        }
    }
    const long before = zoz::bench::HeapAllocations(), drawsBefore = zoz::BatchDrawCount();
    for (auto _ : state) {
        if (gl) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        WndManagerFrame();
        if (gl) glFinish();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(zoz::bench::HeapAllocations() - before) / double(state.iterations()));
    state.counters["widgets"] = double(windows * 20);
    if (gl) {
        state.counters["draws_per_frame"] =
            benchmark::Counter(double(zoz::BatchDrawCount() - drawsBefore) / double(state.iterations()));
        GLint depthBits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        state.counters["depth_bits"] = depthBits; // the clear's cost follows the depth buffer's size
    }
    if (menu && !BenchMenuOpen()) state.SkipWithError("the menu closed while measured");
    zoz::ResetWindowList();
}

void RunLogicFrames(benchmark::State& state, int windows, bool menu, int cursor = NoInput) {
    if (zoz::PlatformHasWindow()) {
        state.SkipWithError("run the logic benchmark before the GL one (--benchmark_filter=Logic)");
        return;
    }
    ScreenWidth = Width, ScreenHeight = Height;
    SetPlaneForHeadless();
    RunFrames(state, false, windows, menu, cursor);
}

void BM_FrameLogic(benchmark::State& state) {
    RunLogicFrames(state, int(state.range(0)), false);
}
void BM_FrameLogicMenu(benchmark::State& state) {
    RunLogicFrames(state, int(state.range(0)), true);
}
// Argument: the cursor (Cursor), over the top one of 30 windows.
void BM_FrameLogicInput(benchmark::State& state) {
    RunLogicFrames(state, 30, false, int(state.range(0)));
}

// The process's resident set size, from /proc.
long ResidentKiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld", &kib) == 1) break;
    std::fclose(f);
    return kib;
}

bool OpenGl() {
    static bool ready = false;
    if (!ready && zoz::test::OpenGlWindow(Width, Height)) {
        zoz::CalibrateGuiPlane();
        ready = true;
    }
    return ready;
}

void RunGlFrames(benchmark::State& state, int windows, int look, bool menu, int cursor = NoInput) {
    if (!OpenGl()) {
        state.SkipWithError("no GL context (is DISPLAY set?)");
        return;
    }
    if (!UseLook(look)) {
        state.SkipWithError("no resource folder");
        return;
    }
    RunFrames(state, true, windows, menu, cursor);
}

// Arguments: windows, look (0 built-in, 1 shipped).
void BM_FrameGL(benchmark::State& state) {
    RunGlFrames(state, int(state.range(0)), int(state.range(1)), false);
}
void BM_FrameGLMenu(benchmark::State& state) {
    RunGlFrames(state, int(state.range(0)), int(state.range(1)), true);
}
// Argument: the cursor (Cursor), over the top one of 30 windows, in the built-in look.
void BM_FrameGLInput(benchmark::State& state) {
    RunGlFrames(state, 30, 0, false, int(state.range(0)));
}

BENCHMARK(BM_FrameLogic)->Arg(1)->Arg(10)->Arg(30);
BENCHMARK(BM_FrameLogicMenu)->Arg(30);
BENCHMARK(BM_FrameLogicInput)->ArgName("cursor")->DenseRange(OnBody, InFocusedEdit);
BENCHMARK(BM_FrameGL)
    ->ArgNames({"windows", "skinned"})
    ->ArgsProduct({{1, 10, 30}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGLMenu)
    ->ArgNames({"windows", "skinned"})
    ->ArgsProduct({{30}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGLInput)
    ->ArgName("cursor")
    ->DenseRange(OnBody, InFocusedEdit)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--logic-frames") == 0) {
        ScreenWidth = Width, ScreenHeight = Height;
        SetPlaneForHeadless();
        const bool menu = argc == 5 && std::strcmp(argv[4], "menu") == 0;
        OpenScene(std::atoi(argv[3]), argc == 5 && !menu ? std::atoi(argv[4]) : NoInput);
        if (menu) {
            for (int i = 0; i < 60; ++i)
                WndManagerFrame();
            OpenBenchMenu();
            if (!BenchMenuOpen()) return 1;
        }
        for (int i = std::atoi(argv[2]); i > 0; --i)
            WndManagerFrame();
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "--gl-frames") == 0) {
        if (!OpenGl() || !UseLook(std::atoi(argv[4]))) return 1;
        OpenScene(std::atoi(argv[3]));
        const int frames = std::atoi(argv[2]);
        for (int i = 1; i <= frames; ++i) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            WndManagerFrame();
            glFinish();
            if (i == 100 || i % 1000 == 0 || i == frames) {
                std::printf("frame %d: resident %ld KiB\n", i, ResidentKiB());
                std::fflush(stdout);
            }
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

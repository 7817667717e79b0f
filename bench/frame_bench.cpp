// One window-manager frame of the demo scene: N cascaded 400 x 300 windows of 20 widgets each.
//   frame_bench [benchmark flags]      the frame with drawing at 1920 x 1080 (glFinish included),
//                                      and the frame logic alone without GL
//   frame_bench --logic-frames F N     F headless frames of N windows, nothing else (for callgrind)
// Each benchmark reports the C++ heap allocations of its steady frames (allocs_per_frame).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "shell/wm/wm.h"
#include "tests/demo/demo_scene.h"
#include "tests/support/gl_test.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace {
std::atomic<long> Allocations{0};
}

// The replaced global operators pair malloc with free; GCC cannot see that across the inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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

void OpenScene(int windows) {
    zoz::ResetWindowList();
    zoz::ResetWindowManager();
    zoz::demo::OpenDemoWindows(windows);
    // The cursor rests over the top window's body: the hit tests run, nothing is raised.
    InputState.MouseSlots[1] = {100, 400};
}

void RunFrames(benchmark::State& state, bool gl) {
    OpenScene(int(state.range(0)));
    for (int i = 0; i < 60; ++i)
        WndManagerFrame(); // settle: the windows have glided into place
    const long before = Allocations.load();
    for (auto _ : state) {
        if (gl) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        WndManagerFrame();
        if (gl) glFinish();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(Allocations.load() - before) / double(state.iterations()));
    state.counters["widgets"] = double(state.range(0) * 20);
    zoz::ResetWindowList();
}

void BM_FrameLogic(benchmark::State& state) {
    if (zoz::PlatformHasWindow()) {
        state.SkipWithError("run the logic benchmark before the GL one (--benchmark_filter=Logic)");
        return;
    }
    ScreenWidth = Width, ScreenHeight = Height;
    SetPlaneForHeadless();
    RunFrames(state, false);
}

void BM_FrameGL(benchmark::State& state) {
    static bool ready = false;
    if (!ready) {
        if (!zoz::test::OpenGlWindow(Width, Height)) {
            state.SkipWithError("no GL context (is DISPLAY set?)");
            return;
        }
        zoz::CalibrateGuiPlane();
        ready = true;
    }
    RunFrames(state, true);
}

BENCHMARK(BM_FrameLogic)->Arg(1)->Arg(10)->Arg(30);
BENCHMARK(BM_FrameGL)
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--logic-frames") == 0) {
        ScreenWidth = Width, ScreenHeight = Height;
        SetPlaneForHeadless();
        OpenScene(std::atoi(argv[3]));
        for (int i = std::atoi(argv[2]); i > 0; --i)
            WndManagerFrame();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

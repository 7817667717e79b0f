// The viewers' frames on a 1920 x 1080 view, one window-manager frame each (the viewer's procedure
// drawing its figure, then its control window), glFinish included:
//   BM_NCubeFrame/N            N = 3..12, turning in every dimension with sphere marks, so the
//                              vertices are rebuilt every frame
//   BM_NCubeFrameMarks/N/M     N = 10 and 12 standing still with marks M: 0 none, 1 cubes, 2 spheres
//   BM_KochFrame/depth         depth 1..10
// All run in the shell's GL state as shipped: smoothed lines 1.5 pixels wide, blending, lighting,
// the fog; the N-cube with its vertex balls on, as it opens. Each reports wall and CPU time per
// frame and the C++ heap allocations of its steady frames (allocs_per_frame); the first and the
// last fit their times to the figure's size, 2^N N for the N-cube and 3^depth for the Koch figure
// (the _BigO and _RMS lines).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "apps/koch/koch.h"
#include "apps/ncube/ncube.h"
#include "bench/support/heap_count.h"
#include "bench/support/scene_frame.h"
#include "tests/support/reset_modules.h"
#include "platform/shell.h"
#include "shell/wm/wm.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/window/window.h"

namespace {

constexpr int Width = 1920, Height = 1080;

bool OpenGl() {
    return zoz::bench::OpenSceneView(Width, Height);
}

void Frame() {
    zoz::bench::SceneFrame();
}

void Press(GlVokWnd* w, int button) {
    w->Buttons[std::size_t(button - 1)].Clicked = 1;
    Frame();
}

void Measure(benchmark::State& state, int64_t size) {
    for (int i = 0; i < 30; ++i)
        Frame(); // settle: the window has glided into place
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    if (!glIsEnabled(GL_LINE_SMOOTH) || !glIsEnabled(GL_FOG) || !glIsEnabled(GL_BLEND) || width != 1.5f) {
        state.SkipWithError("not the shell's GL state");
        zoz::test::ResetModulesKeepingResources();
        return;
    }
    const long before = zoz::bench::HeapAllocations();
    for (auto _ : state)
        Frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(zoz::bench::HeapAllocations() - before) / double(state.iterations()));
    state.SetComplexityN(size);
    zoz::test::ResetModulesKeepingResources();
}

void NCube(benchmark::State& state, bool turning, int marks) {
    if (!OpenGl()) {
        state.SkipWithError("no GL context (is DISPLAY set?)");
        return;
    }
    const int n = int(state.range(0));
    zoz::test::ResetModulesKeepingResources(); // the calibrated plane stays
    NDProgramStart(nullptr);
    GlVokWnd* w = WndList.back();
    Frame();
    while (WndUserMemory(w)->Ints1[0] < n)
        Press(w, 2);
    if (turning) {
        w->ComboBoxes[0].Selected = 2; // every rotation at once
        Frame();
    }
    w->CheckBoxes[2].Checked = marks > 0;
    w->CheckBoxes[1].Checked = marks == 2;
    Measure(state, IntPower(2, n) * n);
}

void BM_NCubeFrame(benchmark::State& state) {
    NCube(state, true, 2);
}
void BM_NCubeFrameMarks(benchmark::State& state) {
    NCube(state, false, int(state.range(1)));
}

void BM_KochFrame(benchmark::State& state) {
    if (!OpenGl()) {
        state.SkipWithError("no GL context (is DISPLAY set?)");
        return;
    }
    const int depth = int(state.range(0));
    zoz::test::ResetModulesKeepingResources();
    ProgrammaKoh6UStart(nullptr);
    GlVokWnd* w = WndList.back();
    Frame();
    while (WndUserMemory(w)->Ints1[0] < depth)
        Press(w, 1);
    while (WndUserMemory(w)->Ints1[0] > depth)
        Press(w, 2);
    Measure(state, IntPower(3, depth));
}

BENCHMARK(BM_NCubeFrame)
    ->DenseRange(3, zoz::NCubeMaxN)
    ->Complexity(benchmark::oN)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NCubeFrameMarks)
    ->ArgNames({"N", "marks"})
    ->ArgsProduct({{10, zoz::NCubeMaxN}, {0, 1, 2}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KochFrame)
    ->DenseRange(1, zoz::KohMaxDepth)
    ->Complexity(benchmark::oN)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

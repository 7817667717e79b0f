// The platform's cost per frame: one main-loop step with an empty window-manager frame.
#include "platform/shell.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void BM_ShellStepHeadless(benchmark::State& state) {
    zoz::test::ResetModules();
    zoz::PlatformSetHeadless(1280, 1024);
    zoz::PlatformSetWndProc(ShellWndProc);
    ScreenWidth = 1280, ScreenHeight = 1024, Fullscreen = 1;
    ShellHooks = {};
    zoz::PlatformDispatchMessage({WM_CREATE, 0, 0});
    AutoDelay = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ShellStep(0, false, false));
}
BENCHMARK(BM_ShellStepHeadless);

// The empty loop on a real 1280x1024 GL window (llvmpipe under Xvfb), delay off:
// clear, swap, pump. Skipped without a display.
void BM_ShellStepEmptyFrameGL(benchmark::State& state) {
    if (!zoz::test::OpenGlWindow(1280, 1024)) {
        state.SkipWithError("no display");
        return;
    }
    zoz::test::ResetModules();
    zoz::PlatformSetWndProc(ShellWndProc);
    ShellHooks = {};
    zoz::PlatformDispatchMessage({WM_CREATE, 0, 0});
    AutoDelay = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ShellStep(0, false, false));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShellStepEmptyFrameGL)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

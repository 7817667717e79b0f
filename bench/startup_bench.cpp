// Start-up with the generated resource set: the window-system initialisation
// (calibration, fonts, textures, skins, sound loader) up to the first frame, with
// the sounds loading on their thread, and with the main thread waiting for them as
// foreground loading would. Skipped without a display.
#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "shell/sound/sound.h"
#include "shell/sound/sound_loader.h"
#include "tests/support/gl_test.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/textures.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

bool Prepare(benchmark::State& state) {
    if (!zoz::test::OpenGlWindow(1280, 1024)) {
        state.SkipWithError("no display");
        return false;
    }
    static bool moved = false;
    if (!moved) {
        setenv("ALSOFT_DRIVERS", "null", 0);
        std::string dir = std::string(ZOZ_BINARY_DIR) + "/resources";
        if (chdir(dir.c_str()) != 0) {
            state.SkipWithError("no resource folder");
            return false;
        }
        moved = true;
    }
    return true;
}

void Reset() {
    zoz::ResetSound();
    zoz::ResetFonts();
    zoz::ResetTextures();
    zoz::ResetSkins();
}

void BM_StartupThreadedSounds(benchmark::State& state) {
    if (!Prepare(state)) return;
    for (auto _ : state) {
        InitWindowSystem();
        ShellStep(0, false, false); // the first frame
        state.PauseTiming();
        zoz::WaitSoundLoading();
        Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupThreadedSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupWaitingForSounds(benchmark::State& state) {
    if (!Prepare(state)) return;
    for (auto _ : state) {
        InitWindowSystem();
        zoz::WaitSoundLoading();
        ShellStep(0, false, false);
        state.PauseTiming();
        Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupWaitingForSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

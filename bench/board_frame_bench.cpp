// The board's frame on a 1920 x 1080 view, one window-manager frame each (the board's procedure
// drawing the scene and reading the point under the pointer, then its strip), glFinish included:
//   BM_BoardFrame/N          a dodecahedron with N user points on its faces, N segments joining
//                            them in turn and two sections, the pointer over the solid, nothing
//                            changing
//   BM_BoardFrameTool/N/T    the same with a construction tool on top, picking every frame:
//                            T = 1 the point tool (the marker at the pointer), 2 the section tool
// Each reports wall and CPU time per frame, the depth-buffer reads per frame (depth_reads: the
// window manager's read of the pointer on the GUI plane, and the board's, made only when the
// pointer, the view or the scene changed, so none here), and the C++ heap
// allocations of its steady frames (allocs_per_frame); the _BigO and _RMS lines fit the time to N.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "apps/board/board.h"
#include "apps/board/frame.h"
#include "apps/board/geometry.h"
#include "apps/board/panel.h"
#include "apps/board/tools.h"
#include "bench/support/heap_count.h"
#include "bench/support/scene_frame.h"
#include "platform/input.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/unproject.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"
#include "toolkit/window/window.h"

namespace {

constexpr int Width = 1920, Height = 1080;

// Everything the board writes (its snapshot folder) goes to a folder of its own.
bool OpenGl() {
    if (!zoz::bench::OpenSceneView(Width, Height)) return false;
    static const zoz::test::TempWorkingFolder folder; // removed when the process ends
    return true;
}

// N points spread over the faces, each between its face's centre and one of the face's corners.
void Fill(GlVokWnd* board, int n) {
    DoskaNewPolyhedron(board, MakeDodecahedron);
    const GlVokObj3& poly = BoardPolyhedron(board);
    auto& users = BoardUserPoints(board);
    for (int i = 0; i < n; ++i) {
        const auto& face = poly.faces[std::size_t(i) % poly.faces.size()];
        GlVokKoor c;
        for (std::uint16_t k : face)
            c = {c.x + poly.points[k].x / double(face.size()), c.y + poly.points[k].y / double(face.size()),
                 c.z + poly.points[k].z / double(face.size())};
        const GlVokKoor& v = poly.points[face[std::size_t(i / 12) % face.size()]];
        const double t = 0.2 + 0.6 * double((i / 60) % 5) / 5.0;
        users.push_back({c.x + t * (v.x - c.x), c.y + t * (v.y - c.y), c.z + t * (v.z - c.z)});
    }
    for (int i = 0; i < n; ++i)
        BoardSegments(board).push_back(
            {DPoint{zoz::OwnerUserPoint, i}, DPoint{zoz::OwnerUserPoint, (i + 1) % n}});
    const DPoint first[3] = {
        {zoz::OwnerPolyhedron, 0}, {zoz::OwnerPolyhedron, 7}, {zoz::OwnerPolyhedron, 13}};
    const DPoint second[3] = {
        {zoz::OwnerPolyhedron, 2}, {zoz::OwnerPolyhedron, 11}, {zoz::OwnerPolyhedron, 17}};
    SectionFromChosen(board, first);
    SectionFromChosen(board, second);
    BoardFlag(board)[zoz::BoardFlagChanged] = 0; // no snapshot: nothing changes from here
}

void Measure(benchmark::State& state, int tool) {
    if (!OpenGl()) {
        state.SkipWithError("no GL context (is DISPLAY set?)");
        return;
    }
    const int n = int(state.range(0));
    zoz::test::ResetModulesKeepingResources(); // the calibrated plane stays
    DoskaProgramStart(nullptr);
    GlVokWnd* board = WndList.back();
    Fill(board, n);
    if (tool == 1) PointToolWindow(board);
    if (tool == 2) SectionToolWindow(board);
    InputState.MouseSlots[1] = InputState.MouseSlots[2] = {Width / 2.0 + 40, Height / 2.0 + 30};
    for (int i = 0; i < 30; ++i)
        zoz::bench::SceneFrame(); // settle: the windows have glided into place
    const long allocs = zoz::bench::HeapAllocations();
    const long reads = zoz::DepthReads();
    for (auto _ : state)
        zoz::bench::SceneFrame();
    const double frames = double(state.iterations());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(zoz::bench::HeapAllocations() - allocs) / frames);
    state.counters["depth_reads"] = benchmark::Counter(double(zoz::DepthReads() - reads) / frames);
    state.SetComplexityN(n);
    zoz::test::ResetModulesKeepingResources();
}

void BM_BoardFrame(benchmark::State& state) {
    Measure(state, 0);
}
BENCHMARK(BM_BoardFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

void BM_BoardFrameTool(benchmark::State& state) {
    Measure(state, int(state.range(1)));
}
BENCHMARK(BM_BoardFrameTool)
    ->ArgsProduct({{10, 100, 1000}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();

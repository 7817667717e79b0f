// The geometry board: a cross-section (trace points, polygon order, construction lines) of
// prisms and sphere meshes from 4 to about 1,000 vertices by an oblique plane through the
// middle, the polygon ordering and the trace point merge alone, and saving and loading a board
// of many user points.
#include "apps/board/board.h"
#include "apps/board/geometry.h"
#include "apps/board/save_file.h"
#include "platform/input.h"
#include "tests/apps/board/section_shapes.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/window/window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <unistd.h>

namespace {

using zoz::test::Prism;
using zoz::test::Sphere;

// The plane 0.9 x + 0.3 y + 0.31 z = 0.013: through the middle, through no vertex.
const GlVokKoor PlaneA{0.013 / 0.9, 0, 0}, PlaneB{0, 0.013 / 0.3, 0}, PlaneC{0, 0, 0.013 / 0.31};

void Cut(benchmark::State& state, const GlVokObj3& poly) {
    std::vector<std::vector<std::int32_t>> edges;
    zoz::BuildEdges(poly, edges);
    GlVokObj3 s;
    for (auto _ : state) {
        s = zoz::CutPolyhedron(poly, edges, PlaneA, PlaneB, PlaneC);
        benchmark::DoNotOptimize(s.faces.data());
    }
    state.counters["vertices"] = static_cast<double>(poly.points.size());
    state.counters["edges"] = static_cast<double>(edges.size());
    state.counters["kept"] = static_cast<double>(s.points.size());
    state.counters["polygon"] = static_cast<double>(s.faces[0].size());
    state.counters["lines"] = static_cast<double>(s.faces.size() - 1);
}

void BM_SectionTetrahedron(benchmark::State& state) {
    GlVokObj3 o;
    MakeTetrahedron(o);
    Cut(state, o);
}
BENCHMARK(BM_SectionTetrahedron)->Unit(benchmark::kMicrosecond);

void BM_SectionPrism(benchmark::State& state) {
    Cut(state, Prism(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SectionPrism)->Arg(3)->Arg(8)->Arg(32)->Arg(125)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_SectionSphere(benchmark::State& state) {
    Cut(state, Sphere(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_SectionSphere)
    ->Args({1, 3})
    ->Args({2, 8})
    ->Args({4, 15})
    ->Args({10, 25})
    ->Args({20, 50})
    ->Unit(benchmark::kMicrosecond);

// The ordering alone: the points of a convex n-gon in shuffled order.
void BM_OrderSectionPolygon(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<GlVokKoor> points;
    std::vector<std::int32_t> candidates;
    for (int i = 0; i < n; ++i) {
        const int k = (i * 7919) % n; // a fixed shuffle (7919 is prime)
        const double a = 2 * std::numbers::pi * k / n;
        points.push_back({std::cos(a), std::sin(a), 0});
        candidates.push_back(i);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(OrderSectionPolygon(points, candidates, {0, 0, 1}));
    state.counters["points"] = n;
}
BENCHMARK(BM_OrderSectionPolygon)->RangeMultiplier(4)->Range(4, 4096)->Unit(benchmark::kMicrosecond);

// The merge of trace points alone: n points of the plane z = 0.3 x spread over [-1, 1], every
// fourth a copy of an earlier one moved by less than the merge distance.
void BM_MergeTracePoints(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<GlVokKoor> met;
    unsigned seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    };
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 3) {
            const GlVokKoor& p = met[static_cast<std::size_t>(i / 2)];
            met.push_back({p.x + next() * 0.002, p.y + next() * 0.002, p.z});
        } else {
            const double x = next(), y = next();
            met.push_back({x, y, 0.3 * x});
        }
    }
    std::size_t kept = 0;
    for (auto _ : state) {
        const std::vector<GlVokKoor> k = zoz::MergeTracePoints(met);
        kept = k.size();
        benchmark::DoNotOptimize(k.data());
    }
    state.counters["points"] = n;
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_MergeTracePoints)->RangeMultiplier(4)->Range(4, 4096)->Unit(benchmark::kMicrosecond);

// A board window with a cube and n user points, in a fresh folder.
struct BoardFixture {
    GlVokWnd* w = nullptr;
    const zoz::test::TempFolder folder;

    explicit BoardFixture(int n) {
        ScreenWidth = 1600;
        ScreenHeight = 1200;
        WndCreate(NewWnd, "board", {1600, 40});
        w = NewWnd;
        WndDetach(NewWnd);
        DoskaSetDefaults(w);
        DoskaNewPolyhedron(w, MakeCube);
        for (int i = 0; i < n; ++i)
            BoardUserPoints(w).push_back({std::sin(i * 0.37), std::cos(i * 0.11), std::sin(i * 1.3) * 0.5});
    }
    ~BoardFixture() { zoz::test::ResetModules(); }
};

void BM_SaveLoadText(benchmark::State& state) {
    BoardFixture b(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        zoz::TextOut out;
        zoz::WriteZsd(b.w->UserMemory, out);
        bytes = out.text.size();
        if (!zoz::ParseBoardFile(out.text, b.w->UserMemory, true).ok) state.SkipWithError("not read back");
    }
    state.counters["user_points"] = static_cast<double>(state.range(0));
    state.counters["file_kb"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_SaveLoadText)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same through the file: written beside, flushed to the disk, renamed, read back.
void BM_SaveLoadFile(benchmark::State& state) {
    BoardFixture b(static_cast<int>(state.range(0)));
    const std::string file = b.folder.Path() + "/board.zsd";
    for (auto _ : state)
        if (!DoskaSaveZsd(b.w, file) || !DoskaLoadZsd(file, b.w, false)) state.SkipWithError("save or load");
    state.counters["user_points"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SaveLoadFile)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

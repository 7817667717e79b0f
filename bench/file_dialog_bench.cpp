// The file dialog over a folder of 3,000 files and 300 folders, their names starting with capitals,
// small letters and digits:
//   BM_FileDialogRescan   one rescan of the folder with every file shown: the listing, its order
//                         and the list box refilled
//   BM_FileDialogOrder/N  the order alone, of N entries sampled evenly from that listing (as listed)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/input.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"
#include "toolkit/dialogs/file_dialog.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/window/window.h"

namespace {

constexpr int Files = 3000, Folders = 300;

// The name of entry i: one in three starts with a capital, one in three with a digit.
std::string EntryName(const char* kind, int i) {
    char buf[40];
    const char* starts[] = {"Photo", "notes", "2024_"};
    std::snprintf(buf, sizeof buf, "%s%s%04d", starts[i % 3], kind, i);
    return buf;
}

const zoz::test::TempFolder& Folder() {
    static const zoz::test::TempFolder folder;
    static const bool filled = [] {
        for (int i = 0; i < Files; ++i)
            zoz::test::WriteHostFile(folder.Path() + "/" + EntryName("File", i) + (i % 2 ? ".png" : ".txt"),
                                     "x");
        for (int i = 0; i < Folders; ++i)
            zoz::CreateDir(folder / EntryName("Dir", i));
        return true;
    }();
    (void)filled;
    return folder;
}

bool Choose(std::string_view, GlVokWnd*, int32_t) {
    return false;
}

void BM_FileDialogRescan(benchmark::State& state) {
    const std::string path = Folder().Path() + "\\";
    ScreenWidth = 1600, ScreenHeight = 1200;
    zoz::test::ResetModules();
    WndOpenFileDialog("bench", Choose, nullptr, {"png"});
    GlVokWnd* dialog = WndList.back();
    dialog->UserMemory.Ints1[0] = zoz::FileDlgAllFiles;
    WndSetComboIndex(dialog, 1, zoz::FileDlgAllFiles);
    dialog->UserMemory.Text = path;
    FileDlgRescan(dialog);
    if (dialog->ListBoxes[0].Items.size() != std::size_t(Files + Folders)) {
        state.SkipWithError("the folder does not list 3,300 entries");
        return;
    }
    for (auto _ : state) {
        dialog->UserMemory.Text = path;
        FileDlgRescan(dialog);
        benchmark::DoNotOptimize(dialog->ListBoxes[0].Items.data());
    }
    state.counters["entries"] = double(dialog->ListBoxes[0].Items.size());
    zoz::test::ResetModules();
}
BENCHMARK(BM_FileDialogRescan)->Unit(benchmark::kMillisecond);

void BM_FileDialogOrder(benchmark::State& state) {
    const std::vector<zoz::DirEntry> listed = zoz::ListDir(Folder() / "*");
    // An even sample of the listing, so that every size has the same mix of names.
    const std::size_t n = std::min(listed.size(), std::size_t(state.range(0)));
    std::vector<zoz::DirEntry> all;
    for (std::size_t i = 0; i < n; ++i)
        all.push_back(listed[i * listed.size() / n]);
    for (auto _ : state) {
        std::vector<zoz::DirEntry> e = all;
        zoz::FileDlgOrder(e);
        benchmark::DoNotOptimize(e.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FileDialogOrder)->Arg(330)->Arg(1100)->Arg(3300)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
BENCHMARK_MAIN();

/*
 * Keeps the undo history as numbered save files and steps a board through them. The current number
 * lives in the board's own integers, while the folder is listed anew at each call, so files added
 * or deleted from outside count at once. A save writes one past the highest number and makes that
 * current. Undo and redo move the number first and leave the loading to DoskaSnapshotLoad.
 * DoskaInitSaveBuffer comes before all this, as it makes the folder and sets the number.
 */
#include "apps/board/snapshots.h"

#include <algorithm>

#include "apps/board/board.h"
#include "apps/board/captions.h"
#include "apps/board/save_file.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace zoz {
SnapshotState Snapshots;
void ResetSnapshots() {
    Snapshots = SnapshotState{};
}
} // namespace zoz

namespace {

constexpr char BufferFolder[] = "Buffer";
constexpr auto& TextSnapshotFailed = "Не удалось записать в буфер сохранений"_w1251;
constexpr auto& TextSnapshotDamaged = "Сохранение в буфере повреждено"_w1251;
constexpr auto& CaptionSaveBuffer = "О Буфере"_w1251;
constexpr auto& CaptionReset = "Сбросить"_w1251;
// "Сохранений в нем - " / "Занимаемая память - " / " байт."
constexpr auto& TextCount = "Сохранений в нем - "_w1251;
constexpr auto& TextBytes = "Занимаемая память - "_w1251;
constexpr auto& TextBytesUnit = " байт."_w1251;

std::string SnapshotPath(std::string_view name) {
    return std::string(zoz::SnapshotFolder) + "\\" + std::string(name);
}

// Points into the board's integer array, so it is good only until that array is resized; null when
// the array is too short to hold the number.
int32_t* CurrentNumber(GlVokWnd* w) {
    auto& ints = BoardInt(w);
    return ints.size() > static_cast<std::size_t>(zoz::BoardIntSnapshot) ? &ints[zoz::BoardIntSnapshot]
                                                                         : nullptr;
}

// Makes `folder` when its parent has no entry of that name (of any kind, in any case).
void MakeFolderWhereMissing(std::string_view folder) {
    if (zoz::ListDir(folder).empty()) zoz::CreateDir(folder);
}

// A save file's text without its camera line, which undo leaves as the user has it.
std::string_view AfterCamera(std::string_view text) {
    // Drops two lines, the header as well as the camera, so the caller has to compare headers
    // itself. With fewer than two line ends the result is empty. It is a view into text and must
    // not outlive it.
    std::size_t end = text.find('\n');
    if (end != std::string_view::npos) end = text.find('\n', end + 1);
    return end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
}

// Takes the first match, which by the order of ListSnapshots is "<n>.zsd" where there is one; null
// when no file has the number. The pointer lasts as long as the list is unchanged.
const zoz::SnapshotFile* FileNumbered(const std::vector<zoz::SnapshotFile>& files, int32_t n) {
    const auto it =
        std::find_if(files.begin(), files.end(), [&](const zoz::SnapshotFile& f) { return f.number == n; });
    return it == files.end() ? nullptr : &*it;
}

// Whether the board, saved now, would give the current snapshot's file again (its view aside).
bool SameAsCurrentSnapshot(GlVokWnd* w, const std::vector<zoz::SnapshotFile>& files) {
    const int32_t* current = CurrentNumber(w);
    // After a true result DoskaSnapshotSave clears the change flag without a size check, so a
    // board without that flag has to give false here.
    if (!current || BoardFlag(w).size() <= static_cast<std::size_t>(zoz::BoardFlagChanged)) return false;
    const zoz::SnapshotFile* file = FileNumbered(files, *current);
    std::vector<unsigned char> bytes;
    if (!file || !zoz::ReadFileBytes(SnapshotPath(file->name), bytes)) return false;
    zoz::TextOut out;
    if (!zoz::WriteZsd(w->UserMemory, out)) return false;
    const std::string_view old(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // AfterCamera leaves the header out, so it is compared here: a file of another version is not
    // taken for the same.
    const std::string_view header = std::string_view(out.text).substr(0, out.text.find('\n') + 1);
    return old.starts_with(header) && AfterCamera(old) == AfterCamera(out.text);
}

} // namespace

std::string SnapshotName(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.')));
}

namespace zoz {

int32_t SnapshotNumberOf(std::string_view fileName) {
    const std::string name = SnapshotName(fileName);
    if (name.empty()) return 0;
    int64_t n = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return 0;
        // 64 bits are needed before the limit is tested: 999999999 with one more digit can reach
        // 9999999999, too much for 32 bits.
        n = n * 10 + (c - '0');
        if (n > SnapshotNumberMax) return 0; // also ends the loop early for very long names
    }
    return static_cast<int32_t>(n);
}

std::vector<SnapshotFile> ListSnapshots() {
    std::vector<SnapshotFile> files;
    for (const DirEntry& e : ListDir(std::string(SnapshotFolder) + "\\*.zsd")) {
        if (e.attr == FileAttrDirectory) continue;
        const int32_t n = SnapshotNumberOf(e.name);
        if (n > 0) files.push_back({n, e.name});
    }
    // Further names of one number keep the order of the folder listing: of "007.zsd", "7.old.zsd"
    // and "7.zsd" the last comes first, then the other two.
    std::stable_sort(files.begin(), files.end(), [](const SnapshotFile& a, const SnapshotFile& b) {
        if (a.number != b.number) return a.number < b.number;
        const std::string plain = std::to_string(a.number) + ".zsd";
        return SameTextNoCase(a.name, plain) && !SameTextNoCase(b.name, plain);
    });
    return files;
}

int32_t SnapshotMax(const std::vector<SnapshotFile>& files) {
    return files.empty() ? 0 : files.back().number;
}

} // namespace zoz

void DoskaInitSaveBuffer(GlVokWnd* w) {
    if (!zoz::WndAlive(w)) return;
    MakeFolderWhereMissing(BufferFolder);
    MakeFolderWhereMissing(zoz::SnapshotFolder);
    // One past the newest: with files up to 7 the number is 8, and an undo loads 7.
    if (int32_t* current = CurrentNumber(w)) *current = zoz::SnapshotMax(zoz::ListSnapshots()) + 1;
}

bool DoskaSnapshotSave(GlVokWnd* w) {
    if (!zoz::WndAlive(w)) return false;
    const std::vector<zoz::SnapshotFile> files = zoz::ListSnapshots();
    if (SameAsCurrentSnapshot(w, files)) {
        // A click that moved nothing: another copy would make an undo step that does nothing.
        BoardFlag(w)[zoz::BoardFlagChanged] = 0;
        return true;
    }
    const int32_t max = zoz::SnapshotMax(files);
    // After undoing from 7 back to 3 the next change is still saved as 8, and 4 to 7 stay: an undo
    // from there loads 7, not 3.
    const int32_t next = max + 1;
    const bool saved =
        max < zoz::SnapshotNumberMax && DoskaSaveZsd(w, SnapshotPath(std::to_string(next) + ".zsd"));
    if (saved) {
        if (int32_t* current = CurrentNumber(w)) *current = next;
        zoz::Snapshots.failureShown = false;
    } else if (!zoz::Snapshots.failureShown) {
        // Once per run of failures: the board calls this at every change.
        WndMessageBox(w, ImpossibleTitle, TextSnapshotFailed);
        zoz::Snapshots.failureShown = true;
    }
    if (BoardFlag(w).size() > static_cast<std::size_t>(zoz::BoardFlagChanged))
        BoardFlag(w)[zoz::BoardFlagChanged] = 0;
    return saved;
}

void DoskaSnapshotLoad(GlVokWnd* w) {
    int32_t* current = zoz::WndAlive(w) ? CurrentNumber(w) : nullptr;
    if (!current) return;
    const std::vector<zoz::SnapshotFile> files = zoz::ListSnapshots();
    // With the snapshots erased the number keeps the step that undo or redo gave it; the next
    // successful save sets it to 1.
    if (files.empty()) return;
    // Takes back a redo past the newest: with files up to 7 and the number at 7, a redo makes it 8
    // and this step 7 again, without reloading the board.
    if (zoz::SnapshotMax(files) < *current) {
        --*current;
        return;
    }
    const zoz::SnapshotFile* file = FileNumbered(files, *current);
    if (!file) return;
    if (DoskaLoadZsd(SnapshotPath(file->name), w, false)) {
        zoz::Snapshots.loadFailureShown = false;
    } else if (!zoz::Snapshots.loadFailureShown) {
        // The board stays as it is and the number where it went, so the next undo goes on back.
        WndMessageBox(w, ImpossibleTitle, TextSnapshotDamaged);
        zoz::Snapshots.loadFailureShown = true;
    }
}

void DoskaUndo(GlVokWnd* w) {
    int32_t* current = zoz::WndAlive(w) ? CurrentNumber(w) : nullptr;
    if (!current) return;
    if (*current >= 2) --*current;
    DoskaSnapshotLoad(w);
}

void DoskaRedo(GlVokWnd* w) {
    int32_t* current = zoz::WndAlive(w) ? CurrentNumber(w) : nullptr;
    if (!current) return;
    if (*current < zoz::SnapshotNumberMax) ++*current;
    DoskaSnapshotLoad(w);
}

void SaveBufferWindow(GlVokWnd* board) {
    if (!zoz::WndAlive(board)) return;
    WndCreate(NewWnd, CaptionSaveBuffer, {200, 150});
    WndSetOwner(NewWnd, zoz::BoardProgramName);
    WndSetProc(NewWnd, SaveBufferFrame);
    // Added first, so this is button 1 and the reset button is 2, the number SaveBufferFrame asks
    // for.
    WndAddButton(NewWnd, {108, 115}, {192, 145}, CancelCaption, BoardSubWindowClose);
    WndAddButtonNoProc(NewWnd, {8, 115}, {92, 145}, CaptionReset);
    WndAddText(NewWnd, {8, 45}, {192, 75}, std::string(TextCount) + "0");
    WndAddText(NewWnd, {8, 80}, {192, 110}, std::string(TextBytes) + "0");
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) m->Pointers.assign(1, board);
    WndLink(board, NewWnd);
    WndDetach(NewWnd);
}

void SaveBufferFrame(GlVokWnd* w) {
    if (!FpsNewSecond || !zoz::WndAlive(w)) return;
    // Only the snapshots as the board writes them, "<n>.zsd": a "5.old.zsd" or "007.zsd" beside
    // them is someone's own file.
    std::vector<zoz::SnapshotFile> files = zoz::ListSnapshots();
    std::erase_if(files, [](const zoz::SnapshotFile& f) {
        return !zoz::SameTextNoCase(f.name, std::to_string(f.number) + ".zsd");
    });
    int64_t total = 0;
    for (const zoz::SnapshotFile& f : files)
        total += std::max<int64_t>(0, zoz::FileSizeOf(SnapshotPath(f.name)));
    GlVokWnd* h = w;
    WndSetText(h, 1, TextCount + std::to_string(zoz::SnapshotMax(files)) + ".");
    WndSetText(h, 2, TextBytes + std::to_string(total) + TextBytesUnit);
    // Erases the files just counted and leaves the board's current number alone. With no other
    // snapshot files in the folder, the next save starts again at 1.
    if (WndButtonClicked(h, 2))
        for (const zoz::SnapshotFile& f : files)
            zoz::RemoveFile(SnapshotPath(f.name));
}

void BoardSubWindowClose(GlVokWnd* w) {
    GlVokWnd* h = w;
    GlVokWndUserMemory* m = WndUserMemory(h);
    if (!m) return;
    if (!m->Pointers.empty()) {
        // The cast takes the entry on trust, so a window whose list starts with something other
        // than its board must not be closed this way.
        GlVokWnd* board = static_cast<GlVokWnd*>(m->Pointers[0]);
        WndUnlink(board, w); // a board that has gone meanwhile is ignored
    }
    WndClose(h);
}

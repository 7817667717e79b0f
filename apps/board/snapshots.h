#pragma once
// Undo snapshots: every change of the board becomes a save file "Buffer\ZSD\<n>.zsd", n one
// more than the highest number there, and undo and redo load an older or newer one. Numbers only
// grow, so the snapshots form one history, which outlives the program. A small window tells how
// much the folder holds and erases it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GlVokWnd;

// The part of a file name before its first '.' (the whole name without one).
std::string SnapshotName(std::string_view fileName);

// Creates "Buffer" and "Buffer\ZSD" where no entry of that name exists, then makes the number
// after the highest snapshot current (1 when there is none).
void DoskaInitSaveBuffer(GlVokWnd* w);
// Saves the board as the snapshot after the highest, makes it current and clears the change
// mark; a board that saves as the current snapshot did (the camera aside) writes nothing. False
// when it cannot be written; the first of a run of failures is told in a message box.
bool DoskaSnapshotSave(GlVokWnd* w);
// Loads the current snapshot quietly. Without snapshots nothing happens; past the newest the
// current number is lowered by one and nothing is loaded; a number without a file loads nothing.
// A damaged snapshot loads nothing and is told in a message box, the first of a run only.
void DoskaSnapshotLoad(GlVokWnd* w);
// The current number one lower (when at least 2) / one higher, then DoskaSnapshotLoad.
void DoskaUndo(GlVokWnd* w);
void DoskaRedo(GlVokWnd* w);

// The window "О Буфере" for the board window: the highest snapshot number and the bytes the
// snapshots take, renewed every second, and a button that erases them; it counts and erases
// only files named "<n>.zsd" exactly.
void SaveBufferWindow(GlVokWnd* board);
void SaveBufferFrame(GlVokWnd* w);
// Unlinks a board's window from the board (the first entry of its pointer list) and closes it.
void BoardSubWindowClose(GlVokWnd* w);

namespace zoz {

constexpr char SnapshotFolder[] = "Buffer\\ZSD";
// Higher numbers do not count, so the next number always fits.
constexpr int32_t SnapshotNumberMax = 999999999;

// The number a file of the snapshot folder stands for: its name part all digits, 1 to
// SnapshotNumberMax ("007.zsd" is 7); 0 for any other name.
int32_t SnapshotNumberOf(std::string_view fileName);

struct SnapshotFile {
    int32_t number = 0;
    std::string name; // within the snapshot folder
};
// The snapshot files ("*.zsd") of the folder, ordered by number; of two with one number the
// one written as "<n>.zsd" comes first.
std::vector<SnapshotFile> ListSnapshots();
// The highest number of a listing; 0 for none.
int32_t SnapshotMax(const std::vector<SnapshotFile>& files);

struct SnapshotState {
    bool failureShown = false; // a failed snapshot was told; cleared by the next that succeeds
    bool loadFailureShown = false; // a damaged snapshot was told; cleared by the next good load
};
extern SnapshotState Snapshots;
void ResetSnapshots();

} // namespace zoz

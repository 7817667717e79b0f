#pragma once
// The toolkit's file dialog: a window that walks the folders and hands the full path of the file
// the user picks to a callback of its caller. Folders come first; the filter shows only files of
// the given extensions (compared without regard to case), or every file. Names are listed as
// drawn and opened by their system names, so each entry names exactly one file on disk; a path
// that would pass 255 characters is refused with a message box, never cut.
//
// Its state lives in the dialog window's user memory, reached through the accessors below:
// Pointers [callback, owner], Ints1 [mode], Texts1 the filter extensions upper-cased, Texts2 and
// Ints2 the listed names and attributes, Text the current folder (a full system path ending
// with '\').
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "toolkit/window/window.h"

// Called with the chosen file's full path, the owner and 1; true closes the dialog.
using FileDlgCallback = bool (*)(std::string_view path, GlVokWnd* owner, int32_t mode);

// The state fields, on a (const) user memory of a dialog (FileDlgPointerCount pointers, at least
// one int).
template <zoz::UserMemoryRef M> auto& FileDlgMode(M& m) {
    return m.Ints1[0];
}
template <zoz::UserMemoryRef M> auto& FileDlgExtensions(M& m) {
    return m.Texts1;
}
template <zoz::UserMemoryRef M> auto& FileDlgNames(M& m) {
    return m.Texts2;
}
template <zoz::UserMemoryRef M> auto& FileDlgAttrs(M& m) {
    return m.Ints2;
}
template <zoz::UserMemoryRef M> auto& FileDlgFolder(M& m) {
    return m.Text;
}
inline FileDlgCallback FileDlgCallbackOf(const GlVokWndUserMemory& m) {
    return reinterpret_cast<FileDlgCallback>(m.Pointers[0]);
}
inline GlVokWnd* FileDlgOwner(const GlVokWndUserMemory& m) {
    return static_cast<GlVokWnd*>(m.Pointers[1]);
}

// Opens the dialog "Загрузка " + title in the current folder, linked to owner (may be nil), showing
// files of the extensions (without the dot, any case). Buttons: 1 "Закрыть", 2 "Выбрать", 3
// "Вверх", 4 "Удалить"; edit 1 the folder, list box 1 the entries, combo box 1 the mode.
void WndOpenFileDialog(std::string_view title, FileDlgCallback callback, GlVokWnd* owner,
                       const std::vector<std::string>& extensions);
// Lists the current folder again (expanded to its full form) with the mode's entries.
void FileDlgRescan(GlVokWnd* dialog);
// "Выбрать" and Enter: into a selected folder, the callback for a file of the filter, a message
// box for any other file.
void FileDlgSelect(GlVokWnd* dialog);
// Every frame: "Вверх" or Backspace goes up, Enter selects, the combo box sets the mode and
// "Удалить" erases the selected file.
void FileDlgProc(GlVokWnd* dialog);

namespace zoz {

constexpr int32_t FileDlgAllFiles = 1;
constexpr int32_t FileDlgFilterFiles = 2;
constexpr std::size_t FileDlgPointerCount = 2;

// The full form of a system path against the current folder `current` (absolute, ending with
// '\'): "." and ".." resolved, ".." at the root staying there; the result ends with '\'.
std::string FileDlgExpandPath(std::string_view path, std::string_view current);
// The upper-cased extension of a name (after its last dot; empty without one) is one of filter.
bool FileDlgInFilter(std::string_view name, const std::vector<std::string>& filter);
// Entries of a listing sorted by name, in the dialog's order: every folder moves ahead of a file
// before it, and a file starting with a small letter moves behind a following file that starts
// with a capital (Latin or Cyrillic); otherwise the order stays.
void FileDlgOrder(std::vector<DirEntry>& entries);
// What the dialog lists for folder (a system path ending with '\') in a mode.
std::vector<DirEntry> FileDlgEntries(std::string_view folder, int32_t mode,
                                     const std::vector<std::string>& filter);

} // namespace zoz

#include "toolkit/dialogs/file_dialog.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/window/window.h"

namespace {

constexpr auto& kCaptionStart = "Загрузка "_w1251;
constexpr auto& kUp = "Вверх"_w1251;
constexpr auto& kShowAll = "Показывать все файлы"_w1251;
constexpr auto& kShowFilter = "Показывать нужные файлы"_w1251;
constexpr auto& kWrongType = "Несоответствующий тип файла!"_w1251;
constexpr auto& kTooLong = "Слишком длинный путь!"_w1251;
constexpr auto& kCannotErase = "Не удалось удалить файл!"_w1251;

constexpr int32_t kUpButton = 3, kEraseButton = 4;

constexpr GlVokKoorPlosk kFilterColor{0, 1, 0, 1};
constexpr GlVokKoorPlosk kFolderColor{1, 1, 0, 1};
constexpr GlVokKoorPlosk kFileColor{1, 1, 1, 1};

GlVokWndUserMemory* Memory(GlVokWnd* dialog) {
    GlVokWndUserMemory* m = WndUserMemory(dialog);
    // A window that is not a file dialog (or one already torn down) has no state to act on.
    return m && m->Pointers.size() == zoz::FileDlgPointerCount && !m->Ints1.empty() ? m : nullptr;
}

// Ё is no capital here: a name starting with it keeps its place like one starting with a digit.
bool IsCapital(unsigned char c) {
    return zoz::IsUpperLetter(c) && c != zoz::CapitalYo;
}
unsigned char First(const std::string& s) {
    return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

// The current folder becomes `path` when the result fits; a message box otherwise.
bool ChangeFolder(GlVokWnd* dialog, GlVokWndUserMemory& m, const std::string& path) {
    const std::string full = zoz::FileDlgExpandPath(path, zoz::CurrentFolder());
    if (full.size() > zoz::ShortStrMax) {
        WndMessageBox(dialog, MessageErrorCaption, kTooLong);
        return false;
    }
    FileDlgFolder(m) = full;
    FileDlgRescan(dialog);
    return true;
}

// The selected entry (0-based into the names), -1 when none is.
int32_t SelectedEntry(GlVokWnd* dialog, const GlVokWndUserMemory& m) {
    const int32_t sel = WndGetListSelIndex(dialog, 1);
    const std::size_t listed = std::min(FileDlgNames(m).size(), FileDlgAttrs(m).size());
    return sel >= 1 && std::size_t(sel) <= listed ? sel - 1 : -1;
}

// The full path of entry i, or empty (with a message box) when it would pass 255 characters.
std::string EntryPath(GlVokWnd* dialog, const GlVokWndUserMemory& m, int32_t i) {
    std::string path = FileDlgFolder(m) + FileDlgNames(m)[std::size_t(i)];
    if (path.size() <= zoz::ShortStrMax) return path;
    WndMessageBox(dialog, MessageErrorCaption, kTooLong);
    return {};
}

void EraseSelected(GlVokWnd* dialog, GlVokWndUserMemory& m) {
    const int32_t i = SelectedEntry(dialog, m);
    if (i < 0 || IsDirectoryAttr(FileDlgAttrs(m)[std::size_t(i)])) return;
    const std::string path = EntryPath(dialog, m, i);
    if (path.empty()) return;
    // A file that cannot be erased is told, never the end of the program.
    if (!zoz::RemoveFile(path)) WndMessageBox(dialog, MessageErrorCaption, kCannotErase);
    FileDlgRescan(dialog);
}

} // namespace

namespace zoz {

std::string FileDlgExpandPath(std::string_view path, std::string_view current) {
    const bool absolute = !path.empty() && (path[0] == '\\' || path[0] == '/');
    const std::string whole = absolute ? std::string(path) : std::string(current) + "\\" + std::string(path);
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : whole) {
        if (c == '\\' || c == '/')
            flush();
        else
            part += c;
    }
    flush();
    std::string out = "\\";
    for (const std::string& p : parts)
        out += p + "\\";
    return out;
}

bool FileDlgInFilter(std::string_view name, const std::vector<std::string>& filter) {
    const auto dot = name.rfind('.');
    const std::string ext =
        dot == std::string_view::npos ? std::string() : UpperCaseStr(name.substr(dot + 1));
    for (const std::string& f : filter)
        if (f == ext) return true;
    return false;
}

void FileDlgOrder(std::vector<DirEntry>& e) {
    // The order that passes of neighbour swaps settle in, in O(n log n): folders first, in listing
    // order; a file is swapped only with a neighbouring file of the other case, so a file whose name
    // starts with neither a capital nor a small letter stays in place among the files, and between
    // two such files the capitals move ahead of the small letters, each keeping its listing order.
    const auto files =
        std::stable_partition(e.begin(), e.end(), [](const DirEntry& d) { return IsDirectoryAttr(d.attr); });
    auto lettered = [](const DirEntry& d) {
        const unsigned char c = First(d.name);
        return zoz::IsLowerLetter(c) || IsCapital(c);
    };
    for (auto run = files; run != e.end();) {
        const auto end = std::find_if_not(run, e.end(), lettered);
        std::stable_partition(run, end, [](const DirEntry& d) { return IsCapital(First(d.name)); });
        run = end == e.end() ? end : end + 1;
    }
}

std::vector<DirEntry> FileDlgEntries(std::string_view folder, int32_t mode,
                                     const std::vector<std::string>& filter) {
    std::vector<DirEntry> kept;
    for (DirEntry& e : ListDir(std::string(folder) + "*"))
        if (mode == FileDlgAllFiles || IsDirectoryAttr(e.attr) ||
            (mode == FileDlgFilterFiles && FileDlgInFilter(e.name, filter)))
            kept.push_back(std::move(e));
    FileDlgOrder(kept);
    return kept;
}

} // namespace zoz

void WndOpenFileDialog(std::string_view title, FileDlgCallback callback, GlVokWnd* owner,
                       const std::vector<std::string>& extensions) {
    WndCreate(NewWnd, std::string(kCaptionStart) + std::string(title), {500, 425});
    GlVokWnd* dialog = NewWnd;
    GlVokWndUserMemory* m = WndUserMemory(NewWnd);
    if (!m) return;
    m->Pointers = {reinterpret_cast<void*>(callback), owner};
    m->Ints1 = {zoz::FileDlgFilterFiles}; // the mode
    for (const std::string& e : extensions)
        FileDlgExtensions(*m).push_back(UpperCaseStr(e));
    FileDlgFolder(*m).clear();
    WndLink(owner, dialog);
    WndAddEdit(NewWnd, {10, 45}, {490, 70}, "");
    WndAddListBox(NewWnd, {10, 75}, {490, 345}, 1, {12, 20});
    WndAddButton(NewWnd, {380, 390}, {490, 415}, CloseCaption, CloseWndCallback);
    WndAddButton(NewWnd, {260, 390}, {370, 415}, ChooseCaption, FileDlgSelect);
    WndAddButtonNoProc(NewWnd, {260, 355}, {370, 380}, kUp);
    WndAddButtonNoProc(NewWnd, {380, 355}, {490, 380}, DeleteCaption);
    WndAddComboBox(NewWnd, {10, 355}, {250, 380});
    WndAddComboItem(NewWnd, 1, kShowAll);
    WndAddComboItem(NewWnd, 1, kShowFilter);
    WndSetComboIndex(NewWnd, 1, zoz::FileDlgFilterFiles);
    WndSetProc(NewWnd, FileDlgProc);
    WndDetach(NewWnd);
    FileDlgRescan(dialog);
}

void FileDlgRescan(GlVokWnd* dialog) {
    GlVokWndUserMemory* m = Memory(dialog);
    if (!m) return;
    GlVokWnd* h = dialog;
    std::string& folder = FileDlgFolder(*m);
    folder = zoz::FileDlgExpandPath(folder, zoz::CurrentFolder());
    WndClearListSel(h, 1);
    WndSetEditText(h, 1, zoz::NameShown(folder));
    FileDlgNames(*m).clear();
    FileDlgAttrs(*m).clear();
    WndClearList(h, 1);
    for (const zoz::DirEntry& e : zoz::FileDlgEntries(folder, FileDlgMode(*m), FileDlgExtensions(*m))) {
        FileDlgNames(*m).push_back(e.name);
        FileDlgAttrs(*m).push_back(e.attr);
        const GlVokKoorPlosk& c = zoz::FileDlgInFilter(e.name, FileDlgExtensions(*m)) ? kFilterColor
                                  : IsDirectoryAttr(e.attr)                           ? kFolderColor
                                                                                      : kFileColor;
        GlVokWndTextChv colors;
        MakeTextChv(c, colors);
        WndAddListItemColored(h, 1, e.shown, colors);
    }
}

void FileDlgSelect(GlVokWnd* dialog) {
    GlVokWndUserMemory* m = Memory(dialog);
    if (!m || !FileDlgCallbackOf(*m)) return;
    const int32_t i = SelectedEntry(dialog, *m);
    if (i < 0) return;
    const std::string& name = FileDlgNames(*m)[std::size_t(i)];
    if (IsDirectoryAttr(FileDlgAttrs(*m)[std::size_t(i)])) {
        ChangeFolder(dialog, *m, FileDlgFolder(*m) + name + "\\");
        return;
    }
    if (!zoz::FileDlgInFilter(name, FileDlgExtensions(*m))) {
        WndMessageBox(dialog, MessageErrorCaption, kWrongType);
        return;
    }
    const std::string path = EntryPath(dialog, *m, i);
    if (path.empty()) return;
    const FileDlgCallback callback = FileDlgCallbackOf(*m);
    GlVokWnd* owner = FileDlgOwner(*m);
    if (!zoz::WndAlive(owner)) owner = nullptr;
    if (!callback(path, owner, 1)) return;
    // The callback may have closed windows; act only on what is still open.
    if (owner) WndUnlink(owner, dialog);
    GlVokWnd* h = dialog;
    if (zoz::WndAlive(dialog) && !dialog->Closing) WndClose(h);
}

void FileDlgProc(GlVokWnd* dialog) {
    GlVokWndUserMemory* m = Memory(dialog);
    if (!m) return;
    GlVokWnd* h = dialog;
    const bool top = WndIsActive(h);
    const int32_t key = GetKeyPressed() ? GetLastKey() : 0;
    // While the path box (or any box of the dialog) is being edited, Backspace belongs to it.
    const bool editing = zoz::WndEditHasFocus && zoz::WndEditHasFocus(dialog);
    if (WndButtonClicked(h, kUpButton) || (top && key == VK_BACK && !editing)) {
        ChangeFolder(dialog, *m, FileDlgFolder(*m) + "..\\");
        return;
    }
    if (top && key == VK_RETURN) {
        FileDlgSelect(dialog);
        if (!zoz::WndAlive(dialog) || dialog->Closing) return;
    }
    const int32_t mode = WndGetComboIndex(h, 1);
    if (mode != FileDlgMode(*m)) {
        FileDlgMode(*m) = mode;
        FileDlgRescan(dialog);
    } else if (WndButtonClicked(h, kEraseButton)) {
        EraseSelected(dialog, *m);
    }
}

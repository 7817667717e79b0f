/*
 * Stores each notebook's contacts as fixed-size records in a file that is packed into one
 * container together with the avatar images. Loading and saving unpack that container into the
 * working folder, while creating starts from an emptied one. Packing gathers whatever plain files
 * lie there, so the folder must be cleared before an operation begins. Its path is the same for
 * every notebook, so two operations must not overlap. A save settles the changed avatar, writes
 * the records, reads them back and packs, and puts the earlier contacts back in window memory when
 * a step fails.
 */
#include "apps/notebook/storage.h"

#include <array>
#include <cstring>
#include <map>

#include "apps/notebook/notebook.h"
#include "platform/cp1251.h"
#include "platform/files.h"
#include "platform/text.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/draw/textures.h"
#include "toolkit/formats/container.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/window/window.h"

namespace zoz {
namespace {

NotebookGlobals Globals;

// A record is a 4-byte texture slot, five text fields and a 4-byte number. The texts start at 4,
// 260, 516, 772 and 1028, the number at 1284, and the record ends at 1288. These offsets are the
// file format, so changing one makes existing notebooks unreadable.
constexpr std::size_t kTextField = 256; // length byte + 255 bytes
constexpr std::size_t kTextsAt = 4;
constexpr std::size_t kUnusedAt = kTextsAt + 5 * kTextField;
static_assert(kUnusedAt + 4 == GlVokFriendSize);

// The texts of the storage's message boxes.
constexpr auto& kDamaged = "Файл книжки поврежден!"_w1251;
constexpr auto& kCannotOpen = "Не удалось открыть книжку!"_w1251;
constexpr auto& kCannotSave = "Не удалось сохранить книжку!"_w1251;
constexpr auto& kNoRecords = "Нет записей..."_w1251;

// Writes the lowest byte first by shifting, so the file does not depend on the byte order of the
// machine.
void PutI32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

uint32_t GetI32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutText(unsigned char* p, const std::string& s) {
    const std::size_t n = std::min(s.size(), ShortStrMax);
    // The whole field is zeroed first, so equal texts give equal bytes and nothing from the
    // buffer's earlier use reaches the file.
    std::memset(p, 0, kTextField);
    p[0] = static_cast<unsigned char>(n);
    std::memcpy(p + 1, s.data(), n);
}

// The length is a single byte, so even a damaged record cannot make this read past its 256-byte
// field.
std::string GetText(const unsigned char* p) {
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// The five texts in their order in a record.
template <class Contact> auto Texts(Contact& f) {
    // Encoding and decoding both walk this array, so its order is the order on disk. It holds
    // pointers into f, which must outlive it.
    return std::array{&f.AvatarFile, &f.FirstName, &f.Surname, &f.Number, &f.Address};
}

// Plain files of a folder (system names), in listing order.
std::vector<std::string> FilesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const DirEntry& e : ListDir(std::string(folder) + "*"))
        if (e.attr != FileAttrDirectory) names.push_back(e.name);
    return names;
}

// A file that cannot be read counts as different, so AvatarMemberName moves on to the next name
// instead of reusing this one.
bool SameBytes(std::string_view a, std::string_view b) {
    std::vector<unsigned char> x, y;
    return ReadFileBytes(a, x) && ReadFileBytes(b, y) && x == y;
}

void Fail(GlVokWnd* owner, const char* text) {
    WndMessageBox(owner, MessageErrorCaption, text);
}

// Unpacks a container into the emptied working folder; a message box on failure.
bool UnpackToWork(GlVokWnd* owner, std::string_view container) {
    // Files left from an earlier run would be packed into this notebook later, so a folder that
    // cannot be emptied stops the operation.
    if (!NotebookEnsureFolders() || !ClearFolder(NotebookWorkFolder)) {
        Fail(owner, kCannotOpen);
        return false;
    }
    switch (UnpackFiles(container, NotebookWorkFolder)) {
    case ContainerStatus::Ok:
        return true;
    case ContainerStatus::WrongMagic:
    case ContainerStatus::Refused:
        Fail(owner, kDamaged);
        return false;
    case ContainerStatus::IoError:
        break;
    }
    // Unpacking may have stopped partway, so whatever it wrote is erased before the message.
    ClearFolder(NotebookWorkFolder);
    Fail(owner, kCannotOpen);
    return false;
}

// Reads a contacts file; avatars found in `folder` keep the textures of `known` by name.
bool ReadContactsFile(std::string_view folder, std::vector<GlVokFriend>& contacts,
                      const std::map<std::string, int32_t>& known) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(std::string(folder) + NotebookContactsFile, bytes)) return false;
    contacts = DecodeFriends(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (GlVokFriend& f : contacts) {
        // Only a file of the notebook itself: a stored name never reaches outside its folder.
        if (f.AvatarFile.empty() || !IsContainerMemberName(f.AvatarFile)) continue;
        const std::string path = std::string(folder) + f.AvatarFile;
        // A texture already known under this name is taken without touching the disk. NotebookLoad
        // passes an empty map, so there each avatar found in the folder is loaded.
        auto it = known.find(f.AvatarFile);
        if (it != known.end())
            f.AvatarTexture = it->second;
        else if (FileExists(path)) // a missing avatar shows the placeholder without a warning
            f.AvatarTexture = static_cast<int32_t>(NotebookLoadAvatar(path));
    }
    return true;
}

// Points into the window's own memory, so changes through it are changes to the window. Null when
// the window has no user memory.
std::vector<GlVokFriend>* ContactsOf(GlVokWnd* window) {
    GlVokWndUserMemory* m = WndUserMemory(window);
    return m ? &NotebookContacts(*m) : nullptr;
}

} // namespace

NotebookGlobals& Notebook() {
    return Globals;
}
void ResetNotebook() {
    Globals = {};
}

uint32_t NotebookLoadAvatar(std::string_view path) {
    return Globals.loadAvatar ? Globals.loadAvatar(path) : LoadTextureFile(path);
}

void EncodeFriend(const GlVokFriend& f, unsigned char* record) {
    PutI32(record, 0);
    std::size_t at = kTextsAt;
    for (const std::string* s : Texts(f)) {
        PutText(record + at, *s);
        at += kTextField;
    }
    PutI32(record + kUnusedAt, f.Unused);
}

// The first four bytes are skipped, since ReadContactsFile assigns the textures afterwards.
GlVokFriend DecodeFriend(const unsigned char* record) {
    GlVokFriend f;
    std::size_t at = kTextsAt;
    for (std::string* s : Texts(f)) {
        *s = GetText(record + at);
        at += kTextField;
    }
    f.Unused = GetI32(record + kUnusedAt);
    return f;
}

std::string EncodeFriends(const std::vector<GlVokFriend>& friends) {
    // No contacts give an empty string, which matches the zero-length file CreateEmptyRecordFile
    // makes.
    std::string bytes(friends.size() * GlVokFriendSize, '\0');
    for (std::size_t i = 0; i < friends.size(); ++i)
        EncodeFriend(friends[i], reinterpret_cast<unsigned char*>(bytes.data()) + i * GlVokFriendSize);
    return bytes;
}

std::vector<GlVokFriend> DecodeFriends(std::string_view bytes) {
    // The division drops an incomplete tail: 3000 bytes give 2 contacts, and the last 424 bytes
    // are ignored.
    std::vector<GlVokFriend> friends(bytes.size() / GlVokFriendSize);
    for (std::size_t i = 0; i < friends.size(); ++i)
        friends[i] = DecodeFriend(reinterpret_cast<const unsigned char*>(bytes.data()) + i * GlVokFriendSize);
    return friends;
}

std::string NotebookContainer(std::string_view name) {
    return std::string(NotebookFolder) + std::string(name) + NotebookExtension;
}

bool IsNotebookName(std::string_view name) {
    // The folder takes 22 characters and the extension 4, so a name can have at most 229.
    return IsTypedFileName(name) && NotebookContainer(name).size() <= ShortStrMax;
}

int32_t ChosenContact(int32_t take, int32_t firstVisible, std::size_t contacts) {
    // WndTakeListClick gives the 1-based screen row plus one.
    if (take < 2) return 0;
    // With firstVisible 5, a take of 2 is the top row and gives contact 5, and a take of 4 gives
    // contact 7, or 0 if there are only 6 contacts. The 64-bit sum cannot overflow.
    const int64_t item = int64_t(firstVisible) + take - 2;
    return item >= 1 && item <= int64_t(contacts) ? static_cast<int32_t>(item) : 0;
}

std::string AvatarMemberName(std::string_view folder, std::string_view source) {
    const std::string base = FileNameOnly(source);
    if (!IsContainerMemberName(base)) return {};
    const auto dot = base.rfind('.');
    // A leading dot does not start an extension: ".png" is all stem and becomes ".png (2)", while
    // "cat.png" becomes "cat (2).png".
    const std::string stem = dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
    const std::string ext = base.substr(stem.size());
    std::string name = base;
    // Stops at a name that is free or already holds the same bytes, so picking one picture for
    // several contacts stores it once.
    for (int n = 2; FileExists(std::string(folder) + name) && !SameBytes(std::string(folder) + name, source);
         ++n)
        name = stem + " (" + std::to_string(n) + ")" + ext;
    return name.size() <= ShortStrMax ? name : std::string();
}

bool SettleAvatar(std::string_view folder, GlVokFriend& contact) {
    const std::string& a = contact.AvatarFile;
    if (a.empty()) return true;
    // The folder is checked before the path as typed, so a bare name that exists in both places
    // means the notebook's own file.
    if (IsContainerMemberName(a) && FileExists(std::string(folder) + a)) return true;
    if (!FileExists(a)) return true; // names nothing: kept, shown as the placeholder
    const std::string name = AvatarMemberName(folder, a);
    if (name.empty()) return false;
    const std::string target = std::string(folder) + name;
    // An existing target was found identical by AvatarMemberName and needs no copy. The contact
    // gets its new name only after the copy succeeds, so a failure leaves the typed path in place.
    if (!FileExists(target)) {
        std::vector<unsigned char> bytes;
        if (!ReadFileBytes(a, bytes) || !WriteFileBytes(target, bytes.data(), bytes.size())) return false;
    }
    contact.AvatarFile = name;
    return true;
}

bool NotebookLoad(GlVokWnd* owner, std::string_view container, std::vector<GlVokFriend>& contacts) {
    if (!UnpackToWork(owner, container)) return false;
    const bool ok = ReadContactsFile(NotebookWorkFolder, contacts, {});
    ClearFolder(NotebookWorkFolder);
    if (!ok) Fail(owner, kDamaged);
    return ok;
}

bool NotebookCreate(GlVokWnd* owner, std::string_view container) {
    const std::string conf = std::string(NotebookWorkFolder) + NotebookContactsFile;
    bool ok = NotebookEnsureFolders() && ClearFolder(NotebookWorkFolder) && CreateEmptyRecordFile(conf);
    // NotebookPackFolder empties the folder itself, so clearing here is needed only when packing
    // was never reached.
    if (ok)
        ok = NotebookPackFolder(NotebookWorkFolder, container);
    else
        ClearFolder(NotebookWorkFolder);
    if (!ok) Fail(owner, kCannotSave);
    return ok;
}

// The order matters. Settling the avatar needs the unpacked images to compare with, writing needs
// the settled name, and reading back loads pictures from the folder, so it must come before
// packing erases them.
bool NotebookSaveChange(GlVokWnd* window, std::string_view container, int32_t changed,
                        const std::vector<GlVokFriend>& before) {
    std::vector<GlVokFriend>* contacts = ContactsOf(window);
    if (!contacts) return false;
    bool ok = UnpackToWork(window, container);
    if (ok) {
        // With 0 or a number past the end, as after a deletion, no avatar is settled and the
        // contacts are written as they stand.
        if (changed >= 1 && std::size_t(changed) <= contacts->size())
            ok = SettleAvatar(NotebookWorkFolder, (*contacts)[std::size_t(changed) - 1]);
        const std::string conf = std::string(NotebookWorkFolder) + NotebookContactsFile;
        ok = ok && NotebookWriteContacts(window, conf) && NotebookReadContacts(window, NotebookWorkFolder);
        if (ok)
            ok = NotebookPackFolder(NotebookWorkFolder, container);
        else
            ClearFolder(NotebookWorkFolder);
        // Stays inside this branch because UnpackToWork has already shown its own message when
        // unpacking failed.
        if (!ok) Fail(window, kCannotSave);
    }
    // Memory keeps matching the last good container.
    if (!ok) *contacts = before;
    NotebookRefreshList(window);
    return ok;
}

} // namespace zoz

bool NotebookEnsureFolders() {
    // Each parent is made before its child, and the chain stops at the first failure.
    return zoz::CreateDir("Program Files") && zoz::CreateDir("Program Files\\Notepad") &&
           zoz::CreateDir("Program Files\\Notepad\\Last");
}

void NotebookListBooks(GlVokWnd* entry) {
    GlVokWnd* h = entry;
    GlVokWndUserMemory* m = WndUserMemory(h);
    if (!m) return;
    std::vector<std::string>& names = NotebookNames(*m);
    // Only the names are cleared, not the combo box. Name i (from 0) belongs to combo item i + 1
    // only if the box was empty before the call.
    names.clear();
    for (const zoz::DirEntry& e :
         zoz::ListDir(std::string(zoz::NotebookFolder) + "*" + zoz::NotebookExtension)) {
        if (e.attr == zoz::FileAttrDirectory) continue;
        // The 4 is the length of NotebookExtension and must change with it: "Work.zsn" becomes
        // "Work".
        names.push_back(e.name.substr(0, e.name.size() - 4));
        WndAddComboItem(h, 1, zoz::NameShown(names.back()));
    }
    // Tells a real notebook from the placeholder line, which is also a selectable item. The assign
    // also gives Flags the one element NotebookListed needs.
    m->Flags.assign(1, names.empty() ? 0 : 1); // NotebookListed
    if (names.empty()) WndAddComboItem(h, 1, zoz::kNoRecords);
    WndSetComboIndex(h, 1, 1);
}

bool CreateEmptyRecordFile(std::string_view path) {
    return zoz::WriteFileBytes(path, "", 0);
}

bool NotebookReadContacts(GlVokWnd* window, std::string_view folder) {
    std::vector<GlVokFriend>* contacts = zoz::ContactsOf(window);
    if (!contacts) return false;
    std::map<std::string, int32_t> known;
    // Contacts without a texture are left out, so an avatar whose file was missing before is
    // looked for again. Of several contacts with one avatar name, the first supplies the entry.
    for (const GlVokFriend& f : *contacts)
        if (f.AvatarTexture != 0) known.emplace(f.AvatarFile, f.AvatarTexture);
    // Reading into a separate vector leaves the window's contacts untouched when the file cannot
    // be read.
    std::vector<GlVokFriend> fresh;
    if (!zoz::ReadContactsFile(folder, fresh, known)) return false;
    for (GlVokFriend& f : *contacts)
        FreeTextureRecord(f);
    *contacts = std::move(fresh);
    return true;
}

void NotebookRefreshList(GlVokWnd* window) {
    GlVokWnd* h = window;
    std::vector<GlVokFriend>* contacts = zoz::ContactsOf(window);
    GlVokWndListBox* box = zoz::WidgetAt(window, &GlVokWnd::ListBoxes, 1);
    if (!contacts || !box) return;
    const int32_t first = box->FirstVisible; // the list stays where the user scrolled it
    WndClearList(h, 1);
    for (const GlVokFriend& f : *contacts)
        WndAddListItem(h, 1, f.Surname + " " + f.FirstName);
    // The list may have become shorter, so the old position is clamped to the new item count and
    // the visible rows.
    box->FirstVisible = zoz::ClampFirstVisible(first, int64_t(box->Items.size()), zoz::ListRows(*box));
}

bool NotebookWriteContacts(GlVokWnd* window, std::string_view path) {
    std::vector<GlVokFriend>* contacts = zoz::ContactsOf(window);
    if (!contacts) return false;
    const std::string bytes = zoz::EncodeFriends(*contacts);
    return zoz::WriteFileBytes(path, bytes.data(), bytes.size());
}

bool NotebookPackFolder(std::string_view folder, std::string_view container) {
    std::vector<std::string> paths;
    for (const std::string& name : zoz::FilesIn(folder))
        paths.push_back(std::string(folder) + name);
    const bool packed = PackFiles(paths, container);
    // ClearFolder comes first because && would skip it after a failed packing.
    return ClearFolder(folder) && packed;
}

bool ClearFolder(std::string_view folder) {
    bool ok = true;
    for (const std::string& name : zoz::FilesIn(folder))
        ok = zoz::RemoveFile(std::string(folder) + name) && ok;
    return ok;
}

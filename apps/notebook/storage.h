#pragma once
// The contacts notebook's storage. Each notebook is one container
// "Program Files\Notepad\<name>.zsn" holding Conf.cfg (the contacts, fixed records back to
// back) and the avatar images. An operation unpacks it into the working folder
// "Program Files\Notepad\Last\", works there and packs the folder back; the folder holds files
// only while one runs.
//
// Every file error is shown in a message box owned by the window at work and leaves the last
// good container as it was; nothing here ends the program.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/window/user_types.h"

struct GlVokWnd;

namespace zoz {

inline constexpr char NotebookFolder[] = "Program Files\\Notepad\\";
inline constexpr char NotebookWorkFolder[] = "Program Files\\Notepad\\Last\\";
inline constexpr char NotebookContactsFile[] = "Conf.cfg";
inline constexpr char NotebookExtension[] = ".zsn";

// One contact as its record (GlVokFriendSize bytes) and back, field by field. Texts longer than
// 255 are cut. The texture is written as 0 and read as 0: a GL name means nothing outside the
// run that made it.
void EncodeFriend(const GlVokFriend& f, unsigned char* record);
GlVokFriend DecodeFriend(const unsigned char* record);
// A whole contacts file; bytes after the last whole record are left out.
std::string EncodeFriends(const std::vector<GlVokFriend>& friends);
std::vector<GlVokFriend> DecodeFriends(std::string_view bytes);

// Makes the avatar textures; LoadTextureFile unless a test puts its own.
using AvatarLoader = uint32_t (*)(std::string_view path);

struct NotebookGlobals {
    AvatarLoader loadAvatar = nullptr; // nil: LoadTextureFile
};
NotebookGlobals& Notebook();
void ResetNotebook();
// A texture of the picture at path; 0 when it cannot be read (a warning on the console).
uint32_t NotebookLoadAvatar(std::string_view path);

// The container of a notebook name.
std::string NotebookContainer(std::string_view name);
// True for a name a new notebook may take: not empty, no folder separator, drive colon or
// control character, not "." or "..", and a container path of at most 255 characters.
bool IsNotebookName(std::string_view name);

// The 1-based contact a right press on a list row chose: the row counted from the first
// visible item; 0 when no contact lies there.
int32_t ChosenContact(int32_t row, int32_t firstVisible, std::size_t contacts);

// The file name under which the image at `source` joins the notebook unpacked in `folder`:
// its own name, or that name with " (2)", " (3)"... before the extension when the folder holds
// a different file of that name. Empty when no such name fits in 255 characters.
std::string AvatarMemberName(std::string_view folder, std::string_view source);
// Sets the contact's avatar to a file in `folder`: a name the folder already holds stays; a path
// to an image elsewhere is copied in (under AvatarMemberName) and its name kept. A name that
// names no file is kept as typed (the contact shows the placeholder). False when the copy fails.
bool SettleAvatar(std::string_view folder, GlVokFriend& contact);

} // namespace zoz

// Creates "Program Files\Notepad" and its working folder "Last" where missing; false when one
// cannot be made.
bool NotebookEnsureFolders();
// Fills combo box 1 of the entry window with the notebook names (the .zsn files without their
// extension) as drawn, keeps their system names in the first text array, and sets Boolean 1 of
// the user memory when any was found; else the single item "Нет записей...". Item 1 is selected.
void NotebookListBooks(GlVokWnd* entry);
// Creates or empties a contacts file.
bool CreateEmptyRecordFile(std::string_view path);
// Reads folder + Conf.cfg into the window's contacts, replacing them. Avatars are loaded from
// the folder; a contact whose avatar name did not change keeps its texture (no second load).
// False (contacts kept) when the file cannot be read.
bool NotebookReadContacts(GlVokWnd* window, std::string_view folder);
// List box 1 gets one line per contact: surname, a blank, first name.
void NotebookRefreshList(GlVokWnd* window);
// Writes the window's contacts to path (replacing it).
bool NotebookWriteContacts(GlVokWnd* window, std::string_view path);
// Packs every plain file of folder into the container (put in place only when whole), then
// erases them from the folder (also when the packing failed). False when the packing failed.
bool NotebookPackFolder(std::string_view folder, std::string_view container);
// Erases every plain file of the folder; false when one stays.
bool ClearFolder(std::string_view folder);

namespace zoz {

// The contacts of a notebook's container, read through the working folder (left empty).
// On failure a message box owned by `owner` says why and false is returned.
bool NotebookLoad(GlVokWnd* owner, std::string_view container, std::vector<GlVokFriend>& contacts);
// A new notebook: a container holding one empty contacts file. A message box on failure.
bool NotebookCreate(GlVokWnd* owner, std::string_view container);
// After a change to the contacts window's contacts (they held `before`): unpacks its container,
// settles the avatar of contact `changed` (1-based; 0 none), writes the contacts, reads them back,
// refreshes the list and packs the folder again. On failure a message box tells it, the container
// stays as it was and the contacts go back to `before`.
bool NotebookSaveChange(GlVokWnd* window, std::string_view container, int32_t changed,
                        const std::vector<GlVokFriend>& before);

} // namespace zoz

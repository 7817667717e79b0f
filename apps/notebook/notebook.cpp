/*
 * Runs a contact book: a start window creates or picks a notebook, and a contacts window then
 * lists its records, with right-click menus leading to windows that add, show or change one. A
 * window's state lives in its own user memory, and the sizes of its arrays tell which kind of
 * window it is. The add and edit windows keep a pointer to their contacts window, which is checked
 * again before a save, as that window may have closed meanwhile. Adding, changing and deleting
 * follow one order: copy the list, alter it in memory, then hand the copy and the changed
 * contact's number to NotebookSaveChange.
 */
#include "apps/notebook/notebook.h"

#include <string>
#include <vector>

#include "apps/captions.h"
#include "apps/notebook/storage.h"
#include "platform/cp1251.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/dialogs/file_dialog.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/draw/textures.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

constexpr auto& kEntryCaption = "Вход"_w1251;
// "Coздать новую книжку...": its first letter is a Latin C.
constexpr auto& kCreateLabel = "Cоздать новую книжку..."_w1251;
constexpr auto& kPickLabel = "Выбрать уже созданную..."_w1251;
constexpr auto& kNoNameCaption = "Писать научись!"_w1251;
constexpr auto& kNoNameText = "Введи ну хоть что-нибудь!"_w1251;
constexpr auto& kExists = "Такая книжка уже есть!"_w1251;
constexpr auto& kOpenAlready = "Эта книжка уже открыта!"_w1251;
constexpr auto& kNewContact = "Новый контакт"_w1251;
constexpr auto& kView = "Просмотр"_w1251;
constexpr auto& kEdit = "Изменить"_w1251;
constexpr auto& kDeleteAll = "Удалить все контакты"_w1251;
constexpr auto& kEditCaption = "Изменить контакт"_w1251;
constexpr auto& kFirstName = "Имя:"_w1251;
constexpr auto& kSurname = "Фамилия:"_w1251;
constexpr auto& kAddress = "Адрес:"_w1251;
constexpr auto& kNumber = "Номер:"_w1251;
constexpr auto& kAvatar = "Аватар:"_w1251;
constexpr auto& kBrowse = "Обзор"_w1251;
constexpr auto& kCreateContact = "Создать такой контакт"_w1251;
constexpr auto& kSaveChanges = "Сохранить изменения"_w1251;
constexpr auto& kViewCaption = "Просмотр контакта."_w1251;
constexpr auto& kAvatarTitle = "Аватара"_w1251;
constexpr auto& kContactGone = "Контакт уже изменён или удалён!"_w1251;
constexpr char kPlaceholder[] = "UN";

GlVokWndUserMemory* Memory(GlVokWnd* w) {
    return WndUserMemory(w);
}

// The contacts window's notebook name and chosen contact; nil for any other window.
GlVokWndUserMemory* ContactsMemory(GlVokWnd* contacts) {
    // The array sizes are the mark of a contacts window: NotebookWindow gives it one int and one
    // text, while ContactWindow sets two ints. A field added to either array there must be counted
    // here too, or the window is no longer recognised.
    GlVokWndUserMemory* m = Memory(contacts);
    return m && m->Ints1.size() == 1 && m->Texts1.size() == 1 ? m : nullptr;
}

// The contacts window a new or edit window belongs to; nil once it is gone.
GlVokWnd* OwnerOf(GlVokWnd* contactWindow) {
    GlVokWndUserMemory* m = Memory(contactWindow);
    // One pointer and two ints are what ContactWindow stores, so a window of another shape is
    // turned away before its pointer is read.
    if (!m || m->Pointers.size() != 1 || m->Ints1.size() != 2) return nullptr;
    GlVokWnd* contacts = ContactsWindowOf(*m);
    // The order matters: the stored pointer may have outlived its window, so WndAlive comes before
    // anything reads through it.
    return zoz::WndAlive(contacts) && !contacts->Closing && ContactsMemory(contacts) ? contacts : nullptr;
}

// The chosen contact of a contacts window; nil when it names none.
GlVokFriend* ChosenOf(GlVokWnd* contacts) {
    GlVokWndUserMemory* m = ContactsMemory(contacts);
    if (!m) return nullptr;
    // Choices count from 1 and 0 means none. With three contacts, 3 gives friends[2], while 0 and
    // 4 give nil. The returned pointer leads into the vector, so it holds only until the list is
    // changed.
    const int32_t n = NotebookChosen(*m);
    std::vector<GlVokFriend>& friends = NotebookContacts(*m);
    return n >= 1 && std::size_t(n) <= friends.size() ? &friends[std::size_t(n) - 1] : nullptr;
}

// The five texts by which ContactSaveChanges recognises a contact. The texture is left out, so two
// contacts with the same texts compare equal.
std::vector<std::string> Fields(const GlVokFriend& f) {
    return {f.AvatarFile, f.FirstName, f.Surname, f.Number, f.Address};
}

// Names are compared without regard to case, so "Work" and "work" count as one notebook. A window
// already closing does not block opening its notebook again.
bool OpenElsewhere(std::string_view name) {
    for (GlVokWnd* w : WndList)
        if (w->Proc == NotebookWindowProc && !w->Closing)
            if (GlVokWndUserMemory* m = ContactsMemory(w); m && zoz::SameTextNoCase(NotebookName(*m), name))
                return true;
    return false;
}

// The contact as its window's edits hold it, with the texture it keeps: the picture picked in the
// window while edit 5 still names it, else the old texture while the avatar name is unchanged.
GlVokFriend FromEdits(GlVokWnd* window, const GlVokFriend* old) {
    GlVokWnd* h = window;
    GlVokWndUserMemory* m = Memory(window);
    // Starting from a copy of the old contact keeps whatever the edits do not show.
    GlVokFriend f = old ? *old : GlVokFriend{};
    // The edit numbers follow the order in which ContactWindow adds its rows: name, surname,
    // address, number, avatar. Reordering the rows there means renumbering here.
    f.FirstName = WndGetEditText(h, 1);
    f.Surname = WndGetEditText(h, 2);
    f.Address = WndGetEditText(h, 3);
    f.Number = WndGetEditText(h, 4);
    f.AvatarFile = WndGetEditText(h, 5);
    // Cleared first, since the copy brought the old texture along. It stays 0 when neither case
    // below fits, for example when another file name was typed over the picked one.
    f.AvatarTexture = 0;
    if (ContactTexture(*m) != 0 && m->Texts1.size() == 1 && f.AvatarFile == ContactPickedPath(*m))
        f.AvatarTexture = ContactTexture(*m);
    else if (old && f.AvatarFile == old->AvatarFile)
        f.AvatarTexture = old->AvatarTexture;
    return f;
}

// Here changed is the contact's place counted from 1, and before is the list as it stood ahead of
// the change, so callers must copy it before touching the list.
void SaveAndClose(GlVokWnd* window, GlVokWnd* contacts, int32_t changed,
                  const std::vector<GlVokFriend>& before) {
    GlVokWndUserMemory* m = ContactsMemory(contacts);
    // A failed save keeps the window open, so the typed fields can be saved again.
    if (!zoz::NotebookSaveChange(contacts, zoz::NotebookContainer(NotebookName(*m)), changed, before)) return;
    WndClose(window);
}

// The new and the edit window: one layout, filled from `contact` (empty for a new one).
void ContactWindow(GlVokWnd* contacts, const char* caption, const GlVokFriend& contact, int32_t chosen,
                   const char* confirm, zoz::WndProc confirmProc) {
    WndCreate(NewWnd, caption, {510, 260});
    GlVokWnd* w = NewWnd;
    WndAddCloseButton(NewWnd);
    WndLink(contacts, w);
    // The rows hold references to the contact's texts, not copies, so the contact must stay in
    // place until the loop is done.
    const struct {
        const char* label;
        const std::string& text;
    } rows[] = {{kFirstName, contact.FirstName},
                {kSurname, contact.Surname},
                {kAddress, contact.Address},
                {kNumber, contact.Number},
                {kAvatar, contact.AvatarFile}};
    for (int i = 0; i < 5; ++i) {
        // Rows stand 35 apart: y runs 40, 75, 110, 145, 180. The last one, the avatar's, is level
        // with the browse button placed at 180 below.
        const double y = 40 + 35 * i;
        WndAddText(NewWnd, {10, y}, {100, y + 30}, rows[i].label);
        WndAddEdit(NewWnd, {110, y}, {390, y + 30}, rows[i].text);
    }
    WndAddButton(NewWnd, {400, 180}, {500, 210}, kBrowse, AvatarBrowse);
    WndAddImage(NewWnd, {400, 40}, {500, 175}, TextureIdByName(kPlaceholder));
    WndAddButton(NewWnd, {100, 215}, {300, 250}, confirm, confirmProc);
    GlVokWndUserMemory* m = WndUserMemory(NewWnd);
    // OwnerOf counts the pointer and the two ints, AvatarChosen the two ints and the text, so the
    // empty text must be there even before a picture is picked.
    m->Pointers = {contacts};
    m->Ints1 = {chosen, 0};
    m->Texts1 = {std::string()};
    // A chosen of 0 marks a new contact, which has no earlier state to compare with when it is
    // saved.
    if (chosen != 0) ContactOpenedAs(*m) = Fields(contact);
    WndDetach(NewWnd);
}

} // namespace

void ZapisnayaProgramStart(GlVokWnd*) {
    if (!NotebookEnsureFolders()) {
        WndMessageBox(nullptr, MessageErrorCaption, "Нет папки Program Files\\Notepad!"_w1251);
        return;
    }
    WndCreate(NewWnd, kEntryCaption, {400, 185});
    GlVokWnd* entry = NewWnd;
    WndAddCloseButton(NewWnd);
    WndAddText(NewWnd, {10, 40}, {390, 70}, kCreateLabel);
    WndAddEdit(NewWnd, {10, 75}, {295, 105}, "");
    WndAddButton(NewWnd, {305, 75}, {390, 105}, CreateCaption, NotebookCreateClick);
    WndAddText(NewWnd, {10, 110}, {390, 140}, kPickLabel);
    WndAddComboBox(NewWnd, {10, 145}, {295, 175});
    NotebookListBooks(entry);
    WndAddButton(NewWnd, {305, 145}, {390, 175}, LoadCaption, NotebookLoadClick);
    WndDetach(NewWnd);
}

namespace {

// Why a name that is not empty cannot name a notebook.
std::string NameRefusal(std::string_view name) {
    // The default answers for every other fault with "too long", so the caller must have ruled out
    // empty and valid names first.
    switch (zoz::TypedFileNameFault(name)) {
    case zoz::TypedNameFault::BadChar:
        return "В имени нельзя символы \\ / : и управляющие!"_w1251;
    case zoz::TypedNameFault::Dots:
        return "Имя не может быть \".\" или \"..\"!"_w1251;
    default:
        return "Слишком длинное имя!"_w1251;
    }
}

} // namespace

void NotebookCreateClick(GlVokWnd* entry) {
    GlVokWnd* h = entry;
    const std::string name = WndGetEditText(h, 1);
    if (name.empty()) {
        WndMessageBox(entry, kNoNameCaption, kNoNameText);
        return;
    }
    // A name that is no plain file name would lead outside the notebooks' folder.
    if (!zoz::IsNotebookName(name)) {
        WndMessageBox(entry, MessageErrorCaption, NameRefusal(name));
        return;
    }
    const std::string container = zoz::NotebookContainer(name);
    if (zoz::FileExists(container)) { // never empties a notebook that exists
        WndMessageBox(entry, MessageErrorCaption, kExists);
        return;
    }
    // If creation fails, the start window stays open. NotebookWindow expects a file name with its
    // extension, hence the suffix.
    if (zoz::NotebookCreate(entry, container)) NotebookWindow(entry, name + zoz::NotebookExtension);
}

void NotebookLoadClick(GlVokWnd* entry) {
    GlVokWnd* h = entry;
    GlVokWndUserMemory* m = Memory(entry);
    if (!m || m->Flags.empty() || !NotebookListed(*m)) return;
    const int32_t item = WndGetComboIndex(h, 1);
    // The combo box counts from 1: item 2 opens NotebookNames[1]. With nothing chosen, or an index
    // past the list, the click does nothing.
    if (item < 1 || std::size_t(item) > NotebookNames(*m).size()) return;
    NotebookWindow(entry, NotebookNames(*m)[std::size_t(item) - 1] + zoz::NotebookExtension);
}

void NotebookWindow(GlVokWnd* entry, std::string_view fileName) {
    const std::string path = std::string(zoz::NotebookFolder) + std::string(fileName);
    if (!zoz::FileExists(path)) return;
    // Drops the last four characters, taken to be the extension, so fileName must come with it, as
    // both callers here pass it.
    const std::string name(fileName.substr(0, fileName.size() - 4));
    if (OpenElsewhere(name)) { // two windows on one notebook would overwrite each other's changes
        WndMessageBox(entry, MessageErrorCaption, kOpenAlready);
        return;
    }
    std::vector<GlVokFriend> contacts;
    // Loading goes into a local list before any window is made. On failure the start window is
    // still there and no contacts window appears; it is closed only once every check has passed.
    if (!zoz::NotebookLoad(entry, path, contacts)) return;
    CloseWndCallback(entry);
    WndCreate(NewWnd, zoz::NameShown(name), {400, 600});
    GlVokWnd* w = NewWnd;
    WndAddCloseButton(NewWnd);
    // OpenElsewhere finds open notebooks by this procedure, so a contacts window given another one
    // would no longer be noticed.
    WndSetProc(NewWnd, NotebookWindowProc);
    WndAddListBox(NewWnd, {10, 50}, {390, 590}, 1, {30, 20});
    GlVokWndUserMemory* m = WndUserMemory(NewWnd);
    NotebookContacts(*m) = std::move(contacts);
    // One int, the choice with none made yet, and one text, the notebook's name: the shape
    // ContactsMemory looks for.
    m->Ints1 = {0};
    m->Texts1 = {name};
    NotebookRefreshList(w);
    WndDetach(NewWnd);
}

void NotebookWindowProc(GlVokWnd* contacts) {
    GlVokWnd* h = contacts;
    // Only the top window's list knows what lies under the cursor.
    if (GetMouseEvent() != MouseRightDown || !WndIsActive(h)) return;
    GlVokWndUserMemory* m = ContactsMemory(contacts);
    GlVokWndListBox* box = zoz::WidgetAt(contacts, &GlVokWnd::ListBoxes, 1);
    if (!m || !box) return;
    // A result of 0 gets the short menu, which offers only a new contact. Other results go through
    // ChosenContact, which takes the scroll position and the list's length into account; if that
    // yields 0, no menu opens.
    const int32_t take = WndTakeListClick(h, 1);
    if (take == 0) {
        NewContactMenu(contacts);
    } else if (const int32_t chosen =
                   zoz::ChosenContact(take, box->FirstVisible, NotebookContacts(*m).size())) {
        // Stored before the menu opens, because the menu's handlers receive only the window and
        // read the choice back through ChosenOf.
        NotebookChosen(*m) = chosen;
        ContactMenu(contacts);
    }
}

void NewContactMenu(GlVokWnd* contacts) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, kNewContact, zoz::MenuItemAction, ContactWindowNew);
    MenuAddItem(NewMenu, CancelCaption, zoz::MenuItemAction, NoAction);
    GlVokWnd* owner = contacts;
    MenuPopup(NewMenu, &owner, nullptr);
}

void ContactMenu(GlVokWnd* contacts) {
    MenuCreate(NewMenu);
    MenuAddItem(NewMenu, kView, zoz::MenuItemAction, ContactWindowView);
    MenuAddItem(NewMenu, kEdit, zoz::MenuItemAction, ContactWindowEdit);
    MenuAddItem(NewMenu, DeleteCaption, zoz::MenuItemAction, ContactDelete);
    MenuAddItem(NewMenu, kDeleteAll, zoz::MenuItemGreyed, nullptr);
    MenuAddItem(NewMenu, kNewContact, zoz::MenuItemAction, ContactWindowNew);
    MenuAddItem(NewMenu, CancelCaption, zoz::MenuItemAction, NoAction);
    GlVokWnd* owner = contacts;
    MenuPopup(NewMenu, &owner, nullptr);
}

void ContactWindowNew(GlVokWnd* contacts) {
    if (!ContactsMemory(contacts)) return;
    ContactWindow(contacts, kNewContact, GlVokFriend{}, 0, kCreateContact, ContactCreate);
}

void ContactWindowEdit(GlVokWnd* contacts) {
    const GlVokFriend* f = ChosenOf(contacts);
    if (!f) return;
    // The number passed on is a first guess for saving: the list can change while the edit window
    // is open, so ContactSaveChanges checks it against the texts.
    ContactWindow(contacts, kEditCaption, *f, NotebookChosen(*ContactsMemory(contacts)), kSaveChanges,
                  ContactSaveChanges);
}

void ContactWindowView(GlVokWnd* contacts) {
    const GlVokFriend* f = ChosenOf(contacts);
    if (!f) return;
    WndCreate(NewWnd, kViewCaption, {600, 200});
    WndLink(contacts, NewWnd);
    WndAddCloseButton(NewWnd);
    const struct {
        const char* label;
        const std::string& text;
    } rows[] = {
        {kFirstName, f->FirstName}, {kSurname, f->Surname}, {kAddress, f->Address}, {kNumber, f->Number}};
    for (int i = 0; i < 4; ++i) {
        const double y = 40 + 35 * i;
        // Label and text are joined before the cut, so the label counts towards the limit.
        WndAddText(NewWnd, {110, y}, {590, y + 30}, zoz::Cut255(std::string(rows[i].label) + rows[i].text));
        WndSetLastTextLayout(NewWnd, 23, 25);
    }
    // A missing or unreadable avatar shows the placeholder.
    const bool avatar = !f->AvatarFile.empty() && f->AvatarTexture != 0;
    WndAddImage(NewWnd, {10, 40}, {100, 175},
                avatar ? static_cast<uint32_t>(f->AvatarTexture) : TextureIdByName(kPlaceholder));
    WndDetach(NewWnd);
}

void ContactCreate(GlVokWnd* newWindow) {
    GlVokWnd* contacts = OwnerOf(newWindow);
    if (!contacts) return;
    std::vector<GlVokFriend>& friends = NotebookContacts(*ContactsMemory(contacts));
    const std::vector<GlVokFriend> before = friends;
    friends.push_back(FromEdits(newWindow, nullptr));
    // After the push the list's size is the new contact's number: with four contacts before, 5 is
    // passed.
    SaveAndClose(newWindow, contacts, static_cast<int32_t>(friends.size()), before);
}

void ContactSaveChanges(GlVokWnd* editWindow) {
    GlVokWnd* contacts = OwnerOf(editWindow);
    if (!contacts) return;
    GlVokWndUserMemory* em = Memory(editWindow);
    std::vector<GlVokFriend>& friends = NotebookContacts(*ContactsMemory(contacts));
    // The contact this window opened with, where it is now: its place may have moved, and a
    // contact deleted or changed meanwhile is not overwritten.
    std::size_t at = friends.size();
    // Turns the number into an index. A number of 0 would wrap round to a huge value, which the
    // range test below rejects.
    const std::size_t was = std::size_t(ContactChosen(*em)) - 1;
    // The old place is tried first, so that among contacts with equal texts the one opened is
    // taken. If number 3 was opened and number 1 then deleted, friends[2] no longer matches and
    // the search finds it at index 1.
    if (was < friends.size() && Fields(friends[was]) == ContactOpenedAs(*em))
        at = was;
    else
        for (std::size_t i = 0; i < friends.size() && at == friends.size(); ++i)
            if (Fields(friends[i]) == ContactOpenedAs(*em)) at = i;
    if (at == friends.size()) {
        WndMessageBox(editWindow, MessageErrorCaption, kContactGone);
        return;
    }
    const std::vector<GlVokFriend> before = friends;
    friends[at] = FromEdits(editWindow, &before[at]);
    // Remembers the place just found, so another try after a failed save looks there first. It is
    // set before SaveAndClose, which may close this window.
    ContactChosen(*em) = static_cast<int32_t>(at) + 1;
    SaveAndClose(editWindow, contacts, static_cast<int32_t>(at) + 1, before);
}

void ContactDelete(GlVokWnd* contacts) {
    GlVokWndUserMemory* m = ContactsMemory(contacts);
    // A chosen contact also proves that m is not nil and that the number lies within the list,
    // which the lines below rely on.
    if (!ChosenOf(contacts)) return;
    std::vector<GlVokFriend>& friends = NotebookContacts(*m);
    const std::vector<GlVokFriend> before = friends;
    friends.erase(friends.begin() + (NotebookChosen(*m) - 1));
    // The old number would now name the contact that moved up into the gap, or none at all.
    NotebookChosen(*m) = 0;
    // The 0 says that no contact in the list is the changed one, as the deleted one has no number
    // any more.
    zoz::NotebookSaveChange(contacts, zoz::NotebookContainer(NotebookName(*m)), 0, before);
}

void AvatarBrowse(GlVokWnd* window) {
    WndOpenFileDialog(kAvatarTitle, AvatarChosen, window, {"jpg", "png", "bmp", "jpeg"});
}

bool AvatarChosen(std::string_view path, GlVokWnd* window, int32_t) {
    GlVokWndUserMemory* m = Memory(window);
    // The window must still have the shape ContactWindow gave it; otherwise the picked file is
    // dropped.
    if (!m || m->Ints1.size() != 2 || m->Texts1.size() != 1) return true;
    GlVokWnd* h = window;
    WndSetEditText(h, 5, path);
    const auto texture = zoz::NotebookLoadAvatar(path);
    // Stored even when loading gave 0, which replaces an earlier pick; FromEdits takes 0 as no
    // picked picture.
    ContactTexture(*m) = static_cast<int32_t>(texture);
    // FromEdits compares this with the text of edit 5, so both must get the same path. Once the
    // user types another name, the picked texture no longer counts.
    ContactPickedPath(*m) = std::string(path);
    WndSetImageTexture(h, 1, texture != 0 ? texture : TextureIdByName(kPlaceholder));
    return true;
}

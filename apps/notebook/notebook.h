#pragma once
// The contacts notebook's windows: the entry window "Вход" that creates or picks a notebook, the
// contacts window of one notebook with its two context menus (a right press on a contact, or on
// the list below the contacts), and the new, edit and view windows of a contact with the avatar
// chosen through the file dialog. Storage is apps/notebook/storage.h.
//
// User memory, reached through the accessors below: entry window Flags [a notebook was listed],
// Texts1 the listed names; contacts window Ints1 [chosen contact], Texts1 [notebook name],
// Friends the contacts; new and edit windows Pointers [contacts window], Ints1 [chosen contact
// (0 in the new window), picked texture], Texts1 [picked path], Texts2 the edited contact as it
// was when the window opened.
#include <cstdint>
#include <string_view>

#include "toolkit/window/window.h"

// The entry window's fields, on a (const) user memory; NotebookListed needs one flag.
template <zoz::UserMemoryRef M> auto& NotebookListed(M& m) {
    return m.Flags[0];
}
template <zoz::UserMemoryRef M> auto& NotebookNames(M& m) {
    return m.Texts1;
}
// The contacts window's fields (one int, one text).
template <zoz::UserMemoryRef M> auto& NotebookChosen(M& m) {
    return m.Ints1[0];
}
template <zoz::UserMemoryRef M> auto& NotebookName(M& m) {
    return m.Texts1[0];
}
template <zoz::UserMemoryRef M> auto& NotebookContacts(M& m) {
    return m.Friends;
}
// The new and edit windows' fields (one pointer, two ints, one text).
inline GlVokWnd* ContactsWindowOf(const GlVokWndUserMemory& m) {
    return static_cast<GlVokWnd*>(m.Pointers[0]);
}
template <zoz::UserMemoryRef M> auto& ContactChosen(M& m) {
    return m.Ints1[0];
}
template <zoz::UserMemoryRef M> auto& ContactTexture(M& m) {
    return m.Ints1[1];
}
template <zoz::UserMemoryRef M> auto& ContactPickedPath(M& m) {
    return m.Texts1[0];
}
template <zoz::UserMemoryRef M> auto& ContactOpenedAs(M& m) {
    return m.Texts2;
}

// The program's entry (a menu action; owner is not used): opens the entry window.
void ZapisnayaProgramStart(GlVokWnd* owner);
void NotebookCreateClick(GlVokWnd* entry); // "Создать"
void NotebookLoadClick(GlVokWnd* entry);   // "Загрузить"
// Opens the contacts window of "Program Files\Notepad\" + fileName and closes the entry window;
// nothing when there is no such file, a message box when it cannot be read or is open already.
void NotebookWindow(GlVokWnd* entry, std::string_view fileName);
// Every frame: a right press on a contact pops up the contact's menu, one on the list below the
// contacts the menu with "Новый контакт". The contact's menu offers "Удалить все контакты" greyed:
// the notebook has no such action.
void NotebookWindowProc(GlVokWnd* contacts);
void NewContactMenu(GlVokWnd* contacts);
void ContactMenu(GlVokWnd* contacts);
void ContactWindowNew(GlVokWnd* contacts);
void ContactWindowEdit(GlVokWnd* contacts);
void ContactWindowView(GlVokWnd* contacts);
void ContactCreate(GlVokWnd* newWindow);       // "Создать такой контакт"
void ContactSaveChanges(GlVokWnd* editWindow); // "Сохранить изменения"
void ContactDelete(GlVokWnd* contacts);        // "Удалить"
void AvatarBrowse(GlVokWnd* window);           // "Обзор"
// The file dialog's callback: the path goes to edit 5 and its picture to image 1; true.
bool AvatarChosen(std::string_view path, GlVokWnd* window, int32_t mode);

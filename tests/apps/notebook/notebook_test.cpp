// The notebook's windows in a headless shell, driven through the real input state, over a
// temporary current folder.
#include "apps/notebook/notebook.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "apps/notebook/storage.h"
#include "platform/text.h"
#include "tests/shell/wm/frame_fixture.h"
#include "tests/support/temp_folder.h"
#include "toolkit/dialogs/file_dialog.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/draw/textures.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/list_box.h"

namespace {

using zoz::test::ReadHostFile;
using zoz::test::TempFolder;
using zoz::test::WriteHostFile;

GlVokFriend Contact(const std::string& first, const std::string& surname) {
    GlVokFriend f;
    f.FirstName = first;
    f.Surname = surname;
    return f;
}

class Notebook : public zoz::test::HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        MenuTextSize = 0.02; // menu rows 8 pixels high, so that a click can land inside one
        TextureList = {{77, "UN"}};
        zoz::Notebook().loadAvatar = [](std::string_view) { return uint32_t(500); };
        ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
        ASSERT_EQ(chdir(root_.Path().c_str()), 0);
    }
    void TearDown() override {
        HeadlessFrame::TearDown();
        EXPECT_EQ(chdir(saved_), 0);
    }
    // The contacts window opened from the entry window by creating notebook `name`.
    GlVokWnd* CreateNotebook(const std::string& name) {
        ZapisnayaProgramStart(nullptr);
        GlVokWnd* entry = TopWnd();
        WndSetEditText(entry, 1, name);
        NotebookCreateClick(entry);
        Settle();
        return TopWnd();
    }
    // Pixel of a point of window w given in its own pixels.
    static int Px(GlVokWnd* w, double x) { return int(w->TopLeft.x * 1600 + x); }
    static int Py(GlVokWnd* w, double y) { return int(w->TopLeft.y * 1200 + y); }
    void ClickIn(GlVokWnd* w, double x, double y) { Click(Px(w, x), Py(w, y)); }
    // A right press and release over row r of the contacts list (18 pixels a row from y 50), the
    // window raised first by a click on its caption.
    void RightPressRow(GlVokWnd* contacts, double r) {
        if (TopWnd() != contacts) {
            ClickIn(contacts, 200, 20);
            Settle();
        }
        Move(Px(contacts, 200), Py(contacts, 50 + (r - 0.5) * 18));
        Steps(1); // the list notes the row under the cursor
        Post(WM_RBUTTONDOWN);
        Post(WM_RBUTTONUP);
        Steps(2);
        Settle();
    }
    std::vector<std::string> MenuCaptions() {
        std::vector<std::string> c;
        if (OpenMenu)
            for (const ContextMenuItem& item : OpenMenu->Items)
                c.push_back(item.Caption);
        return c;
    }
    // A click on item i (0-based) of the open menu where it is drawn (200 pixels a world unit).
    void ClickMenuItem(std::size_t i) {
        ASSERT_NE(OpenMenu, nullptr);
        const GlVokKoor at = zoz::MenuItemAnchor(*OpenMenu, zoz::MenuMeasures(*OpenMenu), i);
        Click(int((at.x + 4) * 200), int((3 - at.y) * 200));
        Settle();
    }
    static std::vector<GlVokFriend>& Friends(GlVokWnd* contacts) { return contacts->UserMemory.Friends; }
    std::vector<GlVokFriend> Stored(const std::string& name) {
        std::vector<GlVokFriend> contacts;
        EXPECT_TRUE(zoz::NotebookLoad(nullptr, zoz::NotebookContainer(name), contacts));
        return contacts;
    }
    // A new contact typed into the new window and created.
    void AddContact(GlVokWnd* contacts, const std::string& first, const std::string& surname) {
        RightPressRow(contacts, 29);
        ClickMenuItem(0); // "Новый контакт"
        GlVokWnd* w = TopWnd();
        WndSetEditText(w, 1, first);
        WndSetEditText(w, 2, surname);
        ClickIn(w, 200, 232);
        Settle();
    }

    TempFolder root_;
    char saved_[4096];
};

TEST_F(Notebook, EntryWindowRefusesBadAndTakenNames) {
    ZapisnayaProgramStart(nullptr);
    Settle();
    GlVokWnd* entry = TopWnd();
    EXPECT_EQ(entry->Caption, "Вход"_w1251);
    EXPECT_EQ(entry->Texts[0].Text[0], 'C'); // a Latin C
    EXPECT_EQ(entry->ComboBoxes[0].Items, std::vector<std::string>{"Нет записей..."_w1251});
    const std::string badChar = "В имени нельзя символы \\ / : и управляющие!"_w1251;
    const struct {
        std::string name, caption, text;
    } refused[] = {
        {"", "Писать научись!"_w1251, "Введи ну хоть что-нибудь!"_w1251},
        {"..", MessageErrorCaption, "Имя не может быть \".\" или \"..\"!"_w1251},
        {"a\\b", MessageErrorCaption, badChar},
        {"a/b", MessageErrorCaption, badChar},
        {"../up", MessageErrorCaption, badChar},
        {"tab\t", MessageErrorCaption, badChar},
        {std::string(250, 'n'), MessageErrorCaption, "Слишком длинное имя!"_w1251},
    };
    for (const auto& bad : refused) {
        WndSetEditText(entry, 1, bad.name);
        ClickIn(entry, 340, 90);
        EXPECT_EQ(TopWnd()->Caption, bad.caption) << bad.name;
        EXPECT_EQ(TopWnd()->Texts[0].Text, bad.text) << bad.name;
        MessageBoxCloseProc(TopWnd());
        Settle();
    }
    EXPECT_TRUE(zoz::test::HostNames(root_.Path() + "/Program Files/Notepad").size() == 1); // Last only

    GlVokWnd* contacts = CreateNotebook("Work");
    AddContact(contacts, "Ivan", "Petrov");
    const std::string stored = ReadHostFile(root_.Path() + "/Program Files/Notepad/Work.zsn");
    ZapisnayaProgramStart(nullptr);
    Settle();
    entry = TopWnd();
    EXPECT_EQ(entry->ComboBoxes[0].Items, std::vector<std::string>{"Work"});
    WndSetEditText(entry, 1, "work");
    ClickIn(entry, 340, 90);
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Такая книжка уже есть!"_w1251);
    EXPECT_EQ(ReadHostFile(root_.Path() + "/Program Files/Notepad/Work.zsn"), stored);
    // "Загрузить" on a notebook that is open already: refused, the entry window stays.
    MessageBoxCloseProc(TopWnd());
    Settle();
    ClickIn(entry, 340, 160);
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Эта книжка уже открыта!"_w1251);
    EXPECT_FALSE(entry->Closing);
}

TEST_F(Notebook, NewContactWithAnAvatarThroughTheFileDialog) {
    TempFolder pictures;
    ASSERT_TRUE(WriteHostFile(pictures.Path() + "/me.png", "picture"));
    GlVokWnd* contacts = CreateNotebook("Book");
    EXPECT_EQ(contacts->Caption, "Book");
    EXPECT_TRUE(Friends(contacts).empty());

    RightPressRow(contacts, 3); // below every contact
    EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"Новый контакт"_w1251, "Отмена"_w1251}));
    ClickMenuItem(0);
    GlVokWnd* w = TopWnd();
    ASSERT_EQ(w->Caption, "Новый контакт"_w1251);
    EXPECT_EQ(w->Images[0].Texture, 77u); // the placeholder
    WndSetEditText(w, 1, "Anna");
    WndSetEditText(w, 2, "Сидорова"_w1251);
    WndSetEditText(w, 4, "+7 900");

    ClickIn(w, 450, 195); // "Обзор"
    Settle();
    GlVokWnd* dialog = TopWnd();
    ASSERT_EQ(dialog->Caption, "Загрузка Аватара"_w1251);
    GlVokWndUserMemory& dm = dialog->UserMemory;
    dm.Text = pictures.Path() + "\\";
    FileDlgRescan(dialog);
    ASSERT_EQ(dialog->ListBoxes[0].Items, std::vector<std::string>{"me.png"});
    dialog->ListBoxes[0].Selected = 1;
    FileDlgSelect(dialog);
    EXPECT_TRUE(dialog->Closing);
    EXPECT_EQ(WndGetEditText(w, 5), zoz::FileDlgExpandPath(pictures.Path(), "\\") + "me.png");
    EXPECT_EQ(w->Images[0].Texture, 500u);

    Settle();
    ClickIn(w, 200, 232); // "Создать такой контакт"
    EXPECT_TRUE(w->Closing);
    ASSERT_EQ(Friends(contacts).size(), 1u);
    EXPECT_EQ(Friends(contacts)[0].AvatarFile, "me.png");
    EXPECT_EQ(Friends(contacts)[0].AvatarTexture, 500);
    EXPECT_EQ(contacts->ListBoxes[0].Items, std::vector<std::string>{"Сидорова Anna"_w1251});
    const auto stored = Stored("Book");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Number, "+7 900");
    EXPECT_EQ(stored[0].AvatarFile, "me.png");
}

// The chosen contact is the item under the cursor counted from the first visible one.
TEST_F(Notebook, ScrolledListChoosesTheContactUnderTheCursorAndDeletesIt) {
    GlVokWnd* contacts = CreateNotebook("Many");
    std::vector<GlVokFriend> many;
    for (int i = 1; i <= 40; ++i)
        many.push_back(Contact("N" + std::to_string(i), "S" + std::to_string(i)));
    Friends(contacts) = many;
    ASSERT_TRUE(zoz::NotebookSaveChange(contacts, zoz::NotebookContainer("Many"), 0, {}));
    contacts->ListBoxes[0].FirstVisible = 11;

    RightPressRow(contacts, 2);
    EXPECT_EQ(contacts->UserMemory.Ints1[0], 12);
    EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"Просмотр"_w1251, "Изменить"_w1251, "Удалить"_w1251,
                                                        "Удалить все контакты"_w1251, "Новый контакт"_w1251,
                                                        "Отмена"_w1251}));
    EXPECT_EQ(OpenMenu->Items[3].Kind, zoz::MenuItemGreyed);
    ClickMenuItem(0); // "Просмотр"
    GlVokWnd* view = TopWnd();
    ASSERT_EQ(view->Caption, "Просмотр контакта."_w1251);
    EXPECT_EQ(view->Texts[0].Text, "Имя:N12"_w1251);
    EXPECT_EQ(view->Texts[1].Text, "Фамилия:S12"_w1251);
    EXPECT_EQ(view->Images[0].Texture, 77u); // no avatar: the placeholder

    RightPressRow(contacts, 2);
    ClickMenuItem(2); // "Удалить"
    ASSERT_EQ(Friends(contacts).size(), 39u);
    EXPECT_EQ(Friends(contacts)[10].FirstName, "N11");
    EXPECT_EQ(Friends(contacts)[11].FirstName, "N13");
    EXPECT_EQ(contacts->ListBoxes[0].FirstVisible, 10); // the list stays scrolled
    EXPECT_EQ(Stored("Many").size(), 39u);
}

// An edit window whose contact was deleted meanwhile saves nothing.
TEST_F(Notebook, EditOfADeletedContactSavesNothing) {
    GlVokWnd* contacts = CreateNotebook("Book");
    AddContact(contacts, "A", "First");
    AddContact(contacts, "B", "Second");
    ASSERT_EQ(Friends(contacts).size(), 2u);
    RightPressRow(contacts, 2);
    ClickMenuItem(1); // "Изменить" on B
    GlVokWnd* edit = TopWnd();
    ASSERT_EQ(edit->Caption, "Изменить контакт"_w1251);
    EXPECT_EQ(WndGetEditText(edit, 1), "B");
    WndSetEditText(edit, 1, "Bee");

    contacts->UserMemory.Ints1[0] = 2;
    ContactDelete(contacts);
    ASSERT_EQ(Friends(contacts).size(), 1u);
    ClickIn(edit, 200, 232); // "Сохранить изменения"
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Контакт уже изменён или удалён!"_w1251);
    EXPECT_FALSE(edit->Closing);
    ASSERT_EQ(Friends(contacts).size(), 1u);
    EXPECT_EQ(Friends(contacts)[0].FirstName, "A");
    ASSERT_EQ(Stored("Book").size(), 1u);

    // Editing the remaining contact saves it in its place.
    RightPressRow(contacts, 1);
    ClickMenuItem(1);
    edit = TopWnd();
    WndSetEditText(edit, 3, "Street 1");
    ClickIn(edit, 200, 232);
    EXPECT_TRUE(edit->Closing);
    EXPECT_EQ(Stored("Book")[0].Address, "Street 1");
}

// A right press reaches the contacts window's menus only while it is on top.
TEST_F(Notebook, RightPressOnlyInTheTopWindow) {
    GlVokWnd* contacts = CreateNotebook("Book");
    AddContact(contacts, "A", "First");
    Move(Px(contacts, 200), Py(contacts, 59));
    Steps(1);
    WndMessageBox(nullptr, "box", "on top");
    Settle();
    Post(WM_RBUTTONDOWN);
    Post(WM_RBUTTONUP);
    Steps(2);
    EXPECT_EQ(OpenMenu, nullptr);
}

} // namespace

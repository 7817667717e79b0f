#include "apps/notebook/storage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/reset_modules.h"
#include "tests/support/temp_folder.h"
#include "toolkit/formats/container.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/window/window.h"

namespace {

using zoz::test::HostNames;
using zoz::test::ReadHostFile;
using zoz::test::TempFolder;
using zoz::test::WriteHostFile;

GlVokFriend Contact(std::string first, std::string surname = "", std::string avatar = "") {
    GlVokFriend f;
    f.FirstName = std::move(first);
    f.Surname = std::move(surname);
    f.AvatarFile = std::move(avatar);
    return f;
}

// A record starts with four bytes for the texture, followed by five text slots of 256 bytes: one
// length byte, then up to 255 bytes of text. That puts the slots at 4, 260, 516, 772 and 1028, and
// the closing number at 1028 + 256 = 1284. The 300-byte address is there to be cut to 255.
TEST(ContactRecord, LayoutFieldByField) {
    GlVokFriend f{1234, "a.png", "Ivan", "Petrov", "+7 123", std::string(300, 'x'), 0x01020304};
    unsigned char r[GlVokFriendSize];
    // Filling with a non-zero byte first proves that the encoder itself writes the zeros after a
    // short text; otherwise old buffer contents could reach the file unnoticed.
    std::memset(r, 0xEE, sizeof r);
    zoz::EncodeFriend(f, r);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r), 4), std::string(4, '\0')); // no GL name on disk
    struct {
        std::size_t at;
        std::string text;
    } fields[] = {
        {4, "a.png"}, {260, "Ivan"}, {516, "Petrov"}, {772, "+7 123"}, {1028, std::string(255, 'x')}};
    for (const auto& fl : fields) {
        EXPECT_EQ(r[fl.at], fl.text.size()) << fl.at;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(r) + fl.at + 1, fl.text.size()), fl.text) << fl.at;
        for (std::size_t i = fl.at + 1 + fl.text.size(); i < fl.at + 256; ++i)
            ASSERT_EQ(r[i], 0) << fl.at;
    }
    // The number is stored low byte first: 0x01020304 puts 4 at 1284 and 1 at 1287.
    EXPECT_EQ(r[1284], 4);
    EXPECT_EQ(r[1287], 1);

    r[0] = 9; // a texture name stored by another run means nothing here
    GlVokFriend back = zoz::DecodeFriend(r);
    EXPECT_EQ(back.AvatarTexture, 0);
    EXPECT_EQ(back.AvatarFile, "a.png");
    EXPECT_EQ(back.FirstName, "Ivan");
    EXPECT_EQ(back.Surname, "Petrov");
    EXPECT_EQ(back.Number, "+7 123");
    EXPECT_EQ(back.Address, std::string(255, 'x'));
    EXPECT_EQ(back.Unused, 0x01020304u);
}

TEST(ContactRecord, FileReadUpToItsLastWholeRecord) {
    // The count is the byte length divided by the record size, rounded down. Two records plus one
    // byte less than a third still give two, one record plus ten bytes gives one, and five bytes
    // give none.
    std::string bytes = zoz::EncodeFriends({Contact("A"), Contact("B")});
    ASSERT_EQ(bytes.size(), 2u * GlVokFriendSize);
    EXPECT_EQ(zoz::DecodeFriends(bytes + std::string(GlVokFriendSize - 1, 'z')).size(), 2u);
    EXPECT_EQ(zoz::DecodeFriends(bytes.substr(0, GlVokFriendSize + 10)).size(), 1u);
    EXPECT_TRUE(zoz::DecodeFriends("short").empty());
}

// The contact a right press chose is the row under the cursor counted from the first visible
// item; the value taken from the list is that row plus one.
TEST(ContactChoice, CountsTheScroll) {
    // The result is a one-based contact number, first + take - 2, or 0 for no contact. With take 5
    // and first 4 it is 7. Take 6 lands on 8, the last of eight contacts, while take 7 would be 9
    // and so gives 0. A take below 2 stands for no row and also gives 0.
    struct {
        int32_t take, first;
        std::size_t count;
        int32_t chosen;
    } cases[] = {
        {2, 1, 5, 1}, {3, 1, 5, 2}, {2, 4, 10, 4}, {5, 4, 10, 7}, {6, 4, 8, 8},
        {7, 4, 8, 0}, {0, 1, 5, 0}, {-1, 1, 5, 0}, {2, 1, 0, 0},  {1, 1, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoz::ChosenContact(c.take, c.first, c.count), c.chosen) << c.take << " " << c.first;
}

// The length limit is tested from both sides: 229 bytes pass and 230 do not. Separators, a colon,
// control characters, ".." and the empty name are refused, while Cyrillic letters in the 1251 code
// page are accepted.
TEST(NotebookNames, PlainNamesOnly) {
    for (std::string ok : {std::string("Friends"), std::string("Друзья"_w1251), std::string(229, 'n')})
        EXPECT_TRUE(zoz::IsNotebookName(ok)) << ok;
    for (std::string bad :
         {std::string(), std::string("a\\b"), std::string("a/b"), std::string(".."), std::string("c:x"),
          std::string("tab\there"), std::string("nl\n"), std::string(230, 'n')})
        EXPECT_FALSE(zoz::IsNotebookName(bad)) << bad;
}

// Every storage test runs in a fresh current folder, as the shell runs in its resource folder.
class NotebookStorage : public ::testing::Test {
  protected:
    // The folder change comes first, since NotebookEnsureFolders creates its folders relative to
    // the current one. Loads() is a static list that outlives a test, so it is cleared here to
    // keep the texture numbers predictable.
    void SetUp() override {
        ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
        ASSERT_EQ(chdir(root_.Path().c_str()), 0);
        zoz::test::ResetModules();
        Loads().clear();
        zoz::Notebook().loadAvatar = [](std::string_view path) {
            Loads().emplace_back(path);
            // The path is recorded before the number is worked out, so the first load in a test
            // returns 101, the second 102. No result is 0, the value that means no texture.
            return uint32_t(100 + Loads().size());
        };
        ASSERT_TRUE(NotebookEnsureFolders());
    }
    // Fixture members are destroyed after TearDown, so the process has already left the temporary
    // folder when root_ goes away.
    void TearDown() override {
        zoz::test::ResetModules();
        EXPECT_EQ(chdir(saved_), 0);
    }
    // Static, so that the loader lambda, which captures nothing, can reach the list.
    static std::vector<std::string>& Loads() {
        static std::vector<std::string> loads;
        return loads;
    }
    // A contacts window as the notebook builds it: a list box and the contacts.
    GlVokWnd* ContactsWindow(std::vector<GlVokFriend> contacts = {}) {
        WndCreate(NewWnd, "book", {400, 600});
        WndAddListBox(NewWnd, {10, 50}, {390, 590}, 1, {30, 20});
        // The pointer is copied before the detach, so the returned window does not depend on what
        // NewWnd holds afterwards.
        GlVokWnd* w = NewWnd;
        WndDetach(NewWnd);
        w->UserMemory.Friends = std::move(contacts);
        return w;
    }
    // Host paths are absolute and use forward slashes, whereas the storage code under test is
    // given relative paths with backslashes.
    std::string Host(const std::string& rel) const { return root_.Path() + "/" + rel; }
    bool WorkFolderEmpty() const { return HostNames(Host("Program Files/Notepad/Last")).empty(); }
    // Counts whatever windows appeared since CountWindows, not message boxes as such. Call
    // CountWindows after the test has built its own windows, or those are counted too.
    std::size_t MessageBoxes() const { return WndList.size() - windows_; }
    void CountWindows() { windows_ = WndList.size(); }

    TempFolder root_;
    char saved_[4096];
    std::size_t windows_ = 0;
};

// The contacts without their last one: what the window held before a contact was added.
std::vector<GlVokFriend> Before(GlVokWnd* w) {
    // Works on a copy, so the window keeps its new contact. The list must not be empty, as
    // pop_back on an empty vector is undefined.
    std::vector<GlVokFriend> before = w->UserMemory.Friends;
    before.pop_back();
    return before;
}

// Builds one container entry by hand: a length byte, the name, the size field and the data. The
// name must fit in 255 bytes, or the length byte wraps.
std::string Entry(const std::string& name, const std::string& data) {
    std::string s(1, static_cast<char>(name.size()));
    s += name;
    zoz::AppendSizeField(s, data.size());
    return s + data;
}

TEST_F(NotebookStorage, NewNotebookIsOneEmptyContactsFile) {
    ASSERT_TRUE(zoz::NotebookCreate(nullptr, zoz::NotebookContainer("Work")));
    // Two bytes of signature, the length 8, eight letters and a zero size make 12 bytes. The
    // length is passed explicitly because the text ends in a zero byte, and the literal is split
    // because the C of "Conf.cfg" would otherwise be read as part of the hex escape.
    EXPECT_EQ(ReadHostFile(Host("Program Files/Notepad/Work.zsn")), std::string("ZP\x08"
                                                                                "Conf.cfg\x00",
                                                                                12));
    EXPECT_TRUE(WorkFolderEmpty());
    // Starting with a contact in the list shows that loading replaces the contents instead of
    // appending to them.
    std::vector<GlVokFriend> contacts{Contact("stale")};
    ASSERT_TRUE(zoz::NotebookLoad(nullptr, zoz::NotebookContainer("Work"), contacts));
    EXPECT_TRUE(contacts.empty());
    EXPECT_TRUE(WorkFolderEmpty());
}

// A change packs the contacts and the chosen image with the notebook; the image is copied under
// its file name, loaded once, and a later change reuses its texture.
TEST_F(NotebookStorage, ChangeCyclePacksTheAvatarWithTheNotebook) {
    const std::string container = zoz::NotebookContainer("Book");
    ASSERT_TRUE(zoz::NotebookCreate(nullptr, container));
    TempFolder pictures;
    ASSERT_TRUE(WriteHostFile(pictures.Path() + "/face.png", "PNGDATA"));
    // A newly chosen avatar is held as the full path of the picture; the save replaces it with the
    // bare name inside the notebook.
    GlVokWnd* w = ContactsWindow({{0, pictures / "face.png", "Ivan", "Petrov", "1", "Street"}});
    CountWindows();
    // The third argument is the one-based place of the contact just added, the fourth the list as
    // it was before, here empty.
    ASSERT_TRUE(zoz::NotebookSaveChange(w, container, 1, {}));
    EXPECT_TRUE(WorkFolderEmpty());
    ASSERT_EQ(w->UserMemory.Friends.size(), 1u);
    EXPECT_EQ(w->UserMemory.Friends[0].AvatarFile, "face.png");
    EXPECT_EQ(w->UserMemory.Friends[0].AvatarTexture, 101);
    // The image is loaded from the work folder, which is empty again once the save returns, so
    // loading has to happen before the clean-up.
    EXPECT_EQ(Loads(), std::vector<std::string>{"Program Files\\Notepad\\Last\\face.png"});
    EXPECT_EQ(w->ListBoxes[0].Items, std::vector<std::string>{"Petrov Ivan"});

    w->UserMemory.Friends.push_back(Contact("Anna", "Sidorova"));
    ASSERT_TRUE(zoz::NotebookSaveChange(w, container, 2, Before(w)));
    EXPECT_EQ(Loads().size(), 1u); // the first avatar is not loaded again
    EXPECT_EQ(w->UserMemory.Friends[0].AvatarTexture, 101);
    EXPECT_EQ(w->ListBoxes[0].Items, (std::vector<std::string>{"Petrov Ivan", "Sidorova Anna"}));

    std::vector<GlVokFriend> reread;
    ASSERT_TRUE(zoz::NotebookLoad(nullptr, container, reread));
    ASSERT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread[0].AvatarFile, "face.png");
    EXPECT_EQ(reread[1].FirstName, "Anna");
    EXPECT_EQ(MessageBoxes(), 0u);
}

// A name clash is settled by content. The second "p.png" holds other bytes and becomes "p
// (2).png"; the third contact brings the first picture again and shares the stored "p.png".
TEST_F(NotebookStorage, TwoImagesOfOneNameKeepBoth) {
    const std::string container = zoz::NotebookContainer("Book");
    ASSERT_TRUE(zoz::NotebookCreate(nullptr, container));
    TempFolder a, b;
    ASSERT_TRUE(WriteHostFile(a.Path() + "/p.png", "first"));
    ASSERT_TRUE(WriteHostFile(b.Path() + "/p.png", "second"));
    GlVokWnd* w = ContactsWindow({Contact("A", "", a / "p.png")});
    ASSERT_TRUE(zoz::NotebookSaveChange(w, container, 1, {}));
    w->UserMemory.Friends.push_back(Contact("B", "", b / "p.png"));
    ASSERT_TRUE(zoz::NotebookSaveChange(w, container, 2, Before(w)));
    w->UserMemory.Friends.push_back(Contact("C", "", a / "p.png")); // the same picture again
    ASSERT_TRUE(zoz::NotebookSaveChange(w, container, 3, Before(w)));
    const auto& f = w->UserMemory.Friends;
    EXPECT_EQ(f[0].AvatarFile, "p.png");
    EXPECT_EQ(f[1].AvatarFile, "p (2).png");
    EXPECT_EQ(f[2].AvatarFile, "p.png");
    ASSERT_TRUE(UnpackFiles(container, "Program Files\\Notepad\\Last\\") == zoz::ContainerStatus::Ok);
    EXPECT_EQ(ReadHostFile(Host("Program Files/Notepad/Last/p.png")), "first");
    EXPECT_EQ(ReadHostFile(Host("Program Files/Notepad/Last/p (2).png")), "second");
    // Two images and Conf.cfg: the repeated picture added no file of its own.
    EXPECT_EQ(HostNames(Host("Program Files/Notepad/Last")).size(), 3u);
}

// A damaged container is refused with a message box and unpacks nothing; a stored avatar name
// that leads out of the notebook is never loaded.
TEST_F(NotebookStorage, DamagedContainersAreRefused) {
    CountWindows();
    // The first entry is well formed and the second has a name that climbs out of the folder. The
    // container is refused as a whole, so not even Conf.cfg is left behind, and the caller's
    // contacts stay as they were.
    ASSERT_TRUE(WriteHostFile(Host("Program Files/Notepad/Bad.zsn"),
                              "ZP" + Entry("Conf.cfg", "") + Entry("../../evil.txt", "x")));
    std::vector<GlVokFriend> contacts{Contact("kept")};
    EXPECT_FALSE(zoz::NotebookLoad(nullptr, zoz::NotebookContainer("Bad"), contacts));
    EXPECT_EQ(MessageBoxes(), 1u);
    EXPECT_EQ(contacts.size(), 1u);
    EXPECT_TRUE(WorkFolderEmpty());
    EXPECT_EQ(HostNames(root_.Path()), std::vector<std::string>{"Program Files"});

    ASSERT_TRUE(WriteHostFile(Host("Program Files/Notepad/Other.zsn"), "not a notebook"));
    EXPECT_FALSE(zoz::NotebookLoad(nullptr, zoz::NotebookContainer("Other"), contacts));
    EXPECT_EQ(MessageBoxes(), 2u);

    // Three steps up from "Last" is the temporary root, so the stored avatar name points at a file
    // that exists. The zero texture below therefore cannot be put down to a missing picture.
    ASSERT_TRUE(WriteHostFile(Host("outside.png"), "secret"));
    const std::string conf =
        zoz::EncodeFriends({Contact("X", "", "..\\..\\..\\outside.png"), Contact("Y", "", "in.png")});
    ASSERT_TRUE(WriteHostFile(Host("Program Files/Notepad/Trap.zsn"),
                              "ZP" + Entry("Conf.cfg", conf) + Entry("in.png", "img")));
    // Here the entries themselves are sound and just one avatar name is not, so the notebook loads
    // and that contact merely goes without a texture.
    ASSERT_TRUE(zoz::NotebookLoad(nullptr, zoz::NotebookContainer("Trap"), contacts));
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].AvatarTexture, 0);
    EXPECT_NE(contacts[1].AvatarTexture, 0);
    EXPECT_EQ(Loads(), std::vector<std::string>{"Program Files\\Notepad\\Last\\in.png"});
}

// A file error in the cycle is a message box; the last good container stays and the program
// goes on.
TEST_F(NotebookStorage, FailedSaveKeepsTheLastGoodContainer) {
    const std::string container = zoz::NotebookContainer("Book");
    ASSERT_TRUE(zoz::NotebookCreate(nullptr, container));
    GlVokWnd* w = ContactsWindow({Contact("A")});
    ASSERT_TRUE(zoz::NotebookSaveChange(w, container, 1, {}));
    const std::string good = ReadHostFile(Host("Program Files/Notepad/Book.zsn"));
    CountWindows();
    // A folder in the way of the contacts file: it cannot be unpacked.
    ASSERT_TRUE(zoz::CreateDir("Program Files\\Notepad\\Last\\Conf.cfg"));
    // The contact is added to the window before saving, so a failed save has to take it out again;
    // the list passed by Before(w) is what it goes back to.
    w->UserMemory.Friends.push_back(Contact("B"));
    EXPECT_FALSE(zoz::NotebookSaveChange(w, container, 2, Before(w)));
    EXPECT_EQ(MessageBoxes(), 1u);
    ASSERT_EQ(w->UserMemory.Friends.size(), 1u); // back to what the container holds
    // A row is the surname, a space and the first name, so an empty surname leaves the leading
    // space.
    EXPECT_EQ(w->ListBoxes[0].Items, std::vector<std::string>{" A"});
    EXPECT_EQ(ReadHostFile(Host("Program Files/Notepad/Book.zsn")), good);
    // The exact listing also shows that no half-written container stays beside the good one.
    EXPECT_EQ(HostNames(Host("Program Files/Notepad")), (std::vector<std::string>{"Book.zsn", "Last"}));
}

TEST_F(NotebookStorage, ListBooksShowsNotebookNames) {
    WndCreate(NewWnd, "entry", {400, 200});
    WndAddComboBox(NewWnd, {10, 145}, {295, 175});
    GlVokWnd* entry = NewWnd;
    WndDetach(NewWnd);
    NotebookListBooks(entry);
    EXPECT_EQ(entry->ComboBoxes[0].Items, std::vector<std::string>{"Нет записей..."_w1251});
    // The single flag tells real names from the placeholder row: 0 while there are no notebooks, 1
    // once there are.
    EXPECT_EQ(entry->UserMemory.Flags, std::vector<uint8_t>{0});
    EXPECT_EQ(WndGetComboIndex(entry, 1), 1);

    // The files are written out of order to show that the list comes back sorted. The leftover
    // with a longer ending and the folder named like a notebook must both be passed over.
    ASSERT_TRUE(WriteHostFile(Host("Program Files/Notepad/b.zsn"), "ZP"));
    ASSERT_TRUE(WriteHostFile(Host("Program Files/Notepad/Друзья.zsn"), "ZP"));
    ASSERT_TRUE(WriteHostFile(Host("Program Files/Notepad/a.zsn"), "ZP"));
    ASSERT_TRUE(WriteHostFile(Host("Program Files/Notepad/a.zsn.tmp7"), "ZP"));
    ASSERT_TRUE(zoz::CreateDir("Program Files\\Notepad\\dir.zsn"));
    entry->ComboBoxes[0].Items.clear();
    NotebookListBooks(entry);
    EXPECT_EQ(entry->ComboBoxes[0].Items, (std::vector<std::string>{"a", "b", "Друзья"_w1251}));
    EXPECT_EQ(entry->UserMemory.Texts1, entry->ComboBoxes[0].Items);
    EXPECT_EQ(entry->UserMemory.Flags, std::vector<uint8_t>{1});
}

} // namespace

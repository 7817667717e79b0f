// The file dialog on a temporary folder, driven through the real input state.
#include "toolkit/dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "platform/text.h"
#include "tests/shell/wm/frame_fixture.h"
#include "tests/support/temp_folder.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/list_box.h"

namespace {

using zoz::DirEntry;
using zoz::FileAttrArchive;
using zoz::FileAttrDirectory;
using zoz::test::TempFolder;
using zoz::test::WriteHostFile;

std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
    std::vector<std::string> names;
    for (const DirEntry& e : entries)
        names.push_back(e.name);
    return names;
}

TEST(FileDialogOrder, FoldersFirstAndCapitalsAheadOfSmallLetters) {
    struct {
        std::vector<DirEntry> in;
        std::vector<std::string> out;
    } cases[] = {
        {{{"B.txt", "", FileAttrArchive}, {"a.txt", "", FileAttrArchive}, {"C", "", FileAttrDirectory}},
         {"C", "B.txt", "a.txt"}},
        // Folders keep their order among themselves, whatever their case.
        {{{"x", "", FileAttrArchive}, {"b", "", FileAttrDirectory}, {"A", "", FileAttrDirectory}},
         {"b", "A", "x"}},
        // Cyrillic letters count as capitals and small letters too; a digit stops a small letter.
        {{{"я"_w1251, "", FileAttrArchive}, {"Ж"_w1251, "", FileAttrArchive}}, {"Ж"_w1251, "я"_w1251}},
        {{{"b", "", FileAttrArchive}, {"1", "", FileAttrArchive}, {"A", "", FileAttrArchive}},
         {"b", "1", "A"}},
        {{}, {}},
    };
    for (auto& c : cases) {
        zoz::FileDlgOrder(c.in);
        EXPECT_EQ(Names(c.in), c.out);
    }
}

// The order that passes of neighbour swaps settle in, as the dialog first sorted its entries.
void OrderBySwaps(std::vector<DirEntry>& e) {
    auto small = [](unsigned char c) { return (c >= 'a' && c <= 'z') || c == 0xB8 || c > 223; };
    auto capital = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 223); };
    auto first = [](const DirEntry& d) { return d.name.empty() ? 0 : static_cast<unsigned char>(d.name[0]); };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t j = 0; j + 1 < e.size(); ++j) {
            const bool dir = e[j].attr == FileAttrDirectory, nextDir = e[j + 1].attr == FileAttrDirectory;
            if ((nextDir && !dir) || (!dir && small(first(e[j])) && capital(first(e[j + 1])))) {
                std::swap(e[j], e[j + 1]);
                swapped = true;
            }
        }
    }
}

TEST(FileDialogOrder, TheSameOrderAsNeighbourSwapsForAnyListing) {
    const char* firsts[] = {"A",       "b",       "1",       "_", "",  "Ж"_w1251,
                            "я"_w1251, "ё"_w1251, "Ё"_w1251, "~", "Z", "z"};
    const int32_t attrs[] = {FileAttrArchive, FileAttrDirectory, FileAttrDirectory | FileAttrArchive};
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<DirEntry> in(next(14));
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = {std::string(firsts[next(std::size(firsts))]) + std::to_string(i), "",
                     attrs[next(std::size(attrs))]};
        std::vector<DirEntry> want = in, got = in;
        OrderBySwaps(want);
        zoz::FileDlgOrder(got);
        ASSERT_EQ(Names(got), Names(want)) << round;
    }
}

TEST(FileDialogPaths, ExpandedToTheirFullForm) {
    struct {
        const char* path;
        const char* full;
    } cases[] = {
        {"", "\\home\\zoz\\"},
        {"..\\", "\\home\\"},
        {"..\\..\\..\\..\\", "\\"}, // the root stays put
        {"\\..\\", "\\"},
        {"Sub\\.\\x\\", "\\home\\zoz\\Sub\\x\\"},
        {"\\tmp\\a\\..\\b\\", "\\tmp\\b\\"},
        {"/tmp//c/", "\\tmp\\c\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoz::FileDlgExpandPath(c.path, "\\home\\zoz\\"), c.full) << c.path;
}

TEST(FileDialogFilter, ExtensionWithoutRegardToCase) {
    const std::vector<std::string> filter{"PNG", "JPEG"};
    for (const char* yes : {"a.png", "b.PNG", "c.Jpeg", "x.y.png", ".png"})
        EXPECT_TRUE(zoz::FileDlgInFilter(yes, filter)) << yes;
    for (const char* no : {"a.pngx", "png", "a.png.txt", "a.", ""})
        EXPECT_FALSE(zoz::FileDlgInFilter(no, filter)) << no;
}

// The last path handed to the callback, and what the callback answers.
std::vector<std::string> Chosen;
GlVokWnd* ChosenOwner = nullptr;
bool CloseOnChoice = true;
bool Choose(std::string_view path, GlVokWnd* owner, int32_t mode) {
    Chosen.emplace_back(path);
    ChosenOwner = owner;
    EXPECT_EQ(mode, 1);
    return CloseOnChoice;
}

// A dialog over a temporary current folder, its top-left corner at screen pixel (400, 300):
//   edit (10, 45)-(490, 70); list (10, 75)-(490, 345), 12 rows of 22.5 pixels;
//   "Вверх" (260, 355)-(370, 380), "Удалить" (380, 355)-(490, 380), combo (10, 355)-(250, 380),
//   "Выбрать" (260, 390)-(370, 415), "Закрыть" (380, 390)-(490, 415).
class FileDialog : public zoz::test::HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
        ASSERT_EQ(chdir(root_.Path().c_str()), 0);
        Chosen.clear();
        ChosenOwner = nullptr;
        CloseOnChoice = true;
        ASSERT_TRUE(zoz::CreateDir("Sub"));
        ASSERT_TRUE(zoz::CreateDir("zdir"));
        for (const char* f : {"b.png", "A.JPG", "c.txt", ".hidden.png", "Фото.png"})
            ASSERT_TRUE(WriteHostFile(root_.Path() + "/" + f, f));
        owner = Open(0, 0);
    }
    void TearDown() override {
        HeadlessFrame::TearDown();
        EXPECT_EQ(chdir(saved_), 0);
    }
    GlVokWnd* OpenDialog() {
        WndOpenFileDialog("Аватара"_w1251, Choose, owner, {"jpg", "png", "bmp", "jpeg"});
        GlVokWnd* d = TopWnd();
        GlVokWnd* h = d;
        WndSetRect(h, 1, {400, 300});
        Settle();
        return d;
    }
    void ClickAt(int wx, int wy) { Click(400 + wx, 300 + wy); }
    // A left press on list row r (1-based from the top) selects its item.
    void PickRow(int r) {
        Move(400 + 200, 300 + 75 + int((r - 0.5) * 22.5));
        Post(WM_LBUTTONDOWN);
        Post(WM_LBUTTONUP);
        Steps(2);
    }
    void PressChoose() { ClickAt(300, 400); }
    // Latch buttons: the dialog reads them in the frame after the release.
    void PressUp() {
        ClickAt(300, 365);
        Steps(1);
    }
    void PressErase() {
        ClickAt(430, 365);
        Steps(1);
    }
    static std::string Folder(GlVokWnd* d) { return d->UserMemory.Text; }
    static std::vector<std::string> Shown(GlVokWnd* d) { return d->ListBoxes[0].Items; }
    // The 1-based row of the first item drawn as `shown`, 0 when none is.
    static int RowOf(GlVokWnd* d, const std::string& shown) {
        const auto& items = d->ListBoxes[0].Items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == shown) return int(i) + 1;
        return 0;
    }
    std::string Root() const { return zoz::CurrentFolder(); }

    TempFolder root_;
    char saved_[4096];
    GlVokWnd* owner = nullptr;
};

TEST_F(FileDialog, ListsFoldersFirstThenFilesOfTheFilterInColour) {
    GlVokWnd* d = OpenDialog();
    EXPECT_EQ(d->Caption, "Загрузка Аватара"_w1251);
    EXPECT_EQ(Folder(d), Root());
    EXPECT_EQ(WndGetEditText(d, 1), Root());
    EXPECT_EQ(WndGetComboIndex(d, 1), 2);
    // Sorted by name, then folders ahead and capitals ahead of small letters; the hidden file too.
    const std::vector<std::string> filtered{"Sub", "zdir", ".hidden.png", "A.JPG", "Фото.png"_w1251, "b.png"};
    EXPECT_EQ(Shown(d), filtered);
    const auto& colors = d->ListBoxes[0].ItemColors;
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors[0][0].a, 1); // yellow folder
    EXPECT_EQ(colors[0][0].b, 1);
    EXPECT_EQ(colors[0][0].c, 0);
    EXPECT_EQ(colors[3][0].a, 0); // green file of the filter
    EXPECT_EQ(colors[3][0].b, 1);
    EXPECT_DOUBLE_EQ(colors[3][1].b, 0.8);

    // "Показывать все файлы": every file, those outside the filter in white.
    ClickAt(100, 367);
    Steps(60); // unfolded: its first row lies over the box
    ClickAt(100, 367);
    EXPECT_EQ(WndGetComboIndex(d, 1), 1);
    Steps(1);
    EXPECT_EQ(Shown(d), (std::vector<std::string>{"Sub", "zdir", ".hidden.png", "A.JPG", "Фото.png"_w1251,
                                                  "b.png", "c.txt"}));
    EXPECT_EQ(d->ListBoxes[0].ItemColors[6][0].c, 1); // white
    // Choosing the file outside the filter is refused with a message; the dialog stays.
    PickRow(7);
    PressChoose();
    EXPECT_TRUE(Chosen.empty());
    EXPECT_EQ(TopWnd()->Caption, MessageErrorCaption);
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Несоответствующий тип файла!"_w1251);
    EXPECT_FALSE(d->Closing);
}

TEST_F(FileDialog, IntoAFolderAndUpAgainTheRootStaysPut) {
    ASSERT_TRUE(WriteHostFile(root_.Path() + "/Sub/in.png", "x"));
    GlVokWnd* d = OpenDialog();
    PickRow(1);
    PressChoose();
    EXPECT_EQ(Folder(d), Root() + "Sub\\");
    EXPECT_EQ(Shown(d), std::vector<std::string>{"in.png"});
    EXPECT_EQ(d->ListBoxes[0].Selected, 0);
    Key(VK_BACK);
    EXPECT_EQ(Folder(d), Root());
    PickRow(2);
    Key(VK_RETURN); // Enter chooses too
    EXPECT_EQ(Folder(d), Root() + "zdir\\");
    for (int i = 0; i < 12; ++i)
        PressUp();
    EXPECT_EQ(Folder(d), "\\");
    EXPECT_EQ(WndGetEditText(d, 1), "\\");
}

TEST_F(FileDialog, BackspaceInThePathBoxEditsOnlyTheBox) {
    ASSERT_TRUE(WriteHostFile(root_.Path() + "/Sub/in.png", "x"));
    GlVokWnd* d = OpenDialog();
    PickRow(1);
    PressChoose();
    const std::string sub = Root() + "Sub\\";
    ASSERT_EQ(Folder(d), sub);
    ClickAt(250, 57); // the path box
    Key(VK_BACK);
    EXPECT_EQ(Folder(d), sub) << "the folder stays";
    EXPECT_EQ(WndGetEditText(d, 1), sub.substr(0, sub.size() - 1));
    Key(VK_RETURN); // the edit ends; Backspace goes up a folder again
    Key(VK_BACK);
    EXPECT_EQ(Folder(d), Root());
    EXPECT_EQ(WndGetEditText(d, 1), Root());
}

// The name on disk is UTF-8; the callback gets the full path by which that very file opens.
TEST_F(FileDialog, CyrillicAndOtherNamesRoundTripToTheCallback) {
    ASSERT_TRUE(WriteHostFile(root_.Path() + "/a😀.png", "smile"));
    ASSERT_TRUE(WriteHostFile(root_.Path() + "/a😁.png", "grin"));
    GlVokWnd* d = OpenDialog();
    ASSERT_EQ(RowOf(d, "Фото.png"_w1251), 5);
    PickRow(5);
    PressChoose();
    ASSERT_EQ(Chosen.size(), 1u);
    EXPECT_EQ(Chosen[0], Root() + "Фото.png"_w1251);
    EXPECT_EQ(ChosenOwner, owner);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(zoz::ReadFileBytes(Chosen[0], bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Фото.png");
    EXPECT_TRUE(d->Closing); // true from the callback closes the dialog
    EXPECT_TRUE(owner->Linked.empty());

    // Two names drawn alike are two entries, each handed over by the name that opens it.
    CloseOnChoice = false;
    GlVokWnd* again = OpenDialog();
    ASSERT_EQ(Shown(again)[5], "a?.png");
    ASSERT_EQ(Shown(again)[6], "a?.png");
    PickRow(6);
    PressChoose();
    PickRow(7);
    PressChoose();
    ASSERT_EQ(Chosen.size(), 3u);
    std::vector<std::string> contents;
    for (std::size_t i = 1; i < 3; ++i) {
        ASSERT_TRUE(zoz::ReadFileBytes(Chosen[i], bytes));
        contents.emplace_back(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(contents, (std::vector<std::string>{"smile", "grin"}));
    EXPECT_FALSE(again->Closing); // false keeps it open
}

// A file that cannot be erased is told in a message box; the program and its other windows go on.
TEST_F(FileDialog, EraseRemovesTheFileAndAFailureIsAMessage) {
    GlVokWnd* d = OpenDialog();
    PickRow(RowOf(d, "b.png"));
    PressErase();
    EXPECT_FALSE(zoz::FileExists("b.png"));
    EXPECT_EQ(Shown(d).size(), 5u);
    PickRow(1); // a folder is never erased
    PressErase();
    EXPECT_TRUE(zoz::DirectoryExists("Sub"));

    PickRow(RowOf(d, "A.JPG")); // gone behind the dialog's back
    ASSERT_EQ(std::remove((root_.Path() + "/A.JPG").c_str()), 0);
    const std::size_t windows = WndList.size();
    PressErase();
    ASSERT_EQ(WndList.size(), windows + 1);
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Не удалось удалить файл!"_w1251);
    EXPECT_EQ(Shown(d).size(), 4u);
    EXPECT_FALSE(d->Closing);
    EXPECT_FALSE(owner->Closing);
}

// A path that would pass 255 characters is refused, never cut to another one.
TEST_F(FileDialog, APathTooLongIsRefused) {
    const std::string longName(250 - Root().size(), 'd');
    ASSERT_TRUE(zoz::CreateDir(longName));
    ASSERT_TRUE(zoz::CreateDir(longName + "\\inner"));
    ASSERT_TRUE(WriteHostFile(root_.Path() + "/" + longName + "/long.png", "x"));
    GlVokWnd* d = OpenDialog();
    PickRow(RowOf(d, longName));
    PressChoose();
    ASSERT_EQ(Folder(d), Root() + longName + "\\"); // 251 characters
    ASSERT_EQ(Shown(d), (std::vector<std::string>{"inner", "long.png"}));
    PickRow(1);
    PressChoose();
    EXPECT_EQ(Folder(d), Root() + longName + "\\");
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Слишком длинный путь!"_w1251);
    GlVokWnd* box = TopWnd();
    MessageBoxCloseProc(box);
    Settle();
    PickRow(2);
    PressChoose();
    EXPECT_TRUE(Chosen.empty());
    EXPECT_EQ(TopWnd()->Texts[0].Text, "Слишком длинный путь!"_w1251);
}

} // namespace

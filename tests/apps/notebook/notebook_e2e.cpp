// The contacts notebook in the real demo program with the shipped resource set, started from the
// system menu: a new notebook, two contacts (one with an avatar chosen through the file dialog),
// a restart, and a deletion.
#include "tests/support/shell_e2e.h"

#include <gtest/gtest.h>

#include "apps/notebook/storage.h"
#include "platform/files.h"
#include "toolkit/dialogs/file_dialog.h"
#include "toolkit/formats/container.h"

using namespace zoz::e2e;

namespace {

class NotebookEndToEnd : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A red picture to choose as an avatar, in the folder the file dialog opens in.
        int status = 0;
        zoz::e2e::Run(x.display(), "/usr/bin/convert -size 64x64 xc:red '" + dir.path() + "/face.png'",
                      &status);
        ASSERT_EQ(status, 0);
    }
    // Types into the edit box at screen pixel (px, py) and ends with Enter.
    void TypeInto(int px, int py, const std::string& text) {
        ClickAt(px, py, 0.3);
        Do("type --delay 60 '" + text + "'");
        Do("key Return");
        SleepSeconds(0.3);
    }
    // Types into the edit box at screen pixel (px, py), the edit left open: the next click ends it.
    void ClickAndType(int px, int py, const std::string& text) {
        ClickAt(px, py, 0.3);
        Do("type --delay 60 '" + text + "'");
        SleepSeconds(0.3);
    }
    // A right press on the contacts list at window pixel y, the menu left to unfold; the first
    // time it also learns where menu rows lie from the cursor (they open toward the lower right).
    void RightPress(int wy) {
        Do("mousemove " + std::to_string(kListX) + " " + std::to_string(kContactsY + wy));
        SleepSeconds(0.4);
        const std::string before = Shot("before-menu");
        Do("click 3");
        SleepSeconds(0.9);
        if (rowHeight == 0) {
            Geometry box;
            // Near the cursor: the demo's other windows move on their own.
            const int y = kContactsY + wy;
            ASSERT_TRUE(DiffBox(before, Shot("menu-open"), {kListX - 40, y - 150, 400, 300}, 30, box));
            rowHeight = box.height / 2; // the first menu has two rows
            menuTop = box.y - (kContactsY + wy);
        }
    }
    // Item k (0-based) of the menu the last right press at window pixel y opened.
    void MenuItem(int wy, int k) {
        ClickAt(kListX + 20, kContactsY + wy + menuTop + rowHeight * k + rowHeight / 2, 1.0);
    }
    // The notebook's contacts as its container holds them.
    std::vector<GlVokFriend> Stored(std::vector<std::string>* members = nullptr) {
        TempDir out;
        const std::string container = dir.path() + "/Program Files/Notepad/Friends.zsn";
        EXPECT_EQ(UnpackFiles(container, out.path() + "\\"), zoz::ContainerStatus::Ok);
        std::vector<unsigned char> bytes;
        EXPECT_TRUE(zoz::ReadFileBytes(out.path() + "\\Conf.cfg", bytes));
        if (members)
            for (const zoz::DirEntry& e : zoz::ListDir(out.path() + "\\*"))
                members->push_back(e.name);
        return zoz::DecodeFriends(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    // The contacts window (400 x 600) at (600, 200): its list (10, 50)-(390, 590) has 30 rows of
    // 18 pixels. The new contact window (510 x 260) at (545, 370); the file dialog (500 x 425) at
    // (550, 287); the view window (600 x 200) at (500, 400).
    static constexpr int kContactsY = 200, kListX = 700;
    int rowHeight = 0, menuTop = 0;
};

TEST_F(NotebookEndToEnd, ContactsAndTheirAvatarSurviveARestart) {
    StartProgram("ZapisnayaProgram");
    // The entry window (400 x 185) at (600, 407): edit (10, 75)-(295, 105), "Создать" beside it.
    TypeInto(700, 407 + 90, "Friends");
    ClickAt(600 + 345, 407 + 90, 1.5);
    ASSERT_TRUE(zoz::FileExists(dir.path() + "\\Program Files\\Notepad\\Friends.zsn")) << demo->Log();

    // The first contact, with the avatar picked in the file dialog.
    RightPress(50 + 18 * 5);
    MenuItem(50 + 18 * 5, 0); // "Новый контакт"
    TypeInto(545 + 250, 370 + 55, "Ivan");
    TypeInto(545 + 250, 370 + 90, "Petrov");
    ClickAt(545 + 450, 370 + 195, 1.2); // "Обзор"
    const auto listed = zoz::FileDlgEntries(zoz::FileDlgExpandPath(dir.path(), "\\"), zoz::FileDlgFilterFiles,
                                            {"JPG", "PNG", "BMP", "JPEG"});
    int row = 0;
    while (row < int(listed.size()) && listed[std::size_t(row)].name != "face.png")
        ++row;
    ASSERT_LT(row, 12) << "face.png is not on the dialog's first page";
    ClickAt(550 + 200, 287 + 75 + int((row + 0.5) * 22.5), 0.4);
    ClickAt(550 + 315, 287 + 402, 1.0); // "Выбрать"
    ClickAt(545 + 200, 370 + 232, 1.2); // "Создать такой контакт"

    // The second contact, without an avatar, each box typed into straight after one click on it.
    RightPress(50 + 18 * 5);
    MenuItem(50 + 18 * 5, 0);
    ClickAndType(545 + 250, 370 + 55, "Anna");
    ClickAndType(545 + 250, 370 + 90, "Sidorova");
    ClickAt(545 + 200, 370 + 232, 1.2);

    std::vector<std::string> members;
    auto stored = Stored(&members);
    ASSERT_EQ(stored.size(), 2u) << demo->Log();
    EXPECT_EQ(stored[0].FirstName, "Ivan");
    EXPECT_EQ(stored[0].AvatarFile, "face.png");
    EXPECT_EQ(stored[1].FirstName, "Anna");
    EXPECT_EQ(stored[1].Surname, "Sidorova");
    EXPECT_EQ(members, (std::vector<std::string>{"Conf.cfg", "face.png"}));

    Restart();
    StartProgram("ZapisnayaProgram");
    ClickAt(600 + 345, 407 + 160, 1.5); // "Загрузить": the only notebook is the one selected
    // The first contact's view shows the red avatar, the second's the placeholder.
    RightPress(50 + 9);
    MenuItem(50 + 9, 0); // "Просмотр"
    auto red = ScreenshotPixel(Shot("view-ivan"), 500 + 55, 400 + 107);
    EXPECT_GT(red[0], 150) << demo->Log();
    EXPECT_LT(red[1], 80);
    EXPECT_LT(red[2], 80);
    ClickAt(500 + 600 - 20, 400 + 20, 1.0); // its close button
    RightPress(50 + 27);
    MenuItem(50 + 27, 0);
    auto placeholder = ScreenshotPixel(Shot("view-anna"), 500 + 55, 400 + 107);
    EXPECT_FALSE(placeholder[0] > 150 && placeholder[1] < 80 && placeholder[2] < 80) << "not the placeholder";
    ClickAt(500 + 600 - 20, 400 + 20, 1.0);

    // Deleting the first contact leaves the second.
    RightPress(50 + 9);
    MenuItem(50 + 9, 2); // "Удалить"
    stored = Stored();
    ASSERT_EQ(stored.size(), 1u) << demo->Log();
    EXPECT_EQ(stored[0].FirstName, "Anna");
    EXPECT_TRUE(demo->running());
}

} // namespace

// The contacts notebook in the real demo program with the shipped resource set, started from the
// system menu: a new notebook, two contacts (one with an avatar chosen through the file dialog),
// a restart, and a deletion.
#include "tests/support/e2e.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "apps/notebook/storage.h"
#include "platform/files.h"
#include "shell/registry/registry.h"
#include "toolkit/dialogs/file_dialog.h"
#include "toolkit/formats/container.h"

using namespace zoz::e2e;

namespace {

// 1600 x 1000, full screen, so a window of w x h opens with its top-left corner at
// ((1600 - w) / 2, (1000 - h) / 2). The demo's windows lie in the corners.
class NotebookEndToEnd : public ::testing::Test {
  protected:
    static constexpr int W = 1600, H = 1000;
    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(dir.CopyFrom(ResourceFolder()));
        // A red picture to choose as an avatar, in the folder the file dialog opens in.
        int status = 0;
        zoz::e2e::Run(x.display(), "/usr/bin/convert -size 64x64 xc:red '" + dir.path() + "/face.png'",
                      &status);
        ASSERT_EQ(status, 0);
        Start();
    }
    void Start() {
        demo =
            std::make_unique<Program>(x.display(), DemoBinary(), dir.path(), std::vector<std::string>{"1"});
        ASSERT_TRUE(AnswerBox(x.display(), "Question!", true)) << demo->Log();
        ASSERT_FALSE(FindWindow(x.display(), "ZE Zozivu").empty()) << demo->Log();
        SleepSeconds(2);
    }
    void Restart() {
        demo->Signal(SIGTERM);
        ASSERT_TRUE(demo->Wait(20).exited) << demo->Log();
        Start();
    }
    void Do(const std::string& xdotool) { zoz::e2e::Run(x.display(), "xdotool " + xdotool); }
    void ClickAt(int px, int py, double settle = 0.5) {
        Do("mousemove " + std::to_string(px) + " " + std::to_string(py) + " click 1");
        SleepSeconds(settle);
    }
    std::string Shot(const std::string& name) {
        const std::string png = shots.path() + "/" + name + ".png";
        EXPECT_TRUE(Screenshot(x.display(), png));
        return png;
    }
    Geometry PanelRightOf(int left) {
        Geometry box;
        EXPECT_TRUE(LitBox(Shot("menu"), {left, 350, 1100 - left, H - 350}, 40, box)) << demo->Log();
        return box;
    }
    // The start button's menu, "Программы", then the notebook's row: the registry's order, then
    // "Cистемные" last.
    void StartNotebook() {
        zoz::ResetProgramList();
        RegisterBuiltinPrograms();
        int row = 0;
        while (row < int(ProgramList.size()) && ProgramList[std::size_t(row)].Id != "ZapisnayaProgram")
            ++row;
        ASSERT_LT(row, int(ProgramList.size()));
        Do("key ctrl+m");
        SleepSeconds(0.6);
        ClickAt(16, H - 15, 0.9);
        const Geometry root = PanelRightOf(36);
        const int h = root.height / 2;
        ClickAt(root.x + root.width / 2, root.y + h / 2, 0.9);
        const Geometry programs = PanelRightOf(root.x + root.width + 2);
        ASSERT_NEAR(programs.height, h * (int(ProgramList.size()) + 1), 6);
        ClickAt(programs.x + programs.width / 2, programs.y + h * row + h / 2, 1.2);
    }
    // Types into the edit box at screen pixel (px, py) and ends with Enter.
    void TypeInto(int px, int py, const std::string& text) {
        ClickAt(px, py, 0.3);
        Do("type --delay 60 '" + text + "'");
        Do("key Return");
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
    Xvfb x{W, H};
    TempDir dir, shots;
    std::unique_ptr<Program> demo;
    int rowHeight = 0, menuTop = 0;
};

TEST_F(NotebookEndToEnd, ContactsAndTheirAvatarSurviveARestart) {
    StartNotebook();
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

    // The second contact, without an avatar.
    RightPress(50 + 18 * 5);
    MenuItem(50 + 18 * 5, 0);
    TypeInto(545 + 250, 370 + 55, "Anna");
    TypeInto(545 + 250, 370 + 90, "Sidorova");
    ClickAt(545 + 200, 370 + 232, 1.2);

    std::vector<std::string> members;
    auto stored = Stored(&members);
    ASSERT_EQ(stored.size(), 2u) << demo->Log();
    EXPECT_EQ(stored[0].FirstName, "Ivan");
    EXPECT_EQ(stored[0].AvatarFile, "face.png");
    EXPECT_EQ(stored[1].Surname, "Sidorova");
    EXPECT_EQ(members, (std::vector<std::string>{"Conf.cfg", "face.png"}));

    Restart();
    StartNotebook();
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

/*
 * Checks the board's undo history, which lives on disk as numbered save files such as
 * Buffer\ZSD\5.zsd, with the current number kept in the board. DoskaInitSaveBuffer comes first: it
 * makes the folders and sets the number one past the highest found. A snapshot then takes the
 * number after the highest file, while undo and redo step the number and load what it names. The
 * tests give each state a different number of user points, so counting them after a load tells
 * which snapshot came back.
 */
#include "apps/board/snapshots.h"

#include <gtest/gtest.h>

#include "apps/board/geometry.h"
#include "apps/board/save_file.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "tests/apps/board/board_fixture.h"
#include "toolkit/widgets/button.h"

namespace {

using zoz::test::ScopedTempDir;

constexpr auto& TextSnapshotFailed = "Не удалось записать в буфер сохранений"_w1251;

// Ties each test to its own folder and puts the global FpsNewSecond back to 0 on both sides, so
// that a test which sets it cannot start the save buffer's counting in another.
class Snapshots : public zoz::test::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        FpsNewSecond = 0;
    }
    void TearDown() override {
        FpsNewSecond = 0;
        BoardTest::TearDown();
    }
    int32_t Current() const { return BoardInt(board)[zoz::BoardIntSnapshot]; }
    void SetCurrent(int32_t n) { BoardInt(board)[zoz::BoardIntSnapshot] = n; }
    // One change, marked by its number of user points, taken as a snapshot.
    void Change(std::size_t userPoints) {
        // The number of points is the mark that Loaded() reads back, so each change in a test
        // should use a different one.
        BoardUserPoints(board).assign(userPoints, GlVokKoor{});
        BoardFlag(board)[zoz::BoardFlagChanged] = 1;
        ASSERT_TRUE(DoskaSnapshotSave(board));
        // A snapshot clears the changed flag, which is why it is set by hand before each one.
        EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 0);
    }
    std::size_t Loaded() const { return BoardUserPoints(board).size(); }
    // The default content is no valid save. It serves tests where only the name or the size of one
    // byte matters, not a load.
    static void Touch(const std::string& name, const std::string& text = "x") {
        ASSERT_TRUE(zoz::WriteFileBytes(name, text.data(), text.size()));
    }

    // As a member it exists before SetUp and lasts until after TearDown, so the whole test runs
    // inside the folder.
    ScopedTempDir dir;
};

TEST(SnapshotNames, AreParsedWithABound) {
    // 0 stands for "not a snapshot". The name is cut at its first dot and the rest must be digits,
    // so "5.old.zsd" is 5 and "12a.zsd" is 0. 999999999 is the highest number accepted; the limit
    // keeps longer digit strings from overflowing an int32_t.
    struct Case {
        const char* name;
        int32_t number;
    } cases[] = {
        {"7.zsd", 7},          {"007.zsd", 7},
        {"12a.zsd", 0},        {"x.zsd", 0},
        {".zsd", 0},           {"0.zsd", 0},
        {"000.zsd", 0},        {"-3.zsd", 0},
        {"5.old.zsd", 5},      {"999999999.zsd", 999999999},
        {"1000000000.zsd", 0}, {"1234567890123456789012345678901234567890.zsd", 0},
        {"2147483648.zsd", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoz::SnapshotNumberOf(c.name), c.number) << c.name;
    EXPECT_EQ(SnapshotName("a.b.c"), "a");
    EXPECT_EQ(SnapshotName("plain"), "plain");
    EXPECT_EQ(SnapshotName(""), "");
}

TEST_F(Snapshots, InitMakesTheFoldersAndStartsAfterTheHighest) {
    DoskaInitSaveBuffer(board);
    EXPECT_TRUE(zoz::DirectoryExists("Buffer\\ZSD"));
    EXPECT_EQ(Current(), 1);
    Touch("Buffer\\ZSD\\1.zsd");
    Touch("Buffer\\ZSD\\007.ZSD");
    Touch("Buffer\\ZSD\\12a.zsd");
    Touch("Buffer\\ZSD\\x.zsd");
    Touch("Buffer\\ZSD\\8.txt");
    ASSERT_TRUE(zoz::CreateDir("Buffer\\ZSD\\9.zsd")); // a folder is no snapshot
    const auto files = zoz::ListSnapshots();
    ASSERT_EQ(files.size(), 2u);
    // Ordered by number, 1 before 7; plain name order would have put 007.ZSD first.
    EXPECT_EQ(files[1].name, "007.ZSD");
    DoskaInitSaveBuffer(board);
    // The highest number is 7, from 007.ZSD, so the next is 8. Had 8.txt or the folder 9.zsd
    // counted, it would be higher.
    EXPECT_EQ(Current(), 8);
}

TEST_F(Snapshots, InitKeepsFoldersOfAnotherCase) {
    ASSERT_TRUE(zoz::CreateDir("buffer"));
    ASSERT_TRUE(zoz::CreateDir("buffer/zsd"));
    Touch("buffer/zsd/3.zsd");
    DoskaInitSaveBuffer(board);
    // One entry means that the existing folder was taken as it is, with no second "Buffer" made
    // beside "buffer" on a file system that tells case apart.
    EXPECT_EQ(zoz::ListDir("*").size(), 1u);
    EXPECT_EQ(zoz::ListDir("buffer\\*").size(), 1u);
    EXPECT_EQ(Current(), 4);
}

TEST_F(Snapshots, NumberingAfterUndoAndANewChange) {
    DoskaInitSaveBuffer(board);
    for (std::size_t k = 1; k <= 5; ++k)
        Change(k);
    // The first snapshot takes the number 1 that the empty folder started with, so after five
    // changes the current number is 5.
    EXPECT_EQ(Current(), 5);
    DoskaUndo(board);
    DoskaUndo(board);
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Loaded(), 3u);
    Change(60); // a new change after two undo steps: number 6, nothing overwritten
    EXPECT_EQ(Current(), 6);
    EXPECT_TRUE(zoz::FileExists("Buffer\\ZSD\\6.zsd"));
    // The history stays one line: undo from 6 passes through 5 and 4, the states that had been
    // undone before the new change, and then reaches 3.
    for (std::size_t expected : {5u, 4u, 3u}) {
        DoskaUndo(board);
        EXPECT_EQ(Loaded(), expected);
    }
    EXPECT_EQ(Current(), 3);
    DoskaRedo(board);
    DoskaRedo(board);
    DoskaRedo(board);
    EXPECT_EQ(Loaded(), 60u);
    EXPECT_EQ(Current(), 6);
}

TEST_F(Snapshots, TheEndsOfTheHistory) {
    DoskaInitSaveBuffer(board);
    DoskaUndo(board); // no snapshot at all: nothing
    EXPECT_EQ(Current(), 1);
    Change(1);
    Change(2);
    SetCurrent(1);
    DoskaUndo(board); // at 1: snapshot 1 again
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Loaded(), 1u);
    // Emptying the board first makes a load visible. The same trick further down shows that no
    // load took place.
    BoardUserPoints(board).clear();
    DoskaRedo(board);
    DoskaRedo(board); // past the newest: back to it, nothing loaded
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Loaded(), 2u);
    BoardUserPoints(board).clear();
    DoskaRedo(board);
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(BoardUserPoints(board).empty());
}

TEST_F(Snapshots, AMissingSnapshotLoadsNothingAndKeepsTheNumber) {
    DoskaInitSaveBuffer(board);
    for (std::size_t k = 1; k <= 4; ++k)
        Change(k);
    ASSERT_TRUE(zoz::RemoveFile("Buffer\\ZSD\\3.zsd"));
    // No snapshot has nine points, so finding nine afterwards means that nothing was loaded.
    BoardUserPoints(board).assign(9, GlVokKoor{});
    DoskaUndo(board);
    // The number still steps from 4 to 3 although the file is gone, so the next undo goes on to 2
    // and is not stuck at the gap.
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Loaded(), 9u);
    // A damaged one loads nothing either, and says so once.
    const std::size_t windows = WndList.size();
    // The header is accepted but the contents end far too early, so the failure comes from reading
    // the body.
    Touch("Buffer\\ZSD\\3.zsd", "ZSD (v.6)\r\n1 2 3\r\n");
    DoskaSnapshotLoad(board);
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Loaded(), 9u);
    EXPECT_EQ(WndList.size(), windows + 1);
    EXPECT_EQ(TopCaption(), "Невозможно"_w1251);
    EXPECT_EQ(TopText(), "Сохранение в буфере повреждено"_w1251);
    DoskaSnapshotLoad(board);
    // The same damaged file is not reported again, so repeated attempts do not pile up message
    // boxes.
    EXPECT_EQ(WndList.size(), windows + 1);
    DoskaUndo(board);
    EXPECT_EQ(Loaded(), 2u);
    // After a good load the next damaged one is told again.
    DoskaRedo(board);
    // Redo went from 2 to the damaged 3: the board keeps the two points of snapshot 2, and the
    // good load in between has made the message due again.
    EXPECT_EQ(Loaded(), 2u);
    EXPECT_EQ(WndList.size(), windows + 2);
}

TEST_F(Snapshots, AZeroPaddedNameIsItsNumber) {
    DoskaInitSaveBuffer(board);
    Change(1);
    BoardUserPoints(board).assign(7, GlVokKoor{});
    ASSERT_TRUE(DoskaSaveZsd(board, "Buffer\\ZSD\\007.zsd"));
    DoskaInitSaveBuffer(board);
    EXPECT_EQ(Current(), 8);
    BoardUserPoints(board).clear();
    // The number 7 has to find 007.zsd: undo goes by the number a name stands for, not by building
    // "7.zsd".
    DoskaUndo(board);
    EXPECT_EQ(Current(), 7);
    EXPECT_EQ(Loaded(), 7u);
}

TEST_F(Snapshots, SurviveARestartAndKeepTheView) {
    DoskaInitSaveBuffer(board);
    Change(1);
    Change(2);
    zoz::ResetWindowList();
    // The old board went with the window list, so the fixture's pointer must be replaced before
    // anything uses it.
    board = NewBoard(); // the board opened again
    BoardCamera(board)[zoz::CameraYaw] = 45;
    DoskaInitSaveBuffer(board);
    EXPECT_EQ(Current(), 3);
    // Starting at 3, one past the newest file, makes the first undo load snapshot 2, the last
    // state before the restart.
    DoskaUndo(board);
    EXPECT_EQ(Loaded(), 2u);
    EXPECT_EQ(BoardCamera(board)[zoz::CameraYaw], 45);
}

TEST_F(Snapshots, AFailedSnapshotIsToldOncePerRun) {
    ASSERT_TRUE(zoz::WriteFileBytes("Buffer", "x", 1)); // a file where the folder should be
    DoskaInitSaveBuffer(board);
    const std::size_t windows = WndList.size();
    BoardFlag(board)[zoz::BoardFlagChanged] = 1;
    EXPECT_FALSE(DoskaSnapshotSave(board));
    // The flag is cleared even though nothing was written.
    EXPECT_EQ(BoardFlag(board)[zoz::BoardFlagChanged], 0); // not retried every frame
    EXPECT_EQ(WndList.size(), windows + 1);
    EXPECT_EQ(TopText(), TextSnapshotFailed);
    EXPECT_FALSE(DoskaSnapshotSave(board));
    EXPECT_EQ(WndList.size(), windows + 1);
    // A failed snapshot does not use up a number.
    EXPECT_EQ(Current(), 1);
    ASSERT_TRUE(zoz::RemoveFile("Buffer"));
    DoskaInitSaveBuffer(board);
    EXPECT_TRUE(DoskaSnapshotSave(board));
    // 999999999 is the highest number a name can have, so the next snapshot has no name to take
    // and must fail.
    ASSERT_TRUE(zoz::WriteFileBytes("Buffer\\ZSD\\999999999.zsd", "x", 1)); // no number after it
    BoardUserPoints(board).push_back({1, 2, 3});
    EXPECT_FALSE(DoskaSnapshotSave(board));
    // The successful save in between made the failure worth telling again, so this is the second
    // message and not a repeat.
    EXPECT_EQ(WndList.size(), windows + 2);
}

TEST_F(Snapshots, TheSaveBufferWindow) {
    DoskaInitSaveBuffer(board);
    Change(1);
    Change(2);
    Touch("Buffer\\ZSD\\12a.zsd");
    Touch("Buffer\\ZSD\\notes.txt");
    // Not numbered snapshots: neither counted nor erased.
    for (const char* other : {"5.old.zsd", "007.zsd", "2.zsd.tmp4242", ".zoz-4242-0000abcd.tmp"})
        Touch(std::string("Buffer\\ZSD\\") + other);
    // Only the two plain snapshots are added up. The window is stricter than undo here:
    // SnapshotNumberOf reads 5.old.zsd and 007.zsd as 5 and 7, yet the window neither counts nor
    // erases them.
    const int64_t bytes = zoz::FileSizeOf("Buffer\\ZSD\\1.zsd") + zoz::FileSizeOf("Buffer\\ZSD\\2.zsd");
    SaveBufferWindow(board);
    GlVokWnd* w = TopWnd();
    ASSERT_NE(w, board);
    EXPECT_EQ(w->Caption, "О Буфере"_w1251);
    EXPECT_EQ(w->Width, 200);
    EXPECT_EQ(w->Height, 150);
    ASSERT_EQ(w->Buttons.size(), 2u);
    EXPECT_EQ(w->Buttons[0].Caption, "Отмена"_w1251);
    // Corners are fractions of the window, so 8 pixels of a width of 200 is 0.04.
    EXPECT_DOUBLE_EQ(w->Buttons[1].Corner1.x, 8.0 / 200);
    ASSERT_EQ(w->Texts.size(), 2u);
    EXPECT_EQ(w->Texts[0].Text, "Сохранений в нем - 0"_w1251);
    ASSERT_EQ(board->Linked.size(), 1u);
    EXPECT_EQ(board->Linked[0], w);

    // The folder is gone through once a second, not on every frame, so the texts keep their
    // starting 0 until FpsNewSecond is set.
    SaveBufferFrame(w); // not a new second: nothing
    EXPECT_EQ(w->Texts[0].Text, "Сохранений в нем - 0"_w1251);
    FpsNewSecond = 1;
    SaveBufferFrame(w);
    EXPECT_EQ(w->Texts[0].Text, "Сохранений в нем - 2."_w1251);
    EXPECT_EQ(w->Texts[1].Text, "Занимаемая память - "_w1251 + std::to_string(bytes) + " байт."_w1251);

    zoz::ButtonFire(w, w->Buttons[1]); // "Сбросить": erases the snapshots and nothing else
    SaveBufferFrame(w);
    EXPECT_FALSE(zoz::FileExists("Buffer\\ZSD\\1.zsd"));
    EXPECT_FALSE(zoz::FileExists("Buffer\\ZSD\\2.zsd"));
    EXPECT_TRUE(zoz::FileExists("Buffer\\ZSD\\12a.zsd"));
    EXPECT_TRUE(zoz::FileExists("Buffer\\ZSD\\notes.txt"));
    for (const char* other : {"5.old.zsd", "007.zsd", "2.zsd.tmp4242", ".zoz-4242-0000abcd.tmp"}) {
        EXPECT_TRUE(zoz::FileExists(std::string("Buffer\\ZSD\\") + other)) << other;
        zoz::RemoveFile(std::string("Buffer\\ZSD\\") + other); // undo would still take 5 and 7
    }
    // With the folder emptied, the next snapshot starts over at 1 although the current number is
    // 2. The leftover 007.zsd had to be removed above, or the new one would have been number 8.
    EXPECT_EQ(Current(), 2); // not reset: the next change writes 1 and makes it current
    Change(5);
    EXPECT_EQ(Current(), 1);

    zoz::ButtonFire(w, w->Buttons[0]); // "Отмена"
    // Closing works one way: the window is marked and leaves the board's linked list, while the
    // board stays open.
    EXPECT_TRUE(w->Closing);
    EXPECT_TRUE(board->Linked.empty());
    EXPECT_FALSE(board->Closing);
}

// The window goes over the files there, not over every number up to the highest.
TEST_F(Snapshots, TheSaveBufferWindowWithAHugeNumber) {
    DoskaInitSaveBuffer(board);
    Touch("Buffer\\ZSD\\999999999.zsd");
    SaveBufferWindow(board);
    GlVokWnd* w = TopWnd();
    FpsNewSecond = 1;
    zoz::ButtonFire(w, w->Buttons[1]);
    // The erasing happens in this frame, after the counting: the texts below still describe the
    // file, although it is gone once the frame ends.
    SaveBufferFrame(w);
    // The count shown is the highest number, not the number of files, while the size is summed
    // over the files found, here one of a single byte.
    EXPECT_EQ(w->Texts[0].Text, "Сохранений в нем - 999999999."_w1251);
    EXPECT_EQ(w->Texts[1].Text, "Занимаемая память - 1 байт."_w1251);
    EXPECT_TRUE(zoz::ListSnapshots().empty());
}

} // namespace

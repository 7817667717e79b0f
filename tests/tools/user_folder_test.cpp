// The run command's folder step: the user's shell folder is filled from the built resource set
// and brought up to date by later builds without losing what the user made or changed there.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using zoz::test::ReadHostFile;
using zoz::test::WriteHostFile;

namespace {

const std::string Script = ZOZ_SOURCE_DIR "/tools/sync-user-folder.sh";

// Runs `env` and the folder step on `src` (and `dst` when given); its standard output, or
// "failed" when it did not end with 0.
std::string Sync(const std::string& env, const std::string& src, const std::string& dst = "") {
    std::string cmd = "env -u ZOZ_HOME -u XDG_DATA_HOME " + env + " '" + Script + "' '" + src + "'";
    if (!dst.empty()) cmd += " '" + dst + "'";
    std::string out;
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!p) return "failed";
    char buf[512];
    while (std::size_t n = fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    return pclose(p) == 0 ? out : "failed";
}

TEST(UserFolder, SyncTwiceKeepsWhatTheUserMadeAndUpdatesWhatShips) {
    zoz::test::TempFolder tmp;
    const std::string build = tmp.Path() + "/resources", home = tmp.Path() + "/home";
    fs::copy(ZOZ_BINARY_DIR "/resources", build, fs::copy_options::recursive);
    ASSERT_EQ(Sync("ZOZ_HOME='" + home + "'", build), home + "\n");
    EXPECT_EQ(ReadHostFile(home + "/Fonts/Default.cfg"), ReadHostFile(build + "/Fonts/Default.cfg"));
    EXPECT_TRUE(fs::is_directory(home + "/Buffer/ZSD"));
    EXPECT_TRUE(fs::is_directory(home + "/Program Files/Notepad"));

    // What the user makes while the shell runs.
    const std::string choice = "\r\n+\r\n3\r\n";
    ASSERT_TRUE(WriteHostFile(home + "/Fonts/Default.cfg", choice));
    ASSERT_TRUE(WriteHostFile(home + "/cube.zsd", "ZSD (v.6)\r\n"));
    ASSERT_TRUE(WriteHostFile(home + "/Buffer/ZSD/1.zsd", "ZSD (v.6)\r\n"));
    ASSERT_TRUE(WriteHostFile(home + "/Program Files/Notepad/Friends.zsn", "notebook"));
    ASSERT_TRUE(WriteHostFile(home + "/Textures/close.png", "the user's own picture"));

    // A rebuild: the font choice written anew, a font redrawn, a texture no longer shipped.
    ASSERT_TRUE(WriteHostFile(build + "/Fonts/Default.cfg", ReadHostFile(build + "/Fonts/Default.cfg")));
    const std::string redrawn = ReadHostFile(build + "/Fonts/DejaVuSans.zsf") + "\r\n";
    ASSERT_TRUE(WriteHostFile(build + "/Fonts/DejaVuSans.zsf", redrawn));
    ASSERT_TRUE(fs::remove(build + "/Textures/UN.png"));
    ASSERT_TRUE(fs::remove(build + "/Textures/close.png"));

    ASSERT_EQ(Sync("ZOZ_HOME='" + home + "'", build), home + "\n");
    EXPECT_EQ(ReadHostFile(home + "/Fonts/Default.cfg"), choice);
    EXPECT_EQ(ReadHostFile(home + "/cube.zsd"), "ZSD (v.6)\r\n");
    EXPECT_EQ(ReadHostFile(home + "/Buffer/ZSD/1.zsd"), "ZSD (v.6)\r\n");
    EXPECT_EQ(ReadHostFile(home + "/Program Files/Notepad/Friends.zsn"), "notebook");
    EXPECT_EQ(ReadHostFile(home + "/Textures/close.png"), "the user's own picture");
    EXPECT_EQ(ReadHostFile(home + "/Fonts/DejaVuSans.zsf"), redrawn);
    EXPECT_FALSE(fs::exists(home + "/Textures/UN.png")); // shipped before, untouched: gone
    EXPECT_EQ(ReadHostFile(home + "/Sounds/SystemBeep.wav"), ReadHostFile(build + "/Sounds/SystemBeep.wav"));

    // A shipped file the user changed stays theirs when the build ships it again.
    ASSERT_TRUE(WriteHostFile(build + "/Textures/close.png", "shipped again"));
    ASSERT_EQ(Sync("ZOZ_HOME='" + home + "'", build), home + "\n");
    EXPECT_EQ(ReadHostFile(home + "/Textures/close.png"), "the user's own picture");
}

TEST(UserFolder, FolderIsNamedByTheUserOrTheDataFolder) {
    zoz::test::TempFolder tmp;
    const std::string build = tmp.Path() + "/resources", home = tmp.Path() + "/user";
    fs::create_directories(build + "/Fonts");
    ASSERT_TRUE(WriteHostFile(build + "/Fonts/Default.cfg", "\r\n-\r\n2\r\n"));
    const struct {
        std::string env, folder;
    } rows[] = {
        {"HOME='" + home + "'", home + "/.local/share/zozivu"},
        {"HOME='" + home + "' XDG_DATA_HOME=", home + "/.local/share/zozivu"},
        {"HOME='" + home + "' XDG_DATA_HOME=relative", home + "/.local/share/zozivu"},
        {"HOME='" + home + "' XDG_DATA_HOME='" + home + "/data'", home + "/data/zozivu"},
        {"HOME='" + home + "' ZOZ_HOME='" + home + "/mine' XDG_DATA_HOME='" + home + "/data'",
         home + "/mine"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Sync(row.env, build), row.folder + "\n") << row.env;
        EXPECT_TRUE(fs::exists(row.folder + "/Fonts/Default.cfg")) << row.env;
    }
    EXPECT_EQ(Sync("", build, home + "/named"), home + "/named\n");
    EXPECT_EQ(Sync("", build, build), "failed"); // never into the resource set itself
    EXPECT_EQ(Sync("", tmp.Path() + "/missing", home + "/x"), "failed");
}

} // namespace

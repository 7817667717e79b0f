// The two viewers as registered programs: their registry entries, and the rule that keeps them
// from running beside each other or beside a board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/koch/koch.h"
#include "apps/ncube/ncube.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/registry/registry.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/window/window.h"

namespace {

// The captions are matched against window captions and the titles against registry entries. For
// the N-cube the two differ only by the final dot, so they can't be swapped.
const std::string NCubeCaption = "N-мерный куб."_w1251, NCubeTitle = "N-мерный куб"_w1251;
const std::string KochCaption = "Управление"_w1251;
const std::string KochTitle = "6-угольник Коха"_w1251;
const std::string Warning = "Предупреждение."_w1251;

class ViewersLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        zoz::test::ResetModules();
        ScreenWidth = 1600, ScreenHeight = 1200;
    }
    void TearDown() override { zoz::test::ResetModules(); }
    // Stands in for a running program of the given kind. The pointer is copied before WndDetach is
    // handed NewWnd, so the result doesn't depend on what NewWnd holds afterwards.
    static GlVokWnd* OpenKind(int32_t kind) {
        WndCreate(NewWnd, "other", {300, 200});
        GlVokWnd* w = NewWnd;
        WndSetProgramKind(NewWnd, kind);
        WndDetach(NewWnd);
        return w;
    }
    // Compares whole captions and looks at no state, so a window that is closing but still in
    // WndList counts too.
    static int Count(const std::string& caption) {
        int n = 0;
        for (const GlVokWnd* w : WndList)
            n += w->Caption == caption;
        return n;
    }
};

TEST_F(ViewersLaunch, RegisteredByTitleAndIdInMenuOrder) {
    RegisterBuiltinPrograms();
    std::vector<std::string> ids;
    for (const RegisteredProgram& p : ProgramList)
        ids.push_back(p.Id);
    const auto ncube = std::find(ids.begin(), ids.end(), "NDProgram");
    const auto koch = std::find(ids.begin(), ids.end(), "ProgrammaKoh6U");
    ASSERT_NE(ncube, ids.end());
    ASSERT_NE(koch, ids.end());
    EXPECT_LT(ncube, koch);
    // ids was filled one for one from ProgramList, so a position in it is also the program's index
    // there. The ASSERTs above keep end() from being used as an index.
    const RegisteredProgram& n = ProgramList[std::size_t(ncube - ids.begin())];
    const RegisteredProgram& k = ProgramList[std::size_t(koch - ids.begin())];
    EXPECT_EQ(n.Title, NCubeTitle);
    EXPECT_EQ(k.Title, KochTitle);
    n.Entry(nullptr);
    EXPECT_EQ(Count(NCubeCaption), 1);
}

// Whatever of the three 3-D programs is open, neither viewer starts: a warning window lists it.
TEST_F(ViewersLaunch, RefusedBesideABoardOrAViewer) {
    // The last two cases start a viewer beside itself: a second copy is refused as well.
    struct Case {
        const char* open;
        zoz::WndProc start;
        std::string refused;
    } cases[] = {
        {"board", NDProgramStart, NCubeCaption},     {"board", ProgrammaKoh6UStart, KochCaption},
        {"ncube", ProgrammaKoh6UStart, KochCaption}, {"koch", NDProgramStart, NCubeCaption},
        {"ncube", NDProgramStart, NCubeCaption},     {"koch", ProgrammaKoh6UStart, KochCaption},
    };
    for (const Case& c : cases) {
        // Drops the windows of the previous case; its warning would otherwise make the count below
        // 2.
        zoz::ResetWindowList();
        std::string line;
        if (std::string(c.open) == "board") {
            OpenKind(zoz::ProgramKindBoard);
            line = "other  (Unknown Corporation & Program)";
        } else if (std::string(c.open) == "ncube") {
            NDProgramStart(nullptr);
            line = NCubeCaption + "  (" + NCubeTitle + ")";
        } else {
            ProgrammaKoh6UStart(nullptr);
            line = KochCaption + "  (" + KochTitle + ")";
        }
        // Taken after the first program is open: 1 when a viewer is started beside itself,
        // otherwise 0. Refusal means that the number stays the same, not that it is zero.
        const int before = Count(c.refused);
        c.start(nullptr);
        EXPECT_EQ(Count(c.refused), before) << c.open;
        ASSERT_EQ(Count(Warning), 1) << c.open;
        const GlVokWnd* warning = WndList.back();
        // Stops the test before Texts[3], the row that names the open program, is read from a
        // shorter list.
        ASSERT_EQ(warning->Texts.size(), 4u);
        EXPECT_EQ(warning->Texts[3].Text, line);
    }
}

TEST_F(ViewersLaunch, StartBesideOrdinaryWindowsAndOnceTheOtherIsGone) {
    OpenKind(zoz::ProgramKindNormal);
    NDProgramStart(nullptr);
    ASSERT_EQ(Count(NCubeCaption), 1);
    GlVokWnd* ncube = WndList.back();
    WndClose(ncube);
    ProgrammaKoh6UStart(nullptr);
    EXPECT_EQ(Count(KochCaption), 0) << "a closing window counts until it is destroyed";
    // Removes the closing N-cube and whatever the refused start opened, so the final check for no
    // warning concerns the last start alone.
    zoz::ResetWindowList();
    ProgrammaKoh6UStart(nullptr);
    EXPECT_EQ(Count(KochCaption), 1);
    EXPECT_EQ(Count(Warning), 0);
}

} // namespace

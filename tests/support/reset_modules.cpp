#include "tests/support/reset_modules.h"

#include "apps/board/frame.h"
#include "apps/board/snapshots.h"
#include "apps/ncube/ncube.h"
#include "apps/notebook/storage.h"
#include "platform/shell.h"
#include "shell/registry/registry.h"
#include "shell/sound/sound.h"
#include "shell/wm/wm.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/textures.h"
#include "toolkit/geometry/draw_batch.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/point_marks.h"
#include "toolkit/geometry/unproject.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

namespace zoz::test {

namespace {

// Each step leaves the loaded resources alone when `resources` is false.
void ResetEach(bool resources) {
    ResetWindowList();
    ResetNotebook();
    ResetNCube();
    ResetSnapshots();
    ResetBoard();
    ResetProgramList();
    ResetWindowManager(); // with the widget input and the context menus
    if (resources) ResetSound();
    ResetMeshMarks();
    ResetPointMarks();
    ResetUnprojectCache();
    ResetBatching();
    if (resources) {
        ResetSkins();
        ResetFonts();
        ResetTextures();
        ResetPlane();
    }
    ResetShellState(); // with the input state
}

} // namespace

void ResetModules() {
    ResetEach(true);
}

void ResetModulesKeepingResources() {
    ResetEach(false);
}

} // namespace zoz::test

/*
 * Opens one GL window for drawing tests, loads the shell's resources, and reads colours, depth and
 * projected positions back. OpenGlWindow has to succeed first: the GL calls need its context, and
 * the probes use the ScreenHeight it sets to turn a y from the top into GL's row from the bottom.
 * A picture test clears, sets its view, draws, then probes the back buffer.
 */
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/geometry/koor_ops.h"

#include "toolkit/geometry/mesh.h"

#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "shell/sound/sound_loader.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace zoz::test {

bool OpenGlWindow(int width, int height) {
    // An open window is kept as it is, so a later call with another size changes nothing.
    if (PlatformHasWindow()) return true;
    if (!std::getenv("DISPLAY") || !PlatformInitVideo()) return false;
    ScreenWidth = width, ScreenHeight = height, Fullscreen = 1;
    if (!PlatformCreateWindow("test", width, height, true, true) || !PlatformCreateContext()) return false;
    ApplyShellGLState();
    return true;
}

void CloseGlWindow() {
    PlatformDestroyWindow();
}

bool LoadResourceSet() {
    static bool loaded = false;
    if (loaded) return true;
    // The last argument 0 lets a driver already chosen in the environment win.
    setenv("ALSOFT_DRIVERS", "null", 0);
    const std::string dir = std::string(ZOZ_BINARY_DIR) + "/resources";
    if (chdir(dir.c_str()) != 0) return false;
    InitWindowSystem();
    WaitSoundLoading();
    loaded = true;
    return true;
}

std::array<uint8_t, 4> PixelAt(int x, int yFromTop) {
    std::array<uint8_t, 4> px{1, 2, 3, 4};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With ScreenHeight 480, yFromTop 0 reads GL row 479 and yFromTop 479 reads row 0.
    glReadPixels(x, ScreenHeight - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

std::vector<uint8_t> ReadPicture() {
    std::vector<uint8_t> p(std::size_t(ScreenWidth) * std::size_t(ScreenHeight) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

std::array<int, 2> ProjectToPixel(const GlVokKoor& p) {
    GLdouble mv[16], pr[16], x = 0, y = 0, z = 0;
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    gluProject(p.x, p.y, p.z, mv, pr, vp, &x, &y, &z);
    // Fractions are cut before the flip: height 480 and a projected y of 240.7 give 480 - 1 - 240
    // = 239.
    return {int(x), ScreenHeight - 1 - int(y)};
}

std::array<uint8_t, 4> BrightestNear(const GlVokKoor& p, int reach) {
    const auto [x, y] = ProjectToPixel(p);
    // Only a strictly greater sum replaces this, so an all-black area returns alpha 0 whatever its
    // pixels hold.
    std::array<uint8_t, 4> best{0, 0, 0, 0};
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const std::array<uint8_t, 4> c = PixelAt(x + dx, y + dy);
            if (c[0] + c[1] + c[2] > best[0] + best[1] + best[2]) best = c;
        }
    return best;
}

float DepthAt(int x, int yFromTop) {
    // Outside the 0..1 depth range, so a read that wrote nothing can be told apart.
    float d = -1;
    glReadBuffer(GL_BACK);
    glReadPixels(x, ScreenHeight - 1 - yFromTop, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    return d;
}

void ClearGl() {
    ApplyShellGLState();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void UsePixelView() {
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel only while the viewport measures ScreenWidth x ScreenHeight.
    glOrtho(0, ScreenWidth, 0, ScreenHeight, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

bool Near(const std::array<uint8_t, 4>& a, const std::array<uint8_t, 4>& b, int tol) {
    // The limit is inclusive and covers alpha: with tol 8, 100 matches 108 but not 109.
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tol) return false;
    return true;
}

std::string ShowRgb(const std::array<uint8_t, 4>& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

void GlMeshTest::SetUpTestSuite() {
    // This static function hides the base one, which must therefore be called by name.
    GlTest::SetUpTestSuite();
    BuildSharedMeshes();
}

void GlMeshTest::TearDownTestSuite() {
    FreeSharedMeshes();
}

void GlMarksTest::TearDownTestSuite() {
    GlMeshTest::TearDownTestSuite();
    ResetModules();
}

void GlMarksTest::View() {
    ClearGl();
    glDisable(GL_TEXTURE_2D);
    // GL applies these to a vertex in reverse: the turn about y, the tilt about x, then the shift.
    glTranslatef(0.2f, -0.1f, -6);
    glRotatef(33, 1, 0, 0);
    glRotatef(-20, 0, 1, 0);
    SetColor({0, 1, 0, 0.7});
}

} // namespace zoz::test

/*
 * Starts the shell and closes it again. ShellStart asks for the screen mode and passes the desktop
 * size to OpenGLWindow, which brings up video, window and GL context in that order; SetupGLState
 * then sets the drawing state and runs the start-up hooks. The stages share the Screen globals,
 * which are written before the window is made and corrected once its real drawable size is known.
 * A stage reports failure by returning false, and its caller ends the process through FatalError.
 */
#include "platform/shell.h"

#include "platform/sys.h"
#include "platform/text.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdio>
#include <cstdlib>

ShellHookTable ShellHooks;
double ClearColor[4] = {0, 0, 0, 0};

namespace zoz {
StartFailure InjectedStartFailure = StartFailure::None;
}

namespace {
std::string g_caption; // kept for the life of the GL window
}

std::string ShortStrToCharBuf(std::string_view text) { return zoz::Cut255(text); }

// std::exit destroys statics but does not unwind the stack, so the callers' locals are not
// destroyed and CloseGLWindow is not called from here.
[[noreturn]] void FatalError(std::string_view message) {
    zoz::PlatformErrorBox(message, "Error");
    std::exit(0);
}

// Installs the procedure before any window exists, so the WM_CREATE that OpenGLWindow dispatches
// reaches it. Under ShellStart this is the second PlatformInitVideo call; a direct call of
// OpenGLWindow depends on this one.
bool RegisterGLWindowClass() {
    if (zoz::InjectedStartFailure == zoz::StartFailure::RegisterClass) return false;
    std::string why;
    if (!zoz::PlatformInitVideo(&why)) {
        zoz::ConsoleLineUtf8("no display: " + why, zoz::ConsoleStream::Err);
        return false;
    }
    zoz::PlatformSetWndProc(ShellWndProc);
    return true;
}

bool CreateGLWindow(std::string_view caption) {
    if (Fullscreen) {
        // The display keeps its own mode: the window covers it at the desktop's size.
        int32_t w = 0, h = 0;
        // Full screen accepts the desktop's exact size only: asking for 1280x720 on a 1920x1080
        // desktop ends in FatalError, not in a false return.
        bool ok = zoz::PlatformDesktopSize(w, h) && w == ScreenWidth && h == ScreenHeight;
        if (!ok || zoz::InjectedStartFailure == zoz::StartFailure::DisplayMode)
            FatalError("Screen resolution is not supported by your gfx card!");
    }
    if (zoz::InjectedStartFailure == zoz::StartFailure::CreateWindow) return false;
    return zoz::PlatformCreateWindow(caption, ScreenWidth, ScreenHeight, Fullscreen != 0);
}

bool SetupPixelFormat() {
    if (zoz::InjectedStartFailure == zoz::StartFailure::PixelFormat) return false;
    return zoz::PlatformCreateContext();
}

// Returns true or not at all, since each failed stage ends the process. The globals come first
// because CreateGLWindow reads them.
bool OpenGLWindow(std::string_view caption, int32_t width, int32_t height, bool fullscreen, int32_t bits) {
    ScreenWidth = width;
    ScreenHeight = height;
    ColorBits = bits;
    Fullscreen = fullscreen ? 1 : 0;
    if (!RegisterGLWindowClass()) FatalError("Could not register the Application Window!");
    g_caption = ShortStrToCharBuf(caption);
    if (!CreateGLWindow(g_caption)) FatalError("Could not create Application Window!");
    // The shell lays out and draws for the area it really has: a window manager's frame takes
    // its share of a framed window.
    int32_t dw = 0, dh = 0;
    zoz::PlatformDrawableSize(dw, dh);
    // An empty answer keeps the requested size. If 1920x1080 was asked for and 1920x1017 is
    // drawable, the viewport and aspect ratio follow 1017.
    if (dw > 0 && dh > 0) ScreenWidth = dw, ScreenHeight = dh;
    // The window exists: its creation message runs the procedure once.
    zoz::PlatformDispatchMessage({WM_CREATE, 0, 0});
    // The context is made after WM_CREATE was handled, so that handler cannot use GL.
    if (!SetupPixelFormat()) FatalError("Could not initialise Application Window!");
    return true;
}

void ShellStart(std::string_view caption) {
    // Console lines reach a log or a pipe as they are written, not at exit (or never, when
    // the process is killed).
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Video must be up for the question box; without a display the class cannot be registered either.
    if (zoz::InjectedStartFailure == zoz::StartFailure::RegisterClass || !zoz::PlatformInitVideo())
        FatalError("Could not register the Application Window!");
    // Only a No gives a framed window; whatever else the box returns means full screen.
    Fullscreen = zoz::PlatformAskYesNo("Fullscreen Mode?", "Question!") != zoz::BoxAnswer::No;
    int32_t w = 0, h = 0;
    if (!zoz::PlatformDesktopSize(w, h)) FatalError("Could not create Application Window!");
    OpenGLWindow(caption, w, h, Fullscreen != 0, 32);
    SetupGLState();
}

namespace zoz {

// Needs a current GL context and leaves GL_MODELVIEW as the matrix mode, with identity loaded.
void ApplyShellGLState() {
    glClearColor(float(ClearColor[0]), float(ClearColor[1]), float(ClearColor[2]), float(ClearColor[3]));
    glViewport(0, 0, ScreenWidth, ScreenHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 60 degrees are vertical, so a wider window shows more at the sides. A height of 0 is
    // taken as 1 to avoid dividing by zero.
    gluPerspective(60.0, double(ScreenWidth) / double(ScreenHeight > 0 ? ScreenHeight : 1), 0.1, 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_1D);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POLYGON_SMOOTH);
    glShadeModel(GL_SMOOTH);
    const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 1}, diffuse[] = {1, 1, 1, 1}, specular[] = {1, 1, 1, 1};
    // With w = 2 this is a point light at (0, 0.5, 0), not a direction.
    const GLfloat position[] = {0, 1, 0, 2};
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glEnable(GL_LIGHT0);
    // GL transforms the position by the modelview matrix of this moment. It is identity here,
    // which fixes the light relative to the eye; after a camera transform it would land elsewhere.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_COLOR_MATERIAL);
    // glColor drives the front ambient and diffuse colours, while the specular colour set below
    // stays fixed.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat matSpecular[] = {0.4f, 0.4f, 0.4f, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, matSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Fog grows linearly with distance: none up to 10, half at 55, full black from 100 on.
// SetupGLState does not turn it on.
void ApplyShellFog() {
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glHint(GL_FOG_HINT, GL_NICEST);
    glFogf(GL_FOG_START, 10.0f);
    glFogf(GL_FOG_END, 100.0f);
    const GLfloat colour[] = {0, 0, 0, 0};
    glFogfv(GL_FOG_COLOR, colour);
    glFogf(GL_FOG_DENSITY, 0.75f);
}

} // namespace zoz

// Runs after OpenGLWindow, as the state needs the context. The hooks come last, so they find the
// GL state and the mouse slots already set.
void SetupGLState() {
    zoz::ApplyShellGLState();
    GlVokKoor2f raw;
    GetCursorKoor(raw);
    for (GlVokKoor2f& slot : InputState.MouseSlots) slot = raw;
    InputState.ClickFrames = 11;
    if (ShellHooks.initWindowSystem) ShellHooks.initWindowSystem();
    if (ShellHooks.buildMeshes) ShellHooks.buildMeshes();
}

// Sound closes while the window still stands. freeMeshes runs after it is destroyed, so that hook
// must not count on a current context.
void CloseGLWindow() {
    if (ShellHooks.closeSound) ShellHooks.closeSound();
    zoz::PlatformDestroyWindow();
    if (ShellHooks.freeMeshes) ShellHooks.freeMeshes();
}

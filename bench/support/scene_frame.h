#pragma once
// Frames of the shell's 3-D programs for benchmarks: a hidden GL view with the shell's state, and
// one window-manager frame on it, finished, so its time includes the drawing.
#include <GL/gl.h>

#include "platform/shell.h"
#include "shell/loaders/init_window_system.h"
#include "shell/wm/wm.h"
#include "tests/support/gl_test.h"
#include "toolkit/geometry/mesh.h"

namespace zoz::bench {

// Opens the view once: the GUI plane calibrated, the fog on, the shared meshes built. False when
// there is no display.
inline bool OpenSceneView(int width, int height) {
    static bool ready = false;
    if (!ready && test::OpenGlWindow(width, height)) {
        CalibrateGuiPlane();
        ApplyShellFog();
        BuildSharedMeshes();
        ready = true;
    }
    return ready;
}

// One frame: the screen cleared, every window's procedure and drawing, glFinish.
inline void SceneFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WndManagerFrame();
    glFinish();
}

} // namespace zoz::bench

#pragma once
// Process start-up, the GL window, the window procedure and the main-loop step.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gl_window.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/sys.h"

// What the layers above plug into start-up, the frame and shutdown. Plain
// function pointers so the platform never depends on them; nil ones are skipped.
struct ShellHookTable {
    void (*initWindowSystem)() = nullptr;   // GUI-plane calibration and start-up loading
    void (*buildMeshes)() = nullptr;        // the shared point-sphere and cube meshes
    void (*windowManagerFrame)() = nullptr; // one frame of the window manager
    void (*closeSound)() = nullptr;         // sound shutdown, before the context goes
    void (*freeMeshes)() = nullptr;
};
extern ShellHookTable ShellHooks;

// Frame-rate globals.
extern int32_t FrameDelay, Fps;
extern uint8_t AutoDelay, UserDelay, FpsNewSecond;
extern uint16_t FpsLastSecond, FpsFrames;
extern uint16_t FpsClock[4]; // hour, minute, second, hundredths
extern zoz::PlatformRect GLWndRect;

// Clear colour, never changed: black with alpha 0.
extern double ClearColor[4];

std::string ShortStrToCharBuf(std::string_view text);
void ShellStart(std::string_view caption);
bool OpenGLWindow(std::string_view caption, int32_t width, int32_t height, bool fullscreen, int32_t bits);
bool RegisterGLWindowClass();
bool CreateGLWindow(std::string_view caption);
bool SetupPixelFormat();
void SetupGLState();
[[noreturn]] void FatalError(std::string_view message);
void CloseGLWindow();

int64_t ShellWndProc(uint32_t message, uint64_t wParam, int64_t lParam);

bool ShellStep(int32_t exitKey, bool forceExit, bool destroyOnExit);
void FrameRateRegulator();
void PumpMessages();
void PumpOneMessage();
void SwapFrame();
void ClearFrame();

namespace zoz {
// The fixed GL state every drawer relies on (projection, depth, blending, light,
// material, polygon mode) for a viewport of ScreenWidth x ScreenHeight.
void ApplyShellGLState();
// The fixed fog of the running shell.
void ApplyShellFog();
// Frame-rate and step state back to start values (tests).
void ResetShellState();
// Clock used by the frame-rate regulator; tests replace it (nil: the real clock).
extern ClockTime (*ShellClockSource)();
extern void (*ShellSleep)(uint16_t ms);

// Start-up failures for tests: the named stage fails as if the system refused it.
enum class StartFailure { None, RegisterClass, DisplayMode, CreateWindow, PixelFormat };
extern StartFailure InjectedStartFailure;
} // namespace zoz

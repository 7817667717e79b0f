#pragma once
// End-to-end harness: a private Xvfb, the real program started in a temporary
// resource folder, its question box answered as a user would, input through
// xdotool, screenshots with ImageMagick. Every run is bounded; a stuck program
// is ended with SIGKILL.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zoz::e2e {

// A private X server on a free display number, started with -noreset.
class Xvfb {
  public:
    Xvfb(int width = 1280, int height = 1024);
    ~Xvfb();
    bool ok() const { return pid_ > 0; }
    const std::string& display() const { return display_; } // ":N"
    // Starts a window manager on this display if one is installed; false otherwise.
    bool StartWindowManager();

  private:
    pid_t pid_ = -1, wm_ = -1;
    std::string display_;
};

// A fresh folder under /tmp, removed with its contents at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    // Copies the generated resource set (or any folder) into this one.
    bool CopyFrom(const std::string& folder) const;

  private:
    std::string path_;
};

// Runs a shell command with DISPLAY set; returns its standard output.
std::string Run(const std::string& display, const std::string& cmd, int* status = nullptr);

struct ExitStatus {
    bool exited = false; // false: killed after the timeout, or still running
    int code = -1;
};

class Program {
  public:
    // Starts `binary` in folder `cwd` on the display; stderr and stdout go to `cwd`/log.txt.
    Program(const std::string& display, const std::string& binary, const std::string& cwd,
            const std::vector<std::string>& args = {});
    ~Program(); // SIGKILL if still running
    bool running();
    // Waits up to `seconds` for the end; kills it with SIGKILL past that.
    ExitStatus Wait(double seconds);
    std::string Log() const;
    // Sends a signal to the program alone (not its group).
    void Signal(int sig);

  private:
    pid_t pid_ = -1;
    std::string cwd_;
    ExitStatus status_;
};

// Answers the box captioned `caption` (Return: its default Yes, Escape: No). False when no box showed in
// time.
bool AnswerBox(const std::string& display, const std::string& caption, bool yes, double seconds = 15);
// The X window id of the top-level window named `name`, or "" when none shows in time.
std::string FindWindow(const std::string& display, const std::string& name, double seconds = 15);

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};
// Position and size of the window's client area on the screen.
bool WindowGeometry(const std::string& display, const std::string& id, Geometry& g);
// Position and size of the window with the frame the window manager drew around it.
bool FrameGeometry(const std::string& display, const std::string& id, Geometry& g);
// True when the window manager drew no frame around the window (needs a window manager).
bool WindowIsBorderless(const std::string& display, const std::string& id);
// Asks the window to close, as a window manager's close button does.
bool CloseWindow(const std::string& display, const std::string& id);

// True while the X server's screen saver is on (blanking or a saver running).
bool SaverShowing(const std::string& display);
// Width and height of the first image in the window's _NET_WM_ICON; false when it has none.
bool WindowIcon(const std::string& display, const std::string& id, int& width, int& height);

// The cursor the X server shows now: its theme name ("" for none), size and hot spot.
struct PointerLook {
    std::string name;
    int width = 0, height = 0, xhot = 0, yhot = 0;
};
bool CurrentCursor(const std::string& display, PointerLook& c);

// Screenshot of the whole screen into `png`; pixel of a screenshot (RGB).
bool Screenshot(const std::string& display, const std::string& png);
std::array<int, 3> ScreenshotPixel(const std::string& png, int x, int y);

// The smallest box around the pixels of the screenshot inside `area` whose brightest channel
// exceeds `level`; false when there is none.
bool LitBox(const std::string& png, const Geometry& area, int level, Geometry& box);
// The same for the pixels within `tol` of `colour` in every channel.
bool ColourBox(const std::string& png, const Geometry& area, const std::array<int, 3>& colour, int tol,
               Geometry& box);

// How many pixels inside `area` differ by more than `tol` in some channel between two screenshots
// of one size; -1 when either cannot be read or their sizes differ.
int DifferentPixels(const std::string& pngA, const std::string& pngB, const Geometry& area, int tol);
// The smallest box around those pixels; false when there is none or a screenshot cannot be read.
bool DiffBox(const std::string& pngA, const std::string& pngB, const Geometry& area, int tol, Geometry& box);

// How many pixels inside `area` of a screenshot have a colour that `match` takes (red, green,
// blue); -1 when the screenshot cannot be read.
int MatchingPixels(const std::string& png, const Geometry& area,
                   const std::function<bool(int, int, int)>& match);

void SleepSeconds(double s);

// The program under test, the demo scene program, and the generated resource folder.
std::string ShellBinary();
std::string DemoBinary();
std::string ResourceFolder();

} // namespace zoz::e2e

/*
 * Starts programs on a virtual X display, drives them through command-line tools and Xlib, and
 * measures what they drew. Child processes come from Spawn, each in a process group of its own, so
 * KillGroup can end one together with its helpers. The display must be up first: its ":N" string
 * is what Program and the window helpers take to reach the server. Those helpers hold no
 * connection between calls; they parse tool output or open the display briefly. Screenshot writes
 * an image file, and the pixel helpers work from that file alone, so they need no running display.
 */
#include "tests/support/e2e.h"

#include "platform/image.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/scrnsaver.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zoz::e2e {
namespace {

// Returns the child's pid, or -1 when fork fails. The child never returns from here: it becomes
// the program or leaves with code 127, so a binary that cannot be run shows up as an exit status,
// not as an error. Empty strings keep the inherited DISPLAY, keep the current folder, and discard
// the output.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display, const std::string& cwd,
            const std::string& log) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    // The child's pid becomes its group id, which is what kill(-pid) in KillGroup relies on.
    setpgid(0, 0);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    // _exit skips the exit handlers and stdio buffers copied from the test process, which exit
    // would run and flush a second time.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    int fd = open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    int nul = open("/dev/null", O_RDONLY);
    if (nul >= 0) dup2(nul, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp needs a null at the end. The pointers borrow the strings of argv, which live until
    // the exec replaces the process.
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

void KillGroup(pid_t pid) {
    if (pid <= 0) return;
    kill(-pid, SIGKILL);
    // Reaches the child itself if it was forked but has not yet made its own group, when the line
    // above finds no such group.
    kill(pid, SIGKILL);
    // Reaps the child so that no zombie stays; SIGKILL cannot be caught, so the wait has an end.
    waitpid(pid, nullptr, 0);
}

bool Exists(const std::string& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0;
}

// A display is in use while its lock file names a running process. The files of a server that
// was killed stay behind; they are removed, or every display would soon look taken.
bool DisplayInUse(const std::string& lock, const std::string& sock) {
    // A socket without a lock file still counts as taken, since there is no owner to ask about.
    if (!Exists(lock)) return Exists(sock);
    std::ifstream in(lock);
    pid_t owner = 0;
    // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
    // belongs to another user, so the display is taken then too.
    if (in >> owner && owner > 0 && (kill(owner, 0) == 0 || errno == EPERM)) return true;
    std::remove(lock.c_str());
    std::remove(sock.c_str());
    // If the lock could not be removed, the number stays taken and the caller moves on to the next
    // one.
    return Exists(lock);
}

// Ends the X server so that it removes its lock file and socket; SIGKILL when it does not go.
void StopServer(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // 100 rounds of 20 ms give the server about 2 seconds to clean up.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    KillGroup(pid);
}

} // namespace

void SleepSeconds(double s) {
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

Xvfb::Xvfb(int width, int height) {
    // Starting at a number taken from the pid keeps test processes that run side by side apart:
    // pid 12345 starts at 100 + 45 = 145. The search goes up to 999; if every number fails, pid_
    // is -1 and ok() is false.
    for (int n = 100 + (getpid() % 300); n < 1000; ++n) {
        std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
        if (DisplayInUse(lock, sock)) continue;
        display_ = ":" + std::to_string(n);
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // -noreset matters because each xdotool or xwininfo call connects and leaves; without it
        // the server would reset when its last client goes.
        pid_ = Spawn({"Xvfb", display_, "-screen", "0", screen, "-noreset", "-nolisten", "tcp"}, "", "", "");
        // The socket is the sign that the server takes clients; 200 rounds of 25 ms wait up to
        // about 5 seconds.
        for (int i = 0; i < 200 && !Exists(sock); ++i)
            SleepSeconds(0.025);
        if (Exists(sock)) return;
        KillGroup(pid_);
        pid_ = -1;
    }
}

Xvfb::~Xvfb() {
    // The window manager is a client of the server, so it goes first. KillGroup and StopServer
    // both ignore a pid of -1, which covers a part that never started.
    KillGroup(wm_);
    StopServer(pid_);
}

bool Xvfb::StartWindowManager() {
    for (const char* wm : {"openbox", "matchbox-window-manager"}) {
        std::string path = std::string("/usr/bin/") + wm;
        if (!Exists(path)) continue;
        wm_ = Spawn({path}, display_, "", "");
        // A fixed pause for the window manager to take over the display; the result says only that
        // a binary was found and launched.
        SleepSeconds(0.8);
        return true;
    }
    return false;
}

TempDir::TempDir() {
    // mkdtemp writes the final name over the X's, so this must be a writable array. On failure
    // path_ stays empty, and the destructor then removes nothing.
    char tmpl[] = "/tmp/zoz-e2e-XXXXXX";
    if (mkdtemp(tmpl)) path_ = tmpl;
}

TempDir::~TempDir() {
    // Setting ZOZ_KEEP_TMP to any value keeps the folder for a look at its logs and screenshots.
    if (!path_.empty() && !std::getenv("ZOZ_KEEP_TMP")) std::system(("rm -rf '" + path_ + "'").c_str());
}

bool TempDir::CopyFrom(const std::string& folder) const {
    // The "/." copies the contents of the folder, hidden files included, and not the folder
    // itself.
    return std::system(("cp -r '" + folder + "/.' '" + path_ + "/'").c_str()) == 0;
}

std::string Run(const std::string& display, const std::string& cmd, int* status) {
    // DISPLAY and the 20 second limit bind to the first command only, so cmd should be one simple
    // command. It passes through the shell, so callers quote their own arguments.
    std::string full = "DISPLAY=" + display + " timeout -s KILL 20 " + cmd + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(full.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        int st = pclose(p);
        // An ordinary end gives the exit code; an end by signal gives -1, as does a failed popen.
        if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    } else if (status) {
        *status = -1;
    }
    return out;
}

Program::Program(const std::string& display, const std::string& binary, const std::string& cwd,
                 const std::vector<std::string>& args)
    : cwd_(cwd) {
    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = Spawn(argv, display, cwd, cwd + "/log.txt");
}

Program::~Program() {
    // Once running() has reaped the child, its pid may belong to another process, so it must not
    // be signalled again.
    if (pid_ > 0 && !status_.exited) KillGroup(pid_);
}

bool Program::running() {
    if (pid_ <= 0 || status_.exited) return false;
    int st = 0;
    // WNOHANG gives 0 while the child runs and its pid once it has ended. That result can be
    // fetched only once, which is why status_ keeps it for later calls.
    pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        status_.exited = WIFEXITED(st);
        // Exit code 3 is stored as 3, an end by SIGKILL (9) as -9.
        status_.code = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
        if (!status_.exited) status_.exited = true; // ended by a signal: code < 0
        return false;
    }
    return true;
}

ExitStatus Program::Wait(double seconds) {
    // Polls about every 50 ms. With `seconds` at 0 the loop is skipped and the program is killed
    // at once.
    for (double t = 0; t < seconds; t += 0.05) {
        if (!running()) return status_;
        SleepSeconds(0.05);
    }
    KillGroup(pid_);
    // A timeout is told from a normal end by exited == false. Clearing pid_ turns later calls of
    // running(), Signal() and the destructor into no-ops.
    status_ = {};
    pid_ = -1;
    return status_;
}

void Program::Signal(int sig) {
    if (pid_ > 0 && !status_.exited) kill(pid_, sig);
}

std::string Program::Log() const {
    std::ifstream f(cwd_ + "/log.txt");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool AnswerBox(const std::string& display, const std::string& caption, bool yes, double seconds) {
    // t adds up the pauses only; the time the tools take comes on top. FindWindow counts the same
    // way.
    for (double t = 0; t < seconds; t += 0.1) {
        std::istringstream tree(Run(display, "xwininfo -root -tree"));
        std::string line;
        while (std::getline(tree, line)) {
            // xwininfo prints names in double quotes, so searching with the quotes finds the whole
            // caption and not a longer one that contains it.
            if (line.find("\"" + caption + "\"") == std::string::npos) continue;
            std::istringstream words(line);
            std::string id;
            words >> id;
            SleepSeconds(0.3); // let the box map and draw
            int st = 0;
            // The key goes to whichever window has the focus, so --sync first waits until the box
            // has it.
            Run(display, "xdotool windowfocus --sync " + id + " key " + (yes ? "Return" : "Escape"), &st);
            return st == 0;
        }
        SleepSeconds(0.1);
    }
    return false;
}

std::string FindWindow(const std::string& display, const std::string& name, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        // The name is a regular expression, anchored to match the whole title; characters such as
        // "(" or "." keep their special meaning. The first window listed wins.
        std::istringstream out(Run(display, "xdotool search --onlyvisible --name '^" + name + "$'"));
        std::string id;
        if (out >> id) return id;
        SleepSeconds(0.1);
    }
    return "";
}

bool WindowGeometry(const std::string& display, const std::string& id, Geometry& g) {
    std::istringstream out(Run(display, "xwininfo -id " + id));
    std::string line;
    int found = 0;
    while (std::getline(out, line)) {
        // Each line is tried against all four keys. The match is case-sensitive, so "Border
        // width:" is not taken for "Width:".
        auto grab = [&](const char* key, int& v) {
            auto p = line.find(key);
            if (p == std::string::npos) return;
            v = std::atoi(line.c_str() + p + std::strlen(key));
            ++found;
        };
        grab("Absolute upper-left X:", g.x);
        grab("Absolute upper-left Y:", g.y);
        grab("Width:", g.width);
        grab("Height:", g.height);
    }
    return found == 4;
}

bool FrameGeometry(const std::string& display, const std::string& id, Geometry& g) {
    if (!WindowGeometry(display, id, g)) return false;
    std::string out = Run(display, "xprop -id " + id + " _NET_FRAME_EXTENTS");
    auto eq = out.find('=');
    long e[4] = {0, 0, 0, 0}; // left, right, top, bottom
    if (eq != std::string::npos)
        std::sscanf(out.c_str() + eq + 1, " %ld, %ld, %ld, %ld", &e[0], &e[1], &e[2], &e[3]);
    // A client area at 100,120 of 640 x 480 with extents 1, 1, 20, 5 becomes 99,100 and 642 x 505.
    // Without the property the extents stay 0 and the client area is returned.
    g.x -= int(e[0]), g.y -= int(e[2]);
    g.width += int(e[0] + e[1]), g.height += int(e[2] + e[3]);
    return true;
}

bool WindowIsBorderless(const std::string& display, const std::string& id) {
    // The window manager reports the frame it drew; none at all means borderless.
    std::string out = Run(display, "xprop -id " + id + " _NET_FRAME_EXTENTS");
    auto eq = out.find('=');
    // Without the property xprop prints no "=", and that does not count as borderless: four
    // extents that add up to 0 are needed.
    if (eq == std::string::npos) return false;
    std::istringstream nums(out.substr(eq + 1));
    std::string tok;
    long sum = 0;
    int n = 0;
    while (std::getline(nums, tok, ','))
        sum += std::strtol(tok.c_str(), nullptr, 0), ++n;
    return n == 4 && sum == 0;
}

bool CloseWindow(const std::string& display, const std::string& id) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    // Base 0 takes both the hexadecimal ids of xwininfo and the decimal ones of xdotool.
    Window w = static_cast<Window>(std::strtoul(id.c_str(), nullptr, 0));
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. The result tells that the event was sent, not that the window closed.
    Status s = XSendEvent(d, w, False, NoEventMask, &ev);
    XFlush(d);
    XCloseDisplay(d);
    return s != 0;
}

bool Screenshot(const std::string& display, const std::string& png) {
    int st = 0;
    Run(display, "import -window root '" + png + "'", &st);
    return st == 0;
}

std::array<int, 3> ScreenshotPixel(const std::string& png, int x, int y) {
    std::string out = Run("", "/usr/bin/convert '" + png + "' -crop 1x1+" + std::to_string(x) + "+" +
                                  std::to_string(y) + " -depth 8 txt:-");
    // The -1 values stay when the output cannot be parsed, so a failed read matches no real
    // colour.
    std::array<int, 3> rgb{-1, -1, -1};
    // The first line of the txt format is a header; the pixel follows, as in "0,0: (255,128,0)".
    auto p = out.find("\n");
    if (p == std::string::npos) return rgb;
    auto open = out.find('(', p);
    if (open == std::string::npos) return rgb;
    std::sscanf(out.c_str() + open + 1, "%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

namespace {

bool ReadShot(const std::string& png, zoz::Image& shot) {
    try {
        shot = zoz::LoadImage(png);
    } catch (const zoz::ImageError&) {
        return false;
    }
    // Callers read three channels of each pixel, so an image with fewer is refused.
    return shot.channels >= 3;
}

// Pixel (x, y) from the top of a screenshot (stored bottom row first).
const uint8_t* ShotPixel(const zoz::Image& shot, int x, int y) {
    // In a shot 768 high, y = 0 reads stored row 767. The caller keeps x and y inside the image.
    return &shot.pixels[(std::size_t(shot.height - 1 - y) * shot.width + x) * shot.channels];
}

} // namespace

namespace {
// The smallest box around the pixels of the screenshot inside `area` that pass `keep`.
template <class Keep> bool BoxOf(const std::string& png, const Geometry& area, Keep keep, Geometry& box) {
    zoz::Image shot;
    if (!ReadShot(png, shot)) return false;
    // The box starts inside out, so the first hit sets all four edges; x1 still at -1 means that
    // nothing passed.
    int x0 = area.x + area.width, y0 = area.y + area.height, x1 = -1, y1 = -1;
    // The area is cut to the image, so it may reach past the edges of the screen.
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, shot.height); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, shot.width); ++x) {
            if (!keep(ShotPixel(shot, x, y))) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return false;
    // Both edges are inside the box: hits from x = 10 to 14 give a width of 5.
    box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return true;
}
} // namespace

bool LitBox(const std::string& png, const Geometry& area, int level, Geometry& box) {
    return BoxOf(
        png, area,
        [level](const uint8_t* p) {
            // The level itself does not count as lit: with level 40, a brightest channel of 40
            // fails and 41 passes.
            return std::max({p[0], p[1], p[2]}) > level;
        },
        box);
}

bool ColourBox(const std::string& png, const Geometry& area, const std::array<int, 3>& colour, int tol,
               Geometry& box) {
    auto near = [&](const uint8_t* p) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(p[c]) - colour[std::size_t(c)]) > tol) return false;
        return true;
    };
    return BoxOf(png, area, near, box);
}

namespace {
// Counts the pixels inside `area` that differ by more than `tol` in some channel and bounds them;
// -1 when either screenshot cannot be read or their sizes differ.
int CompareShots(const std::string& pngA, const std::string& pngB, const Geometry& area, int tol,
                 Geometry* box) {
    zoz::Image a, b;
    if (!ReadShot(pngA, a) || !ReadShot(pngB, b) || a.width != b.width || a.height != b.height) return -1;
    int n = 0, x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, a.height); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, a.width); ++x) {
            const uint8_t *p = ShotPixel(a, x, y), *q = ShotPixel(b, x, y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(p[c]) - int(q[c])) > tol) {
                    ++n;
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                    // Stops at the first differing channel, so a pixel counts once.
                    break;
                }
        }
    if (box && n > 0) *box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return n;
}
} // namespace

int DifferentPixels(const std::string& pngA, const std::string& pngB, const Geometry& area, int tol) {
    return CompareShots(pngA, pngB, area, tol, nullptr);
}

bool DiffBox(const std::string& pngA, const std::string& pngB, const Geometry& area, int tol, Geometry& box) {
    // Both "no difference" (0) and "cannot compare" (-1) give false, and `box` is then left as it
    // was.
    return CompareShots(pngA, pngB, area, tol, &box) > 0;
}

int MatchingPixels(const std::string& png, const Geometry& area,
                   const std::function<bool(int, int, int)>& match) {
    zoz::Image shot;
    if (!ReadShot(png, shot)) return -1;
    int n = 0;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, shot.height); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, shot.width); ++x) {
            const uint8_t* p = ShotPixel(shot, x, y);
            n += match(p[0], p[1], p[2]);
        }
    return n;
}

std::string ShellBinary() {
    return std::string(ZOZ_BINARY_DIR) + "/zozivu";
}
std::string DemoBinary() {
    return std::string(ZOZ_BINARY_DIR) + "/zozivu-demo";
}
std::string ResourceFolder() {
    return std::string(ZOZ_BINARY_DIR) + "/resources";
}

} // namespace zoz::e2e

namespace zoz::e2e {

bool SaverShowing(const std::string& display) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    bool on = false;
    if (XScreenSaverInfo* info = XScreenSaverAllocInfo()) {
        // The query returns 0 when the server lacks the screen saver extension, and the answer is
        // then false.
        if (XScreenSaverQueryInfo(d, DefaultRootWindow(d), info)) on = info->state == ScreenSaverOn;
        XFree(info);
    }
    XCloseDisplay(d);
    return on;
}

bool WindowIcon(const std::string& display, const std::string& id, int& width, int& height) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    Atom icon = XInternAtom(d, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for two 32-bit items from offset 0, just the width and height that lead the icon data;
    // the image itself stays on the server.
    bool ok = XGetWindowProperty(d, static_cast<Window>(std::stoul(id, nullptr, 0)), icon, 0, 2, False,
                                 XA_CARDINAL, &type, &format, &count, &after, &data) == 0 &&
              type == XA_CARDINAL && format == 32 && count == 2;
    if (ok) {
        // Xlib hands out format 32 data as an array of long, even where long has 64 bits, so
        // reading it as 32-bit integers would give wrong values.
        const auto* v = reinterpret_cast<const unsigned long*>(data);
        width = static_cast<int>(v[0]);
        height = static_cast<int>(v[1]);
    }
    // Data may have been returned even when the type or count did not fit, so it is freed whatever
    // `ok` says.
    if (data) XFree(data);
    XCloseDisplay(d);
    return ok;
}

bool CurrentCursor(const std::string& display, PointerLook& c) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XFixesCursorImage* image = XFixesGetCursorImage(d);
    if (image) {
        c.name = image->name ? image->name : "";
        c.width = image->width, c.height = image->height;
        c.xhot = image->xhot, c.yhot = image->yhot;
        // XFixes allocates the image, its pixels and its name as one block; the name is copied
        // into `c` before this frees it.
        XFree(image);
    }
    XCloseDisplay(d);
    return image != nullptr;
}

} // namespace zoz::e2e

/*
 * Wraps the operating system's clocks, sleep, X server queries, console output and fatal exit. The
 * X queries share one connection, opened by OwnDisplay on first need, and each falls back to a
 * plain answer when there is none. Nothing here locks that shared state or the layout override.
 */
#include "platform/sys.h"

#include "platform/gl_window.h"
#include "platform/text.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace zoz {
namespace {

std::string g_layoutOverride;
Display* g_display = nullptr;
// Kept apart from g_display because null alone cannot tell "not tried" from "failed"; a failed
// open is not repeated.
bool g_displayTried = false;

} // namespace

ClockTime PlatformClock() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    ClockTime t;
    t.hour = static_cast<uint16_t>(local.tm_hour);
    t.minute = static_cast<uint16_t>(local.tm_min);
    t.second = static_cast<uint16_t>(local.tm_sec);
    // Ten million nanoseconds make a hundredth, so the result stays within 0 to 99.
    t.hundredths = static_cast<uint16_t>(ts.tv_nsec / 10000000);
    return t;
}

void PlatformSleep(uint16_t ms) {
    // nanosleep rejects a nanosecond part of a full second or more, hence the split: 1500 ms
    // becomes 1 s and 500000000 ns. A signal can end the sleep early.
    timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

uint64_t PlatformMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec / 1000000);
}

Display* OwnDisplay() {
    if (!g_displayTried) {
        g_displayTried = true;
        g_display = XOpenDisplay(nullptr);
    }
    return g_display;
}

bool XQueryCursor(int32_t& x, int32_t& y) {
    Display* d = OwnDisplay();
    if (!d) return false;
    Window root, child;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    // Also false when the pointer is on another X screen; x and y then keep the caller's values.
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask)) return false;
    x = rx, y = ry;
    return true;
}

bool XWindowManagerRunning() {
    Display* d = OwnDisplay();
    if (!d) return false;
    // True means look up only: if nobody has created the atom, the result is None and no property
    // can carry it.
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property still returns Success, so only the count shows that it exists. One unit
    // is enough for that.
    bool running = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type,
                                      &format, &count, &after, &data) == Success &&
                   count > 0;
    if (data) XFree(data);
    return running;
}

std::string PlatformKeyboardLayoutName() {
    // Checked before OwnDisplay, so an override works without an X server.
    if (!g_layoutOverride.empty()) return g_layoutOverride;
    if (!OwnDisplay()) return "00000409";
    XkbStateRec state{};
    if (XkbGetState(g_display, XkbUseCoreKbd, &state) != Success) return "00000409";
    std::string name;
    if (XkbDescPtr desc = XkbAllocKeyboard()) {
        if (XkbGetNames(g_display, XkbGroupNamesMask, desc) == Success && desc->names &&
            desc->names->groups[state.group] != None) {
            if (char* atom = XGetAtomName(g_display, desc->names->groups[state.group])) {
                // Copied before XFree releases the server's string.
                name = atom;
                XFree(atom);
            }
        }
        XkbFreeKeyboard(desc, 0, True);
    }
    // Group names read like "Russian" or "English (US)"; a server that names no groups types
    // US English. Any other layout gets a name of its own, which is not US English.
    if (name.empty() || name.rfind("English (US)", 0) == 0) return "00000409";
    // A prefix test, so variants such as "Russian (phonetic)" count too. "English (US, intl.)"
    // fails the test above, because a comma stands where the bracket should close, and ends as
    // "00000000".
    if (name.rfind("Russian", 0) == 0) return "00000419";
    return "00000000";
}

void PlatformSetKeyboardLayoutOverride(const std::string& name) {
    g_layoutOverride = name;
}

void ConsoleLine(std::string_view text, ConsoleStream stream) {
    ConsoleLineUtf8(Cp1251ToUtf8(text), stream);
}

void ConsoleLineUtf8(std::string_view text, ConsoleStream stream) {
    std::FILE* to = stream == ConsoleStream::Err ? stderr : stdout;
    // The copy supplies the terminating zero a view may lack, and "%s" keeps percent signs in the
    // text from being read as formats.
    std::fprintf(to, "%s\n", std::string(text).c_str());
    std::fflush(to);
}

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // Keeps the real standard error on a spare descriptor from 3 up, closed on exec. If this
    // fails, saved_ stays -1, output is not redirected and the destructor does nothing. Nested
    // objects must end in reverse order, since an inner one saves the outer one's redirection.
    saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (saved_ >= 0) dup2(nowhere, 2);
    close(nowhere);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    // Flushed before the switch back, or text buffered during the quiet time would appear on the
    // console.
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
}

void EndWithRunTimeError(std::string_view message) {
    // On the console and, once the shell has a display, in an "Error" box the user can read.
    PlatformErrorBox("Run-time error: " + std::string(message), "Error");
    // Runs static destructors but does not unwind the stack, so callers' local objects are not
    // destroyed.
    std::exit(2);
}

} // namespace zoz

#pragma once
// Clock, sleep and keyboard layout.
#include <cstdint>
#include <string>
#include <string_view>

namespace zoz {

struct ClockTime {
    uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
};

ClockTime PlatformClock();        // local wall-clock time
void PlatformSleep(uint16_t ms);  // 0 yields the rest of the time slice
uint64_t PlatformMilliseconds(); // monotonic

// The active keyboard layout as an eight-digit hex name: "00000409" English (US),
// "00000419" Russian, "00000000" any other. Read from the X server's keyboard group.
std::string PlatformKeyboardLayoutName();
// Tests set the answer; an empty text goes back to asking the X server.
void PlatformSetKeyboardLayoutOverride(const std::string& name);

// Which console stream a line goes to: standard output or standard error.
enum class ConsoleStream { Out, Err };
// A line of Windows-1251 text on the console, flushed at once so that a log or a pipe has it when
// it is made. Every warning and error line of the system goes out through here.
void ConsoleLine(std::string_view text, ConsoleStream stream = ConsoleStream::Out);
// The same for a line already in UTF-8 (it carries a library's own message).
void ConsoleLineUtf8(std::string_view text, ConsoleStream stream);
// A resource error the system cannot go on with: writes "Run-time error: " and the
// message (Windows-1251) to standard error, shows it in an "Error" box when the shell has a
// display, and ends the process with exit code 2.
[[noreturn]] void EndWithRunTimeError(std::string_view message);

// While one is alive, standard error goes nowhere: libraries that report every probe they make
// (the audio back ends looking for a sound card) stay quiet. Process-wide, so keep it short.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

} // namespace zoz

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

// A line of Windows-1251 text on the console (standard output), flushed.
void ConsoleLine(std::string_view text);
// A resource error the system cannot go on with: writes "Run-time error: " and the
// message (Windows-1251) to standard error and ends the process with exit code 2.
[[noreturn]] void EndWithRunTimeError(std::string_view message);

} // namespace zoz

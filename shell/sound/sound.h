#pragma once
// The sound engine: short WAV sounds played by name. Each loaded file has one
// buffer and one source at the origin, beside a listener at the origin, so sounds
// play unattenuated and without direction. Without a sound device the engine runs
// silent: sounds are still listed by name, and playing them does nothing.
//
// Threads: the start-up loader may run InitSound and LoadSound on a thread of its
// own while the main thread plays sounds. One lock guards the five tables below;
// every function here takes it itself. Other modules must not read the tables
// directly: list the sounds with zoz::CopySoundList.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/koor.h"

// One loaded sound.
struct SoundEntry {
    std::string name; // the path's characters after its last '\', without the last four (".wav")
    std::string path; // the path given to LoadSound, at most 255 characters
};

// Parallel tables: element i of each belongs to sound number i + 1.
extern std::vector<SoundEntry> SoundList;
extern std::vector<uint32_t> SoundBuffers;                  // buffer names (0 when silent)
extern std::vector<uint32_t> SoundSources;                  // source names (0 when silent)
extern std::vector<std::array<float, 3>> SourcePositions;   // position last given to each source
extern std::vector<std::array<float, 3>> SourceVelocities;  // velocity last given to each source

// Opens the default device and a context, makes it current, empties the tables and
// places the listener. Without a device (or context) it writes one console line and
// leaves the engine silent. Does nothing when the engine is already open.
void InitSound();
// Loads one WAV file as a new sound at the end of the tables. A file that cannot be
// read or is not 8/16-bit mono/stereo PCM is skipped with a console warning.
void LoadSound(std::string_view path, bool loop);
// Plays the first sound whose name equals `name` (cut to 255, case-sensitive); none: nothing.
void PlaySoundByName(std::string_view name);
// As PlaySoundByName; a name with no loaded sound is reported in a box and on the console.
void PlaySoundOrReport(std::string_view name);
// Plays one of no01 .. no20 at random (nothing when that one is not loaded).
void PlayRandomNoSound();
// Starts sound n (1-based); restarts it when it plays already. Out of range: nothing.
void PlaySource(int32_t n);
// Stores the listener's position, velocity and orientation (at, up) and passes them on.
void SetListener(const GlVokKoor& position, const GlVokKoor& velocity, const GlVokKoor& at,
                 const GlVokKoor& up);
// Binds buffer i to source i (0-based) and sets its position, velocity and looping.
void SetSource(int32_t index, const GlVokKoor& position, const GlVokKoor& velocity, bool loop);
// Stores source i's position (0-based) and passes it to the source.
void SetSourcePos(int32_t index, const GlVokKoor& position);
// Stores source i's velocity (0-based); the source itself is not told.
void SetSourceVel(int32_t index, const GlVokKoor& velocity);
// Waits for a start-up loader thread still running, deletes every source and buffer,
// releases the context and the device and empties the tables.
void CloseSound();
// Characters a to b (1-based, both included, each index taken modulo 256) of s;
// indexes outside the text add nothing; empty when b < a; at most 255 characters.
std::string CopyChars(std::string_view s, int32_t a, int32_t b);

namespace zoz {

// Shows PlaySoundOrReport's box (caption, text). Start-up plugs in the toolkit's
// message box; while nil the report goes to the console only.
using SoundReportBoxFn = void (*)(const std::string& caption, const std::string& text);
extern SoundReportBoxFn SoundReportBox;

// The short name LoadSound gives the file at `path`.
std::string SoundNameFromPath(std::string_view path);
// A copy of SoundList taken under the lock (for listing the sounds).
std::vector<SoundEntry> CopySoundList();
// True while sound n (1-based) plays; false when silent or out of range.
bool SoundPlaying(int32_t n);
// True when a device and context are open.
bool SoundDeviceOpen();

// Closes the engine and returns every global of it to its start value (for tests).
void ResetSound();

} // namespace zoz

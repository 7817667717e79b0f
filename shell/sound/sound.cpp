/*
 * Loads WAV files into OpenAL buffers and plays them by name or number. InitSound opens the device
 * and empties the tables, so it belongs before the first LoadSound, which appends one row to all
 * five tables; playing turns a name into a 1-based number and starts that row's source.
 * Engine.lock guards tables and device state. It is not recursive: public functions take it, the
 * helpers that expect it held must not call them, and a source of 0 means there is nothing to send
 * to the device.
 */
#include "shell/sound/sound.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <unistd.h>

#include "platform/files.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "shell/sound/sound_loader.h"
#include "shell/sound/wav.h"

// The engine's globals, all in one place. The tables and the device state are
// guarded by SoundLock; the loader thread grows the tables under it.
std::vector<SoundEntry> SoundList;
std::vector<uint32_t> SoundBuffers;
std::vector<uint32_t> SoundSources;
std::vector<std::array<float, 3>> SourcePositions;
std::vector<std::array<float, 3>> SourceVelocities;

namespace {

// ALDevice and ALContext are either both set or both null, because InitSound gives the device back
// when no context can be made current. Testing one therefore answers for both.
ALCdevice* ALDevice = nullptr;
ALCcontext* ALContext = nullptr;

struct SoundEngine {
    std::mutex lock;
    std::array<float, 3> listenerPosition{};
    std::array<float, 3> listenerVelocity{};
    std::array<float, 6> listenerOrientation{}; // at, then up
    std::mt19937 random{std::random_device{}()};
    // Stays true after CloseSound, so closing and reopening the engine does not register the exit
    // handler again.
    bool closedAtExit = false; // CloseSound registered to run at exit
};
SoundEngine Engine;

std::array<float, 3> ToFloats(const GlVokKoor& k) {
    return {static_cast<float>(k.x), static_cast<float>(k.y), static_cast<float>(k.z)};
}

using zoz::ConsoleLine; // flushed: a warning reaches a log or a pipe when it is made

// The console colour codes 12 (light red), 14 (yellow) and 15 (white) as terminal
// escapes; nothing when the console is not a terminal.
std::string ConsoleColor(int code) {
    if (!isatty(fileno(stdout))) return "";
    return code == 12 ? "\033[91m" : code == 14 ? "\033[93m" : "\033[97m";
}

// Takes a 0-based index. The size of SoundSources stands for all five tables, which grow and empty
// together.
bool InRange(int32_t index) { return index >= 0 && static_cast<std::size_t>(index) < SoundSources.size(); }

// The functions below expect SoundLock to be held.

void StoreSourcePos(int32_t i, const GlVokKoor& position) {
    // The table is written even for source 0, so a silent engine still remembers positions.
    SourcePositions[i] = ToFloats(position);
    if (SoundSources[i]) alSourcefv(SoundSources[i], AL_POSITION, SourcePositions[i].data());
}

void BindSource(int32_t i, const GlVokKoor& position, const GlVokKoor& velocity, bool loop) {
    StoreSourcePos(i, position);
    SourceVelocities[i] = ToFloats(velocity);
    ALuint source = SoundSources[i];
    // Both tables are already updated here; without a source only the OpenAL calls are left out.
    if (!source) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(SoundBuffers[i]));
    alSourcefv(source, AL_POSITION, SourcePositions[i].data());
    alSourcefv(source, AL_VELOCITY, SourceVelocities[i].data());
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void StartSource(int32_t n) {
    // Testing n < 1 first keeps n - 1 from overflowing and turns FindSound's 0 for an unknown name
    // into no action.
    if (n < 1 || !InRange(n - 1)) return;
    if (SoundSources[n - 1]) alSourcePlay(SoundSources[n - 1]);
}

// 1-based number of the first sound named `name`, 0 when there is none.
int32_t FindSound(std::string_view name) {
    // Stored names come from paths already cut to 255 characters, so the wanted name is cut the
    // same way before comparing. With duplicate names the lowest number wins.
    std::string wanted = zoz::Cut255(name);
    for (std::size_t i = 0; i < SoundList.size(); ++i)
        if (SoundList[i].name == wanted) return static_cast<int32_t>(i + 1);
    return 0;
}

// Sources go before buffers because OpenAL refuses to delete a buffer that is still attached to a
// source. After one call everything is empty or null, so another call does nothing.
void CloseDevice() {
    for (ALuint s : SoundSources)
        if (s) alSourceStop(s);
    for (ALuint s : SoundSources)
        if (s) alDeleteSources(1, &s);
    for (ALuint b : SoundBuffers)
        if (b) alDeleteBuffers(1, &b);
    SoundList.clear();
    SoundBuffers.clear();
    SoundSources.clear();
    SourcePositions.clear();
    SourceVelocities.clear();
    if (ALDevice) {
        // The context must stop being current before it is destroyed, and be destroyed before its
        // device can be closed.
        alcMakeContextCurrent(nullptr);
        if (ALContext) alcDestroyContext(ALContext);
        alcCloseDevice(ALDevice);
    }
    ALContext = nullptr;
    ALDevice = nullptr;
}

void SkipFile(std::string_view path, const std::string& why) {
    ConsoleLine("Warning: sound file \"" + std::string(path) + "\" skipped: " + why);
}

} // namespace

zoz::SoundReportBoxFn zoz::SoundReportBox = nullptr;

std::string CopyChars(std::string_view s, int32_t a, int32_t b) {
    std::string out;
    // With no characters to copy, out would never grow, and a wide range would be walked to its
    // end for nothing.
    if (s.empty()) return out;
    // The 64-bit counter lets b be the largest int32_t without wrapping. For "abc" with a = 2 and
    // b = 257 the result is "bca": 2 and 3 give "bc", 4 to 256 add nothing, and 257 & 255 is 1,
    // giving "a".
    for (int64_t i = a; i <= b && out.size() < zoz::ShortStrMax; ++i) {
        std::size_t k = static_cast<std::size_t>(i & 255);
        if (k >= 1 && k <= s.size()) out += s[k - 1];
    }
    return out;
}

std::string zoz::SoundNameFromPath(std::string_view path) {
    std::string p = Cut255(path);
    int32_t len = static_cast<int32_t>(p.size());
    auto slash = p.find_last_of('\\');
    // Converts the 0-based position of the backslash to the 1-based position after it. In
    // "Sounds\no01.wav", 15 characters long, the backslash is at 6, so characters 8 to 11 are
    // copied: "no01". Without a backslash copying starts at 1. A forward slash is not a separator,
    // and a path of four characters or fewer gives an empty name.
    int32_t from = slash == std::string::npos ? 1 : static_cast<int32_t>(slash) + 2;
    return CopyChars(p, from, len - 4);
}

void InitSound() {
    {
        // Held just for this test, then released, so that playing and listing are not blocked
        // while the device opens.
        std::lock_guard<std::mutex> hold(Engine.lock);
        if (ALDevice) return;
    }
    // Opening the device is slow; the tables stay usable meanwhile. Without a sound card the
    // audio back ends print a line for every device they probe: the user gets our one line.
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    {
        zoz::QuietStderr quiet;
        device = alcOpenDevice(nullptr);
        context = device ? alcCreateContext(device, nullptr) : nullptr;
        if (device && (!context || !alcMakeContextCurrent(context))) {
            if (context) alcDestroyContext(context);
            alcCloseDevice(device);
            device = nullptr;
            context = nullptr;
        }
    }
    if (!device) ConsoleLine("Warning: no sound device; the shell runs without sound");
    {
        std::lock_guard<std::mutex> hold(Engine.lock);
        ALDevice = device;
        ALContext = context;
        // However the process ends (the last window closed, a fatal error), the device is closed.
        if (device && !Engine.closedAtExit) Engine.closedAtExit = std::atexit(CloseSound) == 0;
        // Sounds listed before this point are dropped, including rows added while the engine was
        // silent.
        SoundList.clear();
        SoundBuffers.clear();
        SoundSources.clear();
        SourcePositions.clear();
        SourceVelocities.clear();
    }
    // Called after the block above has released the lock, since SetListener takes it again and
    // would otherwise deadlock.
    SetListener({0, 0, 0}, {0, 0, 0}, {0, 0, -1}, {0, 1, 0});
}

void SetListener(const GlVokKoor& position, const GlVokKoor& velocity, const GlVokKoor& at,
                 const GlVokKoor& up) {
    std::lock_guard<std::mutex> hold(Engine.lock);
    Engine.listenerPosition = ToFloats(position);
    Engine.listenerVelocity = ToFloats(velocity);
    auto a = ToFloats(at), u = ToFloats(up);
    Engine.listenerOrientation = {a[0], a[1], a[2], u[0], u[1], u[2]};
    // The values are kept above even when there is no context to receive them.
    if (!ALContext) return;
    alListenerfv(AL_POSITION, Engine.listenerPosition.data());
    alListenerfv(AL_VELOCITY, Engine.listenerVelocity.data());
    alListenerfv(AL_ORIENTATION, Engine.listenerOrientation.data());
}

void LoadSound(std::string_view path, bool loop) {
    std::string p = zoz::Cut255(path);
    std::vector<unsigned char> bytes;
    if (!zoz::ReadFileBytes(p, bytes)) return SkipFile(p, "cannot be read");
    zoz::WavInfo wav;
    std::string why;
    if (!zoz::ParseWav(bytes.data(), bytes.size(), wav, why)) return SkipFile(p, why);

    bool open;
    {
        std::lock_guard<std::mutex> hold(Engine.lock);
        // The answer is copied out so that the OpenAL calls below run without holding up the
        // thread that plays sounds.
        open = ALContext != nullptr;
    }
    // The samples go to a buffer outside the lock; only the table update holds it.
    ALuint buffer = 0, source = 0;
    if (open) {
        ALenum format = wav.channels == 1 ? (wav.bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                          : (wav.bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
        // Clears an error left by an earlier call; otherwise the check after alGenBuffers could
        // blame this file for it.
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return SkipFile(p, "no sound buffer");
        // OpenAL copies the samples, so bytes may be freed when this function returns.
        alBufferData(buffer, format, bytes.data() + wav.dataOffset, static_cast<ALsizei>(wav.dataSize),
                     static_cast<ALsizei>(wav.frequency));
        if (alGetError() == AL_NO_ERROR) alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            if (source) alDeleteSources(1, &source);
            alDeleteBuffers(1, &buffer);
            return SkipFile(p, "the sound device refused it");
        }
    }
    std::lock_guard<std::mutex> hold(Engine.lock);
    // All five rows are added under one hold of the lock, so no reader that takes it sees tables
    // of different lengths. BindSource then uses the last index, which is this new row.
    SoundList.push_back({zoz::SoundNameFromPath(p), p});
    SoundBuffers.push_back(buffer);
    SoundSources.push_back(source);
    SourcePositions.push_back({});
    SourceVelocities.push_back({});
    BindSource(static_cast<int32_t>(SoundSources.size()) - 1, {0, 0, 0}, {0, 0, 0}, loop);
}

void SetSource(int32_t index, const GlVokKoor& position, const GlVokKoor& velocity, bool loop) {
    std::lock_guard<std::mutex> hold(Engine.lock);
    if (InRange(index)) BindSource(index, position, velocity, loop);
}

void SetSourcePos(int32_t index, const GlVokKoor& position) {
    std::lock_guard<std::mutex> hold(Engine.lock);
    if (InRange(index)) StoreSourcePos(index, position);
}

void SetSourceVel(int32_t index, const GlVokKoor& velocity) {
    std::lock_guard<std::mutex> hold(Engine.lock);
    if (InRange(index)) SourceVelocities[index] = ToFloats(velocity);
}

void PlaySource(int32_t n) {
    std::lock_guard<std::mutex> hold(Engine.lock);
    StartSource(n);
}

void PlaySoundByName(std::string_view name) {
    std::lock_guard<std::mutex> hold(Engine.lock);
    // Searching and starting under the same hold keeps the number valid: CloseSound cannot empty
    // the tables in between.
    StartSource(FindSound(name));
}

void PlaySoundOrReport(std::string_view name) {
    {
        // The lock covers only the search and the start. It is released before the report, so the
        // box function may itself call into the sound engine without deadlocking.
        std::lock_guard<std::mutex> hold(Engine.lock);
        int32_t n = FindSound(name);
        if (n) return StartSource(n);
    }
    // The name is cut first and the whole message again, so a very long name loses its tail and
    // the closing bracket.
    std::string text = zoz::Cut255("Don`t may playing sound. ( " + zoz::Cut255(name) + " ) ");
    if (zoz::SoundReportBox) zoz::SoundReportBox("Error (In KVL System)", text);
    ConsoleLine(ConsoleColor(12) + "Error " + ConsoleColor(14) + "(In KVL System) " + ConsoleColor(15) +
                text);
}

void PlayRandomNoSound() {
    // Both bounds are included. Below 10 a zero is put in front to match the names: 7 gives
    // "no07", 12 gives "no12".
    int n = std::uniform_int_distribution<int>(1, 20)(Engine.random);
    PlaySoundByName((n < 10 ? "no0" : "no") + std::to_string(n));
}

void CloseSound() {
    // The loader thread may still be inside InitSound or LoadSound.
    zoz::WaitSoundLoading();
    // Taken only after the wait: the loader needs this lock to finish InitSound or LoadSound, so
    // waiting while holding it would never end.
    std::lock_guard<std::mutex> hold(Engine.lock);
    CloseDevice();
}

std::vector<SoundEntry> zoz::CopySoundList() {
    std::lock_guard<std::mutex> hold(Engine.lock);
    // The copy is made before hold is destroyed, so the caller can read it freely while the loader
    // adds sounds.
    return SoundList;
}

bool zoz::SoundPlaying(int32_t n) {
    std::lock_guard<std::mutex> hold(Engine.lock);
    if (n < 1 || !InRange(n - 1) || !SoundSources[n - 1]) return false;
    // Starts at a value other than AL_PLAYING, so a query that writes nothing counts as not
    // playing.
    ALint state = 0;
    alGetSourcei(SoundSources[n - 1], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool zoz::SoundDeviceOpen() {
    std::lock_guard<std::mutex> hold(Engine.lock);
    return ALContext != nullptr;
}

void zoz::ResetSound() {
    // Must come before the lock below, because CloseSound takes the same one. Engine.closedAtExit
    // is left as it is, since a registered exit handler cannot be withdrawn.
    CloseSound();
    std::lock_guard<std::mutex> hold(Engine.lock);
    Engine.listenerPosition = {};
    Engine.listenerVelocity = {};
    Engine.listenerOrientation = {};
    SoundReportBox = nullptr;
}

#pragma once
// Start-up loading of every Sounds\*.wav file, on a thread of its own or, when no
// thread starts, in the foreground with a splash drawn between the steps.
#include <cstddef>
#include <string>

namespace zoz {

constexpr std::size_t SoundLoaderStackBytes = 8u << 20; // the loader thread's stack: 8 MiB

// The points of the foreground loading at which the splash is drawn:
//   Init        before InitSound (the caller draws its splash, then clears the frame)
//   FindFolder  after InitSound, before looking for the Sounds folder
//   FindSounds  before listing Sounds\*.wav
//   SoundLoaded after each LoadSound: index of the file just loaded (0-based),
//               last = count - 1, fileName = its name inside Sounds
//   Finished    after the files, before "SystemWelcom2" plays (only when Sounds is present)
enum class SoundSplashStage { Init, FindFolder, FindSounds, SoundLoaded, Finished };
using SoundSplashFn = void (*)(SoundSplashStage stage, int index, int last, const std::string& fileName);

// The start-up entry: starts LoadSoundsThread on a thread with an 8 MiB stack and
// returns true at once; when no thread starts, runs LoadSoundsForeground(splash)
// and returns false. Call once, from the main thread.
bool StartSoundLoading(SoundSplashFn splash);

// The same loading on the calling thread, calling splash (when not nil) at each stage.
void LoadSoundsForeground(SoundSplashFn splash);

// Waits until a loader thread started by StartSoundLoading has ended; returns at
// once when none runs. Main thread only.
void WaitSoundLoading();

} // namespace zoz

// The loader thread's procedure: InitSound; when the entry "Sounds" (exact name) is
// in the current folder, LoadSound for every Sounds\*.wav in listing order, then
// play "SystemWelcom2"; otherwise create the folder Sounds. Draws nothing.
void LoadSoundsThread();

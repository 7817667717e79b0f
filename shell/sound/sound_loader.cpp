#include "shell/sound/sound_loader.h"

#include <vector>

#include "platform/files.h"
#include "platform/sys.h"
#include "platform/thread.h"
#include "shell/sound/sound.h"

namespace {

// Touched by the main thread only: the loader never sees its own handle.
zoz::ThreadHandle LoaderThread;

void Splash(zoz::SoundSplashFn splash, zoz::SoundSplashStage stage, int index = 0, int last = 0,
            const std::string& fileName = {}) {
    if (splash) splash(stage, index, last, fileName);
}

// An entry of exactly this name (a file counts too) in the current folder.
bool EntryPresent(const std::string& name) {
    // Every entry of the folder ("*.*" would leave out names without a dot here).
    for (const zoz::DirEntry& e : zoz::ListDir("*"))
        if (e.name == name) return true;
    return false;
}

void ThreadEntry(void*) { LoadSoundsThread(); }

} // namespace

void zoz::LoadSoundsForeground(SoundSplashFn splash) {
    using Stage = SoundSplashStage;
    Splash(splash, Stage::Init);
    InitSound();
    Splash(splash, Stage::FindFolder);
    bool present = EntryPresent("Sounds");
    Splash(splash, Stage::FindSounds);
    if (!present) {
        if (!CreateDir("Sounds")) zoz::ConsoleLine("Warning: the folder Sounds cannot be created");
        return;
    }
    std::vector<std::string> names;
    for (const DirEntry& e : ListDir("Sounds\\*.wav")) names.push_back(e.name);
    int last = static_cast<int>(names.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        LoadSound("Sounds\\" + names[i], false);
        Splash(splash, Stage::SoundLoaded, i, last, names[i]);
    }
    Splash(splash, Stage::Finished);
    PlaySoundByName("SystemWelcom2");
}

void LoadSoundsThread() { zoz::LoadSoundsForeground(nullptr); }

bool zoz::StartSoundLoading(SoundSplashFn splash) {
    WaitSoundLoading();
    if (StartThread(ThreadEntry, nullptr, SoundLoaderStackBytes, LoaderThread)) return true;
    LoadSoundsForeground(splash);
    return false;
}

void zoz::WaitSoundLoading() { JoinThread(LoaderThread); }

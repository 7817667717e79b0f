// Any bytes as a WAV file: the parser refuses them with a reason, or names a PCM format it
// supports and a run of whole sample frames that lies inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shell/sound/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zoz::WavInfo info;
    std::string reason;
    if (!zoz::ParseWav(data, size, info, reason)) {
        if (reason.empty()) std::abort();
        return 0;
    }
    if ((info.channels != 1 && info.channels != 2) || (info.bits != 8 && info.bits != 16) ||
        info.frequency == 0)
        std::abort();
    const std::size_t frame = static_cast<std::size_t>(info.channels) * (info.bits / 8);
    if (info.dataOffset > size || info.dataSize > size - info.dataOffset || info.dataSize % frame != 0)
        std::abort();
    // Read every sample byte, as the sound engine hands them on.
    unsigned sum = 0;
    for (std::size_t i = 0; i < info.dataSize; ++i)
        sum += data[info.dataOffset + i];
    return static_cast<int>(sum & 0);
}

#pragma once
// WAV files held in memory: RIFF/WAVE with 8- or 16-bit integer PCM, mono or stereo.
// Needs no sound device.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zoz {

struct WavInfo {
    uint16_t channels = 0;      // 1 or 2
    uint16_t bits = 0;          // 8 or 16 per sample
    uint32_t frequency = 0;     // frames per second
    std::size_t dataOffset = 0; // first sample byte within the buffer
    std::size_t dataSize = 0;   // sample bytes, cut down to whole frames
};

// Parses the file's bytes. False, with `reason` a short English text, for a wrong
// header, a chunk that runs past the end of the file, a missing format or data
// chunk, or a format other than the four above.
bool ParseWav(const unsigned char* bytes, std::size_t size, WavInfo& info, std::string& reason);

} // namespace zoz

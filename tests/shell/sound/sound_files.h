/*
 * Builds WAV files in memory and writes them to disk, so that the sound tests can make valid, odd
 * or broken input on the spot. Samples go into a data chunk behind a format chunk, and both are
 * wrapped in a RIFF header, all numbers little-endian.
 */
#pragma once
// WAV file bytes for the sound tests.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace zoztest {

inline void PutLe(std::vector<unsigned char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

inline void PutChunk(std::vector<unsigned char>& out, const char* id, const std::vector<unsigned char>& body) {
    out.insert(out.end(), id, id + 4);
    PutLe(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    // An odd body gets a pad byte that the size field leaves out: 3 bytes are stored as size 3
    // followed by 4 bytes.
    if (body.size() & 1) out.push_back(0);
}

// A RIFF WAVE file: a format chunk (tag, channels, rate, bits) and a data chunk.
inline std::vector<unsigned char> MakeWav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                          const std::vector<unsigned char>& samples) {
    std::vector<unsigned char> fmt;
    // Bits round up to whole bytes: two 16-bit channels make 4 bytes a frame.
    uint16_t align = static_cast<uint16_t>(channels * ((bits + 7) / 8));
    PutLe(fmt, tag, 2);
    PutLe(fmt, channels, 2);
    PutLe(fmt, rate, 4);
    PutLe(fmt, rate * align, 4);
    PutLe(fmt, align, 2);
    PutLe(fmt, bits, 2);
    std::vector<unsigned char> body{'W', 'A', 'V', 'E'};
    PutChunk(body, "fmt ", fmt);
    PutChunk(body, "data", samples);
    std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
    PutLe(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Mono 16-bit PCM: a loud square wave of `frames` frames at 22050 Hz.
inline std::vector<unsigned char> ToneWav(int frames) {
    std::vector<unsigned char> samples;
    // The sign flips every 25 frames, so one period is 50 frames, or 441 Hz at 22050.
    for (int i = 0; i < frames; ++i) PutLe(samples, static_cast<uint16_t>((i / 25) % 2 ? 20000 : -20000), 2);
    return MakeWav(1, 1, 22050, 16, samples);
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

} // namespace zoztest

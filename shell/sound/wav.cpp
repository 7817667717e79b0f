/*
 * Walks the chunks of a RIFF/WAVE buffer and reports where the samples lie, as an offset and a
 * size within the caller's buffer, so no sample is copied. The walk records the first format chunk
 * and the first data chunk, in whichever order they come, and skips the rest. Format tag,
 * channels, bits and rate are judged only after the walk, so on false info may already be partly
 * filled.
 */
#include "shell/sound/wav.h"

#include <cstring>

namespace zoz {
namespace {

uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

bool ParseWav(const unsigned char* bytes, std::size_t size, WavInfo& info, std::string& reason) {
    info = WavInfo{};
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        reason = "not a RIFF WAVE file";
        return false;
    }
    uint32_t riffSize = Le32(bytes + 4);
    // The size field counts from byte 8, so the "WAVE" tag alone accounts for 4. The header check
    // has ensured size >= 12, so size - 8 cannot wrap.
    if (riffSize < 4 || riffSize > size - 8) {
        reason = "RIFF chunk size past the end of the file";
        return false;
    }
    // Chunks lie inside the RIFF chunk; anything after it is ignored.
    std::size_t end = 8 + static_cast<std::size_t>(riffSize);
    bool haveFmt = false, haveData = false;
    uint16_t tag = 0;
    std::size_t pos = 12;
    // pos never passes end, which keeps this unsigned subtraction from wrapping.
    while (end - pos >= 8) {
        uint32_t chunkSize = Le32(bytes + pos + 4);
        std::size_t body = pos + 8;
        if (chunkSize > end - body) {
            reason = "chunk size past the end of the file";
            return false;
        }
        if (!haveFmt && std::memcmp(bytes + pos, "fmt ", 4) == 0) {
            if (chunkSize < 16) {
                reason = "format chunk too short";
                return false;
            }
            tag = Le16(bytes + body);
            info.channels = Le16(bytes + body + 2);
            info.frequency = Le32(bytes + body + 4);
            info.bits = Le16(bytes + body + 14);
            haveFmt = true;
        } else if (!haveData && std::memcmp(bytes + pos, "data", 4) == 0) {
            info.dataOffset = body;
            info.dataSize = chunkSize;
            haveData = true;
        }
        // Odd-sized chunks are followed by one pad byte.
        std::size_t step = static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
        // A last odd chunk without its pad byte ends the walk and does not fail the file.
        if (step > end - body) break;
        pos = body + step;
    }
    if (!haveFmt) {
        reason = "no format chunk";
        return false;
    }
    if (!haveData) {
        reason = "no data chunk";
        return false;
    }
    if (tag != 1) {
        reason = "not integer PCM (format tag " + std::to_string(tag) + ")";
        return false;
    }
    if ((info.channels != 1 && info.channels != 2) || (info.bits != 8 && info.bits != 16)) {
        reason = "unsupported PCM format (" + std::to_string(info.channels) + " channels, " +
                 std::to_string(info.bits) + " bits)";
        return false;
    }
    if (info.frequency == 0) {
        reason = "sample rate 0";
        return false;
    }
    // Channels and bits are already checked, so frame is 1, 2 or 4, never 0. With 16-bit stereo it
    // is 4, and 1003 data bytes are cut to 1000.
    std::size_t frame = static_cast<std::size_t>(info.channels) * (info.bits / 8);
    info.dataSize -= info.dataSize % frame;
    return true;
}

} // namespace zoz

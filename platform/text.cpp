/*
 * Converts text between Windows-1251 and UTF-8 using the tables and decoder of the header, and
 * puts '?' where a character has no counterpart.
 */
#include "platform/text.h"

#include <cstdint>

namespace zoz {
namespace {

// Needs b of at least 0x80, or the table index turns negative.
char32_t HighToUnicode(unsigned char b) {
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return kCp1251High[b - 0x80];
}

// Three bytes suffice because the code points come from 16-bit values. 0x0416 takes the middle
// branch and gives D0 96.
void PutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string Cut255(std::string_view s) { return std::string(s.substr(0, ShortStrMax)); }

std::string Cp1251ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char b : s) {
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            char32_t c = HighToUnicode(b);
            // An unassigned byte comes back as 0 and must not become a zero byte in the text.
            PutUtf8(out, c ? c : U'?');
        }
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        Utf8Step step = DecodeUtf8(s, i);
        if (step.cut) {
            out += '?';
            break;
        }
        int byte = step.length ? Cp1251Byte(step.code) : -1;
        out += byte < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(byte));
        // A malformed sequence advances one byte so the loop cannot stall; a valid character
        // outside the code page is skipped whole and costs one '?'.
        i += step.length ? step.length : 1;
    }
    return out;
}

} // namespace zoz

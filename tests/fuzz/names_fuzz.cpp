// The name handling every folder listing goes through, on any bytes: Windows-1251 and UTF-8
// convert back and forth without loss (but for the one byte the code page leaves unassigned),
// wildcards match as plain case-insensitive comparison where there is no wildcard, case never
// changes a match, a plain file name maps to a host name inside its folder, and a listing
// returns only names its pattern matches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/text.h"

namespace {

std::string AsciiUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::string expected = bytes;
    for (char& c : expected)
        if (static_cast<unsigned char>(c) == 0x98) c = '?';
    if (zoz::Utf8ToCp1251(zoz::Cp1251ToUtf8(bytes)) != expected) std::abort();
    if (zoz::Utf8ToCp1251(bytes).size() > bytes.size()) std::abort();

    // A pattern and a name, split at the first zero byte (or in the middle), kept short.
    std::size_t cut = bytes.find('\0');
    if (cut == std::string::npos) cut = bytes.size() / 2;
    const std::string pattern = bytes.substr(0, std::min<std::size_t>(cut, 64));
    const std::string name = bytes.substr(std::min(cut + 1, bytes.size()), 64);
    const bool match = zoz::WildcardMatch(pattern, name);
    if (match != zoz::WildcardMatch(pattern, AsciiUpper(name))) std::abort();
    if (pattern.find_first_of("*?") == std::string::npos && match != zoz::SameTextNoCase(pattern, name))
        std::abort();
    if (!zoz::WildcardMatch("*", name)) std::abort();
    if (zoz::SameTextNoCase(pattern, name) != zoz::SameTextNoCase(name, pattern)) std::abort();

    // Path mapping: no backslash survives, and a plain name stays one host name.
    const std::string path = bytes.substr(0, 256);
    const std::string host = zoz::SysPath(path);
    if (host.empty() || host.find('\\') != std::string::npos) std::abort();
    if (zoz::IsPlainFileName(path) && host.find('/') != std::string::npos) std::abort();

    // A listing of the current folder by a pattern without folder part.
    if (pattern.find_first_of("\\/") == std::string::npos && pattern.find('\0') == std::string::npos)
        for (const zoz::DirEntry& e : zoz::ListDir(pattern))
            if (!zoz::WildcardMatch(pattern, e.name)) std::abort();
    return 0;
}

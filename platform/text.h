#pragma once
// Texts of the system: bytes in the Windows-1251 code page, at most 255 of them
// where the record keeps a short text. UTF-8 appears only where text meets the OS.
#include <string>
#include <string_view>

namespace zoz {

constexpr std::size_t ShortStrMax = 255;

// The first 255 bytes of s (a short text's capacity).
std::string Cut255(std::string_view s);

// Windows-1251 bytes to UTF-8 (for message boxes, the console, file names).
std::string Cp1251ToUtf8(std::string_view s);
// UTF-8 to Windows-1251; characters outside the code page become '?'.
std::string Utf8ToCp1251(std::string_view s);

} // namespace zoz

// A UTF-8 literal in source, as the system's own Windows-1251 text.
// Converted on each call: keep hot paths on a stored copy.
inline std::string W1251(std::string_view utf8) { return zoz::Utf8ToCp1251(utf8); }

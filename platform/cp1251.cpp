/*
 * Scans Windows-1251 text byte by byte with the header's character tests. The name check reports
 * the first fault it reaches, so "..\a" is BadChar rather than Dots.
 */
#include "platform/cp1251.h"

#include <algorithm>

namespace zoz {

bool HasControlChar(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return IsControlChar(static_cast<uint8_t>(c)); });
}

bool HasRussianLetter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return IsRussianLetter(static_cast<uint8_t>(c)); });
}

TypedNameFault TypedFileNameFault(std::string_view name) {
    if (name.empty()) return TypedNameFault::Empty;
    for (char ch : name)
        if (ch == '\\' || ch == '/' || ch == ':' || IsControlChar(static_cast<uint8_t>(ch)))
            return TypedNameFault::BadChar;
    // The whole name must be dots to fail here: ".txt" and "..." both pass.
    if (name == "." || name == "..") return TypedNameFault::Dots;
    return TypedNameFault::None;
}

} // namespace zoz

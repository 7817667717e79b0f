/*
 * Cuts a text held in memory into tokens and turns them into numbers, words or lines; it also
 * formats reals for output. The read position in TextIn is shared by the readers and each call
 * moves it on, so calls must follow the order of the values in the text. A numeric read passes
 * through BeginNumber, which refuses once an error is set, and must then use up its whole token.
 * Words and lines are handed out even after an error.
 */
#include "toolkit/formats/text_in.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace zoz {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The next token (skipping separators); empty at the end of the text.
std::string_view NextToken(TextIn& in) {
    // Stops on the separator after the token, not past it, so a ReadTextLine that follows gets the
    // rest of the same line.
    while (!in.AtEnd() && IsSeparator(in.text[in.pos]))
        ++in.pos;
    const std::size_t start = in.pos;
    while (!in.AtEnd() && !IsSeparator(in.text[in.pos]))
        ++in.pos;
    return in.text.substr(start, in.pos - start);
}

// A token as it appears in a message: printable, and not overlong.
std::string Shown(std::string_view token) {
    std::string s;
    // Without the cast, bytes above 127 would be negative where char is signed and turn into '?'.
    for (char c : token.substr(0, 40))
        s += (static_cast<unsigned char>(c) < 32) ? '?' : c;
    if (token.size() > 40) s += "...";
    return s;
}

// Decimal notation only: sign, digits with an optional point and fraction (at
// least one digit in all), optional exponent.
bool IsDecimalReal(std::string_view t) {
    // Needed beside from_chars, which also takes "inf" and "nan". It sees the token before
    // ReadReal strips a '+', so "+-5" fails here for want of digits.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < t.size() && IsDigit(t[i]))
            ++i, ++exp;
        if (exp == 0) return false;
    }
    return i == t.size();
}

} // namespace

std::string_view ReadWord(TextIn& in) {
    return NextToken(in);
}

bool TextIn::AtLineEnd() const {
    return AtEnd() || text[pos] == '\r' || text[pos] == '\n';
}

int TextIn::LineNumber() const {
    int line = 1;
    const std::size_t end = pos < text.size() ? pos : text.size();
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

void TextIn::Fail(std::string_view what) {
    // A token holds no line end, so after a bad number the position is still on its line.
    if (error.empty()) error = "line " + std::to_string(LineNumber()) + ": " + std::string(what);
}

// Starts a numeric read: false when an error was met before; an empty token (the end
// of the text) reads as 0.
template <typename T> static bool BeginNumber(TextIn& in, T& v, std::string_view& t) {
    if (!in.Ok()) return false;
    t = NextToken(in);
    in.pastEnd = t.empty();
    in.ranOut = in.ranOut || in.pastEnd;
    if (t.empty()) v = 0;
    return true;
}

bool ReadReal(TextIn& in, double& v) {
    std::string_view t;
    if (!BeginNumber(in, v, t)) return false;
    if (t.empty()) return true;
    double r = 0;
    // from_chars takes no leading '+'.
    const std::string_view digits = t[0] == '+' ? t.substr(1) : t;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), r);
    // "1.5x" leaves end short of the token and "1e999" is out of range; v keeps its old value in
    // both cases.
    if (!IsDecimalReal(t) || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(r)) {
        in.Fail("not a number: \"" + Shown(t) + "\"");
        return false;
    }
    v = r;
    return true;
}

bool ReadInt(TextIn& in, int32_t& v) {
    std::string_view t;
    if (!BeginNumber(in, v, t)) return false;
    if (t.empty()) return true;
    const std::string_view digits = t[0] == '+' ? t.substr(1) : t;
    int32_t r = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), r);
    // After a stripped '+' only a digit may come, which refuses "+-5" and a lone "+".
    const bool signless = !digits.empty() && (IsDigit(digits[0]) || (t[0] != '+' && digits[0] == '-'));
    if (!signless || ec != std::errc() || end != digits.data() + digits.size()) {
        in.Fail(
            (ec == std::errc::result_out_of_range ? "number out of range: \"" : "not a whole number: \"") +
            Shown(t) + "\"");
        return false;
    }
    v = r;
    return true;
}

void SkipLine(TextIn& in) {
    while (!in.AtLineEnd())
        ++in.pos;
    if (in.AtEnd()) return;
    // CR LF is passed as one line end; LF CR would be two.
    if (in.text[in.pos++] == '\r' && !in.AtEnd() && in.text[in.pos] == '\n') ++in.pos;
}

void TextOut::Fail(std::string_view what) {
    if (error.empty()) error = std::string(what);
}

bool WriteReal(TextOut& out, double v, int decimals) {
    if (!std::isfinite(v)) {
        out.Fail("a coordinate is not a finite number");
        return false;
    }
    // The largest double has 309 integer digits; sign, point and decimals fit beside them.
    char buf[400];
    // Pads as well as rounds: 1.5 with 3 decimals gives "1.500". If the digits overflow buf, ec is
    // set and out.text stays untouched.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        out.Fail("a number does not fit its field");
        return false;
    }
    out.text.append(buf, end);
    return true;
}

std::string ReadTextLine(TextIn& in) {
    // substr throws for a start beyond the end, hence the clamp.
    const std::size_t start = in.pos < in.text.size() ? in.pos : in.text.size();
    while (!in.AtLineEnd())
        ++in.pos;
    std::string line(in.text.substr(start, in.pos - start));
    SkipLine(in);
    return line;
}

} // namespace zoz

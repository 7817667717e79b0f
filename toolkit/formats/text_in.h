#pragma once
// Reading numbers from 8-bit text held in memory, as the system's text files are
// read: any run of blanks, tabs and line ends separates numbers; CR, LF or CR LF
// end a line; at the end of the text a number reads as 0. A malformed number sets
// the reader's error (with its line) and every later read fails at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zoz {

struct TextIn {
    std::string_view text;
    std::size_t pos = 0;
    std::string error;    // empty while all reads succeeded
    bool pastEnd = false; // the last number asked for lay past the end (and read as 0)
    bool ranOut = false;  // some number asked for lay past the end: the text was cut short

    explicit TextIn(std::string_view t) : text(t) {}
    bool Ok() const { return error.empty(); }
    bool AtEnd() const { return pos >= text.size(); }
    bool AtLineEnd() const;           // at a CR or LF, or at the end
    int LineNumber() const;           // 1-based line of the read position
    void Fail(std::string_view what); // records the first error, with the line
};

bool ReadReal(TextIn& in, double& v);  // optional sign, digits, point, fraction, exponent
bool ReadInt(TextIn& in, int32_t& v);  // optional sign and decimal digits, 32-bit
void SkipLine(TextIn& in);             // past the next line end (or to the end)
std::string ReadTextLine(TextIn& in);  // the rest of the line, its end consumed
std::string_view ReadWord(TextIn& in); // the next run of non-separators; empty at the end

// A text being written; lines end with CR LF. A value that cannot be written (a non-finite
// real) sets the error; the text is then not to be used.
struct TextOut {
    std::string text;
    std::string error;
    bool Ok() const { return error.empty(); }
    void Fail(std::string_view what); // records the first error
};

// v in fixed notation with `decimals` decimals, every digit of its integer part kept; false (and
// out's error) for an infinity or a non-number, which no reader would take back.
bool WriteReal(TextOut& out, double v, int decimals);

} // namespace zoz

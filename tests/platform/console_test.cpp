/*
 * Points descriptors 1 and 2 at temporary files while one console call runs, then compares the
 * bytes that arrived there with the expected UTF-8 line. A table drives ConsoleLine with CP1251
 * text and ConsoleLineUtf8 with UTF-8 text, and each row also expects the other stream to stay
 * empty.
 */
#include "platform/sys.h"
#include "platform/text.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// What one console line puts on standard output and on standard error, read straight from the
// descriptors without flushing the C streams: a line that is not flushed at once is not there.
struct Written {
    std::string out, err;
};

std::string ReadBack(std::FILE* file) {
    std::string text;
    // The duplicate on descriptor 1 or 2 shares this file's offset, which stands at the end after
    // the writes.
    lseek(fileno(file), 0, SEEK_SET);
    char buf[256];
    for (ssize_t n; (n = read(fileno(file), buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

template <class Write> Written Capture(Write write) {
    // Text buffered earlier would otherwise land in the temporary files.
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int savedOut = dup(1), savedErr = dup(2);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    write();
    Written w{ReadBack(out), ReadBack(err)};
    // Leftover buffered text goes to the temporary files here, not to the real streams once they
    // are restored.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    std::fclose(out);
    std::fclose(err);
    return w;
}

} // namespace

TEST(Console, ALineGoesFlushedToItsStreamInUtf8) {
    using zoz::ConsoleStream;
    const std::string ru = "Ёлка: «ё»"_w1251;
    struct Case {
        ConsoleStream stream;
        bool utf8;
        std::string text, out, err;
    } cases[] = {
        {ConsoleStream::Out, false, ru, "Ёлка: «ё»\n", ""},
        {ConsoleStream::Err, false, "Warning: " + ru, "", "Warning: Ёлка: «ё»\n"},
        {ConsoleStream::Err, true, "no display: «x»", "", "no display: «x»\n"},
        {ConsoleStream::Out, true, "", "\n", ""},
    };
    for (const Case& c : cases) {
        const Written w = Capture([&] {
            if (c.utf8)
                zoz::ConsoleLineUtf8(c.text, c.stream);
            else
                zoz::ConsoleLine(c.text, c.stream);
        });
        EXPECT_EQ(w.out, c.out) << c.out << c.err;
        EXPECT_EQ(w.err, c.err) << c.out << c.err;
    }
}

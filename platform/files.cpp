/*
 * Gives the program Windows-style file access on a POSIX host: names inside are Windows-1251 with
 * either separator and no regard to case, names on disk are raw bytes, normally UTF-8. Functions
 * that take a path send it through SysPath, which finds the real entry level by level; names read
 * from disk come back through SystemName. Plain writes overwrite the target in place. Replacing
 * writes go from StartReplacing through the caller's own writing to FinishReplacing, which moves a
 * finished temporary file over the target. RemoveReplacingLeftovers clears abandoned temporary
 * files and belongs before the process's first replacing write.
 */
#include "platform/files.h"

#include "platform/cp1251.h"
#include "platform/text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zoz {
namespace {

// Empty parts vanish, so "a\\b/" gives "a" and "b". A leading separator leaves no trace either,
// which is why SysPath tests for an absolute path itself.
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : path) {
        if (ch == '\\' || ch == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// stat follows links, so a link to a folder counts as a folder and a dangling link as nothing.
bool HostIsDir(const std::string& host) {
    struct stat st{};
    return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HostIsFile(const std::string& host) {
    struct stat st{};
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte an escape at s[i] stands for, or -1 when s[i] starts no escape.
int EscapedByte(std::string_view s, std::size_t i) {
    // An escape takes three characters, the escape character and two hex digits; one cut short by
    // the end of the text is plain text.
    if (s[i] != NameEscape || i + 2 >= s.size()) return -1;
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return -1;
    // Digits "E9" give 14 * 16 + 9 = 233, a valid escape; "41" gives 65, below 0x80, so those
    // three characters stay as they are.
    int b = hi * 16 + lo;
    return b >= 0x80 ? b : -1; // never a separator, a dot or any other plain character
}

// Bytes of the UTF-8 sequence its lead byte announces (1 for anything else).
std::size_t SequenceLength(unsigned char b) {
    // The high bits of a lead byte tell the length: 0xD0 is 110xxxxx, so two bytes. A stray
    // continuation byte gives 1, and SystemName then handles it alone.
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

// Host name of component `name` inside host folder `dir`: the exact name when it exists, else
// the first entry in byte order whose system name matches without regard to case.
std::string ResolveComponent(const std::string& dir, const std::string& name) {
    std::string wanted = HostName(name);
    std::string exact = dir.empty() ? wanted : dir + "/" + wanted;
    // An exact match wins without a folder scan, so "A.txt" and "a.txt" side by side both stay
    // reachable.
    if (access(exact.c_str(), F_OK) == 0) return wanted;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    // Falling back to the wanted name, here and when no entry matches, lets a caller create a file
    // that does not exist yet.
    if (!d) return wanted;
    std::string found;
    while (dirent* e = readdir(d)) {
        std::string host = e->d_name;
        // readdir has no fixed order; keeping the smallest name makes the choice the same on every
        // call.
        if (SameTextNoCase(SystemName(host), name) && (found.empty() || host < found)) found = host;
    }
    closedir(d);
    return found.empty() ? wanted : found;
}

} // namespace

// Turns a host name into Windows-1251 so that HostName can restore its bytes. A character that
// survives the trip to one byte and back is kept; otherwise its first byte is written as an escape
// and the scan resumes at the next byte. "é" (C3 A9) has no place in Windows-1251 and becomes two
// escapes, C3 and A9.
std::string SystemName(std::string_view host) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(host.size());
    std::size_t i = 0;
    while (i < host.size()) {
        auto b = static_cast<unsigned char>(host[i]);
        // A sequence cut off by the end of the name is clamped to the bytes left.
        std::size_t len = std::min(SequenceLength(b), host.size() - i);
        std::string_view ch = host.substr(i, len);
        std::string one = Utf8ToCp1251(ch);
        if (one.size() == 1 && Cp1251ToUtf8(one) == ch) {
            out += one;
            i += len;
        } else {
            out += NameEscape;
            out += hex[b >> 4];
            out += hex[b & 15];
            ++i;
        }
    }
    return out;
}

// The reverse of SystemName. Text from `plain` up to i is still unconverted; an escape first
// flushes that run and then adds its raw byte, which must not pass through the conversion. For
// "ab", escapes C3 and A9, then "c", the run restarts at 5 and at 8, and the last "c" is flushed
// after the loop.
std::string HostName(std::string_view sys) {
    std::string out;
    std::size_t i = 0, plain = 0;
    while (i < sys.size()) {
        int b = EscapedByte(sys, i);
        if (b < 0) {
            ++i;
            continue;
        }
        out += Cp1251ToUtf8(sys.substr(plain, i - plain));
        out += static_cast<char>(b);
        i += 3;
        plain = i;
    }
    out += Cp1251ToUtf8(sys.substr(plain));
    return out;
}

// For display only, since the result cannot be turned back into the host name. Neighbouring
// escaped bytes are gathered before converting, so the two escapes of "é" show as one '?' and not
// two.
std::string NameShown(std::string_view sys) {
    std::string out, run;
    std::size_t i = 0;
    while (i < sys.size()) {
        int b = EscapedByte(sys, i);
        if (b >= 0) {
            run += static_cast<char>(b);
            i += 3;
            continue;
        }
        out += Utf8ToCp1251(run); // '?' for each character the run spells
        run.clear();
        out += sys[i++];
    }
    // A name may end in escapes, so the last run is still waiting here.
    return out + Utf8ToCp1251(run);
}

// Case folding maps one byte to one byte, so different lengths can never match. Both texts must be
// Windows-1251, Cyrillic letters and Ё included.
bool SameTextNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLowerLetter(static_cast<unsigned char>(a[i])) !=
            ToLowerLetter(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool WildcardMatch(std::string_view p, std::string_view s) {
    if (p == "*.*") return true; // as on Windows: every entry, with or without a dot
    std::size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
    while (si < s.size()) {
        // A '*' is a wildcard even where the name holds a '*' too.
        if (pi < p.size() && p[pi] == '*') {
            // Remembers the last '*' and the name position it has swallowed up to; at first it
            // swallows nothing.
            star = pi++;
            mark = si;
        } else if (pi < p.size() && (p[pi] == '?' || ToLowerLetter(static_cast<unsigned char>(p[pi])) ==
                                                         ToLowerLetter(static_cast<unsigned char>(s[si])))) {
            ++pi, ++si;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last '*' takes one more character and matching resumes behind it.
            // "*ab" against "aab" fails at the second 'a', restarts there with mark 1 and then
            // matches. Earlier stars need no retry, as the last one can absorb whatever they
            // could.
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // Only stars may be left over, since they match nothing too; a leftover '?' or letter still
    // needs a character.
    return pi == p.size();
}

// Each part is looked up inside the folder already resolved, so case may differ at every level:
// "\Docs\A.TXT" finds "/docs/a.txt" when only that exists. "." and ".." go to the host untouched,
// and an empty path becomes ".".
std::string SysPath(std::string_view path) {
    bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    std::string dir = absolute ? "/" : "";
    for (const std::string& part : Components(path)) {
        std::string name = part == "." || part == ".." ? part : ResolveComponent(dir, part);
        dir = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
    }
    return dir.empty() ? "." : dir;
}

std::string CurrentFolder() {
    std::string host(4096, '\0');
    while (!getcwd(host.data(), host.size())) {
        // ERANGE only means that the buffer is too small, so it is doubled; any other failure
        // reports the root.
        if (errno != ERANGE) return "\\";
        host.resize(host.size() * 2);
    }
    host.resize(std::strlen(host.c_str()));
    std::string out = "\\";
    for (const std::string& part : Components(host)) out += SystemName(part) + "\\";
    return out;
}

bool FileExists(std::string_view path) {
    return HostIsFile(SysPath(path));
}
bool DirectoryExists(std::string_view path) {
    return HostIsDir(SysPath(path));
}

bool CreateDir(std::string_view path) {
    std::string host = SysPath(path);
    if (HostIsDir(host)) return true;
    // mkdir fails if another process created the folder after the first test, so the second test
    // still counts that as success. Missing parent folders are not created.
    return mkdir(host.c_str(), 0777) == 0 || HostIsDir(host);
}

bool RenameFile(std::string_view from, std::string_view to) {
    return std::rename(SysPath(from).c_str(), SysPath(to).c_str()) == 0;
}

bool RemoveFile(std::string_view path) {
    // remove() takes an empty folder as well as a file.
    return std::remove(SysPath(path).c_str()) == 0;
}

// The part after the last separator is the mask, the part before it the folder. A folder that
// cannot be opened gives an empty list, the same as one without matches.
std::vector<DirEntry> ListDir(std::string_view pattern) {
    std::string_view folder, mask = pattern;
    auto cut = pattern.find_last_of("\\/");
    if (cut != std::string_view::npos) {
        folder = pattern.substr(0, cut);
        mask = pattern.substr(cut + 1);
    }
    std::vector<DirEntry> out;
    std::string host = folder.empty() ? std::string(".") : SysPath(folder);
    DIR* d = opendir(host.c_str());
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string sysName = SystemName(name);
        if (!WildcardMatch(mask, sysName)) continue;
        // The first name keeps the escapes and can be passed back as a path; the second is for
        // showing, with '?' for what Windows-1251 lacks.
        out.push_back({sysName, Utf8ToCp1251(name),
                       HostIsDir(host + "/" + name) ? FileAttrDirectory : FileAttrArchive});
    }
    closedir(d);
    // Byte order of the system names, since readdir promises none.
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return out;
}

// On a read error the result is false but `out` keeps the bytes read so far. A folder may open,
// yet its first read fails, so it gives false too.
bool ReadFileBytes(std::string_view path, std::vector<unsigned char>& out) {
    out.clear();
    std::FILE* f = std::fopen(SysPath(path).c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// "wb" empties the target at once, so a failed write loses the old contents; WriteFileReplacing
// keeps them.
bool WriteFileBytes(std::string_view path, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(SysPath(path).c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    // Buffered bytes may reach the disk only at fclose, so a full disk can show up here. fclose
    // stands first so that the file is closed even after a failed write.
    return std::fclose(f) == 0 && ok;
}

// An empty file gives 0; -1 means that it is missing or not a regular file.
int64_t FileSizeOf(std::string_view path) {
    struct stat st{};
    if (stat(SysPath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

// Accepts "\n" and "\r\n" endings, mixed too, and strips one '\r' at most. "a\r\n\r\nb" gives "a",
// "" and "b"; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            std::size_t end = i;
            if (end > start && text[end - 1] == '\r') --end;
            lines.emplace_back(text.substr(start, end - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        std::string_view last = text.substr(start);
        if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
        lines.emplace_back(last);
    }
    return lines;
}

bool ReadTextLines(std::string_view path, std::vector<std::string>& lines) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, bytes)) {
        lines.clear();
        return false;
    }
    lines = SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

namespace {
// The last line gets its ending too, so SplitLines returns the same list as long as no line holds
// a '\n'. No lines give an empty text.
std::string LinesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}
} // namespace

bool WriteTextLines(std::string_view path, const std::vector<std::string>& lines) {
    const std::string text = LinesText(lines);
    return WriteFileBytes(path, text.data(), text.size());
}

namespace {

// The replacing write's temporary file: ".zoz-<pid>-<8 hex digits>.tmp" in the target's folder.
// It is short whatever the target's name (a valid target name never becomes too long), hidden,
// ends in no extension the shell lists, and its pid tells a crashed run's file from a live one's.
constexpr std::string_view TempPrefix = ".zoz-", TempSuffix = ".tmp";

std::string TempName(long pid, uint32_t tag) {
    // Eight digits and the closing zero. The zero padding keeps the tag at the fixed length
    // TempNamePid checks for.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", tag);
    return std::string(TempPrefix) + std::to_string(pid) + "-" + hex + std::string(TempSuffix);
}

// The pid in a temporary file's name; false for any other name.
bool TempNamePid(std::string_view name, long& pid) {
    // The 10 is the shortest middle: one pid digit, the dash and eight hex digits. In
    // ".zoz-1234-0000abcd.tmp" the middle has 13 characters with the dash at 4, leaving 13 - 4 - 1
    // = 8. The test is strict because RemoveReplacingLeftovers deletes what passes it.
    const std::size_t fixed = TempPrefix.size() + TempSuffix.size();
    if (name.size() < fixed + 10 || name.substr(0, TempPrefix.size()) != TempPrefix ||
        name.substr(name.size() - TempSuffix.size()) != TempSuffix)
        return false;
    std::string_view mid = name.substr(TempPrefix.size(), name.size() - fixed); // <pid>-<hex>
    auto dash = mid.find('-');
    // At most nine pid digits, so the value cannot overflow below.
    if (dash == 0 || dash == mid.npos || dash > 9 || mid.size() - dash - 1 != 8) return false;
    long v = 0;
    for (char c : mid.substr(0, dash)) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    for (char c : mid.substr(dash + 1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    pid = v;
    return true;
}

} // namespace

// The temporary file lies in the target's own folder because rename cannot cross file systems.
// Failure shows as a null `file`, which FinishReplacing accepts. A successful start must be
// followed by FinishReplacing, which closes the file and moves or removes it.
ReplacingFile StartReplacing(std::string_view path) {
    static std::atomic<uint32_t> serial{0};
    ReplacingFile r;
    r.target = SysPath(path);
    const auto cut = r.target.rfind('/');
    const std::string folder = cut == std::string::npos ? std::string() : r.target.substr(0, cut + 1);
    // A name already taken (another writer's) is passed over, never opened.
    for (int attempt = 0; attempt < 16 && !r.file; ++attempt) {
        const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // The serial number keeps tags apart when two threads read the same clock value.
        const uint32_t tag = static_cast<uint32_t>(now ^ (now >> 32)) * 2654435761u + serial++ * 40503u;
        r.temp = folder + TempName(getpid(), tag);
        const int fd = open(r.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Only a taken name is worth another tag; a missing folder or a lack of rights would
            // fail every time.
            if (errno == EEXIST) continue;
            break;
        }
        r.file = fdopen(fd, "wb");
        if (!r.file) {
            // The file already exists on disk here, so it is removed along with closing the
            // descriptor.
            close(fd);
            std::remove(r.temp.c_str());
            break;
        }
    }
    return r;
}

bool IsReplacingTempName(std::string_view name) {
    long pid = 0;
    return TempNamePid(name, pid);
}

// Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone means that it is
// gone; a refusal for lack of rights still means a running process, so its file stays.
int RemoveReplacingLeftovers(std::string_view folder) {
    const std::string host = folder.empty() ? std::string(".") : SysPath(folder);
    DIR* d = opendir(host.c_str());
    if (!d) return 0;
    // Paths are collected first and deleted after closedir, so the folder does not change while it
    // is being read.
    std::vector<std::string> gone;
    while (dirent* e = readdir(d)) {
        long pid = 0;
        if (!TempNamePid(e->d_name, pid)) continue;
        // A file of a writer still running stays. This process has written nothing yet when it
        // cleans up, so one bearing its own pid was left by an earlier run given the same number.
        const bool alive =
            pid != getpid() && pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
        const std::string path = host + "/" + e->d_name;
        if (!alive && HostIsFile(path)) gone.push_back(path);
    }
    closedir(d);
    int removed = 0;
    for (const std::string& path : gone) removed += std::remove(path.c_str()) == 0;
    return removed;
}

bool FinishReplacing(ReplacingFile& r, bool ok) {
    if (!r.file) return false;
    // fflush hands the buffered bytes to the system and fsync puts them on disk. Both come before
    // the rename, or a crash could leave the target's name on incomplete contents.
    ok = ok && std::fflush(r.file) == 0 && fsync(fileno(r.file)) == 0;
    ok = std::fclose(r.file) == 0 && ok;
    // A second call now returns false and touches nothing.
    r.file = nullptr;
    // The rename swaps the files in one step, so a reader sees the old contents or the new. On any
    // failure the target stays as it was and the temporary file goes.
    ok = ok && std::rename(r.temp.c_str(), r.target.c_str()) == 0;
    if (!ok) std::remove(r.temp.c_str());
    return ok;
}

bool ReplacingNameFits(std::string_view name) {
    const std::string host = SysPath(name);
    const std::size_t slash = host.rfind('/');
    // Length in host bytes of the last part only. A Cyrillic letter takes two bytes in UTF-8, so
    // 130 of them make 260 and exceed a limit of 255.
    const std::size_t length = host.size() - (slash == std::string::npos ? 0 : slash + 1);
    const long longest = pathconf(".", _PC_NAME_MAX);
    // The temporary file is short whatever the target's name, so only the name itself can be too long.
    return length <= static_cast<std::size_t>(longest > 0 ? longest : 255);
}

bool WriteFileReplacing(std::string_view path, const void* data, std::size_t size) {
    ReplacingFile r = StartReplacing(path);
    // The null test comes before fwrite, so a failed start passes false on without writing.
    return FinishReplacing(r, r.file && std::fwrite(data, 1, size, r.file) == size);
}

bool WriteTextLinesReplacing(std::string_view path, const std::vector<std::string>& lines) {
    const std::string text = LinesText(lines);
    return WriteFileReplacing(path, text.data(), text.size());
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // A zero byte would end the name early once it is passed as a C string. Other control
    // characters pass here; IsTypedFileName refuses them.
    return name.find_first_of("\\/:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

} // namespace zoz

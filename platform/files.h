#pragma once
// The file layer. Paths inside the system are written as on Windows
// ("Skins\Default\config.cfg", relative to the current directory, Windows-1251);
// here they are mapped to the host: '\' becomes '/', each component is matched
// without regard to case, and names are converted to UTF-8.
//
// A name on disk may hold characters that Windows-1251 lacks. Its system name spells each
// byte of such a character as NameEscape and two hex digits, so the system name opens
// exactly that entry and no other; NameShown gives the form to draw ('?' for each such
// character). Escapes stand only for bytes 0x80..0xFF, never for a separator or a dot.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zoz {

constexpr int FileAttrDirectory = 16; // as a directory listing reports a plain folder
constexpr int FileAttrArchive = 32;   // a plain file

// Introduces an escaped byte of a name on disk; the one byte Windows-1251 leaves unassigned.
constexpr char NameEscape = '\x98';

struct DirEntry {
    std::string name;  // system name (Windows-1251, escapes where needed), no folder part
    std::string shown; // as the user sees it
    int attr = 0;      // FileAttrDirectory or FileAttrArchive
};

// Host path for a system path; existing components are found case-insensitively.
std::string SysPath(std::string_view path);
// The current folder as an absolute system path ending with '\' ("\" for the root).
std::string CurrentFolder();

bool FileExists(std::string_view path);      // a plain file
bool DirectoryExists(std::string_view path); // a folder
bool CreateDir(std::string_view path);       // true when it exists afterwards
bool RenameFile(std::string_view from, std::string_view to);
bool RemoveFile(std::string_view path);

// Entries of the folder of `pattern` whose system names match its last component
// ('*' and '?' wildcards, case-insensitive), sorted by system name (bytes); "." and ".."
// left out.
std::vector<DirEntry> ListDir(std::string_view pattern);

bool ReadFileBytes(std::string_view path, std::vector<unsigned char>& out);
bool WriteFileBytes(std::string_view path, const void* data, std::size_t size);
// The size in bytes of a plain file; -1 when there is none.
int64_t FileSizeOf(std::string_view path);
// Lines of a text file; CR LF and LF both end a line, the ends are removed.
bool ReadTextLines(std::string_view path, std::vector<std::string>& lines);
// Writes each line followed by CR LF.
bool WriteTextLines(std::string_view path, const std::vector<std::string>& lines);
// As WriteFileBytes / WriteTextLines, but the old file is replaced only once the new one is
// wholly on disk: the data go to a temporary file in the same folder (a short name of the writer's
// own, so any valid target name can be written), which is then renamed over it. On failure the
// old file is left as it was and the temporary file removed.
bool WriteFileReplacing(std::string_view path, const void* data, std::size_t size);
bool WriteTextLinesReplacing(std::string_view path, const std::vector<std::string>& lines);
// The same for a file written piece by piece: write to `file` (nil when the temporary file could
// not be created), then FinishReplacing puts it in place when ok and everything reached the disk,
// or removes it; true when the new file is in place.
struct ReplacingFile {
    std::FILE* file = nullptr;
    std::string temp, target; // host paths
};
ReplacingFile StartReplacing(std::string_view path);
// Whether a file of this plain name in the current folder has a name the file system can hold (the
// replacing write's temporary name is short and always fits).
bool ReplacingNameFits(std::string_view name);
bool FinishReplacing(ReplacingFile& r, bool ok);
// Whether a name on disk is one the replacing write gives its temporary files.
bool IsReplacingTempName(std::string_view name);
// Removes the temporary files that replacing writes of processes no longer running (a crash, a
// kill mid-write) left in the folder; other files stay. For start-up, before this process writes.
// The number removed.
int RemoveReplacingLeftovers(std::string_view folder);
// Splits a byte buffer into lines as ReadTextLines does.
std::vector<std::string> SplitLines(std::string_view text);

// True when `name` names an entry directly inside a folder: not empty, no
// folder separators, not "." or "..", no drive colon. Typed names pass IsTypedFileName,
// which also refuses control characters.
bool IsPlainFileName(std::string_view name);

// The system name of a name on disk (UTF-8 or any bytes) and back.
std::string SystemName(std::string_view hostName);
std::string HostName(std::string_view systemName);
// A system name or path as drawn: every escaped character becomes one '?'.
std::string NameShown(std::string_view systemName);

// Case-insensitive comparison of system texts (Latin and Cyrillic letters).
bool SameTextNoCase(std::string_view a, std::string_view b);
// Wildcard match ('*', '?') without regard to case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

} // namespace zoz

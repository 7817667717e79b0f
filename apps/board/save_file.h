#pragma once
// The board's save file (".zsd"): the whole board as CR LF text in Windows-1251, the same for
// the user's saves and the undo snapshots. The lines: the header "ZSD (v.6)"; the camera (zoom,
// yaw, pitch, pan x, pan y); one line per colour slot; one line per size; the polyhedron as an
// OFF block; the user points; the sections as OFF blocks; the segments; the surfaces; the
// dependency records. Edges are not stored: they are rebuilt after loading. The loader also
// takes a plain OFF file as a new polyhedron.
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/formats/text_in.h"
#include "toolkit/window/window.h"

constexpr int32_t ZsdVersion = 6;

// The number after "ZSD (v." in a header line: the character there and the digits after it;
// 0 when that is not a number.
int32_t ZsdVersionOf(std::string_view header);

// Replaces the file by the board of window w, whole or not at all; false when the board cannot
// be written (a non-finite number) or the file cannot be replaced.
bool DoskaSaveZsd(GlVokWnd* w, std::string_view fileName);
// Reads a ".zsd" or OFF file into the board; true when it was loaded. The board changes only when
// the whole file was read and every count, index and point reference checked. Interactive loads
// (the user's) take the camera from the file, tell the outcome in a message box and mark the
// board changed whatever the outcome; snapshot loads do none of that.
bool DoskaLoadZsd(std::string_view fileName, GlVokWnd* w, bool interactive);
// The save dialog's action: typed name + ".zsd" in the current folder, with the outcome in a
// message box. Refused (false) for a name with Russian letters, one that is no plain file name
// (empty, "." or "..", a folder part, a drive, a control character) and one too long for the
// file system; false too when the save fails.
bool DoskaSaveAs(GlVokWnd* w, std::string_view typedName);

namespace zoz {

// The board as save-file text; false (out's error set) when a number is not finite.
bool WriteZsd(const GlVokWndUserMemory& board, TextOut& out);

enum class BoardFileKind {
    Zsd,          // a save file of this version
    Off,          // a plain OFF file
    OtherVersion, // a save file of another version
    OffDimension, // an OFF file of points of another dimension
    OffBinary,    // a binary OFF file
    Unknown,      // neither
};
struct BoardFileRead {
    BoardFileKind kind = BoardFileKind::Unknown;
    bool ok = false;   // read whole, checked and taken into the board
    int32_t line = 0;  // the line of a bad read, 0 when the fault is not on one line
    std::string error; // why not, in English
};
// Reads a whole file's text into board. A save file replaces the scene, the colours and sizes
// (as many as the board has slots) and, with readCamera, the camera; an OFF file replaces the
// scene by its polyhedron, centred and scaled to the built-in solids' size. A file is a save file
// by its first line, else an OFF file by its keyword (after any comment lines). The board is left
// as it was unless ok.
BoardFileRead ParseBoardFile(std::string_view text, GlVokWndUserMemory& board, bool readCamera);

} // namespace zoz

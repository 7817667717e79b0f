#pragma once
// Polyhedra as OFF text: "OFF", "n m 0", n point lines, m face lines, CR LF ends.
// A block may stand alone or be one of several in a longer text; the readers leave
// the reader on the line after what they read.
#include <string>
#include <string_view>

#include "toolkit/formats/text_in.h"
#include "toolkit/geometry/types.h"

// Upper bounds of a block the reader accepts: 16-bit indices reach 65536 points.
constexpr int32_t OffMaxPoints = 65536;
constexpr int32_t OffMaxFaces = 1 << 20;

// Writes the block; false (f.error set) when a coordinate is not finite.
bool WriteObj3Off(const GlVokObj3& o, zoz::TextOut& f);
// Reads one block into o. The first line is not examined; reads past the end of the
// text give 0 (and set f.ranOut), so a cut-short block ends in points (0, 0, 0) and
// empty faces. Faces of any length, 0 included, are read as written, and an index is
// any 16-bit value: what it names is the caller's to check. On a malformed number, a
// negative or too large count or an index outside 0..65535, o is left as it was,
// f.error tells why, and the result is false.
bool ReadObj3Off(GlVokObj3& o, zoz::TextIn& f);

// What an OFF file announces by its keyword: the first word after blank and comment lines,
// "OFF" in any case, optionally after the letters that announce extra values for each point
// ("ST" texture coordinates, "C" colours, "N" normals, as in COFF, NOFF, CNOFF, STOFF), "4" a
// fourth coordinate, or "n" a dimension of its own written after the keyword (nOFF).
enum class OffKeyword {
    None,           // no OFF keyword: not an OFF file
    Mesh,           // a 3-D mesh as text (nOFF only with the dimension 3)
    OtherDimension, // points of another dimension (4OFF, nOFF with another dimension)
    Binary,         // "OFF BINARY": binary data after the keyword line
};
OffKeyword OffKeywordOf(std::string_view text);

// A whole OFF file as mesh tools write it: the keyword (OffKeywordOf) with the counts on its
// line or on the next; '#' starts a comment to the end of its line; blank lines anywhere; CR,
// LF or CR LF line ends; colours, normals and other values after a point or a face are ignored.
// Refused (o kept, error says why): no OFF keyword, another dimension, binary data, a file that
// ends before its points and faces, an index past the points.
bool ParseOffFile(std::string_view text, GlVokObj3& o, std::string& error);

bool WriteKoor(const GlVokKoor& p, zoz::TextOut& f);   // "x y z \r\n", six decimals
bool ReadKoor(GlVokKoor& p, zoz::TextIn& f);           // three reals, then the rest of the line
bool ReadKoorPlosk(GlVokKoorPlosk& c, zoz::TextIn& f); // four reals, then the rest of the line
bool ReadKoor2f(GlVokKoor2f& p, zoz::TextIn& f);       // two reals; stays on the line

namespace zoz {
// A whole OFF file through the file layer (ParseOffFile); false with a message when it
// cannot be read or is refused (o then keeps what it held).
bool LoadObj3OffFile(std::string_view path, GlVokObj3& o, std::string& error);
// Replaces the file whole or leaves it as it was: false when o cannot be written.
bool SaveObj3OffFile(std::string_view path, const GlVokObj3& o);
} // namespace zoz

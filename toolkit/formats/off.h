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

void WriteObj3Off(const GlVokObj3& o, zoz::TextOut& f);
// Reads one block into o. The first line is not examined; reads past the end of the
// text give 0, so a cut-short block ends in points (0, 0, 0) and empty faces. On a
// malformed number, a negative or too large count, a face of one or two indices, or
// an index past the point list, o is left as it was, f.error tells why, and the
// result is false.
bool ReadObj3Off(GlVokObj3& o, zoz::TextIn& f);

void WriteKoor(const GlVokKoor& p, zoz::TextOut& f);   // "x y z \r\n", six decimals
bool ReadKoor(GlVokKoor& p, zoz::TextIn& f);           // three reals, then the rest of the line
bool ReadKoorPlosk(GlVokKoorPlosk& c, zoz::TextIn& f); // four reals, then the rest of the line
bool ReadKoor2f(GlVokKoor2f& p, zoz::TextIn& f);       // two reals; stays on the line

namespace zoz {
// A whole OFF file through the file layer; false with a message when it cannot be
// read or is refused (o then keeps what it held).
bool LoadObj3OffFile(std::string_view path, GlVokObj3& o, std::string& error);
bool SaveObj3OffFile(std::string_view path, const GlVokObj3& o);
} // namespace zoz

/*
 * Supplies OFF texts as tables that tests loop over. The texts in OffVariants differ in keyword,
 * line ends, comments and extra numbers but must all parse to the same points and to
 * OffVariantFaces, so one set of checks serves every entry. The other two tables hold texts to be
 * refused, grouped by the reason. Some tests pick entries of those two by position, so their order
 * matters.
 */
#pragma once
// One tetrahedron in the OFF variants that modelling tools and mesh libraries write, shared by
// the reader's tests and the board's import tests: each gives the points (0 0 0) (1 0 0) (0 1 0)
// (0 0 1) and the faces below.
#include <cstdint>
#include <vector>

namespace zoz::test {

// The element type matches the faces of GlVokObj3, so the two compare directly. Corners run
// counter-clockwise seen from outside: 0, 2, 1 gives a normal along -z, away from point 3.
inline const std::vector<std::vector<std::uint16_t>> OffVariantFaces = {
    {0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};

// The texts are zero-terminated, so one with a zero byte inside would end there. The label is what
// a failed check prints.
struct OffVariant {
    const char* what;
    const char* text;
};

// Extra numbers per point depend on the keyword: four for a colour in COFF, three for a normal in
// NOFF, both in that order reversed for CNOFF, and two texture coordinates in STOFF. A new entry
// must keep the points and faces in the same order as the others.
inline const OffVariant OffVariants[] = {
    {"plain", "OFF\n4 4 6\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n"},
    {"counts on the keyword line",
     "OFF 4 4 6\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n"},
    {"CR LF",
     "OFF\r\n4 4 0\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n0 0 1\r\n3 0 2 1\r\n3 0 1 3\r\n3 0 3 2\r\n3 1 2 3\r\n"},
    {"CR only, a byte order mark",
     "\xEF\xBB\xBFOFF\r4 4 0\r0 0 0\r1 0 0\r0 1 0\r0 0 1\r3 0 2 1\r3 0 1 3\r3 0 3 2\r3 1 2 3\r"},
    {"a comment before the keyword",
     "# exported by a modelling tool\r\n# 4 vertices\r\nOFF\r\n4 4 6\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n0 0 1\r\n"
     "3 0 2 1\r\n3 0 1 3\r\n3 0 3 2\r\n3 1 2 3\r\n"},
    {"blank lines everywhere",
     "\n\n  \nOFF\n\n4 4 6\n\n0 0 0\n\n1 0 0\n0 1 0\n\t\n0 0 1\n\n3 0 2 1\n3 0 1 3\n\n3 0 3 2\n3 1 2 3\n\n"},
    {"comments everywhere",
     "off # the keyword\n# made by hand\n\n4 4 6 # vertices faces edges\n# vertices\n0 0 0\n1 0 0 # x\n"
     "0 1 0\n0 0 1\n# faces\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3 # last\n"},
    {"colours after faces and points",
     "OFF\n4 4 6\n0 0 0 255 0 0\n1 0 0 0 255 0\n0 1 0\n0 0 1\n3 0 2 1 255 0 0\n3 0 1 3 0.5 0.5 0.5 1\n"
     "3 0 3 2\n3 1 2 3 7\n"},
    {"COFF", "COFF\n4 4 6\n0 0 0 1 0 0 1\n1 0 0 0 1 0 1\n0 1 0 0 0 1 1\n0 0 1 1 1 1 1\n3 0 2 1\n3 0 1 3\n"
             "3 0 3 2\n3 1 2 3\n"},
    {"NOFF", "NOFF\n4 4 6\n0 0 0 -0.57735 -0.57735 -0.57735\n1 0 0 1 0 0\n0 1 0 0 1 0\n0 0 1 0 0 1\n"
             "3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n"},
    {"CNOFF", "CNOFF 4 4 6\n0 0 0 -1 0 0 0.1 0.2 0.3 1\n1 0 0 1 0 0 0.1 0.2 0.3 1\n0 1 0 0 1 0 1 1 1 1\n"
              "0 0 1 0 0 1 1 1 1 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n"},
    {"STOFF",
     "STOFF\n4 4 6\n0 0 0 0 0\n1 0 0 1 0\n0 1 0 0 1\n0 0 1 1 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n"},
    {"nOFF of dimension 3",
     "nOFF\n3\n4 4 6\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n"},
    {"nOFF, all on the keyword line", "nOFF 3 4 4 6\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n"
                                      "3 1 2 3\n"},
    {"tabs, no edge count, no last line end",
     "OFF\t4 4\n0.0e0 0 0\n+1 0 0\n0 1.0 0\n0 0 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3"},
};

// Refused by the reader and the board alike, for a reason the user is told.
inline const char* const OffOtherDimensions[] = {
    "4OFF\n4 4 6\n0 0 0 1\n1 0 0 1\n0 1 0 1\n0 0 1 1\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n",
    "nOFF\n4\n5 0 0\n0 0 0 0\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n",
    "# a comment\nnOFF 2 3 1 0\n0 0\n1 0\n0 1\n3 0 1 2\n",
    "4nOFF 3\n1 0 0\n0 0 0 1\n",
};
// The word after the keyword marks these, in either letter case. The bytes after it contain no
// zero, so the C string carries them whole.
inline const char* const OffBinaries[] = {
    "OFF BINARY\n\x7F\xFF\x01\x02\x03",
    "# binary\r\nCOFF binary\r\n\x01\x02",
};

} // namespace zoz::test

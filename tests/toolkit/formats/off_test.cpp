/*
 * Exercises the OFF writer and two ways of reading: ReadObj3Off takes one block from a stream and
 * leaves the stream behind it, while ParseOffFile judges a whole text. The stream reader is
 * lenient, filling in what a cut-short block lacks, whereas the whole-text parser refuses an
 * incomplete mesh. Most cases go through the helpers Written and Read, which keep everything in
 * memory; the last test goes through a file on disk. The refusal tests load a cube first, so that
 * a failed read can be seen to leave the target alone.
 */
#include "toolkit/formats/off.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/toolkit/formats/off_variants.h"
#include "toolkit/geometry/mesh.h"

namespace {
// The writer's result is dropped here, so this suits meshes that can be written. The test for
// non-finite coordinates calls WriteObj3Off itself to see the refusal.
std::string Written(const GlVokObj3& o) {
    zoz::TextOut out;
    WriteObj3Off(o, out);
    return out.text;
}
// Each call starts a new stream, so the line numbers in an error count from the start of text. The
// error is copied out whether or not the read succeeded.
bool Read(std::string_view text, GlVokObj3& o, std::string* error = nullptr) {
    zoz::TextIn in(text);
    const bool ok = ReadObj3Off(o, in);
    if (error) *error = in.error;
    return ok;
}
} // namespace

TEST(Off, WritesTheTriangleBlock) {
    GlVokObj3 o;
    o.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    o.faces = {{0, 1, 2}};
    // The trailing space before each CR LF is part of the expected text, and so is an edge count
    // of 0, although a triangle has three edges.
    EXPECT_EQ(Written(o), "OFF\r\n3 1 0\r\n0.000000 0.000000 0.000000 \r\n1.000000 0.000000 0.000000 \r\n"
                          "0.000000 1.000000 0.000000 \r\n3 0 1 2 \r\n");
    // An empty mesh still gets its keyword and counts, which lets it be read back as a block of
    // its own.
    EXPECT_EQ(Written(GlVokObj3{}), "OFF\r\n0 0 0\r\n");
}

TEST(Off, CubeAndSphereRoundTrip) {
    for (auto make : {MakeCube, MakePointSphere, MakeHexPrism}) {
        GlVokObj3 o, back;
        make(o);
        ASSERT_TRUE(Read(Written(o), back));
        ASSERT_EQ(back.points.size(), o.points.size());
        for (std::size_t i = 0; i < o.points.size(); ++i) {
            // Six written decimals can move a value by at most half of 0.000001, hence 5e-7.
            // Indices are whole numbers, so the faces are compared exactly.
            EXPECT_NEAR(back.points[i].x, o.points[i].x, 5e-7);
            EXPECT_NEAR(back.points[i].y, o.points[i].y, 5e-7);
            EXPECT_NEAR(back.points[i].z, o.points[i].z, 5e-7);
        }
        EXPECT_EQ(back.faces, o.faces);
    }
    GlVokObj3 empty;
    // The cube is there to be replaced: a reader that returned early on zero counts would leave
    // its 8 points behind.
    MakeCube(empty);
    ASSERT_TRUE(Read("OFF\r\n0 0 0\r\n", empty));
    EXPECT_TRUE(empty.points.empty());
    EXPECT_TRUE(empty.faces.empty());
}

TEST(Off, ReadsWhatTheFormatAllows) {
    GlVokObj3 o;
    // Any first line, a non-zero edge count, colours after vertices and faces, LF or CR ends.
    ASSERT_TRUE(Read("Polyhedron\n4 2 12\n0 0 0 1 1 1\n1 0 0\r2 \n 0\n  0\n0 0 1\n"
                     "3 0 1 2\n4 3 2 1 0 0.5 0.5 0.5\n",
                     o));
    ASSERT_EQ(o.points.size(), 4u);
    EXPECT_EQ(o.points[1].x, 1);
    EXPECT_EQ(o.points[2].x, 2); // numbers spread over lines
    EXPECT_EQ(o.points[3].z, 1);
    // In the line "4 3 2 1 0 0.5 0.5 0.5" the leading 4 is the corner count, the next four numbers
    // are the indices, and the rest is skipped as colour.
    EXPECT_EQ(o.faces[1], (std::vector<std::uint16_t>{3, 2, 1, 0}));
    // Cut short after the counts: points at the origin and empty faces.
    ASSERT_TRUE(Read("OFF\r\n2 1 0\r\n", o));
    EXPECT_EQ(o.points.size(), 2u);
    // The mesh is reused from the read above, where this x was 1, so 0 shows that the old value
    // was cleared and not merely kept by a resize.
    EXPECT_EQ(o.points[1].x, 0);
    ASSERT_EQ(o.faces.size(), 1u);
    EXPECT_TRUE(o.faces[0].empty());
}

TEST(Off, BlocksEmbeddedInALongerText) {
    GlVokObj3 cube, a, b;
    MakeCube(cube);
    const std::string text = Written(cube) + Written(GlVokObj3{}) + "after\r\n";
    zoz::TextIn in(text);
    // Both reads share one stream, so each must stop exactly after its own block. Reading a line
    // too many would swallow the next keyword or the closing "after".
    ASSERT_TRUE(ReadObj3Off(a, in));
    ASSERT_TRUE(ReadObj3Off(b, in));
    EXPECT_EQ(a.faces.size(), 6u);
    EXPECT_TRUE(b.points.empty());
    EXPECT_EQ(zoz::ReadTextLine(in), "after");
}

TEST(Off, RefusesBadBlocksAndKeepsWhatWasLoaded) {
    struct Case {
        const char* text;
        const char* message; // part of the error
    } cases[] = {
        {"OFF\n3 1 0\n0 0 0\n1 x 0\n0 1 0\n3 0 1 2\n", "line 4: not a number: \"x\""},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 65536\n", "uses point 65536"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 -1 2\n", "uses point -1"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n-1 0 1\n", "face 1 has -1 indices"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n65537\n", "face 1 has 65537 indices"},
        {"OFF\n-3 1 0\n", "point count -3"},
        {"OFF\n3 -1 0\n", "face count -1"},
        {"OFF\n70000 1 0\n", "point count 70000"},
        {"OFF\n2147483648 1 0\n", "out of range"},
        {"OFF\n3.5 1 0\n", "not a whole number"},
        {"OFF\n1 1 0\nnan 0 0\n", "not a number"},
        {"OFF\n1 1 0\n1e999 0 0\n", "not a number"},
        {"OFF\n1 0 0\n0x1 0 0\n", "not a number"},
    };
    // No case declares 8 points and 6 faces, so finding the cube's sizes afterwards means that
    // nothing was replaced before the error was found.
    for (const Case& c : cases) {
        GlVokObj3 o;
        MakeCube(o);
        std::string error;
        EXPECT_FALSE(Read(c.text, o, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(o.points.size(), 8u) << c.text;
        EXPECT_EQ(o.faces.size(), 6u) << c.text;
    }
}

TEST(Off, CarriesEveryBlockTheBoardWrites) {
    // A section: an empty polygon, a one-index face, construction lines, and a line whose first
    // end (index 7) names a polyhedron vertex beyond the block's own points.
    GlVokObj3 o, back;
    o.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    o.faces = {{}, {2}, {0, 1}, {7, 2}, {65535, 0}};
    const std::string text = Written(o);
    EXPECT_NE(text.find("\r\n0 \r\n1 2 \r\n2 0 1 \r\n2 7 2 \r\n"), std::string::npos) << text;
    ASSERT_TRUE(Read(text, back));
    // Indices 7 and 65535 come back although the block has three points: ReadObj3Off does not hold
    // indices against the point count. ParseOffFile does, as its "uses point 3 of 3" case shows.
    EXPECT_EQ(back.faces, o.faces);
    EXPECT_EQ(Written(back), text);
}

TEST(Off, WritesEveryDigitAndRefusesNonFiniteCoordinates) {
    GlVokObj3 o, back;
    // The first two values need over 300 digits before the decimal point, so a short fixed buffer
    // would cut them. The .5 of the third is exact in binary and fits in six decimals, which is
    // why all three are compared with equality.
    o.points = {{1e300, -1.7976931348623157e308, 123456789012.5}};
    const std::string text = Written(o);
    ASSERT_TRUE(Read(text, back));
    EXPECT_EQ(back.points[0].x, 1e300);
    EXPECT_EQ(back.points[0].y, -1.7976931348623157e308);
    EXPECT_EQ(back.points[0].z, 123456789012.5);
    EXPECT_EQ(Written(back), text);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // The reader refuses "nan" as a number, so the writer has to fail here rather than produce
        // a block that cannot be loaded again.
        o.points[0].y = bad;
        zoz::TextOut out;
        EXPECT_FALSE(WriteObj3Off(o, out));
        EXPECT_FALSE(out.error.empty());
    }
}

// The tetrahedron as mesh tools write it, in the usual variants.
TEST(Off, ImportsTheUsualVariantsAsOneMesh) {
    for (const auto& v : zoz::test::OffVariants) {
        GlVokObj3 o;
        std::string error;
        // The keyword is classified apart from the parse, and nOFF counts as a mesh here because
        // the variants give it dimension 3.
        EXPECT_EQ(OffKeywordOf(v.text), OffKeyword::Mesh) << v.what;
        ASSERT_TRUE(ParseOffFile(v.text, o, error)) << v.what << ": " << error;
        ASSERT_EQ(o.points.size(), 4u) << v.what;
        for (std::size_t i = 1; i < 4; ++i) // point i is the unit vector along axis i
            EXPECT_EQ((std::vector<double>{o.points[i].x, o.points[i].y, o.points[i].z}),
                      (std::vector<double>{i == 1 ? 1.0 : 0, i == 2 ? 1.0 : 0, i == 3 ? 1.0 : 0}))
                << v.what;
        EXPECT_EQ(o.points[0].x + o.points[0].y + o.points[0].z, 0) << v.what;
        // The order of faces and of corners within a face must match too, so a colour or normal
        // mistaken for an index would show up here.
        EXPECT_EQ(o.faces, zoz::test::OffVariantFaces) << v.what;
    }
}

TEST(Off, ImportRefusesWhatItCannotReadWhole) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "not an OFF file"},
        {"# only a comment\n\n", "not an OFF file"},
        {"OFFX\n1 0 0\n0 0 0\n", "not an OFF file"},
        {"CCOFF\n1 0 0\n0 0 0\n", "not an OFF file"},
        {"XOFF\n1 0 0\n0 0 0\n", "not an OFF file"},
        {"OFF 4\n", "other than the counts"},
        {"OFF 4 4 x\n", "ends before"},
        {"OFF x\n", "other than the counts"},
        {"OFF\n", "ends before its counts"},
        {"nOFF\n", "ends before its dimension"},
        {"nOFF\nthree\n", "not a whole number"},
        {"OFF 4 4 0\n0 0 0\n1 0 0\n", "ends before its 4 points and 4 faces"},
        {"OFF\n3 2 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n", "ends before its 3 points and 2 faces"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1\n", "ends before"}, // a face cut short
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 3\n", "face 1 uses point 3 of 3"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 # 1 0\n3 0 1 2\n", "ends before"}, // the numbers shift
    };
    // Copied into a vector so that the texts shared with other tests can be added, each group with
    // the one message expected for it.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const char* text : zoz::test::OffOtherDimensions)
        all.push_back({text, "only 3-D meshes are read"});
    for (const char* text : zoz::test::OffBinaries)
        all.push_back({text, "binary OFF data"});
    for (const Case& c : all) {
        GlVokObj3 o;
        MakeCube(o);
        std::string error;
        EXPECT_FALSE(ParseOffFile(c.text, o, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(o.points.size(), 8u) << c.text;
    }
    // The word begins with OFF, yet it must not pass: the keyword has to match as a whole.
    EXPECT_EQ(OffKeywordOf("OFFICE\n"), OffKeyword::None);
    EXPECT_EQ(OffKeywordOf(zoz::test::OffOtherDimensions[0]), OffKeyword::OtherDimension);
    EXPECT_EQ(OffKeywordOf(zoz::test::OffBinaries[1]), OffKeyword::Binary);
    EXPECT_EQ(OffKeywordOf("OFF\n3 1 0\n"), OffKeyword::Mesh); // a text mesh, though cut short
}

TEST(Off, PointLineReaders) {
    zoz::TextIn in("0 0 1 1 0.5 0.5\n-1.5e1 +2 3 junk\n0.1 0.2 0.3 0.4 x\n7");
    GlVokKoor2f t[3];
    // ReadKoor2f leaves the rest of the line alone, so three calls take (0, 0), (1, 1) and (0.5,
    // 0.5) from the same line.
    for (auto& p : t)
        ASSERT_TRUE(ReadKoor2f(p, in));
    EXPECT_EQ(t[1].x, 1);
    EXPECT_EQ(t[2].y, 0.5);
    // The stream stands at the line end without having passed it; the next reader steps over it to
    // reach -1.5e1.
    EXPECT_TRUE(in.AtLineEnd());
    GlVokKoor p;
    ASSERT_TRUE(ReadKoor(p, in)); // the rest of the line is skipped unread
    EXPECT_EQ(p.x, -15);
    EXPECT_EQ(p.y, 2);
    GlVokKoorPlosk c;
    // Like ReadKoor, this skips what follows its numbers. Otherwise the "x" would be the next
    // thing ReadInt meets, instead of the 7.
    ASSERT_TRUE(ReadKoorPlosk(c, in));
    EXPECT_EQ(c.d, 0.4);
    int32_t n = 0;
    ASSERT_TRUE(zoz::ReadInt(in, n));
    EXPECT_EQ(n, 7);
    zoz::TextOut out;
    WriteKoor({1.5, -0.7071066, 0}, out);
    // Values are rounded, not cut: -0.7071066 becomes -0.707107, where cutting would give
    // -0.707106.
    EXPECT_EQ(out.text, "1.500000 -0.707107 0.000000 \r\n");
}

TEST(Off, Files) {
    GlVokObj3 cube, back;
    MakeCube(cube);
    const std::string path = testing::TempDir() + "zoz_off_test.off";
    ASSERT_TRUE(zoz::SaveObj3OffFile(path, cube));
    std::string error;
    ASSERT_TRUE(zoz::LoadObj3OffFile(path, back, error)) << error;
    EXPECT_EQ(back.faces, cube.faces);
    // The error text must say that the file could not be read, which sets this failure apart from
    // a file with bad contents.
    EXPECT_FALSE(zoz::LoadObj3OffFile(path + ".missing", back, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    // A mesh that cannot be written leaves the file as it was.
    GlVokObj3 bad = cube;
    // Point 7 is the last of the cube's eight, so seven good points come before the refusal.
    // Writing them straight to the file would already have destroyed the earlier mesh.
    bad.points[7].x = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(zoz::SaveObj3OffFile(path, bad));
    ASSERT_TRUE(zoz::LoadObj3OffFile(path, back, error)) << error;
    EXPECT_EQ(back.points[7].x, cube.points[7].x);
}

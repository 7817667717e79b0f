#include "toolkit/formats/off.h"

#include <gtest/gtest.h>

#include "toolkit/geometry/mesh.h"

namespace {
std::string Written(const GlVokObj3& o) {
    zoz::TextOut out;
    WriteObj3Off(o, out);
    return out.text;
}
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
    EXPECT_EQ(Written(o), "OFF\r\n3 1 0\r\n0.000000 0.000000 0.000000 \r\n1.000000 0.000000 0.000000 \r\n"
                          "0.000000 1.000000 0.000000 \r\n3 0 1 2 \r\n");
    EXPECT_EQ(Written(GlVokObj3{}), "OFF\r\n0 0 0\r\n");
}

TEST(Off, CubeAndSphereRoundTrip) {
    for (auto make : {MakeCube, MakePointSphere, MakeHexPrism}) {
        GlVokObj3 o, back;
        make(o);
        ASSERT_TRUE(Read(Written(o), back));
        ASSERT_EQ(back.points.size(), o.points.size());
        for (std::size_t i = 0; i < o.points.size(); ++i) {
            EXPECT_NEAR(back.points[i].x, o.points[i].x, 5e-7);
            EXPECT_NEAR(back.points[i].y, o.points[i].y, 5e-7);
            EXPECT_NEAR(back.points[i].z, o.points[i].z, 5e-7);
        }
        EXPECT_EQ(back.faces, o.faces);
    }
    GlVokObj3 empty;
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
    EXPECT_EQ(o.faces[1], (std::vector<std::uint16_t>{3, 2, 1, 0}));
    // Cut short after the counts: points at the origin and empty faces.
    ASSERT_TRUE(Read("OFF\r\n2 1 0\r\n", o));
    EXPECT_EQ(o.points.size(), 2u);
    EXPECT_EQ(o.points[1].x, 0);
    ASSERT_EQ(o.faces.size(), 1u);
    EXPECT_TRUE(o.faces[0].empty());
}

TEST(Off, BlocksEmbeddedInALongerText) {
    GlVokObj3 cube, a, b;
    MakeCube(cube);
    const std::string text = Written(cube) + Written(GlVokObj3{}) + "after\r\n";
    zoz::TextIn in(text);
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
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 3\n", "face 1 uses point 3 of 3"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 65536\n", "uses point 65536"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 -1 2\n", "uses point -1"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n2 0 1\n", "face 1 has 2 indices"},
        {"OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n0\n", "face 1 has 0 indices"},
        {"OFF\n-3 1 0\n", "point count -3"},
        {"OFF\n3 -1 0\n", "face count -1"},
        {"OFF\n70000 1 0\n", "point count 70000"},
        {"OFF\n2147483648 1 0\n", "out of range"},
        {"OFF\n3.5 1 0\n", "not a whole number"},
        {"OFF\n1 1 0\nnan 0 0\n", "not a number"},
        {"OFF\n1 1 0\n1e999 0 0\n", "not a number"},
        {"OFF\n1 0 0\n0x1 0 0\n", "not a number"},
        {"OFF\n0 1 0\n3\n", "uses point 0 of 0"}, // cut short, but no point to use
    };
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

TEST(Off, PointLineReaders) {
    zoz::TextIn in("0 0 1 1 0.5 0.5\n-1.5e1 +2 3 junk\n0.1 0.2 0.3 0.4 x\n7");
    GlVokKoor2f t[3];
    for (auto& p : t)
        ASSERT_TRUE(ReadKoor2f(p, in));
    EXPECT_EQ(t[1].x, 1);
    EXPECT_EQ(t[2].y, 0.5);
    EXPECT_TRUE(in.AtLineEnd());
    GlVokKoor p;
    ASSERT_TRUE(ReadKoor(p, in)); // the rest of the line is skipped unread
    EXPECT_EQ(p.x, -15);
    EXPECT_EQ(p.y, 2);
    GlVokKoorPlosk c;
    ASSERT_TRUE(ReadKoorPlosk(c, in));
    EXPECT_EQ(c.d, 0.4);
    int32_t n = 0;
    ASSERT_TRUE(zoz::ReadInt(in, n));
    EXPECT_EQ(n, 7);
    zoz::TextOut out;
    WriteKoor({1.5, -0.7071066, 0}, out);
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
    EXPECT_FALSE(zoz::LoadObj3OffFile(path + ".missing", back, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

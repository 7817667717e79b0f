/*
 * Saves boards to text and to disk, loads them back, and checks both what comes through and what
 * is refused. Saved() turns a board into one string, so comparing two such strings shows whether a
 * load restored the board or left it untouched, without going field by field. FillEveryKind
 * supplies a board whose references reach the polyhedron, the user points and the sections. Tests
 * that touch the disk create a ScopedTempDir first and then use bare file names. Messages are read
 * from the top window, so those checks have to follow the load or save that raised them before
 * another window opens.
 */
#include "apps/board/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <sys/resource.h>

#include "apps/board/geometry.h"
#include "apps/board/settings.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/apps/board/board_fixture.h"
#include "tests/toolkit/formats/off_variants.h"
#include "toolkit/dialogs/file_dialog.h"
#include "toolkit/formats/off.h"
#include "toolkit/geometry/mesh.h"

namespace {

using zoz::test::BoardTest;
using zoz::test::ScopedTempDir;

constexpr auto& TitleImpossible = "Невозможно"_w1251;
// Compared as the start of a message, not as the whole: a bad number adds its line after this
// text, as in " (строка 28)".
constexpr auto& TextDamaged = "Файл поврежден"_w1251;
// "Cохранение загружено успешно!", its first letter a Latin C.
constexpr auto& TextLoaded = "Cохранение загружено успешно!"_w1251;
constexpr auto& TextUnknownType = "Невозможно установить тип файла"_w1251;

// Uses EXPECT, not ASSERT, because a gtest ASSERT returns void and cannot stand in a function that
// returns a string. After a failed write the test goes on with whatever out.text holds.
std::string Saved(GlVokWnd* w) {
    zoz::TextOut out;
    EXPECT_TRUE(zoz::WriteZsd(w->UserMemory, out)) << out.error;
    return out.text;
}

bool WriteText(const std::string& name, const std::string& text) {
    return zoz::WriteFileBytes(name, text.data(), text.size());
}

// Gives the file as a string so that it compares directly with the result of Saved().
std::string ReadText(const std::string& name) {
    std::vector<unsigned char> bytes;
    zoz::ReadFileBytes(name, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// A board with every kind of element: sections with construction lines, references to section
// vertices, and every kind of dependency record.
void FillEveryKind(GlVokWnd* w) {
    // The polyhedron comes first: the sections below are cut from it, and the references name its
    // vertices by number.
    DoskaNewPolyhedron(w, MakeCube);
    // The values go beyond the easy ones: a negative zero, a seven-digit number with a fraction,
    // and plain negatives. Points 0, 1 and 2 also define the sections cut below.
    BoardUserPoints(w) = {{1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {-0.0, 1234567.125, -1}, {0.25, -0.5, 1}};
    // A reference is an owner and an index. Owner -2 is the polyhedron, -1 the user points, and 0
    // or more the section of that number. So {-2, 4} is cube vertex 4, and {-1, 1} is the user
    // point at (2, 1, 0).
    const DPoint throughVertex[3] = {{-2, 4}, {-1, 1}, {-1, 2}};
    // Cube vertices 2 and 3 share an edge, so this plane contains a whole edge and not just one
    // corner.
    const DPoint throughEdge[3] = {{-1, 0}, {-2, 2}, {-2, 3}};
    // A failed ASSERT leaves only this helper. The calling test carries on with a partly filled
    // board, so look here first when later checks fail in bulk.
    ASSERT_TRUE(SectionFromChosen(w, throughVertex));
    ASSERT_TRUE(SectionFromChosen(w, throughEdge));
    // The second segment runs from vertex 3 of section 1 to vertex 0 of section 0, so both
    // sections must exist by now.
    BoardSegments(w) = {{DPoint{-2, 0}, DPoint{-1, 4}}, {DPoint{1, 3}, DPoint{0, 0}}};
    BoardSurfaces(w) = {{{-2, 0}, {-2, 1}, {-1, 0}}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}};
    // A record holds numbers, points and references. With two numbers and three points, the
    // numbers are a user point and a segment: here point 4, whose position opens the point list,
    // and segment 0.
    BoardDeps(w).push_back({{4, 0}, {{0.25, -0.5, 1}, {1, 1, -1}, {0, 0, 0}}, {}});
    // One number, four points and three references. The last point, (1, 0, 0), is the position of
    // user point 0, which the last reference names.
    BoardDeps(w).push_back(
        {{3}, {{0, 0, 0}, {1, 1, -1}, {1, -1, -1}, {1, 0, 0}}, {{-2, 0}, {-2, 1}, {-1, 0}}});
    // A record with nothing in it still has to be written with its three zero counts and read back
    // as a record, or the ones after it would shift.
    BoardDeps(w).push_back({{}, {}, {}});
    BoardDeps(w).push_back({{1, 2, 3}, {{9, 9, 9}}, {{-1, 0}, {1, 2}}});
    // The first value is the yaw and the last the zoom. The file puts them in another order, so
    // five different values expose a mix-up.
    BoardCamera(w) = {12.5, -33.25, 0.1234567, -0.7654321, 1.2345678};
    BoardColor(w)[3] = {0.1, 0.2, 0.3, 0.4};
    // Differs from the starting 0.05, so a reader that skipped the sizes would be noticed when the
    // board is saved again.
    BoardSize(w)[1] = 0.0625;
}

TEST_F(BoardTest, WritesTheSaveFileLineByLine) {
    // The file puts the zoom first: these values come out as 1.5, 10, -20, 0.25, -0.125 on the
    // second line.
    BoardCamera(board) = {10, -20, 0.25, -0.125, 1.5};
    BoardPolyhedron(board).points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    BoardPolyhedron(board).faces = {{0, 1, 2}};
    BoardUserPoints(board) = {{0.5, 0.25, 0}};
    GlVokObj3 section;
    section.points = {{0, 0, 0}, {1, 0, 0}};
    // Indices in a section's line run on from its own points into the polyhedron's. With two
    // section points, 3 means polyhedron vertex 3 - 2 = 1, while 1 is the section's own second
    // point.
    section.faces = {{}, {3, 1}}; // an empty polygon and a line to polyhedron vertex 1
    BoardSections(board) = {section};
    BoardSegments(board) = {{DPoint{-2, 0}, DPoint{-1, 0}}};
    BoardSurfaces(board) = {{{-2, 0}, {-2, 1}, {-1, 0}}};
    BoardDeps(board) = {{{0, 0}, {{0.5, 0.25, 0}, {0, 0, 0}, {1, 0, 0}}, {}}};
    // After the header come the camera, twelve colours, six sizes and the polyhedron as OFF. Then
    // follow counted lists: user points, sections (each an OFF block), segments, surfaces and
    // records, the last count carrying the word "fds". The spaces before some line ends belong to
    // the format, and the edge count is written as 0.
    const std::string expected =
        "ZSD (v.6)\r\n"
        "1.5000000 10.000000 -20.000000 0.250000 -0.1250000\r\n"
        "1.000000 1.000000 1.000000 0.329000\r\n"
        "1.000000 0.000000 0.000000 0.600000\r\n"
        "0.000000 1.000000 0.000000 0.600000\r\n"
        "0.000000 1.000000 1.000000 0.600000\r\n"
        "1.000000 1.000000 1.000000 0.600000\r\n"
        "1.000000 0.500000 0.000000 0.600000\r\n"
        "1.000000 0.500000 0.000000 0.600000\r\n"
        "0.000000 0.000000 1.000000 0.600000\r\n"
        "0.313725 0.941176 0.235294 0.600000\r\n"
        "1.000000 1.000000 0.000000 0.600000\r\n"
        "0.500000 0.000000 0.500000 0.600000\r\n"
        "0.000000 0.000000 0.000000 1.000000\r\n"
        "0.050000\r\n0.050000\r\n0.050000\r\n3.000000\r\n3.000000\r\n3.000000\r\n"
        "OFF\r\n3 1 0\r\n"
        "0.000000 0.000000 0.000000 \r\n1.000000 0.000000 0.000000 \r\n"
        "0.000000 1.000000 0.000000 \r\n3 0 1 2 \r\n"
        "1\r\n0.500000 0.250000 0.000000 \r\n"
        "1\r\nOFF\r\n2 2 0\r\n"
        "0.000000 0.000000 0.000000 \r\n1.000000 0.000000 0.000000 \r\n0 \r\n2 3 1 \r\n"
        "1\r\n-2 0 -1 0\r\n"
        "1\r\n3 -2 0 -2 1 -1 0 \r\n"
        "1 fds\r\n2\r\n0 0 \r\n3\r\n"
        "0.500000 0.250000 0.000000 \r\n0.000000 0.000000 0.000000 \r\n"
        "1.000000 0.000000 0.000000 \r\n0\r\n";
    EXPECT_EQ(Saved(board), expected);

    // Read back into another board, it is the same board.
    GlVokWnd* other = NewBoard();
    const zoz::BoardFileRead r = zoz::ParseBoardFile(expected, other->UserMemory, true);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Saved(other), expected);
}

TEST_F(BoardTest, SaveLoadSaveIsByteIdentical) {
    ScopedTempDir dir;
    FillEveryKind(board);
    // Face 0 of a section is its polygon and the faces after it are lines. Without this guard the
    // comparison below could pass without ever covering lines.
    ASSERT_GT(BoardSections(board)[0].faces.size(), 1u); // construction lines are there
    const std::string first = Saved(board);
    ASSERT_TRUE(DoskaSaveZsd(board, "every.zsd"));
    EXPECT_EQ(ReadText("every.zsd"), first);

    GlVokWnd* other = NewBoard();
    ASSERT_TRUE(DoskaLoadZsd("EVERY.ZSD", other, true)); // names are matched without case
    EXPECT_EQ(TopText(), "Cохранение загружено успешно!"_w1251);
    // The file lists no edges, so the cube's 12 have to be worked out from its faces after
    // loading.
    EXPECT_EQ(BoardEdges(other).size(), 12u); // rebuilt
    // A load with the last argument true counts as a change to the board; one with false does not,
    // as SnapshotLoadsKeepTheCameraAndTellNothing checks.
    EXPECT_EQ(BoardFlag(other)[zoz::BoardFlagChanged], 1);
    ASSERT_TRUE(DoskaSaveZsd(other, "again.zsd"));
    EXPECT_EQ(ReadText("again.zsd"), first);
}

TEST_F(BoardTest, HeadersAndVersions) {
    ScopedTempDir dir;
    FillEveryKind(board);
    const std::string text = Saved(board);
    // The body begins with the line end that closed the old header, so putting another header in
    // front replaces the first line and nothing else.
    const std::string body = text.substr(text.find("\r\n"));
    // Letter case and text after the closing parenthesis do not matter, but the version has to be
    // 6 as a whole: 60 and a number too long for an integer are refused. "OFFICE" shows that
    // merely starting with OFF does not make a file an OFF file.
    struct Case {
        const char* header;
        bool loads;
        const char* message; // the message box text, for a refusal
    } cases[] = {
        {"ZSD (v.6)", true, nullptr},
        {"zsd (v.6)", true, nullptr},
        {"Zsd (V.6) made by hand", true, nullptr},
        {"ZSD (v.60)", false, "Нужен файл версии (6)"_w1251},
        {"ZSD (v.5)", false, "Нужен файл версии (6)"_w1251},
        {"ZSD", false, "Нужен файл версии (6)"_w1251},
        {"ZSD (v.6000000000000000000000000000000000000000)", false, "Нужен файл версии (6)"_w1251},
        {"Board 6", false, "Невозможно установить тип файла"_w1251},
        {"OFFICE", false, "Невозможно установить тип файла"_w1251},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteText("h.zsd", c.header + body));
        GlVokWnd* other = NewBoard();
        // Marks the target board with four points, so that a refused load which still touched the
        // polyhedron would show below.
        MakeTetrahedron(BoardPolyhedron(other));
        EXPECT_EQ(DoskaLoadZsd("h.zsd", other, true), c.loads) << c.header;
        EXPECT_EQ(BoardFlag(other)[zoz::BoardFlagChanged], 1) << c.header; // whatever the outcome
        if (c.loads) {
            EXPECT_EQ(Saved(other), text) << c.header;
        } else {
            EXPECT_EQ(BoardPolyhedron(other).points.size(), 4u) << c.header;
            EXPECT_EQ(TopCaption(), TitleImpossible) << c.header;
            EXPECT_EQ(TopText(), c.message) << c.header;
        }
    }
    EXPECT_EQ(ZsdVersionOf("ZSD (v.6)"), 6);
    EXPECT_EQ(ZsdVersionOf("ZSD (v.-6)"), -6); // the first character is taken whatever it is
    // No digits after the dot give 0, whether another character stands there or the header just
    // ends. As 0 is not 6, such a header is refused like any other version.
    EXPECT_EQ(ZsdVersionOf("ZSD (v.x)"), 0);
    EXPECT_EQ(ZsdVersionOf("ZSD (v."), 0);
}

TEST_F(BoardTest, SnapshotLoadsKeepTheCameraAndTellNothing) {
    ScopedTempDir dir;
    FillEveryKind(board);
    ASSERT_TRUE(DoskaSaveZsd(board, "s.zsd"));
    GlVokWnd* other = NewBoard();
    // Values the file does not hold, so it is clear afterwards whether the camera was kept or
    // read.
    BoardCamera(other) = {1, 2, 3, 4, 5};
    const std::size_t windows = WndList.size();
    ASSERT_TRUE(DoskaLoadZsd("s.zsd", other, false));
    EXPECT_EQ(BoardCamera(other), (std::array<double, 5>{1, 2, 3, 4, 5}));
    // Each message box is a window in WndList, so an unchanged count means the load said nothing.
    EXPECT_EQ(WndList.size(), windows); // no message box
    EXPECT_EQ(BoardFlag(other)[zoz::BoardFlagChanged], 0);
    EXPECT_EQ(BoardUserPoints(other).size(), 5u);
    ASSERT_TRUE(DoskaLoadZsd("s.zsd", other, true));
    EXPECT_EQ(BoardCamera(other)[zoz::CameraZoom], 1.2345678);
    EXPECT_EQ(BoardCamera(other)[zoz::CameraYaw], 12.5);
    EXPECT_FALSE(DoskaLoadZsd("missing.zsd", other, false));
    // The one extra window is the success message of the load with true. The missing file adds
    // none, because it was asked for with false.
    EXPECT_EQ(WndList.size(), windows + 1);
}

TEST_F(BoardTest, OffFilesImportCentredIntoTheBoard) {
    ScopedTempDir dir;
    FillEveryKind(board);
    // A cube shifted by (10, 0, 0), counts on the header line, a comment, colours after a face.
    ASSERT_TRUE(WriteText("shifted.off", "off 8 6 12\r\n# a cube\r\n"
                                         "11 1 -1\r\n11 -1 -1\r\n9 -1 -1\r\n9 1 -1\r\n"
                                         "11 1 1\r\n11 -1 1\r\n9 -1 1\r\n9 1 1\r\n"
                                         "4 3 2 1 0 255 0 0\r\n4 5 6 7 4\r\n4 1 5 4 0\r\n"
                                         "4 2 6 5 1\r\n4 3 7 6 2\r\n4 7 3 0 4\r\n"));
    // Both are copies, taken before the load, since BoardColor and BoardCamera give access to the
    // live board.
    const auto colours = BoardColor(board);
    const auto camera = BoardCamera(board);
    ASSERT_TRUE(DoskaLoadZsd("shifted.off", board, true));
    GlVokObj3 cube;
    MakeCube(cube);
    ASSERT_EQ(BoardPolyhedron(board).points.size(), 8u);
    // The x values 11 and 9 average 10, so centring turns them into 1 and -1. The box is already 2
    // across like the built-in cube, so scaling leaves it alone and the points match MakeCube.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(BoardPolyhedron(board).points[i].x, cube.points[i].x);
        EXPECT_DOUBLE_EQ(BoardPolyhedron(board).points[i].z, cube.points[i].z);
    }
    // Faces keep the file's order and direction, and the three colour numbers after the first face
    // must not end up as indices.
    EXPECT_EQ(BoardPolyhedron(board).faces, cube.faces);
    EXPECT_EQ(BoardEdges(board).size(), 12u);
    // Everything built on the old polyhedron goes, because its references would now name vertices
    // of a different solid.
    EXPECT_TRUE(BoardUserPoints(board).empty() && BoardSections(board).empty() && BoardDeps(board).empty());
    EXPECT_TRUE(BoardSegments(board).empty() && BoardSurfaces(board).empty());
    // An OFF import brings no board colours and no camera, so the board keeps its own.
    EXPECT_EQ(BoardColor(board)[3].a, colours[3].a);
    EXPECT_EQ(BoardCamera(board), camera);
    // A save file keeps its polyhedron where it was saved.
    BoardPolyhedron(board).points[0].x += 5;
    ASSERT_TRUE(DoskaSaveZsd(board, "moved.zsd"));
    ASSERT_TRUE(DoskaLoadZsd("moved.zsd", board, false));
    // The saved x was 1 + 5 = 6. Centring would have shifted the solid by 5/8 and scaling would
    // have shrunk its new width of 7 to 2, so an exact 6 shows that neither was applied.
    EXPECT_EQ(BoardPolyhedron(board).points[0].x, 6);
}

// The OFF variants that tools write, each chosen in the board's load dialog: the same
// tetrahedron, centred and scaled to the built-in solids' size (from 1 across to 2).
TEST_F(BoardTest, OffVariantsLoadThroughTheLoadDialog) {
    ScopedTempDir dir;
    for (const auto& v : zoz::test::OffVariants) {
        ASSERT_TRUE(WriteText("v.off", v.text));
        // Refilled for every variant: an import that failed to clear the old user points or
        // records would be caught in each round, not only in the first.
        FillEveryKind(board);
        DoskaLoadDialog(board);
        // The dialog keeps its callback in the first user pointer of its window. Calling it
        // directly stands in for choosing the file by hand, and the dialog must still be the top
        // window here.
        const auto load = reinterpret_cast<FileDlgCallback>(TopWnd()->UserMemory.Pointers[0]);
        ASSERT_TRUE(load("v.off", board, 1)) << v.what;
        EXPECT_EQ(TopText(), TextLoaded) << v.what;
        const auto& points = BoardPolyhedron(board).points;
        ASSERT_EQ(points.size(), 4u) << v.what;
        for (std::size_t i = 0; i < 4; ++i) {
            // With corners at 0 and 1, the mean of an axis is 1/4 because one vertex of four lies
            // at 1. Doubling the size gives (0 - 0.25) * 2 = -0.5 and (1 - 0.25) * 2 = 1.5.
            const GlVokKoor expected = {i == 1 ? 1.5 : -0.5, i == 2 ? 1.5 : -0.5, i == 3 ? 1.5 : -0.5};
            EXPECT_DOUBLE_EQ(points[i].x, expected.x) << v.what << " point " << i;
            EXPECT_DOUBLE_EQ(points[i].y, expected.y) << v.what << " point " << i;
            EXPECT_DOUBLE_EQ(points[i].z, expected.z) << v.what << " point " << i;
        }
        EXPECT_EQ(BoardPolyhedron(board).faces, zoz::test::OffVariantFaces) << v.what;
        EXPECT_EQ(BoardEdges(board).size(), 6u) << v.what;
        EXPECT_TRUE(BoardUserPoints(board).empty() && BoardDeps(board).empty()) << v.what;
    }
}

TEST_F(BoardTest, OffFilesOfAnotherDimensionOrBinaryAreRefusedSayingWhy) {
    ScopedTempDir dir;
    const std::string dimension = "Загрузить можно только трехмерный многогранник"_w1251;
    const std::string binary = "Двоичный файл OFF загрузить нельзя, нужен текстовый"_w1251;
    std::vector<std::pair<const char*, std::string>> cases;
    for (const char* text : zoz::test::OffOtherDimensions)
        cases.emplace_back(text, dimension);
    for (const char* text : zoz::test::OffBinaries)
        cases.emplace_back(text, binary);
    // A ZSD header on the second line does not count: the file is refused as an unknown type, not
    // read as a save.
    cases.emplace_back("# not even an OFF file\nZSD (v.6)\n", TextUnknownType);
    FillEveryKind(board);
    const std::string before = Saved(board);
    for (const auto& [text, message] : cases) {
        // The fixtures are C strings, so what reaches the file ends at the first zero byte.
        ASSERT_TRUE(WriteText("r.off", text));
        EXPECT_FALSE(DoskaLoadZsd("r.off", board, true)) << text;
        EXPECT_EQ(TopCaption(), TitleImpossible) << text;
        EXPECT_EQ(TopText(), message) << text;
        // The board is compared after every refusal, so a half-applied load is reported with the
        // text that caused it.
        EXPECT_EQ(Saved(board), before) << text;
    }
}

// A box of the given sides at the given corner, as an OFF file.
std::string BoxOff(double sx, double sy, double sz, double at) {
    std::string text = "OFF\n8 6 12\n";
    // The low three bits of i choose the side on x, y and z: vertex 5 (binary 101) is far on x and
    // z and near on y, and vertex 0 is the given corner. std::to_string keeps six decimals, so
    // finer sides would be rounded.
    for (int i = 0; i < 8; ++i)
        text += std::to_string(at + (i & 1 ? sx : 0)) + ' ' + std::to_string(at + (i & 2 ? sy : 0)) + ' ' +
                std::to_string(at + (i & 4 ? sz : 0)) + '\n';
    // Each face runs counter-clockwise seen from outside the box, provided the sides are positive.
    return text + "4 0 2 3 1\n4 4 5 7 6\n4 0 1 5 4\n4 2 6 7 3\n4 0 4 6 2\n4 1 3 7 5\n";
}

// Needs at least one point. Starting from the first point and not from zero keeps a solid far from
// the origin, such as one at 5000, from being measured back to 0.
std::array<double, 3> Extents(const GlVokObj3& o) {
    GlVokKoor lo = o.points[0], hi = o.points[0];
    for (const GlVokKoor& p : o.points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
}

// A part 900 units across and one 0.1 across both come in at the size of the built-in cube,
// centred, their proportions kept; a save file keeps the size it was saved with.
TEST_F(BoardTest, ImportedMeshesTakeTheBuiltInSolidsSize) {
    ScopedTempDir dir;
    DoskaNewPolyhedron(board, MakeCube);
    const double builtIn = Extents(BoardPolyhedron(board))[0];
    ASSERT_EQ(builtIn, 2);
    for (const auto& [sides, at] : {std::pair{std::array<double, 3>{900, 450, 300}, 5000.0},
                                    std::pair{std::array<double, 3>{0.05, 0.1, 0.025}, 0.3}}) {
        ASSERT_TRUE(WriteText("part.off", BoxOff(sides[0], sides[1], sides[2], at)));
        ASSERT_TRUE(DoskaLoadZsd("part.off", board, true)) << sides[0];
        const auto e = Extents(BoardPolyhedron(board));
        // The longest side becomes 2 and the others keep their ratio to it: 900, 450, 300 come in
        // as 2, 1, 0.667, and 0.05, 0.1, 0.025 as 1, 2, 0.5.
        const double largest = std::max({sides[0], sides[1], sides[2]});
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(e[k], builtIn * sides[k] / largest, 1e-9) << sides[0] << " axis " << k;
        GlVokKoor sum;
        for (const GlVokKoor& p : BoardPolyhedron(board).points)
            sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
        // Centred means that the vertex coordinates sum to zero on each axis. The tolerance covers
        // rounding, since the first box starts out 5000 units from the origin.
        EXPECT_NEAR(std::fabs(sum.x) + std::fabs(sum.y) + std::fabs(sum.z), 0, 1e-9) << sides[0];
    }
    // The reader itself keeps the file's numbers.
    GlVokObj3 raw;
    std::string error;
    ASSERT_TRUE(ParseOffFile(BoxOff(900, 450, 300, 5000), raw, error)) << error;
    // Shows that scaling belongs to the import step in DoskaLoadZsd and not to ParseOffFile.
    EXPECT_EQ(Extents(raw)[0], 900);
    // The board's own save is loaded at its own size.
    ASSERT_TRUE(ParseOffFile(BoxOff(900, 450, 300, 5000), BoardPolyhedron(board), error));
    // The solid was parsed straight into the board, past the import step, so the board now holds a
    // size that an OFF load would not have left.
    ASSERT_TRUE(DoskaSaveZsd(board, "big.zsd"));
    GlVokWnd* other = NewBoard();
    ASSERT_TRUE(DoskaLoadZsd("big.zsd", other, true));
    EXPECT_EQ(Extents(BoardPolyhedron(other))[0], 900);
    // Vertex 0 is the box corner, so 5000 shows that the position was kept as well as the size.
    EXPECT_EQ(BoardPolyhedron(other).points[0].x, 5000);
}

// Every file cut short before its last line is refused and changes nothing.
TEST_F(BoardTest, ATruncatedFileIsAFailure) {
    ScopedTempDir dir;
    FillEveryKind(board);
    const std::string text = Saved(board);
    GlVokWnd* other = NewBoard();
    DoskaNewPolyhedron(other, MakeOctahedron);
    const std::string before = Saved(other);
    int cuts = 0;
    // Cuts after every line end except the last, which would give the complete file: the condition
    // stops once nothing follows the pair of line-end bytes. Searching from end + 2 moves on to
    // the next line.
    for (std::size_t end = text.find("\r\n"); end + 2 < text.size(); end = text.find("\r\n", end + 2)) {
        ASSERT_TRUE(WriteText("cut.zsd", text.substr(0, end + 2)));
        EXPECT_FALSE(DoskaLoadZsd("cut.zsd", other, true)) << "cut after byte " << end + 2;
        ++cuts;
    }
    // Guards the loop itself: with a short text or a wrong search it could finish after few cuts
    // and prove little.
    EXPECT_GT(cuts, 100);
    // One comparison after all the cuts is enough, because any load that got through in part would
    // have left its mark on this board.
    EXPECT_EQ(Saved(other), before);
    EXPECT_EQ(TopCaption(), TitleImpossible);
    EXPECT_EQ(TopText().rfind(TextDamaged, 0), 0u) << TopText();
}

// Each fixture changes one line of a small valid file.
TEST_F(BoardTest, EveryCountIndexAndReferenceIsChecked) {
    ScopedTempDir dir;
    BoardPolyhedron(board).points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    BoardPolyhedron(board).faces = {{0, 1, 2}};
    BoardUserPoints(board) = {{0.5, 0.25, 0}};
    GlVokObj3 section;
    section.points = {{0, 0, 0}, {1, 0, 0}};
    section.faces = {{}, {3, 1}};
    BoardSections(board) = {section};
    BoardSegments(board) = {{DPoint{-2, 0}, DPoint{-1, 0}}};
    BoardSurfaces(board) = {{{-2, 0}, {-2, 1}, {-1, 0}}};
    BoardDeps(board) = {{{0, 0}, {{0.5, 0.25, 0}, {0, 0, 0}, {1, 0, 0}}, {}}};
    const std::string good = Saved(board);
    // The counts here fix the limits: three polyhedron points, one user point, one section of two
    // points and one segment. In the section's line, 2 to 4 therefore name polyhedron vertices 0
    // to 2, so 4 loads and 5 does not, while 2 as the second end is already past the section's own
    // points.
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        bool loads;
    } cases[] = {
        {"polyhedron index past its points", "\r\n3 0 1 2 \r\n", "\r\n3 0 1 3 \r\n", false},
        {"section polygon index past its points", "\r\n0 \r\n2 3 1", "\r\n1 2 \r\n2 3 1", false},
        {"line end past the polyhedron", "\r\n2 3 1 \r\n", "\r\n2 5 1 \r\n", false},
        {"line end on the last polyhedron vertex", "\r\n2 3 1 \r\n", "\r\n2 4 1 \r\n", true},
        {"line's second end past the section", "\r\n2 3 1 \r\n", "\r\n2 3 2 \r\n", false},
        {"segment on a missing vertex", "\r\n-2 0 -1 0\r\n", "\r\n-2 3 -1 0\r\n", false},
        {"segment of an unknown owner", "\r\n-2 0 -1 0\r\n", "\r\n-3 0 -1 0\r\n", false},
        {"segment on a missing section", "\r\n-2 0 -1 0\r\n", "\r\n1 0 -1 0\r\n", false},
        {"segment on a negative index", "\r\n-2 0 -1 0\r\n", "\r\n-2 -1 -1 0\r\n", false},
        {"segment past any section's size", "\r\n-2 0 -1 0\r\n", "\r\n0 70000 -1 0\r\n", false},
        // A section rebuilt with fewer vertices leaves such references behind: they load.
        {"segment on a vanished section vertex", "\r\n-2 0 -1 0\r\n", "\r\n0 9 -1 0\r\n", true},
        {"surface on a missing user point", "3 -2 0 -2 1 -1 0 ", "3 -2 0 -2 1 -1 1 ", false},
        {"surface of a negative size", "3 -2 0 -2 1 -1 0 ", "-3 -2 0 -2 1 -1 0 ", false},
        {"point on a missing user point", "\r\n0 0 \r\n", "\r\n1 0 \r\n", false},
        {"point on a missing segment", "\r\n0 0 \r\n", "\r\n0 1 \r\n", false},
        {"negative user point count", "\r\n1\r\n0.500000", "\r\n-1\r\n0.500000", false},
        {"text for a number", "0.500000 0.250000 0.000000", "0.500000 x 0.000000", false},
        {"more sections than written", "\r\n1\r\nOFF\r\n2 2 0", "\r\n2\r\nOFF\r\n2 2 0", false},
    };
    GlVokWnd* other = NewBoard();
    for (const Case& c : cases) {
        std::string text = good;
        // The first match is replaced, so each pattern carries enough of its neighbours, line ends
        // and trailing spaces included, to hit the intended place. Change the board above and
        // these patterns must follow.
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, std::string(c.from).size(), c.to);
        ASSERT_TRUE(WriteText("f.zsd", text));
        // Reset for each case, since a case that loads replaces the polyhedron and the next
        // comparison needs a known start.
        DoskaNewPolyhedron(other, MakeIcosahedron);
        const std::string before = Saved(other);
        EXPECT_EQ(DoskaLoadZsd("f.zsd", other, true), c.loads) << c.name;
        if (c.loads) continue;
        EXPECT_EQ(Saved(other), before) << c.name;
        EXPECT_EQ(TopCaption(), TitleImpossible) << c.name;
        EXPECT_EQ(TopText().rfind(TextDamaged, 0), 0u) << c.name;
    }
    // A bad number names its line.
    std::string text = good;
    // The replacement has the same eight characters but two dots. Its line is 28: header 1, camera
    // 2, colours 3 to 14, sizes 15 to 20, polyhedron 21 to 26, user point count 27.
    text.replace(text.find("0.500000 0.250000 0.000000"), 8, "0.5.0000");
    ASSERT_TRUE(WriteText("f.zsd", text));
    EXPECT_FALSE(DoskaLoadZsd("f.zsd", other, true));
    EXPECT_EQ(TopText(), std::string(TextDamaged) + " (строка 28)"_w1251);
}

TEST_F(BoardTest, RecordsOfAnotherShapeAreCarriedWhateverTheyName) {
    DoskaNewPolyhedron(board, MakeCube);
    // Neither record has a shape whose references are looked up, so owner -7 and index 70000 pass
    // through unchanged.
    BoardDeps(board) = {{{5}, {}, {{-7, 3}}}, {{-1, 70000}, {{1, 2, 3}}, {{4, 99}, {-1, 5}, {-2, -1}}}};
    const std::string text = Saved(board);
    GlVokWnd* other = NewBoard();
    const zoz::BoardFileRead r = zoz::ParseBoardFile(text, other->UserMemory, true);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Saved(other), text);
    // The same references in a record that uses them are refused.
    BoardDeps(board) = {{{0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-7, 3}, {-2, 0}, {-2, 1}}}};
    BoardSections(board).emplace_back().faces.emplace_back();
    // With one number, three points and three references the record is checked, and the unknown
    // owner -7 makes the parse fail.
    EXPECT_FALSE(zoz::ParseBoardFile(Saved(board), other->UserMemory, true).ok);
}

TEST_F(BoardTest, ASaveThatFailsLeavesTheOldFileAndSaysSo) {
    ScopedTempDir dir;
    FillEveryKind(board);
    ASSERT_TRUE(DoskaSaveZsd(board, "keep.zsd"));
    const std::string old = ReadText("keep.zsd");
    // A number that no reader takes back is not written.
    BoardUserPoints(board).push_back({std::numeric_limits<double>::quiet_NaN(), 0, 0});
    EXPECT_FALSE(DoskaSaveZsd(board, "keep.zsd"));
    EXPECT_EQ(ReadText("keep.zsd"), old);
    // Takes the unwritable number out again, so that the failures below can come only from the
    // disk limit.
    BoardUserPoints(board).pop_back();
    // A full disk: writes stop after 100 bytes.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write crosses the size limit. Ignored, it lets
    // the write fail with an error that the save can report.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; the hard one stays, so the old value can be put back without
    // special rights.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    // Makes the board differ from keep.zsd, so a save that did get through would show in the file.
    BoardUserPoints(board).push_back({7, 7, 7});
    // Results are stored and checked later, because the limit holds for every file this process
    // writes, test reports included.
    const bool saved100 = DoskaSaveZsd(board, "keep.zsd");
    // "keep" gets the extension and becomes keep.zsd, so both ways of saving aim at the same
    // existing file.
    const bool savedAs = DoskaSaveAs(board, "keep");
    // The limit is lifted before the signal handling is restored; in the other order a write in
    // between could end the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(saved100);
    EXPECT_FALSE(savedAs);
    EXPECT_EQ(TopCaption(), TitleImpossible);
    EXPECT_EQ(TopText(), "Не удалось сохранить файл"_w1251);
    EXPECT_EQ(ReadText("keep.zsd"), old);
    // No temporary file is left behind.
    EXPECT_EQ(zoz::ListDir("*").size(), 1u);
    // A folder that does not exist.
    EXPECT_FALSE(DoskaSaveZsd(board, "no such folder\\x.zsd"));
}

TEST_F(BoardTest, SaveAsChecksTheTypedName) {
    ScopedTempDir dir;
    // These strings must outlive the table below, which holds only their c_str() pointers.
    const std::string Long255(255, 'n'), Long200(200, 'm'), Long200File = Long200 + ".zsd";
    const char* BadName = "Недопустимое имя файла"_w1251;
    const char* TooLong = "Слишком длинное имя файла"_w1251;
    struct Case {
        const char* typed;
        bool saves;
        const char* file;
        const char* title;
        const char* text = nullptr; // not checked when nil
    } cases[] = {
        {"Lost", true, "Lost.zsd", "Сохранено"_w1251},
        {"", false, nullptr, TitleImpossible, BadName},
        {".", false, nullptr, TitleImpossible, BadName},
        {"..", false, nullptr, TitleImpossible, BadName},
        {"Доска"_w1251, false, nullptr, "Читайте внимательней!"_w1251},
        {"Ё"_w1251, false, nullptr, "Читайте внимательней!"_w1251},
        {"..\\up", false, nullptr, TitleImpossible},
        {"a/b", false, nullptr, TitleImpossible},
        {"c:x", false, nullptr, TitleImpossible},
        {"../x", false, nullptr, TitleImpossible},
        {"a\\b", false, nullptr, TitleImpossible},
        {"tab\tname", false, nullptr, TitleImpossible},
        {"bell\x07", false, nullptr, TitleImpossible},
        {"del\x7F", false, nullptr, TitleImpossible},
        {"2024", true, "2024.zsd", "Сохранено"_w1251},
        {Long200.c_str(), true, Long200File.c_str(), "Сохранено"_w1251},
        // 255 characters and the extension make a name longer than a folder entry can hold.
        {Long255.c_str(), false, nullptr, TitleImpossible, TooLong},
    };
    for (const Case& c : cases) {
        // The checks below read the top window, so every attempt is expected to leave its own
        // message there, success included.
        EXPECT_EQ(DoskaSaveAs(board, c.typed), c.saves) << c.typed;
        EXPECT_EQ(TopCaption(), c.title) << c.typed;
        if (c.text) {
            EXPECT_EQ(TopText(), c.text) << c.typed;
        }
        if (c.file) {
            EXPECT_TRUE(zoz::FileExists(c.file)) << c.typed;
        }
    }
    // Three names were accepted, Lost, 2024 and the one of 200 letters, so a larger count would
    // mean that a refused name still left something in the folder.
    EXPECT_EQ(zoz::ListDir("*").size(), 3u);
}

} // namespace

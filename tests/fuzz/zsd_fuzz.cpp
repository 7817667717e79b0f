// Any bytes as a board file: the reader refuses them with a reason and leaves the board as it
// was, or takes a board whose every reference in use names something; a board it takes is saved and
// read back to the same text, and the geometry runs on it. An input starting with byte 1 is
// read as edits of a valid save file instead (position, byte), so that runs reach past the
// header.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "apps/board/board.h"
#include "apps/board/geometry.h"
#include "apps/board/save_file.h"
#include "toolkit/geometry/mesh.h"

namespace {

GlVokWndUserMemory EmptyBoard() {
    GlVokWndUserMemory m;
    BoardColor(m).resize(zoz::BoardColorCount);
    BoardSize(m).assign(zoz::BoardSizeCount, 0.05);
    return m;
}

std::string Text(const GlVokWndUserMemory& m, bool* ok = nullptr) {
    zoz::TextOut out;
    const bool written = zoz::WriteZsd(m, out);
    if (ok) *ok = written;
    return out.text;
}

// Every coordinate finite and, when bound is given, at most that far from the origin.
bool AllFinite(const GlVokObj3& o, double bound = HUGE_VAL) {
    for (const GlVokKoor& p : o.points)
        for (double v : {p.x, p.y, p.z})
            if (!std::isfinite(v) || std::fabs(v) > bound * (1 + 1e-12)) return false;
    return true;
}

void CheckReferences(const GlVokWndUserMemory& m) {
    GlVokKoor q;
    auto check = [&](const DPoint& p) {
        // A reference resolves, or names a vertex of an existing section that it may have lost.
        if (!ResolveDPoint(m, p, q) &&
            !(p.Owner >= 0 && static_cast<std::size_t>(p.Owner) < BoardSections(m).size()))
            std::abort();
    };
    for (const auto& seg : BoardSegments(m))
        for (const DPoint& p : seg)
            check(p);
    for (const auto& surface : BoardSurfaces(m))
        for (const DPoint& p : surface)
            check(p);
    // A dependency record of another shape is carried unchanged: its numbers name nothing.
    for (const DDPoint& d : BoardDeps(m))
        if (zoz::DDPointKind(d) != zoz::DepKind::Other)
            for (const DPoint& p : d.Refs)
                check(p);
}

// A save file with every kind of element.
const std::string& ValidFile() {
    static const std::string text = [] {
        GlVokWndUserMemory m = EmptyBoard();
        MakeCube(BoardPolyhedron(m));
        BoardUserPoints(m) = {{1, 1, 1}, {2, 1, 0}, {1, 2, 0}, {0.5, 0, 1}};
        std::vector<std::vector<int32_t>> edges;
        zoz::BuildEdges(BoardPolyhedron(m), edges);
        BoardSections(m).push_back(
            zoz::CutPolyhedron(BoardPolyhedron(m), edges, {1, 1, 1}, {2, 1, 0}, {1, 2, 0}));
        BoardSegments(m) = {{DPoint{-2, 0}, DPoint{-1, 3}}, {DPoint{0, 2}, DPoint{0, 5}}};
        BoardSurfaces(m) = {{{-2, 0}, {-2, 1}, {0, 1}}};
        BoardDeps(m) = {{{0}, {{1, 1, 1}, {2, 1, 0}, {1, 2, 0}}, {{-1, 0}, {-1, 1}, {-1, 2}}},
                        {{3, 0}, {{0.5, 0, 1}, {1, 1, -1}, {0, 0, 0}}, {}},
                        {{3}, {{0, 0, 0}, {1, 1, -1}, {1, -1, -1}, {1, 0, 0}}, {{-2, 0}, {-2, 1}, {-1, 0}}},
                        {{7, 7}, {}, {{0, 9}}}};
        return Text(m);
    }();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string edited;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] == 1) {
        edited = ValidFile();
        for (std::size_t i = 1; i + 2 < size; i += 3) {
            const std::size_t at = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % edited.size();
            edited[at] = static_cast<char>(data[i + 2]);
        }
        if (size % 3 == 0) edited.resize(edited.size() * data[size - 1] / 256); // cut short
        text = edited;
    }
    GlVokWndUserMemory board = EmptyBoard();
    const std::string before = Text(board);
    const zoz::BoardFileRead r = zoz::ParseBoardFile(text, board, true);
    if (!r.ok) {
        if (size == 1 && data[0] == 1) std::abort(); // the valid file itself
        if (r.error.empty() || Text(board) != before) std::abort();
        return 0;
    }
    CheckReferences(board);

    // An imported polyhedron is centred and brought to the built-in solids' size, whatever its
    // numbers: it is finite and fits.
    if (r.kind == zoz::BoardFileKind::Off && !AllFinite(BoardPolyhedron(board), zoz::BuiltInSolidSize))
        std::abort();
    bool written = false;
    const std::string saved = Text(board, &written);
    if (!written) std::abort();
    GlVokWndUserMemory again = EmptyBoard();
    if (!zoz::ParseBoardFile(saved, again, true).ok || Text(again) != saved) std::abort();

    // The geometry on what was read, kept small so that a run stays short.
    const GlVokObj3& poly = BoardPolyhedron(board);
    if (poly.points.size() > 64 || poly.faces.size() > 64) return 0;
    std::vector<std::vector<int32_t>> edges;
    zoz::BuildEdges(poly, edges);
    const auto& users = BoardUserPoints(board);
    for (const GlVokKoor& p : users)
        zoz::PointOnMesh(poly, p);
    if (users.size() >= 3) {
        const GlVokObj3 s = zoz::CutPolyhedron(poly, edges, users[0], users[1], users[2]);
        if (s.faces.empty()) std::abort();
        for (std::size_t f = 0; f < s.faces.size(); ++f)
            for (std::size_t j = 0; j < s.faces[f].size(); ++j) {
                const bool line = f > 0 && s.faces[f].size() == 2 && j == 0;
                if (s.faces[f][j] >= s.points.size() + (line ? poly.points.size() : 0)) std::abort();
            }
    }
    return 0;
}

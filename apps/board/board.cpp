/*
 * Fills a board window's state with defaults and turns the stored point references into positions.
 * A reference is an owner and an index, so a segment or surface built on it follows its point
 * without holding a copy. ResolveDPoint checks the reference on each use, which is why points may
 * vanish without a clean-up here. BoardReady vouches for the fixed slots that other code then
 * indexes unchecked.
 */
#include "apps/board/board.h"

#include <array>

namespace {

constexpr std::array<GlVokKoorPlosk, zoz::BoardColorCount> DefaultColors = {{
    {1, 1, 1, 0.329},                           // polyhedron faces
    {1, 0, 0, 0.6},                             // polyhedron edges
    {0, 1, 0, 0.6},                             // polyhedron vertices
    {0, 1, 1, 0.6},                             // point tool, at the pointer
    {1, 1, 1, 0.6},                             // user points
    {1, 0.5, 0, 0.6},                           // point tool, at the placed point
    {1, 0.5, 0, 0.6},                           // section vertices
    {0, 0, 1, 0.6},                             // section lines
    {80 / 255.0, 240 / 255.0, 60 / 255.0, 0.6}, // section polygons
    {1, 1, 0, 0.6},                             // segments
    {0.5, 0, 0.5, 0.6},                         // surfaces
    {0, 0, 0, 1},                               // background
}};

// Every flag but the drag, the unused one and the change mark starts on.
constexpr std::array<uint8_t, zoz::BoardFlagCount> DefaultFlags = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};

} // namespace

void DoskaSetDefaults(GlVokWnd* w) {
    if (!zoz::WndAlive(w)) return;
    GlVokWndUserMemory& m = w->UserMemory;
    BoardFlag(m).assign(DefaultFlags.begin(), DefaultFlags.end());
    BoardColor(m).assign(DefaultColors.begin(), DefaultColors.end());
    BoardSize(m) = {0.05, 0.05, 0.05, 3, 3, 3};
    // Three ball styles, no moved point, snapshot 1, nothing chosen. The entries follow the
    // BoardInt slots, and BoardReady fails if one is missing.
    BoardInt(m) = {1, 1, 1, -1, 1, -1};
}

bool ResolveDPoint(const GlVokWndUserMemory& m, const DPoint& p, GlVokKoor& q) {
    const std::vector<GlVokKoor>* points = nullptr;
    if (p.Owner == zoz::OwnerPolyhedron)
        points = &BoardPolyhedron(m).points;
    else if (p.Owner == zoz::OwnerUserPoint)
        points = &BoardUserPoints(m);
    else if (p.Owner >= 0 && static_cast<std::size_t>(p.Owner) < BoardSections(m).size())
        points = &BoardSections(m)[static_cast<std::size_t>(p.Owner)].points;
    // Catches an unknown owner and a stale index alike: owner 2, index 5 on a section of 4 points
    // gives false.
    if (!points || p.Index < 0 || static_cast<std::size_t>(p.Index) >= points->size()) return false;
    q = (*points)[static_cast<std::size_t>(p.Index)];
    return true;
}

void ResolveDPoints(const GlVokWndUserMemory& m, const std::vector<DPoint>& refs,
                    std::vector<GlVokKoor>& out) {
    // The result may be shorter than refs, so out[i] need not belong to refs[i].
    out.clear();
    GlVokKoor q;
    for (const DPoint& p : refs)
        if (ResolveDPoint(m, p, q)) out.push_back(q);
}

void DDPointClear(DDPoint& d) {
    d.Params.clear();
    d.Base.clear();
    d.Refs.clear();
}

namespace zoz {

namespace {
bool IsUserPoint(const DPoint& p, int32_t user) {
    return p.Owner == OwnerUserPoint && p.Index == user;
}
} // namespace

bool BoardReady(const GlVokWndUserMemory& m) {
    return BoardInt(m).size() >= std::size_t(BoardIntCount) &&
           BoardFlag(m).size() >= std::size_t(BoardFlagCount) &&
           BoardColor(m).size() >= std::size_t(BoardColorCount) &&
           BoardSize(m).size() >= std::size_t(BoardSizeCount);
}

GlVokWnd* BoardOf(GlVokWnd* w) {
    GlVokWndUserMemory* m = WndUserMemory(w);
    if (!m || m->Pointers.empty()) return nullptr;
    auto* board = static_cast<GlVokWnd*>(m->Pointers[0]);
    // Compared against the open windows before it is followed.
    if (!WndAlive(board) || board->Closing || !BoardReady(board->UserMemory)) return nullptr;
    return board;
}

bool SegmentHangsOn(const std::array<DPoint, 2>& segment, int32_t user) {
    return IsUserPoint(segment[0], user) || IsUserPoint(segment[1], user);
}

bool SurfaceHangsOn(const std::vector<DPoint>& surface, int32_t user) {
    for (const DPoint& p : surface)
        if (IsUserPoint(p, user)) return true;
    return false;
}

// Only the lengths tell the kinds apart, so whoever builds a record must keep to them. A dropped
// point stored as {user, segment}, {p, a, b} and no refs has lengths 2, 3, 0 and reads as
// OnSegment; with one param, four base points and three refs it is OnSurface.
DepKind DDPointKind(const DDPoint& d) {
    const std::size_t p = d.Params.size(), b = d.Base.size(), r = d.Refs.size();
    if (p == 1 && b == 3 && r == 3) return DepKind::Section;
    if (p == 2 && b == 3 && r == 0) return DepKind::OnSegment;
    if (p == 1 && b == 4 && r == 3) return DepKind::OnSurface;
    return DepKind::Other;
}

} // namespace zoz

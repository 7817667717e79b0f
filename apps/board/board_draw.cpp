/*
 * Draws the board's elements from its user memory and condenses that same state into a key that
 * tells whether the picture's depth can have changed. Positions go to GL in world units, so
 * BoardApplyCamera has to run before any of the drawing. The depth DrawBoardScene or
 * DrawBoardDropTargets leaves behind is later read back as the point under the pointer, so what
 * they draw also decides what can be picked. The highlights are laid over the finished scene.
 */
#include "apps/board/board_draw.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "apps/board/board.h"
#include "apps/board/frame.h"
#include "platform/input.h"
#include "shell/wm/wm.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/mesh.h"
#include "toolkit/geometry/point_marks.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/window/window.h"

namespace {

const GlVokKoorPlosk Black{0, 0, 0, 1}, MovedPointColor{0, 1, 1, 0.3};
const GlVokKoorPlosk SegmentHighlight{0.8, 0.8, 0.8, 0.9}, SurfaceFill{0.6, 0.6, 0.6, 0.6},
    SurfaceOutline{0.9, 0.9, 0.9, 0.9};
constexpr double SurfaceOutlineWidth = 1.5, SegmentHighlightWidth = 9.0, SurfaceHighlightWidth = 2.0;
constexpr double SegmentWidthCtrl = 5.0; // while Ctrl is held over the board on top
constexpr double MovedPointScale = 1.1;
constexpr double OutlineBrightening = 1.3;

void LineWidth(double w) {
    glLineWidth(static_cast<float>(w));
}

// Points by their class's style: 1 balls, 2 cubes, anything else not drawn.
void DrawPoints(const std::vector<GlVokKoor>& points, int32_t style, double size) {
    if (style == 1) zoz::DrawPointSphereMarks(points, size);
    if (style == 2) DrawObj3TwoSidedAt(CubeMesh, points, size);
}

// The resolved points of a surface, into the board's reused buffer.
const std::vector<GlVokKoor>& Corners(const GlVokWndUserMemory& m, const std::vector<DPoint>& surface) {
    ResolveDPoints(m, surface, zoz::Board.corners);
    return zoz::Board.corners;
}

// Corners that do not resolve are left out, and the shape closes across the gap.
void SurfaceShape(const GlVokWndUserMemory& m, const std::vector<DPoint>& surface, GLenum mode) {
    glBegin(mode);
    for (const GlVokKoor& p : Corners(m, surface))
        VertexKoorRef(p);
    glEnd();
}

// Leaves out the segments ending at user point `without`. With -1 nothing drawable is lost, since
// a reference with index -1 never resolves.
void Segments(const GlVokWndUserMemory& m, int32_t without) {
    GlVokKoor a, b;
    glBegin(GL_LINES);
    for (const auto& seg : BoardSegments(m)) {
        if (zoz::SegmentHangsOn(seg, without) || !ResolveDPoint(m, seg[0], a) || !ResolveDPoint(m, seg[1], b))
            continue;
        VertexKoorRef(a);
        VertexKoorRef(b);
    }
    glEnd();
}

// Every two-index face after a section's polygon is a construction line; a first index past the
// section's points names a polyhedron vertex, and that end takes the edge colour.
void SectionLines(const GlVokWndUserMemory& m) {
    const auto& poly = BoardPolyhedron(m).points;
    const GlVokKoorPlosk& lineColor = BoardColor(m)[zoz::BoardColorSectionLines];
    const GlVokKoorPlosk& edgeColor = BoardColor(m)[zoz::BoardColorEdges];
    SetColor(lineColor);
    // GL takes no width change between glBegin and glEnd, so one width serves all the lines.
    LineWidth(BoardSize(m)[zoz::BoardSizeSectionLineWidth]);
    glBegin(GL_LINES);
    for (const GlVokObj3& s : BoardSections(m)) {
        const std::size_t n = s.points.size();
        for (std::size_t f = 1; f < s.faces.size(); ++f) {
            const auto& face = s.faces[f];
            // With 4 section points, face {6, 1} runs from polyhedron vertex 6 - 4 = 2 to section
            // point 1. The second index must be a section point; a pair out of range is skipped.
            if (face.size() != 2 || face[1] >= n || face[0] >= n + poly.size()) continue;
            if (face[0] < n) {
                VertexKoorRef(s.points[face[0]]);
            } else {
                // Colour is taken per vertex, so it is changed for this end alone and put back
                // before the other end is sent.
                SetColor(edgeColor);
                VertexKoorRef(poly[face[0] - n]);
                SetColor(lineColor);
            }
            VertexKoorRef(s.points[face[1]]);
        }
    }
    glEnd();
}

void Edges(const GlVokWndUserMemory& m) {
    const auto& poly = BoardPolyhedron(m).points;
    glBegin(GL_LINES);
    for (const auto& e : BoardEdges(m)) {
        // Pairs that are too short or point past the vertices are skipped, so a changed polyhedron
        // cannot cause a read out of range.
        if (e.size() < 2 || e[0] < 0 || e[1] < 0 || std::size_t(e[0]) >= poly.size() ||
            std::size_t(e[1]) >= poly.size())
            continue;
        VertexKoorRef(poly[std::size_t(e[0])]);
        VertexKoorRef(poly[std::size_t(e[1])]);
    }
    glEnd();
}

void SectionPolygons(const GlVokWndUserMemory& m) {
    for (const GlVokObj3& s : BoardSections(m)) {
        if (s.faces.empty()) continue;
        glBegin(GL_POLYGON);
        for (std::uint16_t i : s.faces[0])
            if (i < s.points.size()) VertexKoorRef(s.points[i]);
        glEnd();
    }
}

// FNV-1a over 64-bit words: quick, and a change anywhere changes the digest.
struct Digest {
    uint64_t h = 14695981039346656037ull;
    // Arithmetic wraps at 64 bits. The multiplier is odd, so each step can be undone: two inputs
    // that differ in a single word cannot fall together again over equal later words.
    void Word(uint64_t w) { h = (h ^ w) * 1099511628211ull; }
    void Bytes(const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        // The length goes in first, so elements moving from the end of one array to the start of
        // the next change the digest. Twelve bytes become three words: 12, the first eight bytes,
        // and the last four padded with zeros.
        Word(n);
        for (; n >= 8; n -= 8, b += 8) { // n > 0 here, so b is not null
            uint64_t w;
            std::memcpy(&w, b, 8);
            Word(w);
        }
        uint64_t tail = 0;
        // An empty vector may give a null pointer, which memcpy must not receive even for zero
        // bytes.
        if (n > 0) std::memcpy(&tail, b, n);
        Word(tail);
    }
    // Hashes the raw bytes, so T must hold its data inline. Nested vectors would contribute
    // addresses instead of contents, hence the loops over inner lists in Mesh and BoardSceneKey.
    template <class T> void Items(const std::vector<T>& v) { Bytes(v.data(), v.size() * sizeof(T)); }
    void Mesh(const GlVokObj3& o) {
        Items(o.points);
        Word(o.faces.size());
        for (const auto& f : o.faces)
            Items(f);
    }
};

bool Shown(const GlVokWndUserMemory& m, int32_t flag) {
    return BoardFlag(m)[std::size_t(flag)] != 0;
}

// Section polygons, surfaces and the polyhedron's faces, each when shown, in their colours or
// (for the depth buffer alone) in none.
void FilledShapes(const GlVokWndUserMemory& m, bool colored) {
    const auto& color = BoardColor(m);
    if (Shown(m, zoz::BoardFlagSectionPolygons)) {
        if (colored) SetColor(color[zoz::BoardColorSectionPolygons]);
        SectionPolygons(m);
    }
    if (Shown(m, zoz::BoardFlagSurfaces)) {
        if (colored) SetColor(color[zoz::BoardColorSurfaces]);
        for (const auto& surface : BoardSurfaces(m))
            SurfaceShape(m, surface, GL_POLYGON);
    }
    if (Shown(m, zoz::BoardFlagFaces)) {
        if (colored) SetColor(color[zoz::BoardColorFaces]);
        DrawObj3TwoSided(BoardPolyhedron(m), {}, 1);
    }
}

} // namespace

namespace zoz {

// GL applies the last call to a vertex first: yaw, then pitch, then the shift. At zoom 0 the world
// origin lies 6 units in front of the eye; zoom 1 brings it to 5. The modelview matrix must be the
// current one.
void BoardApplyCamera(const GlVokWndUserMemory& m) {
    const auto& c = BoardCamera(m);
    glLoadIdentity();
    glTranslatef(float(c[CameraPanX]), float(c[CameraPanY]), float(-6.0 + c[CameraZoom]));
    glRotatef(float(c[CameraPitch]), 1, 0, 0);
    glRotatef(float(c[CameraYaw]), 0, 1, 0);
}

void DrawBoardScene(GlVokWnd* w) {
    const GlVokWndUserMemory& m = w->UserMemory;
    const auto& color = BoardColor(m);
    const auto& size = BoardSize(m);
    const auto& style = BoardInt(m);
    DisableTexturing();
    if (Shown(m, BoardFlagVertices)) {
        SetColor(color[BoardColorVertices]);
        DrawPoints(BoardPolyhedron(m).points, style[BoardIntPolyhedronStyle], size[BoardSizeVertex]);
    }
    if (Shown(m, BoardFlagUserPoints)) {
        SetColor(color[BoardColorUserPoints]);
        DrawPoints(BoardUserPoints(m), style[BoardIntUserPointStyle], size[BoardSizeUserPoint]);
    }
    if (Shown(m, BoardFlagSectionVertices)) {
        SetColor(color[BoardColorSectionVertices]);
        for (const GlVokObj3& s : BoardSections(m))
            DrawPoints(s.points, style[BoardIntSectionStyle], size[BoardSizeSectionVertex]);
    }
    if (Shown(m, BoardFlagSurfaces)) {
        // The brightening works on a copy, so the stored colour does not grow lighter frame by
        // frame.
        GlVokKoorPlosk outline = color[BoardColorSurfaces];
        KoorPloskScale(outline, OutlineBrightening);
        SetColor(outline);
        LineWidth(SurfaceOutlineWidth);
        for (const auto& surface : BoardSurfaces(m))
            SurfaceShape(m, surface, GL_LINE_LOOP);
    }
    if (Shown(m, BoardFlagSectionLines)) SectionLines(m);
    if (Shown(m, BoardFlagEdges)) {
        SetColor(color[BoardColorEdges]);
        LineWidth(size[BoardSizeEdgeWidth]);
        Edges(m);
    }
    if (Shown(m, BoardFlagSegments)) {
        GlVokWnd* h = w;
        SetColor(color[BoardColorSegments]);
        // BoardSceneKey hashes this same condition, because the width changes which pixels a
        // segment covers. Change both together.
        LineWidth(WndIsActive(h) && KeyDown(VK_CONTROL) ? SegmentWidthCtrl : size[BoardSizeSegmentWidth]);
        Segments(m, -1);
    }
    // The filled shapes lie a little deeper than they are, so that the lines on them (edges,
    // segments, section lines) show whole instead of fighting them for the same depth; shapes
    // in one plane are pushed back alike and meet as before. Drawn again into the depth buffer
    // alone at their own depth, they leave it as without the push: every pick reads the same.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves the fills away by one slope factor and one depth unit. The offset applies to filled
    // polygons, so lines drawn earlier keep their depth.
    glPolygonOffset(1, 1);
    FilledShapes(m, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // This pass writes depth only; in colour it would lay the fills over themselves and the lines
    // a second time.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    FilledShapes(m, false);
    // The mask is global GL state: left off, it would also blank later drawing and the colour
    // clear in DrawBoardMovedPoint.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Anything new that DrawBoardScene draws from must be added here, or a stale point would be
// reused. The reverse costs little: the snapshot number is hashed with the other integers and
// merely causes one extra depth read. Dependency records are left out because drawing does not
// look at them.
uint64_t BoardSceneKey(GlVokWnd* w) {
    const GlVokWndUserMemory& m = w->UserMemory;
    Digest d;
    GlVokKoor2f cursor;
    GetMouseSlot(2, cursor);
    // Rounds to a whole pixel, so 103.4 and 103.2 share a key. The step through a signed type
    // keeps negative positions well defined.
    d.Word(uint64_t(int64_t(std::nearbyint(cursor.x))));
    d.Word(uint64_t(int64_t(std::nearbyint(cursor.y))));
    GLint viewport[4];
    GLdouble matrices[32];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The camera enters the key through this matrix, so the key has to be taken while the board's
    // view is still loaded.
    glGetDoublev(GL_MODELVIEW_MATRIX, matrices);
    glGetDoublev(GL_PROJECTION_MATRIX, matrices + 16);
    d.Bytes(viewport, sizeof viewport);
    d.Bytes(matrices, sizeof matrices);
    d.Items(BoardInt(m));
    d.Items(BoardFlag(m));
    d.Items(BoardColor(m));
    d.Items(BoardSize(m));
    d.Mesh(BoardPolyhedron(m));
    d.Word(BoardEdges(m).size());
    for (const auto& e : BoardEdges(m))
        d.Items(e);
    d.Items(BoardUserPoints(m));
    d.Items(BoardSegments(m));
    d.Word(BoardSurfaces(m).size());
    for (const auto& s : BoardSurfaces(m))
        d.Items(s);
    d.Word(BoardSections(m).size());
    for (const GlVokObj3& s : BoardSections(m))
        d.Mesh(s);
    GlVokWnd* h = w;
    d.Word(WndIsActive(h) && KeyDown(VK_CONTROL)); // the segments' width
    return d.h;
}

// Unlike the faces, segments and surfaces are drawn whatever their flags say. Those hanging on the
// moved point are left out because they follow it and would lie under the pointer themselves.
void DrawBoardDropTargets(GlVokWnd* w, int32_t moved) {
    const GlVokWndUserMemory& m = w->UserMemory;
    DisableTexturing();
    SetColor(Black);
    if (Shown(m, BoardFlagFaces)) DrawObj3TwoSided(BoardPolyhedron(m), {}, 1);
    LineWidth(BoardSize(m)[BoardSizeSegmentWidth]);
    Segments(m, moved);
    for (const auto& surface : BoardSurfaces(m))
        if (!SurfaceHangsOn(surface, moved)) SurfaceShape(m, surface, GL_POLYGON);
}

// Runs after the depth of the drop targets has been read: the clear wipes the black shapes and
// their depth before the real scene is drawn. The index is not checked here; MoveStep does that. A
// point size of 0.05 gives a ball of 0.055.
void DrawBoardMovedPoint(GlVokWnd* w, int32_t moved) {
    const GlVokWndUserMemory& m = w->UserMemory;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetColor(MovedPointColor);
    DrawObj3TwoSided(PointSphereMesh, BoardUserPoints(m)[std::size_t(moved)],
                     BoardSize(m)[BoardSizeUserPoint] * MovedPointScale);
}

// The caller passes an index just found by BoardSegmentAt; it is not checked again.
void DrawSegmentHighlight(GlVokWnd* w, int32_t s) {
    const GlVokWndUserMemory& m = w->UserMemory;
    const auto& seg = BoardSegments(m)[std::size_t(s)];
    GlVokKoor a, b;
    if (!ResolveDPoint(m, seg[0], a) || !ResolveDPoint(m, seg[1], b)) return;
    SetColor(SegmentHighlight);
    LineWidth(SegmentHighlightWidth);
    DrawLine(a, b);
}

void DrawSurfaceHighlight(GlVokWnd* w, int32_t s) {
    const GlVokWndUserMemory& m = w->UserMemory;
    const auto& surface = BoardSurfaces(m)[std::size_t(s)];
    SetColor(SurfaceFill);
    SurfaceShape(m, surface, GL_POLYGON);
    LineWidth(SurfaceHighlightWidth);
    SetColor(SurfaceOutline);
    SurfaceShape(m, surface, GL_LINE_LOOP);
}

} // namespace zoz

#pragma once
// The board's geometry: its own two polyhedra, the edge list, clearing and centring, hit tests
// of a point against the scene, and cross-sections by the plane through three points with their
// polygon and construction lines. Nothing here needs GL except the pointer overloads, which
// unproject the cursor.
#include <cstdint>
#include <vector>

#include "toolkit/geometry/types.h"

struct GlVokWnd;
struct DPoint;

// Replace whatever o held by the shape (4 points and 4 triangles; 5 points, 4 triangles and
// a quadrilateral base).
void MakeTetrahedron(GlVokObj3& o);
void MakeQuadPyramid(GlVokObj3& o);

// Rebuilds BoardEdges from the polyhedron's faces: each undirected edge once, oriented as first
// met (current index, previous index).
void DoskaBuildEdges(GlVokWnd* w);
// Empties the scene: user points, polyhedron, sections, segments, surfaces and dependency
// records. Edges, colours, flags, sizes, camera and BoardInt stay.
void DoskaClear(GlVokWnd* w);
// Moves the polyhedron so that the mean of its points is the origin.
void DoskaCentrePolyhedron(GlVokWnd* w);
// A new polyhedron from make: the scene cleared, centred, edges rebuilt, marked as a change.
void DoskaNewPolyhedron(GlVokWnd* w, void (*make)(GlVokObj3&));

// Whether p lies on a board element: polyhedron vertices, segments, section vertices, surfaces,
// polyhedron faces, in this order. User points are not tested.
bool DoskaPointOnObject(GlVokWnd* w, const GlVokKoor& p);
bool DoskaPointOnObject(GlVokWnd* w); // the point under the cursor
// Whether p lies on a face of the polyhedron (faces of fewer than three indices never do).
bool DoskaPointOnPolyhedron(GlVokWnd* w, const GlVokKoor& p);
bool DoskaPointOnPolyhedron(GlVokWnd* w);

// a x + b y + c z + d.
double PlaneValue(const GlVokKoorPlosk& plane, const GlVokKoor& p);

// The section of polyhedron (with the board window's edges) by the plane through A, B, C: a new
// object the caller owns. Face 0 is the section polygon, round the points where the plane
// crosses an edge between its ends (OrderSectionPolygon); the two-index faces after it are
// construction lines (an index of N or more in the first place, N the number of points, names
// polyhedron vertex index - N); lines past OffMaxFaces faces in all are dropped, so that a save
// file can hold the section. A, B, C that span no plane (equal, or in a line within GeomEps of
// the square of their spread) give no points and an empty face 0.
GlVokObj3 PolyhedronSection(const GlVokObj3& polyhedron, const GlVokKoor& a, const GlVokKoor& b, GlVokWnd* w,
                            const GlVokKoor& c);
// The section polygon: the border of the candidates in the plane of normal n (their convex hull,
// found by sorting them by their angle round their centre), from the last candidate on it and
// first towards whichever of its two neighbours comes earlier among the candidates. Points
// farther inside than the trace point merge distance (0.005) stay out; points on a side or
// nearer it are corners. One or two candidates are the polygon as they are, the last first;
// none give an empty polygon.
std::vector<std::uint16_t> OrderSectionPolygon(const std::vector<GlVokKoor>& points,
                                               const std::vector<std::int32_t>& candidates,
                                               const GlVokKoor& n);

// Recomputes the section of dependency record k (a section kept through three points) from the
// current positions of its three points; nothing for another kind or a reference that no
// longer resolves.
void DoskaUpdateDependentPoint(GlVokWnd* w, std::int32_t k);
// Appends the section through the three chosen points and its dependency record; false (nothing
// added) when a point does not resolve or the three span no plane.
bool SectionFromChosen(GlVokWnd* w, const DPoint (&chosen)[3]);

namespace zoz {
// The cores of the procedures above, on a mesh and its edge list.
bool PointOnMesh(const GlVokObj3& mesh, const GlVokKoor& p);
GlVokObj3 CutPolyhedron(const GlVokObj3& polyhedron, const std::vector<std::vector<std::int32_t>>& edges,
                        const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c);
void BuildEdges(const GlVokObj3& polyhedron, std::vector<std::vector<std::int32_t>>& edges);
void CentreMesh(GlVokObj3& mesh); // the mean of its points moved to the origin
// The trace points of a section in the order met, each kept unless a point kept before it lies
// closer than 0.005; at most OffMaxPoints are kept. into (when given) tells for each point met
// the kept point it is or was merged into (the first of them near it), -1 past the limit.
std::vector<GlVokKoor> MergeTracePoints(const std::vector<GlVokKoor>& met,
                                        std::vector<std::int32_t>* into = nullptr);
// The size of the built-in solids: the cube, the tetrahedron, the octahedron and the icosahedron
// are 2 across, and the board's sizes, steps and tolerances are made for them.
constexpr double BuiltInSolidSize = 2;
// An imported mesh made to fit the board: centred (CentreMesh), then scaled uniformly about the
// origin so that the largest side of its bounding box is BuiltInSolidSize. A mesh of one point
// ends at the origin; no size overflows on the way.
void FitImportedMesh(GlVokObj3& mesh);
} // namespace zoz

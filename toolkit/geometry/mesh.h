#pragma once
// Polyhedron meshes: release, the fixed shapes, two-sided drawing, and the two
// meshes shared for the whole run.
#include "toolkit/geometry/types.h"

// The unit point sphere (212 points, 225 faces) and the cube with corners at +-1,
// built once at GL set-up.
extern GlVokObj3 PointSphereMesh;
extern GlVokObj3 CubeMesh;

void FreeObj3(GlVokObj3& o); // empties points and faces

// Builders: each replaces whatever `o` held by its shape.
void MakeQuadPrism(GlVokObj3& o);      // 8 points, 6 quadrilaterals
void MakeHexPrism(GlVokObj3& o);       // 12 points, 2 hexagons + 6 quadrilaterals
void MakeTriPrism(GlVokObj3& o);       // 6 points, 2 triangles + 3 quadrilaterals
void MakeParallelepiped(GlVokObj3& o); // 8 points, 6 quadrilaterals
void MakeOctahedron(GlVokObj3& o);     // 6 points, 8 triangles
void MakeIcosahedron(GlVokObj3& o);    // 12 points, 20 triangles
void MakeDodecahedron(GlVokObj3& o);   // 20 points, 12 pentagons
void MakeCube(GlVokObj3& o);           // 8 points, 6 quadrilaterals
void MakePointSphere(GlVokObj3& o);    // 212 points, 195 quadrilaterals + 30 triangles

// Every face as a GL_POLYGON at point * scale + position, twice (back faces culled,
// then front faces), so it shows from both sides; face culling is off afterwards.
// Sets no colour and no normals.
void DrawObj3TwoSided(const GlVokObj3& o, const GlVokKoor& position, double scale);
void DrawPointSphere(const GlVokKoor& position, double size); // PointSphereMesh
// DrawObj3TwoSided at each position in turn, the same picture from vertex arrays: the mesh's faces
// as the triangles GL makes of its polygons, kept while the mesh stays the same, and two draws a mark.
void DrawObj3TwoSidedAt(const GlVokObj3& o, const std::vector<GlVokKoor>& positions, double scale);

namespace zoz {
void BuildSharedMeshes(); // MakePointSphere(PointSphereMesh), then MakeCube(CubeMesh)
void FreeSharedMeshes();  // both shared meshes empty again (shutdown, tests)
void ResetMeshMarks();    // DrawObj3TwoSidedAt's kept arrays released (tests)
} // namespace zoz

#pragma once
// Point spheres in a few draws, each with only the detail its size on screen needs.
#include <cstdint>
#include <vector>

#include "toolkit/geometry/types.h"

namespace zoz {

// What a coarser ball must keep of the point sphere besides its outline. Two kinds of coarse ball,
// since neither serves both: the geodesic spheres' faces dip inside the sphere too far for a depth
// read, and the domes, turned to the eye ball by ball, cost more CPU for thousands of balls.
enum class MarkDepth {
    // A depth read on it lands as close to the round sphere as on the point sphere (a view that picks
    // points by reading depth): small balls are domes turned toward the eye, their corners lifted
    // off the sphere so that their faces stray from it no farther than the point sphere's.
    OnSphere,
    // Only the picture: small balls are geodesic spheres, their outline within half a pixel of the
    // point sphere's, and only their faces toward the eye are sent.
    Outline,
};

// Point spheres (PointSphereMesh) of radius `size` at every position, in order, as
// DrawObj3TwoSidedAt draws them, except that a ball small on screen is drawn in less detail, as
// `depth` allows, and only from the side that shows. A ball so near the eye that the near plane
// may cut it open is drawn whole, both sides. Reads the current matrices and viewport; face
// culling is off afterwards. Sets no colour. No heap allocation once the arrays have grown to the
// number of balls.
void DrawPointSphereMarks(const std::vector<GlVokKoor>& positions, double size,
                          MarkDepth depth = MarkDepth::OnSphere);

// The detail MarkDepth::OnSphere gives a ball `radius` pixels round on screen: the meridian count
// of its dome, or 0 for the full mesh.
int PointSphereMeridians(double radius);

// MarkDepth::Outline's meshes: unit points and triangles winding counter-clockwise seen from outside.
struct SphereMarkMesh {
    std::vector<GlVokKoor> points;
    std::vector<uint32_t> triangles; // three indices a triangle
    std::vector<GlVokKoor> normals;  // outward unit normal of each triangle
    std::vector<double> offsets;     // each triangle's distance from the centre
    double sag = 0;                  // the largest gap between the unit sphere and a face
};

// Detail 0 is the point sphere's faces as GL cuts its polygons into triangles; 1..3 the geodesic
// spheres of 20, 80 and 180 triangles (a finer one would gain nothing: the point sphere's own
// outline lies as far inside the round one as the 180 triangles').
constexpr int SphereMarkLevels = 4;
const SphereMarkMesh& SphereMarkMeshAt(int level);

// The detail MarkDepth::Outline gives a ball of radiusPixels at most on screen: the coarsest
// geodesic sphere whose outline lies within half a pixel of the point sphere's, else 0.
int SphereMarkLevel(double radiusPixels);

void ResetPointMarks(); // the meshes and kept arrays released (tests)

} // namespace zoz

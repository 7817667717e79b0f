#pragma once
// The N-cube's vertex balls in one array draw. Thousands of balls of a dozen pixels each do not
// need the point sphere's 420 triangles apiece: every ball takes the coarsest of a few geodesic
// spheres whose outline stays within half a pixel of a round one at the ball's size on screen,
// and the point sphere itself when it is large. Only the faces towards the eye are drawn: the far
// ones lie behind them, except on a ball so near the eye that the near plane may cut it open:
// such a ball is drawn whole, both sides, as the point sphere.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/koor.h"

namespace zoz {

// One ball's mesh: unit points and triangles winding counter-clockwise seen from outside.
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

// The detail for a ball of radiusPixels at most on screen: the coarsest geodesic sphere whose
// outline lies within half a pixel of the point sphere's, else 0.
int SphereMarkLevel(double radiusPixels);

// A ball of radius `size` at each position, as DrawPointSphere draws them one at a time, in the
// current matrices and viewport: one draw, faces towards the eye only, no heap allocation once
// the arrays have grown to the number of balls.
void DrawSphereMarks(const std::vector<GlVokKoor>& positions, double size);

// The meshes and the arrays of the last draw.
struct SphereMarksGlobals {
    bool built = false;
    SphereMarkMesh meshes[SphereMarkLevels];
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    // Balls near the eye, drawn from both sides: their ranges in indices.
    std::vector<std::pair<std::size_t, std::size_t>> opened;
};
extern SphereMarksGlobals SphereMarks;
void ResetSphereMarks();

} // namespace zoz

#pragma once
// Point spheres in a few draws, each with only the detail its size on screen needs.
#include <vector>

#include "toolkit/geometry/types.h"

namespace zoz {

// Point spheres (PointSphereMesh) of radius `size` at every position, in order, as
// DrawObj3TwoSidedAt draws them, except that a sphere small on screen is drawn as its near half in less
// detail: its outline stays within a pixel of the full sphere's, and its surface strays no farther from the
// round sphere than the full one's does, so a depth read on it lands as close to the sphere.
// Reads the current matrices and viewport; face culling is off afterwards. Sets no colour.
void DrawPointSphereMarks(const std::vector<GlVokKoor>& positions, double size);

// The detail DrawPointSphereMarks gives a sphere `radius` pixels round on screen: the meridian
// count of its coarser half, or 0 for the full mesh.
int PointSphereMeridians(double radius);

void ResetPointMarks(); // the kept arrays released (tests)

} // namespace zoz

#pragma once
// Screen-to-world: the depth stored at a pixel so far this frame, unprojected
// with the current GL matrices. Screen points are client pixels, y downward.
#include <cstdint>

#include "toolkit/geometry/types.h"

constexpr int32_t UnprojectRefresh = 1001; // mode that re-reads viewport and matrices first

// Any other mode uses the viewport and matrices as last read. A pixel where nothing
// was drawn lands on the far plane (test the result with KoorInWorld); matrices that
// cannot be inverted give the origin.
void Unproject(int32_t mode, const GlVokKoor2f& screen, GlVokKoor& world);
void UnprojectKoor(const GlVokKoor2f& screen, GlVokKoor& world); // refreshing
void UnprojectMouse(GlVokKoor& world);                           // the cursor, mouse slot 2

namespace zoz {
void ResetUnprojectCache(); // zero viewport and matrices (tests)
long DepthReads();          // depth-buffer reads since the start (benchmarks)
} // namespace zoz

#pragma once
// The N-dimensional cube viewer: the edges and vertices of an N-cube (N >= 3) projected into 3-D
// space, turning in the shell's view, with a small control window for N, the rotation mode and
// speeds, the axes and the vertex marks, and the counts of vertices and edges.
//
// All state lives in the control window's user memory, reached through the accessors below:
//   Ints1    [0] N (NCubeN), [1] the rotation mode last taken from the combo box, 0 at start
//            (NCubeMode)
//   Reals1   angles in degrees (NCubeAngles), two per dimension d above 3: [2d - 8] is b,
//            [2d - 7] is a; the dimension's direction is e_d = (cos a, sin a, cos b)
//   Reals2   speeds in degrees per frame (NCubeSpeeds): mode 1 the two camera speeds, mode 2 one
//            per angle, mode 3 both, mode 4 none
//   Points   the vertices, centred on the origin (NCubeVertices); rebuilt only when N or an angle
//            changed
//   Camera   yaw, pitch (degrees), pan x, pan y, zoom (NCubeCamera)
#include <cstdint>
#include <random>
#include <vector>

#include "platform/koor.h"
#include "toolkit/window/window.h"

// The state fields, on a (const) user memory; NCubeN and NCubeMode need NCubeIntCount ints.
template <zoz::UserMemoryRef M> auto& NCubeN(M& m) {
    return m.Ints1[0];
}
template <zoz::UserMemoryRef M> auto& NCubeMode(M& m) {
    return m.Ints1[1];
}
template <zoz::UserMemoryRef M> auto& NCubeAngles(M& m) {
    return m.Reals1;
}
template <zoz::UserMemoryRef M> auto& NCubeSpeeds(M& m) {
    return m.Reals2;
}
template <zoz::UserMemoryRef M> auto& NCubeVertices(M& m) {
    return m.Points;
}
template <zoz::UserMemoryRef M> auto& NCubeCamera(M& m) {
    return m.Camera;
}

// Opens the viewer's window unless a program of the same kind or the board is open. The owner
// (the menu's window when started from a menu) is ignored.
void NDProgramStart(GlVokWnd* owner);
// The window's procedure, once per frame: buttons, rotation, mouse, counts and drawing.
void NCubeFrame(GlVokWnd* wnd);
// Appends the 2^n vertices of an n-cube at origin to the window's vertex array: n = 3 is the cube
// mesh's eight corners shifted by (0.5, 0.5, 0.5), a larger n the (n - 1)-cube at origin followed
// by the same at origin + e_n. Nothing for n below 3 or above NCubeMaxN.
void NCubeBuild(int32_t n, const GlVokKoor& origin, GlVokWnd* wnd);
// a^n by n multiplications, 1 for n <= 0; saturates at the 64-bit limits instead of overflowing.
int64_t IntPower(int32_t a, int32_t n);

namespace zoz {

constexpr std::size_t NCubeIntCount = 2;

// "+" does nothing at this N: 4096 vertices and 24576 edges are drawn every frame there.
constexpr int32_t NCubeMaxN = 12;

// Whole numbers 0 .. n - 1 from the viewer's generator; 0 for n below 1.
int32_t NCubeRandom(int32_t n);

// The edges of the N-cube as pairs of indices into its vertex array, in drawing order: the two
// square loops of every 3-cube, then for d = 3..N every vertex of the first half of each block of
// 2^d joined to its partner in the second half. Kept until another N is asked for. Empty for an N
// outside 3..NCubeMaxN.
const std::vector<uint32_t>& NCubeEdges(int32_t n);

// The module's state: the random generator, the edge list of the last N, and what the vertex
// array was last built from.
struct NCubeGlobals {
    std::mt19937 Random;
    int32_t EdgesN = 0;
    std::vector<uint32_t> Edges;
    const GlVokWnd* BuiltFor = nullptr; // compared only, never followed
    int32_t BuiltN = 0;
    std::vector<double> BuiltAngles;
    std::vector<float> Floats; // the vertices as three floats each, for the edges' array draw
};
extern NCubeGlobals NCube;
// Everything back to its start, the generator seeded with seed (tests).
void ResetNCube(uint32_t seed = 5489u);

} // namespace zoz

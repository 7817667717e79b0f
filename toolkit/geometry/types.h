#pragma once
// The toolkit's value types: points, planes/colours and polyhedra.
#include <array>
#include <cstdint>
#include <vector>

// A 3-D point or vector.
struct GlVokKoor {
    double x = 0, y = 0, z = 0;
};

// A 2-D point: screen and window pixels, sizes, texture coordinates.
struct GlVokKoor2f {
    double x = 0, y = 0;
};

// Four doubles: a plane (a, b, c, d of ax + by + cz + d = 0) or a colour (r, g, b, alpha).
struct GlVokKoorPlosk {
    double a = 0, b = 0, c = 0, d = 0;
};

// A colour for the top window ([0]) and for the others ([1]).
using GlVokWndTextChv = std::array<GlVokKoorPlosk, 2>;

// A polyhedron: vertices indexed from 0, faces as ordered vertex indices.
struct GlVokObj3 {
    std::vector<GlVokKoor> points;
    std::vector<std::vector<std::uint16_t>> faces;
};

constexpr double GeomEps = 0.003;
constexpr double GeomEps2 = 2e-06;

#pragma once
// The toolkit's value types: points, planes/colours and polyhedra.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/koor.h"

// A colour for the top window ([0]) and for the others ([1]).
using GlVokWndTextChv = std::array<GlVokKoorPlosk, 2>;

// A polyhedron: vertices indexed from 0, faces as ordered vertex indices.
struct GlVokObj3 {
    std::vector<GlVokKoor> points;
    std::vector<std::vector<std::uint16_t>> faces;
};

constexpr double GeomEps = 0.003;
constexpr double GeomEps2 = 2e-06;

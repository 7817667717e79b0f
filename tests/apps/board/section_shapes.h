#pragma once
// Convex solids of many vertices for the section tests and benchmarks: prisms over regular
// polygons and sphere meshes of latitude rings.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "toolkit/geometry/types.h"

namespace zoz::test {

// A right prism over a regular n-gon: 2n vertices, n side quadrilaterals and two n-gon caps.
inline GlVokObj3 Prism(int n) {
    GlVokObj3 o;
    for (int z : {-1, 1})
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            o.points.push_back({std::cos(a), std::sin(a), static_cast<double>(z)});
        }
    std::vector<std::uint16_t> bottom, top;
    for (int i = 0; i < n; ++i) {
        const auto j = static_cast<std::uint16_t>((i + 1) % n);
        const auto k = static_cast<std::uint16_t>(i);
        o.faces.push_back({k, j, static_cast<std::uint16_t>(j + n), static_cast<std::uint16_t>(k + n)});
        bottom.insert(bottom.begin(), k);
        top.push_back(static_cast<std::uint16_t>(k + n));
    }
    o.faces.push_back(bottom);
    o.faces.push_back(top);
    return o;
}

// A unit sphere of `rings` latitude rings of `segments` vertices and two poles: triangles at the
// poles, quadrilaterals between the rings.
inline GlVokObj3 Sphere(int rings, int segments) {
    GlVokObj3 o;
    o.points.push_back({0, 0, 1});
    for (int r = 1; r <= rings; ++r) {
        const double t = std::numbers::pi * r / (rings + 1);
        for (int s = 0; s < segments; ++s) {
            const double p = 2 * std::numbers::pi * s / segments;
            o.points.push_back({std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t)});
        }
    }
    o.points.push_back({0, 0, -1});
    auto at = [&](int r, int s) { return static_cast<std::uint16_t>(1 + (r - 1) * segments + s % segments); };
    const auto south = static_cast<std::uint16_t>(o.points.size() - 1);
    for (int s = 0; s < segments; ++s) {
        o.faces.push_back({0, at(1, s), at(1, s + 1)});
        for (int r = 1; r < rings; ++r)
            o.faces.push_back({at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)});
        o.faces.push_back({at(rings, s + 1), at(rings, s), south});
    }
    return o;
}

} // namespace zoz::test

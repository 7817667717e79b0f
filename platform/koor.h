#pragma once
// The plain point types shared from the platform layer up (cursor slots use GlVokKoor2f);
// their operations live in toolkit/geometry.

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

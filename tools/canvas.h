#pragma once
// A small RGBA canvas for drawing the shipped pictures procedurally, and the PNG and
// WAV writers the resource tools share. Output depends on nothing but the inputs.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zoz::tools {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

inline Rgba Mix(Rgba p, Rgba q, double t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// Signed distances (negative inside) of the shapes the pictures are made of.
inline double RoundRectDist(double x, double y, double x0, double y0, double x1, double y1, double r) {
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    double hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0) - r;
}
inline double CircleDist(double x, double y, double cx, double cy, double r) {
    return std::hypot(x - cx, y - cy) - r;
}
inline double SegmentDist(double x, double y, double ax, double ay, double bx, double by, double halfWidth) {
    double dx = bx - ax, dy = by - ay;
    double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - ax - t * dx, y - ay - t * dy) - halfWidth;
}
// Convex polygon given clockwise or counter-clockwise.
inline double PolygonDist(double x, double y, const std::vector<std::pair<double, double>>& pts) {
    double d = 1e9;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        auto [xi, yi] = pts[i];
        auto [xj, yj] = pts[j];
        d = std::min(d, SegmentDist(x, y, xj, yj, xi, yi, 0));
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -d : d;
}

class Canvas {
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // Paints `colour(x, y)` over the pixels the shape covers, edges smoothed by one pixel.
    void Paint(const std::function<double(double, double)>& dist,
               const std::function<Rgba(double, double)>& colour) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                double cx = x + 0.5, cy = y + 0.5;
                double cover = std::clamp(0.5 - dist(cx, cy), 0.0, 1.0);
                if (cover <= 0) continue;
                Rgba c = colour(cx, cy);
                Blend(px_[size_t(y) * w_ + x], c, c.a * cover);
            }
    }
    void Paint(const std::function<double(double, double)>& dist, Rgba colour) {
        Paint(dist, [colour](double, double) { return colour; });
    }
    // The outline of a shape, `width` pixels wide, centred on its edge.
    void Stroke(const std::function<double(double, double)>& dist, double width, Rgba colour) {
        Paint([&](double x, double y) { return std::abs(dist(x, y)) - width / 2; }, colour);
    }

    bool WritePng(const std::filesystem::path& path) const {
        std::vector<uint8_t> bytes(size_t(w_) * h_ * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            const Rgba& p = px_[i];
            // Stored straight (not premultiplied): colour of a transparent pixel is irrelevant.
            double a = p.a;
            double inv = a > 0 ? 1 / a : 0;
            bytes[i * 4 + 0] = ToByte(p.r * inv);
            bytes[i * 4 + 1] = ToByte(p.g * inv);
            bytes[i * 4 + 2] = ToByte(p.b * inv);
            bytes[i * 4 + 3] = ToByte(a);
        }
        return WritePngBytes(path, w_, h_, 4, bytes);
    }

    static uint8_t ToByte(double v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    }

    // Rows top first; channels 2 (grey, alpha) or 4 (RGBA).
    static bool WritePngBytes(const std::filesystem::path& path, int w, int h, int channels,
                              const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(path.string().c_str(), "wb");
        if (!f) return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!png || !info || setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(f);
            return false;
        }
        png_init_io(png, f);
        png_set_compression_level(png, 9);
        png_set_IHDR(png, info, w, h, 8, channels == 2 ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y)
            png_write_row(png, const_cast<uint8_t*>(&bytes[size_t(y) * w * channels]));
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return std::fclose(f) == 0;
    }

  private:
    // Premultiplied "over".
    static void Blend(Rgba& dst, Rgba src, double a) {
        dst.r = src.r * a + dst.r * (1 - a);
        dst.g = src.g * a + dst.g * (1 - a);
        dst.b = src.b * a + dst.b * (1 - a);
        dst.a = a + dst.a * (1 - a);
    }
    int w_, h_;
    std::vector<Rgba> px_; // premultiplied, top row first
};

} // namespace zoz::tools

/*
 * Arithmetic on points and colours, and conversions between numbers and the text shown for them.
 * Most results go out through a reference parameter that is overwritten, while KoorAdd and the
 * Scale functions change their argument in place. The two real formatters differ in that RealToStr
 * cuts digits off and RealToStrRounded rounds, falling back on the first for values too large for
 * its buffer.
 */
#include "toolkit/geometry/koor_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

void InitKoor(GlVokKoor& p, double x, double y, double z) {
    p = {x, y, z};
}
void MakeKoor(GlVokKoor& p, double x, double y, double z) {
    p = {x, y, z};
}
void InitKoor2f(GlVokKoor2f& p, double x, double y) {
    p = {x, y};
}
void MakeKoor2f(GlVokKoor2f& p, double x, double y) {
    p = {x, y};
}
void InitKoorPlosk(GlVokKoorPlosk& p, double a, double b, double c, double d) {
    p = {a, b, c, d};
}
void InitColor(GlVokKoorPlosk& p, double r, double g, double b, double alpha) {
    p = {r, g, b, alpha};
}
void Koor2fToKoor(const GlVokKoor2f& src, GlVokKoor& dst) {
    dst = {src.x, src.y, 0};
}
void CopyKoor2f(const GlVokKoor2f& src, GlVokKoor2f& dst) {
    dst = src;
}

void KoorSum(const GlVokKoor& a, const GlVokKoor& b, GlVokKoor& r) {
    // The sum is complete before it is assigned, so r may be the same object as a or b.
    r = {a.x + b.x, a.y + b.y, a.z + b.z};
}
void KoorAdd(GlVokKoor& p, const GlVokKoor& q) {
    p.x += q.x;
    p.y += q.y;
    p.z += q.z;
}
void KoorScale(GlVokKoor& p, double k) {
    p.x *= k;
    p.y *= k;
    p.z *= k;
}
void Koor2fScale(GlVokKoor2f& p, double k) {
    p.x *= k;
    p.y *= k;
}
void Midpoint(const GlVokKoor& a, const GlVokKoor& b, GlVokKoor& m) {
    m = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}
double KoorDistance(const GlVokKoor& a, const GlVokKoor& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
double MinReal(double a, double b) {
    return a < b ? a : b;
}
double ClampToExtent(const GlVokKoor& p, const GlVokKoor& q, double x) {
    // For corners (0, 0) and (10, 4) the cap is 0.15 * 4 = 0.6, so 1 becomes 0.6 and 0.5 stays. A
    // negative x passes unchanged.
    const double m = 0.15 * MinReal(std::fabs(p.x - q.x), std::fabs(p.y - q.y));
    return x <= m ? x : m;
}
bool IntPairEqual(int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
    return a1 == b1 && a2 == b2;
}

void InvertColor(const GlVokKoorPlosk& c, GlVokKoorPlosk& r) {
    r = {1 - c.a, 1 - c.b, 1 - c.c, c.d};
}
void KoorPloskScale(GlVokKoorPlosk& c, double k) {
    c.a *= k;
    c.b *= k;
    c.c *= k;
    c.d *= k;
}
void MakeTextChv(const GlVokKoorPlosk& c, GlVokWndTextChv& t) {
    t[0] = c;
    t[1] = c;
    // Alpha shrinks too: an opaque 1 becomes 0.8.
    KoorPloskScale(t[1], 0.8);
}

void RealToStr(int32_t digits, std::string& s, double x) {
    s = x < 0 ? "-" : "";
    x = std::fabs(x);
    if (!std::isfinite(x)) {
        s += std::isnan(x) ? "NaN" : "Inf";
        return;
    }
    if (x != 0) {
        // The whole integer part, even beyond 32 bits (a narrower conversion would be undefined there).
        const double whole = std::trunc(x);
        char buf[320];
        std::snprintf(buf, sizeof buf, "%.0f", whole);
        s += buf;
        double f = std::fabs(x - whole);
        if (f != 0) {
            s += '.';
            // f stays below 1, so each step yields one digit: 5.25 with 1 digit takes 2 from 2.5
            // and ends as "5.2".
            for (int32_t i = 0; i < digits && f != 0; ++i) {
                f *= 10;
                const double d = std::trunc(f);
                s += static_cast<char>('0' + static_cast<int>(d));
                f -= d;
            }
        }
    }
    if (s.empty()) s = "0";
}

void RealToStrRounded(int32_t digits, std::string& s, double x) {
    // Below this limit the sign, integer digits, point and 17 decimals fit buf.
    if (!std::isfinite(x) || std::fabs(x) >= 1e15) {
        RealToStr(digits, s, x);
        return;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(digits, 0, 17), x);
    s = buf;
    // Without a point the zeros belong to the integer, and 100 must not become 1. With one,
    // "3.000" shrinks to "3." and then to "3".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
}

double RoundToDecimals(double x, int32_t places) {
    const double scale = std::pow(10.0, std::clamp(places, 0, 15));
    // For 0.126 and 2 places, 12.6 rounds to 13 and gives 0.13. If x * scale overflows, x itself
    // is returned.
    const double r = std::round(x * scale) / scale;
    return std::isfinite(r) ? r : x;
}

void IntToStrShort(int32_t n, std::string& s) {
    s = std::to_string(n);
}

int32_t ParseInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return 0;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        // A trailing blank is refused as well: "12 " gives 0.
        if (s[i] < '0' || s[i] > '9') return 0;
        v = v * 10 + (s[i] - '0');
        // 2^31 itself passes, since -2147483648 is valid; the check after the sign is applied
        // refuses it as a positive number. Leaving this early also keeps v from overflowing.
        if (v > int64_t{1} << 31) return 0; // cannot fit either sign any more
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(v);
}

int32_t DigitCount(int32_t n) {
    int32_t count = 0;
    for (; n > 0; n /= 10)
        ++count;
    return count;
}

std::string UpperCaseStr(std::string_view s) {
    std::string r(s);
    for (char& ch : r)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return r;
}

bool IsDirectoryAttr(int32_t attr) {
    // An equality, not a bit test: 17 gives false.
    return attr == 16;
}

void NoAction(GlVokWnd*) {}

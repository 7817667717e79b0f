#pragma once
// Operations on points, planes and colours, and the number/text conversions the
// windows use to show measurements. No state; nothing here needs a GL context
// except SetColor, SetColorRGBA and SetClearColor.
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/geometry/types.h"

struct GlVokWnd;

// Constructors and copies (each pair is one operation under two names).
void InitKoor(GlVokKoor& p, double x, double y, double z);
void MakeKoor(GlVokKoor& p, double x, double y, double z);
void InitKoor2f(GlVokKoor2f& p, double x, double y);
void MakeKoor2f(GlVokKoor2f& p, double x, double y);
void InitKoorPlosk(GlVokKoorPlosk& p, double a, double b, double c, double d);
void InitColor(GlVokKoorPlosk& p, double r, double g, double b, double alpha);
void Koor2fToKoor(const GlVokKoor2f& src, GlVokKoor& dst); // z = 0
void CopyKoor2f(const GlVokKoor2f& src, GlVokKoor2f& dst);

// Vector arithmetic and measures.
void KoorSum(const GlVokKoor& a, const GlVokKoor& b, GlVokKoor& r);
void KoorAdd(GlVokKoor& p, const GlVokKoor& q);
void KoorScale(GlVokKoor& p, double k);
void Koor2fScale(GlVokKoor2f& p, double k);
void Midpoint(const GlVokKoor& a, const GlVokKoor& b, GlVokKoor& m);
double KoorDistance(const GlVokKoor& a, const GlVokKoor& b);
double MinReal(double a, double b); // a when a < b, else b
// x capped to 15 % of the smaller side (x and y only) of the box with corners p and q.
double ClampToExtent(const GlVokKoor& p, const GlVokKoor& q, double x);
bool IntPairEqual(int32_t a1, int32_t a2, int32_t b1, int32_t b2); // (a1, a2) == (b1, b2)

// Colours (r, g, b, alpha in a, b, c, d).
void SetColor(const GlVokKoorPlosk& c); // glColor4f
void SetColorRGBA(const GlVokKoorPlosk& c);
void SetClearColor(const GlVokKoorPlosk& c);                   // glClearColor
void InvertColor(const GlVokKoorPlosk& c, GlVokKoorPlosk& r);  // complement, alpha kept
void KoorPloskScale(GlVokKoorPlosk& c, double k);              // all four components
void MakeTextChv(const GlVokKoorPlosk& c, GlVokWndTextChv& t); // t = {c, c * 0.8}

// Texts and numbers (Windows-1251 bytes).
// x truncated (never rounded) to at most `digits` decimals, no trailing zeros:
// RealToStr(2, s, 0.999) gives "0.99", RealToStr(0, s, 0.5) gives "0.".
void RealToStr(int32_t digits, std::string& s, double x);
// The readout of a stepped value: x rounded to `digits` decimals, no trailing zeros (0.0479999 with
// 4 digits gives "0.048"); "NaN" and "Inf" as RealToStr writes them.
void RealToStrRounded(int32_t digits, std::string& s, double x);
// x on the grid of `places` decimals, so that repeated binary steps do not drift off it.
double RoundToDecimals(double x, int32_t places);
void IntToStrShort(int32_t n, std::string& s);
// The integer s spells (leading blanks, optional sign); 0 when s is not one or overflows.
int32_t ParseInt(std::string_view s);
int32_t DigitCount(int32_t n);                // decimal digits of n > 0; 0 for n <= 0
std::string UpperCaseStr(std::string_view s); // Latin a..z only
bool IsDirectoryAttr(int32_t attr);           // exactly the plain directory attribute (16)

// The action of a context menu's cancel item: closing the menu is all it does.
void NoAction(GlVokWnd* w);

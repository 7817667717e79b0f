#pragma once
// Planes (a, b, c, d of ax + by + cz + d = 0, not normalised), their intersections,
// projections built from them, and the tolerance tests on points, planes,
// triangles and rectangles. No state, no GL.
//
// The constructions intersect the plane ABC with two auxiliary planes through the
// line; where those cannot be formed the point is found along the line instead.
// Degenerate input (collinear points, a line parallel to the plane, planes that do
// not meet in one point) gives the origin; pass `ok` to learn whether the result
// is a true one.
#include "toolkit/geometry/types.h"

double Det2(double a, double b, double c, double d); // ad - bc
// Determinant of the rows (p1 p2 p3), (p4 p5 p6), (p7 p8 p9).
double Det3(double p1, double p2, double p3, double p4, double p5, double p6, double p7, double p8,
            double p9);
// The plane through P1, P2, P3: (a, b, c) = (P1 - P3) x (P2 - P3), passing through P3.
void PlaneCoefficients(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                       double z3, GlVokKoorPlosk& plane);
GlVokKoorPlosk PlaneFrom3Points(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c); // collinear: 0
// Unit normal (B - A) x (C - A); (0, 0, 0) for collinear points.
GlVokKoor PlaneNormal3(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, bool* ok = nullptr);
// The common point of three planes (Cramer's rule).
GlVokKoor Intersect3Planes(const GlVokKoorPlosk& p, const GlVokKoorPlosk& q, const GlVokKoorPlosk& r,
                           bool* ok = nullptr);

// D projected orthogonally onto the plane ABC.
GlVokKoor ProjectPointOnPlane(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d,
                              bool* ok = nullptr);
// The foot of the perpendicular from C onto the line AB.
GlVokKoor ProjectPointOnLine(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, bool* ok = nullptr);
// Where the line PQ meets the plane ABC.
GlVokKoor LinePlaneIntersection(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c,
                                const GlVokKoor& p, const GlVokKoor& q, bool* ok = nullptr);
// Where the line CD meets the plane through AB perpendicular to the plane ABC
// (for C, D in the plane ABC: the intersection of the lines AB and CD).
GlVokKoor LineIntersection(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d,
                           bool* ok = nullptr);
GlVokKoor KoorScaleAbout(const GlVokKoor& a, const GlVokKoor& b, double k); // a + k (b - a)

double DistanceRatio(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c); // |a - b| / |c - b|
double TriangleArea(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c);  // Heron; >= 0
bool PointInTriangle(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& p);
bool PointInQuad(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d,
                 const GlVokKoor& p);
// Q inside (or on the border of) the axis-aligned rectangle with opposite corners P1, P2.
bool PointOnSegment(const GlVokKoor& p1, const GlVokKoor& p2, const GlVokKoor& q);
bool DegenerateTriangle(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c); // C on segment AB
bool Collinear3(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c);
bool PointOnPlane(const GlVokKoor& p, const GlVokKoorPlosk& plane);
bool Plosk4Differ(const GlVokKoorPlosk& p, const GlVokKoorPlosk& q);
// b within the open cube of half-size r + 2 GeomEps around a.
bool PointNearPoint(const GlVokKoor& a, const GlVokKoor& b, double r);
bool KoorInWorld(const GlVokKoor& p); // every |component| <= 1000

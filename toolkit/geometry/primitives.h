#pragma once
// Immediate-mode GL primitives, sent at once or recorded while a window is drawn
// (draw_batch.h). None sets a colour; only DrawBoundTexQuad binds or enables a
// texture. A two-corner quad has top-left P and bottom-right Q and lies in z = P.z,
// with R = (Q.x, P.y, P.z) and L = (P.x, Q.y, P.z); Q keeps its z.
// Vertex order is always P, R, Q, L.
#include <cstdint>

#include "toolkit/geometry/types.h"

void VertexKoor(GlVokKoor p); // glVertex3f
void VertexKoorRef(const GlVokKoor& p);
void DrawQuad(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d);
void DrawLine(const GlVokKoor& a, const GlVokKoor& b);
// The whole bound texture: (s, t) = (0, 1) at P, (1, 1) at R, (1, 0) at Q, (0, 0) at L.
void DrawTexQuad(const GlVokKoor& p, const GlVokKoor& q);
// The texture rectangle T1 (top-left) .. T2 (bottom-right) in image coordinates
// (y downward), flipped to t = 1 - y.
void DrawTexQuadRect(const GlVokKoor& p, const GlVokKoor& q, const GlVokKoor2f& t1, const GlVokKoor2f& t2);
// Enables and binds `texture`, draws with (T1.x, T1.y) at P .. (T2.x, T2.y) at Q
// unflipped, and leaves texturing disabled.
void DrawBoundTexQuad(const GlVokKoor& p, const GlVokKoor& q, const GlVokKoor2f& t1, const GlVokKoor2f& t2,
                      uint32_t texture);
// Any four corners: (T1.x, T1.y) at V1, (T2.x, T1.y) at V2, (T2.x, T2.y) at V3, (T1.x, T2.y) at V4.
void DrawTexQuad4(const GlVokKoor& v1, const GlVokKoor& v2, const GlVokKoor& v3, const GlVokKoor& v4,
                  const GlVokKoor2f& t1, const GlVokKoor2f& t2);
void DisableTexturing();
void LoadIdentityMatrix();                          // on the current matrix
void TranslateMatrix(double x, double y, double z); // glTranslatef

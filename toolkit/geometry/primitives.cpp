/*
 * Each draw call narrows its double coordinates to floats and emits one complete begin/end pair
 * through the batch layer. The two-corner textured quads share TexRect and differ in the texture
 * coordinates they pass. Matrix changes go straight to GL, so they flush the batch first;
 * otherwise vertices recorded earlier would be drawn under the new matrix.
 */
#include "toolkit/geometry/primitives.h"

#include <GL/gl.h>

#include "toolkit/geometry/draw_batch.h"

namespace {
float F(double v) {
    return static_cast<float>(v);
}
void TexVertex(double s, double t, const GlVokKoor& p) {
    // The coordinate must precede its vertex, because GL gives a vertex the texture coordinate
    // current at that moment.
    zoz::GlTexCoord(F(s), F(t));
    VertexKoorRef(p);
}
// The two-corner quad P, R, Q, L with its texture coordinates at each corner.
void TexRect(const GlVokKoor& p, const GlVokKoor& q, double s1, double t1, double s2, double t2) {
    const GlVokKoor r{q.x, p.y, p.z}, l{p.x, q.y, p.z};
    zoz::GlBegin(GL_QUADS);
    TexVertex(s1, t1, p);
    TexVertex(s2, t1, r);
    TexVertex(s2, t2, q);
    TexVertex(s1, t2, l);
    zoz::GlEnd();
}
} // namespace

void VertexKoor(GlVokKoor p) {
    zoz::GlVertex(F(p.x), F(p.y), F(p.z));
}
void VertexKoorRef(const GlVokKoor& p) {
    zoz::GlVertex(F(p.x), F(p.y), F(p.z));
}

void DrawQuad(const GlVokKoor& a, const GlVokKoor& b, const GlVokKoor& c, const GlVokKoor& d) {
    zoz::GlBegin(GL_QUADS);
    VertexKoorRef(a);
    VertexKoorRef(b);
    VertexKoorRef(c);
    VertexKoorRef(d);
    zoz::GlEnd();
}

void DrawLine(const GlVokKoor& a, const GlVokKoor& b) {
    zoz::GlBegin(GL_LINES);
    VertexKoorRef(a);
    VertexKoorRef(b);
    zoz::GlEnd();
}

void DrawTexQuad(const GlVokKoor& p, const GlVokKoor& q) {
    TexRect(p, q, 0, 1, 1, 0);
}

void DrawTexQuadRect(const GlVokKoor& p, const GlVokKoor& q, const GlVokKoor2f& t1, const GlVokKoor2f& t2) {
    // Image rows from 0.25 to 0.75 become t = 0.75 at P and 0.25 at Q.
    TexRect(p, q, t1.x, 1 - t1.y, t2.x, 1 - t2.y);
}

void DrawBoundTexQuad(const GlVokKoor& p, const GlVokKoor& q, const GlVokKoor2f& t1, const GlVokKoor2f& t2,
                      uint32_t texture) {
    zoz::GlTexturing(true);
    zoz::GlBindTexture(texture);
    TexRect(p, q, t1.x, t1.y, t2.x, t2.y);
    // Texturing is switched off, not restored, so a caller that had it on must enable it again.
    zoz::GlTexturing(false);
}

void DrawTexQuad4(const GlVokKoor& v1, const GlVokKoor& v2, const GlVokKoor& v3, const GlVokKoor& v4,
                  const GlVokKoor2f& t1, const GlVokKoor2f& t2) {
    zoz::GlBegin(GL_QUADS);
    TexVertex(t1.x, t1.y, v1);
    TexVertex(t2.x, t1.y, v2);
    TexVertex(t2.x, t2.y, v3);
    TexVertex(t1.x, t2.y, v4);
    zoz::GlEnd();
}

void DisableTexturing() {
    zoz::GlTexturing(false);
}
void LoadIdentityMatrix() {
    zoz::BatchFlush();
    glLoadIdentity();
}
void TranslateMatrix(double x, double y, double z) {
    zoz::BatchFlush();
    glTranslatef(F(x), F(y), F(z));
}

#include "toolkit/geometry/draw_batch.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace zoz {

namespace {

// Batches looked back over for one with the primitive's key; past this a new batch starts.
constexpr std::size_t LookBack = 16;
// Vertices sent after which a recording's end hands the work to the driver (glFlush), so that a
// rasteriser running on threads of its own starts on it while later windows are recorded.
constexpr long FlushVertices = 4096;

struct Recorder {
    bool batching = true;
    int depth = 0;       // nested BatchBegin calls
    bool direct = false; // a primitive of a kind that is not recorded is being sent as it comes
    bool inPrim = false;
    uint32_t mode = 0;
    BatchVertex current{0, 0, 0, 0, 0, 1, 1, 1, 1}; // colour and texture coordinate to come
    bool texturing = false;
    uint32_t texture = 0;
    // What GL holds now (it differs from the above while recording).
    bool glTexturing = false;
    uint32_t glTexture = 0;
    // Eye to window: projection x modelview, and the viewport, as the recording began.
    double matrix[16] = {};
    double viewport[4] = {};
    float reach = 2;
    bool viewStale = false; // read again before the next primitive: a flush lets the caller change it
    std::vector<BatchVertex> prim;
    BatchList list;
    long draws = 0;
    long unflushed = 0; // vertices sent since the last glFlush
    const BatchBox* covers = nullptr;
    std::size_t coverCount = 0;
    long covered = 0;
};

Recorder R;

bool Active() {
    return R.depth > 0 && R.batching;
}

void ReadCurrent() {
    GLfloat colour[4], coord[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coord);
    R.current.r = colour[0], R.current.g = colour[1], R.current.b = colour[2], R.current.a = colour[3];
    R.current.s = coord[0], R.current.t = coord[1];
    R.glTexturing = R.texturing = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    R.glTexture = R.texture = static_cast<uint32_t>(bound);
}

// Eye to window as GL has it now: projection x modelview, and the viewport.
void ReadMatrices(double* matrix, double* viewport) {
    GLdouble mv[16], pr[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double v = 0;
            for (int k = 0; k < 4; ++k)
                v += pr[k * 4 + r] * mv[c * 4 + k];
            matrix[c * 4 + r] = v;
        }
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    for (int i = 0; i < 4; ++i)
        viewport[i] = vp[i];
}

void ReadView() {
    R.viewStale = false;
    ReadMatrices(R.matrix, R.viewport);
    GLfloat width = 1;
    glGetFloatv(GL_LINE_WIDTH, &width);
    // Half a wide line, a pixel of smoothing fringe and a pixel of rounding.
    R.reach = std::max(2.0f, width / 2 + 2);
}

void SendTexturing(bool on, uint32_t texture) {
    if (on != R.glTexturing) {
        if (on)
            glEnable(GL_TEXTURE_2D);
        else
            glDisable(GL_TEXTURE_2D);
        R.glTexturing = on;
    }
    if (on && texture != R.glTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        R.glTexture = texture;
    }
}

void SendCurrent() {
    SendTexturing(R.texturing, R.texture);
    if (R.texture != R.glTexture) {
        glBindTexture(GL_TEXTURE_2D, R.texture);
        R.glTexture = R.texture;
    }
    glColor4f(R.current.r, R.current.g, R.current.b, R.current.a);
    glTexCoord2f(R.current.s, R.current.t);
}

// Sends the recorded batches, then GL's current values as immediate drawing would have left them.
void Draw() {
    BatchList& list = R.list;
    if (list.used == 0) {
        SendCurrent();
        return;
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (std::size_t i = 0; i < list.used; ++i) {
        const Batch& b = list.batches[i];
        if (b.vertices.empty()) continue;
        SendTexturing(b.key.textured, b.key.texture);
        const BatchVertex* v = b.vertices.data();
        constexpr GLsizei stride = sizeof(BatchVertex);
        glVertexPointer(3, GL_FLOAT, stride, &v->x);
        glColorPointer(4, GL_FLOAT, stride, &v->r);
        if (b.key.textured) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, stride, &v->s);
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        glDrawArrays(b.key.mode, 0, static_cast<GLsizei>(b.vertices.size()));
        ++R.draws;
        R.unflushed += static_cast<long>(b.vertices.size());
    }
    glPopClientAttrib();
    BatchClear(list);
    SendCurrent();
}

// The window rectangle of points, grown by `reach`; everything when a point lies behind the eye or
// is not a number.
template <class Points>
BatchBox ProjectedBox(const double* m, const double* viewport, const Points& points, float reach) {
    constexpr float inf = INFINITY;
    BatchBox box{inf, inf, -inf, -inf};
    for (const auto& v : points) {
        const double cx = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        const double cy = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        const double cw = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
        if (!(cw > 1e-9) || !std::isfinite(cx + cy)) return {-inf, -inf, inf, inf};
        // Kept within float range: a point just in front of the eye lands far off screen.
        const auto wx =
            static_cast<float>(std::clamp(viewport[0] + (cx / cw + 1) * 0.5 * viewport[2], -1e30, 1e30));
        const auto wy =
            static_cast<float>(std::clamp(viewport[1] + (cy / cw + 1) * 0.5 * viewport[3], -1e30, 1e30));
        box.x0 = std::min(box.x0, wx), box.x1 = std::max(box.x1, wx);
        box.y0 = std::min(box.y0, wy), box.y1 = std::max(box.y1, wy);
    }
    box.x0 -= reach, box.y0 -= reach, box.x1 += reach, box.y1 += reach;
    if (!std::isfinite(box.x0 + box.y0 + box.x1 + box.y1)) return {-inf, -inf, inf, inf};
    return box;
}

// The primitive's window rectangle with the rasteriser's reach.
BatchBox PrimBox() {
    return ProjectedBox(R.matrix, R.viewport, R.prim, R.reach);
}

} // namespace

bool BoxesTouch(const BatchBox& a, const BatchBox& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

std::size_t BatchPlace(BatchList& list, const BatchKey& key, const BatchVertex* vertices, std::size_t count,
                       const BatchBox& box) {
    auto same = [&](const BatchKey& k) {
        return k.mode == key.mode && k.textured == key.textured && (!k.textured || k.texture == key.texture);
    };
    std::size_t target = list.used;
    for (std::size_t back = 0; back < std::min(LookBack, list.used); ++back) {
        const std::size_t i = list.used - 1 - back;
        const Batch& b = list.batches[i];
        if (same(b.key)) {
            target = i;
            break;
        }
        if (std::any_of(b.runs.begin(), b.runs.end(), [&](const BatchBox& r) { return BoxesTouch(r, box); }))
            break;
    }
    if (target == list.used) {
        if (list.used == list.batches.size()) list.batches.emplace_back();
        Batch& fresh = list.batches[list.used++];
        fresh.key = key;
        fresh.vertices.clear();
        fresh.runs.clear();
    }
    Batch& b = list.batches[target];
    b.vertices.insert(b.vertices.end(), vertices, vertices + count);
    // A run grows only by touching boxes (the glyphs of a string, the pieces of a panel), so it
    // stays near the area it covers.
    if (list.last == static_cast<int>(target) && !b.runs.empty() && BoxesTouch(b.runs.back(), box)) {
        BatchBox& run = b.runs.back();
        run = {std::min(run.x0, box.x0), std::min(run.y0, box.y0), std::max(run.x1, box.x1),
               std::max(run.y1, box.y1)};
    } else {
        b.runs.push_back(box);
    }
    list.last = static_cast<int>(target);
    return target;
}

bool BoxCovered(const BatchBox& box, const BatchBox* covers, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const BatchBox& c = covers[i];
        if (c.x0 <= box.x0 && box.x1 <= c.x1 && c.y0 <= box.y0 && box.y1 <= c.y1) return true;
    }
    return false;
}

void BatchSetCovers(const BatchBox* covers, std::size_t count) {
    R.covers = count > 0 ? covers : nullptr;
    R.coverCount = R.covers ? count : 0;
}

BatchBox BatchWindowBox(const GlVokKoor* points, std::size_t count) {
    double matrix[16], viewport[4];
    ReadMatrices(matrix, viewport);
    return ProjectedBox(matrix, viewport, std::span<const GlVokKoor>(points, count), 0);
}

long BatchCoveredCount() {
    return R.covered;
}

void BatchClear(BatchList& list) {
    for (std::size_t i = 0; i < list.used; ++i) {
        list.batches[i].vertices.clear();
        list.batches[i].runs.clear();
    }
    list.used = 0;
    list.last = -1;
}

void BatchBegin() {
    if (R.depth++ == 0 && R.batching) {
        ReadCurrent();
        ReadView();
    }
}

void BatchEnd() {
    if (R.depth == 0) return;
    if (--R.depth != 0 || !R.batching) return;
    Draw();
    if (R.unflushed >= FlushVertices) {
        glFlush();
        R.unflushed = 0;
    }
}

void BatchFlush() {
    if (!Active()) return;
    Draw();
    R.viewStale = true;
}

void GlColor(float r, float g, float b, float a) {
    if (!Active() || R.direct) {
        glColor4f(r, g, b, a);
        if (!Active()) return;
    }
    R.current.r = r, R.current.g = g, R.current.b = b, R.current.a = a;
}

void GlTexturing(bool on) {
    if (!Active()) {
        if (on)
            glEnable(GL_TEXTURE_2D);
        else
            glDisable(GL_TEXTURE_2D);
        return;
    }
    R.texturing = on;
}

void GlBindTexture(uint32_t texture) {
    if (!Active()) {
        glBindTexture(GL_TEXTURE_2D, texture);
        return;
    }
    R.texture = texture;
}

void GlBegin(uint32_t mode) {
    if (!Active()) {
        glBegin(mode);
        return;
    }
    if (R.viewStale) ReadView();
    R.inPrim = true;
    R.mode = mode;
    R.prim.clear();
    R.direct = mode != GL_QUADS && mode != GL_LINES;
    if (R.direct) {
        Draw();
        glBegin(mode);
    }
}

void GlTexCoord(float s, float t) {
    if (!Active() || R.direct) {
        glTexCoord2f(s, t);
        if (!Active()) return;
    }
    R.current.s = s, R.current.t = t;
}

void GlVertex(float x, float y, float z) {
    if (!Active() || R.direct) {
        glVertex3f(x, y, z);
        return;
    }
    if (!R.inPrim) return; // GL ignores a vertex outside a primitive
    BatchVertex v = R.current;
    v.x = x, v.y = y, v.z = z;
    R.prim.push_back(v);
}

void GlEnd() {
    if (!Active()) {
        glEnd();
        return;
    }
    R.inPrim = false;
    if (R.direct) {
        glEnd();
        R.direct = false;
        return;
    }
    // GL drops the vertices of an unfinished last quad or line.
    const std::size_t whole = R.mode == GL_QUADS ? 4 : 2;
    R.prim.resize(R.prim.size() / whole * whole);
    if (R.prim.empty()) return;
    const BatchBox box = PrimBox();
    if (BoxCovered(box, R.covers, R.coverCount)) {
        ++R.covered;
        return;
    }
    BatchKey key{R.texturing, R.texturing ? R.texture : 0, R.mode};
    BatchPlace(R.list, key, R.prim.data(), R.prim.size(), box);
}

void SetBatching(bool on) {
    if (R.depth == 0) R.batching = on;
}

long BatchDrawCount() {
    return R.draws;
}

void ResetBatching() {
    R.batching = true;
    R.depth = 0;
    R.direct = R.inPrim = false;
    BatchClear(R.list);
    R.prim.clear();
    R.draws = R.unflushed = R.covered = 0;
    R.covers = nullptr;
    R.coverCount = 0;
}

} // namespace zoz

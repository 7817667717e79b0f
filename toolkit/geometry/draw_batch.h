#pragma once
// Batched drawing of the GUI. Between BatchBegin and BatchEnd the immediate-mode calls below
// are recorded instead of sent: quads and lines that share their texturing go to GL together,
// in one array draw each, and a primitive is moved ahead of earlier ones only when its screen
// rectangle touches none of theirs, so the picture is the one immediate drawing would give.
// Outside a recording the calls go to GL at once.
//
// Every GL driver pays for each change of bound texture; a window draws its skin and its font
// in turns, widget after widget, and sending that as it comes costs more than the drawing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/koor.h"

namespace zoz {

struct BatchVertex {
    float x, y, z;
    float s, t;
    float r, g, b, a;
};

// Screen rectangle in window pixels, grown by the rasteriser's reach.
struct BatchBox {
    float x0, y0, x1, y1;
};

// What a batch shares: texturing on with one texture, or off; and the GL primitive kind.
struct BatchKey {
    bool textured = false;
    uint32_t texture = 0;
    uint32_t mode = 0;
};

struct Batch {
    BatchKey key;
    std::vector<BatchVertex> vertices;
    // Boxes of the primitives, one per run of primitives placed here one after another.
    std::vector<BatchBox> runs;
};

// The batches of one recording, in drawing order. Slots past `used` keep their storage, so a
// steady frame allocates nothing.
struct BatchList {
    std::vector<Batch> batches;
    std::size_t used = 0;
    int last = -1; // the batch the previous primitive went to
};

// Places one primitive: in the latest batch with its key when no batch after that one holds a
// box touching `box`, else in a new batch at the end. Returns the batch's index.
std::size_t BatchPlace(BatchList& list, const BatchKey& key, const BatchVertex* vertices, std::size_t count,
                       const BatchBox& box);
void BatchClear(BatchList& list);
bool BoxesTouch(const BatchBox& a, const BatchBox& b);

// Recording. Nested begins are counted; the outermost end draws.
void BatchBegin();
void BatchEnd();
// Draws what was recorded so far and goes on recording (before GL calls of one's own).
void BatchFlush();

// The immediate-mode calls the toolkit's drawers use.
void GlColor(float r, float g, float b, float a);
void GlTexturing(bool on); // GL_TEXTURE_2D enabled or not
void GlBindTexture(uint32_t texture);
void GlBegin(uint32_t mode); // GL_QUADS and GL_LINES are recorded, any other kind is drawn at once
void GlTexCoord(float s, float t);
void GlVertex(float x, float y, float z);
void GlEnd();

// Window rectangles that opaque drawing still to come will paint over wholly, each pixel of them
// then depending on that drawing alone. While they are set (until set again), a recorded
// primitive whose box lies inside one of them is left out: nothing of it would show. The caller
// keeps the array alive meanwhile.
void BatchSetCovers(const BatchBox* covers, std::size_t count);
// Whether `box` lies inside one of the covers.
bool BoxCovered(const BatchBox& box, const BatchBox* covers, std::size_t count);
// The window rectangle (no reach added) of the points under the current matrices and viewport;
// everything when one lies behind the eye.
BatchBox BatchWindowBox(const GlVokKoor* points, std::size_t count);
// Recorded primitives left out under a cover since the last reset.
long BatchCoveredCount();

// Batching can be switched off (immediate drawing) to compare the two.
void SetBatching(bool on);
// Array draws sent by recordings since the last reset.
long BatchDrawCount();
void ResetBatching();

} // namespace zoz

// Placing recorded primitives into batches: what may move ahead of what.
#include "toolkit/geometry/draw_batch.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using zoz::BatchBox;
using zoz::BatchKey;
using zoz::BatchList;
using zoz::BatchVertex;

const BatchKey Skin{true, 7, GL_QUADS}, Font{true, 9, GL_QUADS}, Flat{false, 0, GL_QUADS},
    FlatLines{false, 0, GL_LINES};

// One quad whose first vertex carries `id` in x, so the drawing order can be read back.
struct Quad {
    BatchVertex v[4];
    explicit Quad(int id) {
        for (BatchVertex& x : v)
            x = {float(id), 0, 0, 0, 0, 1, 1, 1, 1};
    }
};

std::size_t Place(BatchList& list, const BatchKey& key, int id, const BatchBox& box) {
    const Quad q(id);
    return zoz::BatchPlace(list, key, q.v, 4, box);
}

// The ids in the order the batches would draw them.
std::vector<int> DrawOrder(const BatchList& list) {
    std::vector<int> order;
    for (std::size_t i = 0; i < list.used; ++i)
        for (std::size_t k = 0; k < list.batches[i].vertices.size(); k += 4)
            order.push_back(int(list.batches[i].vertices[k].x));
    return order;
}

// Overlap counted independently of the code under test: shared edges count.
bool Touch(const BatchBox& a, const BatchBox& b) {
    return !(a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0);
}

BatchBox Cell(int col, int row) {
    return {col * 100.0f, row * 100.0f, col * 100.0f + 50, row * 100.0f + 50};
}

TEST(DrawBatch, WidgetsSideBySideTakeOneBatchPerTexture) {
    // Ten buttons: a skin frame, then its caption in the font, each in its own cell.
    BatchList list;
    for (int i = 0; i < 10; ++i) {
        Place(list, Skin, 2 * i, Cell(i, 0));
        Place(list, Font, 2 * i + 1, Cell(i, 0));
    }
    ASSERT_EQ(list.used, 2u);
    EXPECT_EQ(list.batches[0].key.texture, 7u);
    EXPECT_EQ(list.batches[1].key.texture, 9u);
    EXPECT_EQ(DrawOrder(list),
              (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
}

TEST(DrawBatch, APrimitiveTouchingALaterOneKeepsItsPlace) {
    BatchList list;
    Place(list, Skin, 0, Cell(0, 0));
    Place(list, Font, 1, Cell(0, 0));
    // Touches the caption drawn before it (an edge in common is enough): it must come after it.
    Place(list, Skin, 2, {50, 0, 80, 50});
    EXPECT_EQ(list.used, 3u);
    EXPECT_EQ(DrawOrder(list), (std::vector<int>{0, 1, 2}));
}

TEST(DrawBatch, KindAndTexturingAreKeptApart) {
    BatchList list;
    Place(list, Flat, 0, Cell(0, 0));
    Place(list, FlatLines, 1, Cell(1, 0));
    Place(list, BatchKey{false, 9, GL_QUADS}, 2, Cell(2, 0)); // texturing off: the bound texture is no matter
    Place(list, Font, 3, Cell(3, 0));
    ASSERT_EQ(list.used, 3u);
    EXPECT_EQ(DrawOrder(list), (std::vector<int>{0, 2, 1, 3}));
}

TEST(DrawBatch, AClearedListIsReusedInPlace) {
    BatchList list;
    for (int i = 0; i < 40; ++i)
        Place(list, i % 2 ? Skin : Font, i, Cell(i % 3, 0));
    const std::size_t slots = list.batches.size();
    const auto* storage = list.batches[0].vertices.data();
    zoz::BatchClear(list);
    EXPECT_EQ(list.used, 0u);
    Place(list, Font, 0, Cell(0, 0));
    EXPECT_EQ(list.batches.size(), slots);
    EXPECT_EQ(list.batches[0].vertices.data(), storage);
    EXPECT_EQ(DrawOrder(list), (std::vector<int>{0}));
}

// Random scenes: whatever the batching does, two primitives whose boxes touch are drawn in
// the order they were given, and every primitive is drawn once.
TEST(DrawBatch, TouchingPrimitivesAlwaysKeepTheirOrder) {
    std::mt19937 rng(12345);
    const BatchKey keys[] = {Skin, Font, Flat, FlatLines, BatchKey{true, 3, GL_QUADS}};
    std::uniform_int_distribution<int> pickKey(0, 4), pos(0, 400), size(1, 60);
    for (int scene = 0; scene < 300; ++scene) {
        BatchList list;
        std::vector<BatchBox> boxes;
        const int n = 5 + scene % 60;
        for (int id = 0; id < n; ++id) {
            const float x = float(pos(rng)), y = float(pos(rng));
            boxes.push_back({x, y, x + float(size(rng)), y + float(size(rng))});
            Place(list, keys[pickKey(rng)], id, boxes.back());
        }
        const std::vector<int> order = DrawOrder(list);
        ASSERT_EQ(order.size(), std::size_t(n));
        std::vector<int> at(n, -1);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(at[order[i]], -1) << "drawn twice";
            at[order[i]] = i;
        }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                if (Touch(boxes[a], boxes[b])) {
                    ASSERT_LT(at[a], at[b]) << "scene " << scene << ": " << a << " and " << b;
                }
            }
    }
}

} // namespace

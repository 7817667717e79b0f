// Where a skinned window's body paints every pixel opaquely: only its middle piece, drawn at full
// opacity and magnified, from texels that are all opaque as far as the filter reaches.
#include <GL/gl.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/draw/skin.h"
#include "toolkit/window/window.h"
#include "toolkit/window/window_draw.h"

namespace {

class OpaqueBody : public zoz::test::GlTest {
  protected:
    static void TearDownTestSuite() { zoz::test::ResetModules(); }
    void SetUp() override {
        GlTest::SetUp();
        glTranslatef(0, 0, -6); // the GUI plane's view
    }
};

// A 32 x 32 body texture, opaque but for its 4 x 4 corners, with the changes asked for.
std::vector<uint8_t> BodyTexels(const std::vector<std::array<int, 2>>& clear) {
    std::vector<uint8_t> px(32 * 32 * 4, 200);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool corner = (x < 4 || x >= 28) && (y < 4 || y >= 28);
            px[std::size_t(y * 32 + x) * 4 + 3] = corner ? 0 : 255;
        }
    for (auto [x, y] : clear)
        px[std::size_t(y * 32 + x) * 4 + 3] = 254;
    return px;
}

struct Case {
    std::string name;
    std::vector<std::array<int, 2>> clear;             // texels made not quite opaque
    std::function<void(GlVokSkin&, GlVokWnd&)> change; // skin and window changes
    bool covers;
};

TEST_F(OpaqueBody, OnlyAFullyOpaqueMagnifiedMiddlePieceCovers) {
    auto none = [](GlVokSkin&, GlVokWnd&) {};
    const std::vector<Case> cases = {
        {"opaque middle, clear corners", {}, none, true},
        {"a texel of the middle not opaque", {{16, 16}}, none, false},
        {"a texel next to the middle, which the filter reads", {{7, 16}}, none, false},
        {"texels beyond the filter's reach", {{4, 16}, {31, 16}}, none, true},
        {"the texture repeating into the reach",
         {{31, 16}},
         [](GlVokSkin& k, GlVokWnd&) {
             k.ARREALWINDOW1 = {0, 0.25, 0.25, 0.25};
         },
         false},
        {"slice numbers far off the texture, the middle reading a clear texel",
         {{0, 16}},
         [](GlVokSkin& k, GlVokWnd&) {
             k.ARREALWINDOW1 = {1e12, 0.25, 1 - 1e12, 0.25}; // the middle at s = 1e12
         },
         false},
        {"drawn at alpha 0.99", {}, [](GlVokSkin& k, GlVokWnd&) { k.COLORWINDOWTEXTURE1.d = 0.99; }, false},
        {"fading", {}, [](GlVokSkin&, GlVokWnd& w) { w.Opacity = 0.5; }, false},
        {"skinned panels hidden", {}, [](GlVokSkin& k, GlVokWnd&) { k.TYPEWINDOWTEXTURE = 1; }, false},
        {"no body", {}, [](GlVokSkin&, GlVokWnd& w) { w.Body = 0; }, false},
        {"too small to be magnified",
         {},
         [](GlVokSkin&, GlVokWnd& w) {
             w.GlBottomRight = {-0.7, 0.7, 0}, w.Scale = 0.01;
         },
         false},
        {"no skin", {}, [](GlVokSkin&, GlVokWnd&) { CurrentSkin = -1; }, false},
    };
    for (const Case& c : cases) {
        zoz::Image image{32, 32, 4, BodyTexels(c.clear)};
        GlVokSkin skin;
        skin.TYPEWINDOWTEXTURE = 0;
        skin.Textures = {zoz::MakeTexture(image)};
        skin.WINDOWTEXTURE1 = 0;
        skin.ARREALWINDOW1 = {0.25, 0.25, 0.25, 0.25};
        skin.COLORWINDOWTEXTURE1 = {1, 1, 1, 1};
        GlVokWnd w;
        w.Body = 1, w.Opacity = 1, w.Scale = 0.05;
        w.GlTopLeft = {-1, 1, 0}, w.GlBottomRight = {1, -1, 0}, w.GlCaptionCorner = {1, 0.8, 0};
        CurrentSkin = 0;
        c.change(skin, w);
        SkinList = {skin};
        zoz::BatchBox box{};
        EXPECT_EQ(zoz::WndOpaqueBodyBox(w, true, box), c.covers) << c.name;
        if (!c.covers) continue;
        // Inside the middle piece's pixels, a pixel in from its edges.
        const auto tl = zoz::test::ProjectToPixel({-0.95, 0.95, 0});
        const auto br = zoz::test::ProjectToPixel({0.95, -0.95, 0});
        EXPECT_GE(box.x0, float(tl[0])) << c.name;
        EXPECT_LE(box.x1, float(br[0])) << c.name;
        EXPECT_GE(box.y0, float(ScreenHeight - br[1])) << c.name;
        EXPECT_LE(box.y1, float(ScreenHeight - tl[1])) << c.name;
        EXPECT_GT(box.x1 - box.x0, 100) << c.name;
    }
}

} // namespace

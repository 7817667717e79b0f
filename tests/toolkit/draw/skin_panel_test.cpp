#include "toolkit/draw/skin_panel.h"

#include <gtest/gtest.h>

#include "tests/support/reset_modules.h"
#include "toolkit/draw/skin.h"

namespace {

class SkinParts : public ::testing::Test {
  protected:
    void SetUp() override { zoz::test::ResetModules(); }
    void TearDown() override { zoz::test::ResetModules(); }
};

TEST_F(SkinParts, TexturedOnlyWithACurrentSkinAndASlotThatNamesATexture) {
    GlVokSkin skin;
    skin.Textures = {7};
    skin.BUTTONTEXTURE1 = 0;
    skin.BUTTONTEXTURE2 = 3; // beyond the skin's textures: treated as no texture
    SkinList.push_back(skin);
    const GlVokSkin& k = SkinList[0];
    EXPECT_FALSE(zoz::SkinTextured(zoz::ButtonSkinPart(k, 1))); // no current skin
    CurrentSkin = 0;
    EXPECT_TRUE(zoz::SkinTextured(zoz::ButtonSkinPart(k, 1)));
    EXPECT_FALSE(zoz::SkinTextured(zoz::ButtonSkinPart(k, 2)));
    EXPECT_FALSE(zoz::SkinTextured(zoz::ButtonSkinPart(k, 4))); // slot -1
    EXPECT_FALSE(zoz::SkinTextured(zoz::ButtonSkinPart(k, 5)));
    EXPECT_EQ(zoz::ButtonSkinPart(k, 1).numbers, &k.ARREALBUTTON1);
    CurrentSkin = 1; // names no skin
    EXPECT_EQ(zoz::ActiveSkin(), nullptr);
}

TEST_F(SkinParts, ShortListsReadAsZeros) {
    const std::vector<double> two{0.1, 0.2}, six{0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    EXPECT_EQ(zoz::NineSliceNumbers(&two), (std::array<double, 4>{0.1, 0.2, 0, 0}));
    EXPECT_EQ(zoz::NineSliceNumbers(&six), (std::array<double, 4>{0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(zoz::NineSliceNumbers(nullptr), (std::array<double, 4>{}));
}

TEST_F(SkinParts, NineSlicePiecesCutTheRectangleAndTheImage) {
    const GlVokKoor p1{0, 10, -5}, p2{20, 0, -7};
    const auto pieces = zoz::NineSlicePieces(p1, p2, 2, {0.1, 0.2, 0.3, 0.4});
    // top-left corner: s x s, texture (0, 0)..(L, T)
    EXPECT_DOUBLE_EQ(pieces[0].c2.x, 2);
    EXPECT_DOUBLE_EQ(pieces[0].c2.y, 8);
    EXPECT_DOUBLE_EQ(pieces[0].t2.x, 0.1);
    EXPECT_DOUBLE_EQ(pieces[0].t2.y, 0.2);
    // middle: the inner rectangle, texture (L, T)..(1 - R, 1 - B)
    EXPECT_DOUBLE_EQ(pieces[4].c1.x, 2);
    EXPECT_DOUBLE_EQ(pieces[4].c2.x, 18);
    EXPECT_DOUBLE_EQ(pieces[4].c2.y, 2);
    EXPECT_DOUBLE_EQ(pieces[4].t2.x, 0.7);
    EXPECT_DOUBLE_EQ(pieces[4].t2.y, 0.6);
    // every corner at p1's depth except the last one, which is p2
    EXPECT_EQ(pieces[7].c2.z, -5);
    EXPECT_EQ(pieces[8].c2.z, -7);
    EXPECT_DOUBLE_EQ(pieces[8].t1.x, 0.7);
    EXPECT_DOUBLE_EQ(pieces[8].t1.y, 0.6);
}

} // namespace

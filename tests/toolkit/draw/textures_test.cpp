#include "toolkit/draw/textures.h"

#include <gtest/gtest.h>

TEST(TextureTable, LookupsTakeTheFirstExactName) {
    zoz::ResetTextures();
    EXPECT_EQ(TextureIdByName("a"), 0u);
    EXPECT_FALSE(TextureExists("a"));
    EXPECT_FALSE(BindTextureByName("a")); // no entry: no GL call, so no context is needed

    TextureList = {{7, "a"}, {8, "a"}, {9, "Close"}, {10, ""}};
    EXPECT_EQ(TextureIdByName("a"), 7u); // the one loaded first
    EXPECT_EQ(TextureIdByName("Close"), 9u);
    EXPECT_EQ(TextureIdByName("close"), 0u);
    EXPECT_FALSE(TextureExists("close"));
    EXPECT_TRUE(TextureExists("Close"));
    EXPECT_FALSE(TextureExists("")); // even with an entry of that name
    EXPECT_EQ(TextureIdByName(""), 10u);
    zoz::ResetTextures();
}

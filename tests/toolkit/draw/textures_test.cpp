#include "toolkit/draw/textures.h"

#include <gtest/gtest.h>

#include "tests/support/reset_modules.h"

TEST(TextureTable, LookupsTakeTheFirstExactName) {
    zoz::test::ResetModules();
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
    zoz::test::ResetModules();
}

// A picture that cannot be read is a warning, never the end of the shell: later loads run
// beside unsaved work in other windows.
TEST(TextureLoading, UnreadableFileGivesNoTextureAndAWarning) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadTextureFile("Textures\\no_such_picture.png"), 0u);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Warning: image skipped: Textures\\no_such_picture.png"), std::string::npos) << out;
}

// The clean-up of one contact leaves an empty record without a texture; the texture itself
// stays valid for other holders (the delete releases nothing).
TEST(TextureTable, FreeTextureRecordEmptiesTheContact) {
    GlVokFriend f{7, "a.png", "Ivan", "Petrov", "123", "Street"};
    FreeTextureRecord(f);
    EXPECT_EQ(f.AvatarTexture, 0);
    for (const std::string* s : {&f.AvatarFile, &f.FirstName, &f.Surname, &f.Number, &f.Address})
        EXPECT_TRUE(s->empty());
    FreeTextureRecord(f); // nothing left to release
    EXPECT_EQ(f.AvatarTexture, 0);
}

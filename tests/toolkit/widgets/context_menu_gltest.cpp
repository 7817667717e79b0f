// Context menus drawn in a real GL context, in the built-in look and skinned with the shipped
// resource set: the panel, the hover and pressed highlights, the submenu markers and the icons.
#include <GL/gl.h>
#include <algorithm>
#include <array>
#include <string>

#include "platform/input.h"
#include "shell/wm/wm.h"
#include "tests/support/gl_test.h"
#include "tests/support/reset_modules.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/skin.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/window/plane.h"

using zoz::test::PixelAt;

namespace {

using Rgb = std::array<int, 3>;

Rgb At(int x, int y) {
    const auto p = PixelAt(x, y);
    return {p[0], p[1], p[2]};
}

// A menu of three rows at pixel (100, 100): two short actions and a submenu item with a long
// caption, so that the first two rows are empty on their right.
class ContextMenuGl : public zoz::test::GlTest {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(zoz::test::OpenGlWindow()) << "no GL context (is DISPLAY set?)";
        ASSERT_TRUE(zoz::test::LoadResourceSet()) << "no resource folder";
        Skin = CurrentSkin, Font = CurrentFont;
        ASSERT_NE(Skin, -1) << "the shipped skin did not load";
    }
    void TearDown() override {
        zoz::test::ResetModulesKeepingResources();
        CurrentSkin = Skin, CurrentFont = Font;
    }
    static void UseLook(bool skinned) {
        CurrentSkin = skinned ? Skin : -1;
        CurrentFont = skinned ? Font : -1;
    }
    // Pixels and world points on the GUI plane, by the calibrated corners.
    static GlVokKoor World(double px, double py) {
        InputState.MouseSlots[1] = {px, py};
        return zoz::CursorOnPlaneLinear();
    }
    static int PixelX(double x) {
        const GlVokKoor &tl = PlaneCorners[0][0], &tr = PlaneCorners[0][1];
        return int(ScreenMarginSide + (x - tl.x) / (tr.x - tl.x) * (ScreenWidth - 2.0 * ScreenMarginSide));
    }
    static int PixelY(double y) {
        const GlVokKoor &tl = PlaneCorners[0][0], &bl = PlaneCorners[0][3];
        const double h = ScreenHeight - double(ScreenMarginTop) - ScreenMarginBottom;
        return int(ScreenMarginTop + (tl.y - y) / (tl.y - bl.y) * h);
    }
    static GlVokContextMenu* Build(int32_t style = zoz::MenuStyleRows) {
        MenuCreate(NewMenu);
        MenuSetStyle(NewMenu, style);
        MenuAddItem(NewMenu, "A", zoz::MenuItemAction, NoAction);
        MenuAddItem(NewMenu, "B", zoz::MenuItemAction, NoAction);
        MenuAddItem(NewMenu, "A much longer caption", zoz::MenuItemBuilder, nullptr);
        OpenMenu = NewMenu;
        OpenMenu->Position = World(100, 100);
        OpenMenu->Direction = zoz::MenuRightDown;
        OpenMenu->Fade = 1;
        OpenMenu->TextSize *= 3; // rows 40 pixels high in the 640 x 480 window
        MenuMeasure(OpenMenu);   // as the frame takes it over: the long caption shortened and measured
        MenuMeasure(OpenMenu);
        return OpenMenu;
    }
    // The menu drawn, then hovered at row `hover` (none for -1), as the frame does it.
    static void Frame(GlVokContextMenu* m, int hover) {
        zoz::test::ClearGl();
        glDisable(GL_TEXTURE_2D); // as every textured drawer leaves it
        zoz::WmSetupGuiGl();
        MenuDraw(m);
        if (hover >= 0) MenuProcess(m, zoz::MenuItemAnchor(*m, zoz::MenuMeasures(*m), std::size_t(hover)));
    }
    static int RowY(const GlVokContextMenu* m, int i) {
        return PixelY(zoz::MenuItemAnchor(*m, zoz::MenuMeasures(*m), std::size_t(i)).y);
    }
    static int RightPartX(const GlVokContextMenu* m) {
        return PixelX(m->Position.x + 0.85 * zoz::MenuMeasures(*m).width);
    }
    static int RightEdgeX(const GlVokContextMenu* m) {
        return PixelX(m->Position.x + zoz::MenuMeasures(*m).width);
    }
    static inline int32_t Skin = -1, Font = -1;
};

TEST_F(ContextMenuGl, PanelAndHoverAndPressedHighlightsInBothLooks) {
    for (bool skinned : {false, true}) {
        UseLook(skinned);
        GlVokContextMenu* m = Build();
        Frame(m, 1);
        const int x = RightPartX(m);
        const Rgb panel = At(x, RowY(m, 0)), hover = At(x, RowY(m, 1));
        const Rgb outside = At(PixelX(m->Position.x) - 10, RowY(m, 0));
        InputState.MouseHeld[0] = 1;
        Frame(m, 1);
        const Rgb pressed = At(x, RowY(m, 1));
        InputState.MouseHeld[0] = 0;
        SCOPED_TRACE(skinned ? "skinned" : "built-in");
        EXPECT_GT(std::min({panel[0], panel[1], panel[2]}), 150) << "a light panel";
        if (skinned)
            EXPECT_GT(panel[2], panel[0]) << "the skin's panel is bluish white";
        else
            EXPECT_LE(std::abs(panel[0] - panel[2]), 4) << "the built-in panel is grey";
        EXPECT_LT(outside[0] + outside[1] + outside[2], 10) << "nothing left of the menu";
        EXPECT_GT(hover[1] - hover[2], panel[1] - panel[2] + 20) << "hover turns the row green";
        EXPECT_LT(hover[0], panel[0] - 20);
        EXPECT_GT(pressed[2] - pressed[1], panel[2] - panel[1] + 20) << "pressing turns it blue";
        EXPECT_LT(pressed[0], panel[0] - 20);
        MenuFree(m);
    }
}

TEST_F(ContextMenuGl, OnlyTheSubmenuItemHasAMarkerOnTheRightEdge) {
    for (bool skinned : {false, true}) {
        UseLook(skinned);
        GlVokContextMenu* m = Build();
        Frame(m, -1);
        const int x = RightEdgeX(m) + 4;
        SCOPED_TRACE(skinned ? "skinned" : "built-in");
        EXPECT_GT(At(x, RowY(m, 2))[1], 60) << "the marker of the submenu item";
        const Rgb action = At(x, RowY(m, 0));
        EXPECT_LT(action[0] + action[1] + action[2], 10) << "none beside an action";
        MenuFree(m);
    }
}

TEST_F(ContextMenuGl, IconsShowForItemsNamingALoadedTexture) {
    // The icon style draws it in the icon column; the rows style previews it beside a hovered item.
    for (int32_t style : {zoz::MenuStyleIcons, zoz::MenuStyleRows}) {
        Rgb with, without;
        for (bool icon : {true, false}) {
            GlVokContextMenu* m = Build(style);
            m->Items[0].Id = icon ? "SystemOff" : "NoSuchTexture";
            m->Items[0].IconSize = {4, 2};
            Frame(m, 0);
            const zoz::MenuSizes s = zoz::MenuMeasures(*m);
            const GlVokKoor anchor = zoz::MenuItemAnchor(*m, s, 0);
            const double ts = m->TextSize;
            // The middle of the icon column, or of the preview box right of the menu above the row.
            const GlVokKoor probe = style == zoz::MenuStyleIcons
                                        ? GlVokKoor{m->Position.x + s.iconColumn / 2, anchor.y, 0}
                                        : GlVokKoor{anchor.x + s.width / 2 + 4 * ts, anchor.y + 2 * ts, 0};
            (icon ? with : without) = At(PixelX(probe.x), PixelY(probe.y));
            MenuFree(m);
        }
        SCOPED_TRACE(style);
        EXPECT_NE(with, without);
        if (style == zoz::MenuStyleRows) {
            EXPECT_EQ(without, (Rgb{0, 0, 0})) << "no preview without a texture";
        }
    }
}

} // namespace

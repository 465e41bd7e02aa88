// The module's menu item look, read off a memory bitmap.
#include <gtest/gtest.h>

#include "platform/ImageList.h"
#include "support/PixelBitmap.h"
#include "ui/MenuItemPainter.h"

namespace {

constexpr RECT kItem{0, 0, 200, 22};

void Draw(MenuItem& item, PixelBitmap& bitmap, OwnerDrawState state) {
    Canvas canvas(bitmap.Dc());
    DrawModuleMenuItem(item, canvas, kItem, state);
}

}  // namespace

TEST(MenuItemLook, SeparatorIsOneLineFrom33PixelsInTo2PixelsShort) {
    MenuItem item(nullptr, L"-");
    PixelBitmap bitmap(200, 22);
    Draw(item, bitmap, OwnerDrawState{});
    const int line = 22 / 2 - 1;
    EXPECT_EQ(bitmap.At(33, line), menu_colors::Separator);
    EXPECT_EQ(bitmap.At(197, line), menu_colors::Separator);
    EXPECT_EQ(bitmap.At(32, line), colors::White);
    EXPECT_EQ(bitmap.At(198, line), colors::White);
    EXPECT_EQ(bitmap.At(100, line - 1), colors::White);
    EXPECT_EQ(bitmap.At(100, line + 1), colors::White);
    EXPECT_EQ(bitmap.At(10, 5), menu_colors::Gutter);
}

TEST(MenuItemLook, SelectedEnabledItemHasNoGutterAndItsImageMovesUpLeft) {
    ImageList images(nullptr, 16, 16);
    PngImage red = PngImage::CreateBlank(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) red.SetPixel(x, y, Bgra{0, 0, 255, 255});
    images.Add(red);
    MenuItem item(nullptr, L"保存");
    item.SetImages(&images);
    item.SetImageIndex(0);

    PixelBitmap selected(200, 22);
    Draw(item, selected, OwnerDrawState{true, false});
    EXPECT_EQ(selected.At(25, 20), menu_colors::Selected);  // no gutter
    EXPECT_EQ(selected.At(2, 2), 0x0000FFu);
    EXPECT_EQ(selected.At(17, 17), 0x0000FFu);
    EXPECT_NE(selected.At(18, 18), 0x0000FFu);

    PixelBitmap plain(200, 22);
    Draw(item, plain, OwnerDrawState{false, false});
    EXPECT_EQ(plain.At(25, 20), menu_colors::Gutter);
    EXPECT_NE(plain.At(2, 2), 0x0000FFu);
    EXPECT_EQ(plain.At(3, 3), 0x0000FFu);
    EXPECT_EQ(plain.At(18, 18), 0x0000FFu);

    PixelBitmap grayed(200, 22);
    Draw(item, grayed, OwnerDrawState{true, true});
    EXPECT_EQ(grayed.At(100, 20), colors::White);  // grayed: white, not the selection
    EXPECT_EQ(grayed.At(25, 20), menu_colors::Gutter);
}

TEST(MenuItemLook, CheckMarksAreTextGlyphsInTheGutter) {
    MenuItem checked(nullptr, L"显示");
    checked.SetChecked(true);
    PixelBitmap withMark(200, 22), without(200, 22);
    Draw(checked, withMark, OwnerDrawState{});
    MenuItem unchecked(nullptr, L"显示");
    Draw(unchecked, without, OwnerDrawState{});
    int differing = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 30; ++x) differing += withMark.At(x, y) != without.At(x, y);
    EXPECT_GT(differing, 0);
}

#include <gtest/gtest.h>

#include "PngBytes.h"
#include "support/PixelBitmap.h"
#include "platform/ImageList.h"

namespace {
constexpr Bgra kRed{0, 0, 255, 255};
constexpr COLORREF kWhite = RGB(255, 255, 255);
}  // namespace

TEST(ImageLists, HoldImagesOfOneSize) {
    ImageList list(nullptr);
    EXPECT_EQ(list.Width(), 24);
    EXPECT_EQ(list.Height(), 24);
    EXPECT_EQ(list.Add(SolidImage(24, 24, kRed)), 0);
    // An image of another size is fitted to the list's.
    EXPECT_EQ(list.Add(SolidImage(12, 30, kRed)), 1);
    EXPECT_EQ(list.Count(), 2);
    ASSERT_NE(list.Image(1), nullptr);
    EXPECT_EQ(list.Image(1)->Width(), 24);
    EXPECT_EQ(list.Image(1)->Height(), 24);
    EXPECT_EQ(list.Image(2), nullptr);
    EXPECT_EQ(list.Image(-1), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageLists, DrawEnabledAsIsAndDisabledFaded) {
    ImageList list(nullptr, 4, 4);
    list.Add(SolidImage(4, 4, kRed));
    PixelBitmap enabled(8, 8, kWhite), disabled(8, 8, kWhite);
    list.Draw(enabled.Dc(), 2, 2, 0, true);
    list.Draw(disabled.Dc(), 2, 2, 0, false);
    EXPECT_TRUE(PixelNear(enabled, 2, 2, RGB(255, 0, 0)));
    EXPECT_TRUE(PixelNear(enabled, 5, 5, RGB(255, 0, 0)));
    EXPECT_TRUE(PixelNear(enabled, 6, 6, kWhite));
    EXPECT_TRUE(PixelNear(enabled, 1, 1, kWhite));
    // Grey (red's luminance, 76) at half opacity over white.
    const COLORREF faded = disabled.At(3, 3);
    EXPECT_EQ(GetRValue(faded), GetGValue(faded));
    EXPECT_EQ(GetGValue(faded), GetBValue(faded));
    EXPECT_NEAR(GetRValue(faded), 76 / 2 + 128, 2);
    EXPECT_TRUE(PixelNear(disabled, 6, 6, kWhite));
}

TEST(ImageLists, IndexOutsideTheListDrawsNothing) {
    ImageList list(nullptr, 4, 4);
    list.Add(SolidImage(4, 4, kRed));
    PixelBitmap target(8, 8, Untouched);
    for (int index : {-1, 1, 99}) list.Draw(target.Dc(), 0, 0, index, true);
    EXPECT_TRUE(target.AllEqual(Untouched));
}

TEST(ImageLists, NewSizeEmptiesTheList) {
    ImageList list(nullptr);
    list.Add(SolidImage(24, 24, kRed));
    list.SetSize(24, 24);
    EXPECT_EQ(list.Count(), 1);
    list.SetSize(16, 16);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Width(), 16);
}

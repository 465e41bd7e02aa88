// The glyph strips the module carries for its check box and radio button,
// and the helper that reads pictures from its resources.
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/VELResource.h"

namespace {

constexpr Bgra MarkBlue{245, 133, 67, 255};

bool IsGrey(const Bgra& p) { return p.r == p.g && p.g == p.b; }

}  // namespace

TEST(VELResource, TheFourStripsAreFiveCellsOf18WithAlpha) {
    for (const wchar_t* name : {L"MulSelect1", L"MulSelect2", L"SinSelect1", L"SinSelect2"}) {
        Picture picture;
        LoadResourcePicture(picture, name, L"PNG", L".png");
        ASSERT_FALSE(picture.Empty()) << name;
        EXPECT_EQ(picture.Width(), 90) << name;
        EXPECT_EQ(picture.Height(), 18) << name;
        const PngImage& strip = *picture.Image();
        EXPECT_EQ(strip.Alpha(0, 0), 0) << name << ": clear around the box";
        EXPECT_EQ(strip.Alpha(9, 9), 255) << name;
        // The disabled cell is grey throughout.
        for (int y = 0; y < 18; ++y)
            for (int x = 72; x < 90; ++x)
                if (strip.Alpha(x, y) == 255) ASSERT_TRUE(IsGrey(strip.Pixel(x, y))) << name << " " << x << ", " << y;
    }
}

TEST(VELResource, CheckedStripsCarryTheBlueMark) {
    Picture box, circle;
    LoadResourcePicture(box, L"MulSelect2", L"PNG", L".png");
    LoadResourcePicture(circle, L"SinSelect2", L"PNG", L".png");
    EXPECT_EQ(circle.Image()->Pixel(9, 9), MarkBlue) << "the dot in the middle of the circle";
    bool marked = false;
    for (int y = 0; y < 18; ++y)
        for (int x = 3; x < 15; ++x) marked = marked || box.Image()->Pixel(x, y) == MarkBlue;
    EXPECT_TRUE(marked);
    Picture empty;
    LoadResourcePicture(empty, L"MulSelect1", L"PNG", L".png");
    EXPECT_NE(empty.Image()->Pixel(9, 9), MarkBlue);
}

TEST(VELResource, AMissingResourceOrAnotherFormatLeavesThePictureAsItWas) {
    Picture picture;
    LoadResourcePicture(picture, L"MulSelect1", L"PNG", L".png");
    int changes = 0;
    picture.OnChange = [&](Picture*) { ++changes; };
    EXPECT_THROW(LoadResourcePicture(picture, L"NoSuchGlyph", L"PNG", L".png"), ImageError);
    EXPECT_THROW(LoadResourcePicture(picture, L"SinSelect1", L"PNG", L".bmp"), ImageError);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(picture.Width(), 90);
}

#include <gtest/gtest.h>

#include "controls/VELPublic.h"
#include "support/PixelBitmap.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Inner = RGB(0, 255, 0);
constexpr COLORREF Outer = RGB(0, 0, 255);

struct Pixel {
    int x, y;
    COLORREF color;
};

void ExpectPixels(const PixelBitmap& bitmap, std::initializer_list<Pixel> pixels) {
    for (const Pixel& p : pixels) EXPECT_TRUE(PixelIs(bitmap, p.x, p.y, p.color));
}

TEST(DrawRoundFrame, RoundsAllFourCorners) {
    PixelBitmap bitmap(10, 10);
    {
        Canvas canvas(bitmap.Dc());
        DrawRoundFrame(canvas, RECT{0, 0, 10, 10}, Inner, Outer);
    }
    const COLORREF W = White, O = Outer, I = Inner;
    // top-left, then its mirrors around column 9 and row 9
    ExpectPixels(bitmap, {{0, 0, W}, {1, 0, W}, {2, 0, W}, {0, 1, W}, {1, 1, W}, {0, 2, W},
                          {2, 1, O}, {1, 2, O}, {2, 3, O}, {3, 2, O}, {2, 2, I}});
    ExpectPixels(bitmap, {{9, 9, W}, {8, 9, W}, {7, 9, W}, {9, 8, W}, {8, 8, W}, {9, 7, W},
                          {7, 8, O}, {8, 7, O}, {7, 6, O}, {6, 7, O}, {7, 7, I}});
    ExpectPixels(bitmap, {{9, 0, W}, {8, 0, W}, {9, 1, W}, {8, 1, W}, {9, 2, W}, {7, 1, O}, {8, 2, O}, {7, 2, I}});
    ExpectPixels(bitmap, {{0, 9, W}, {0, 8, W}, {1, 9, W}, {1, 8, W}, {2, 9, W}, {1, 7, O}, {2, 8, O}, {2, 7, I}});
    // the two rings along the edges, and an untouched inside
    ExpectPixels(bitmap, {{0, 5, O}, {1, 5, I}, {5, 0, O}, {5, 1, I}, {9, 5, O}, {8, 5, I}, {5, 9, O}, {5, 8, I},
                          {3, 3, Blank}, {5, 5, Blank}});
}

constexpr COLORREF BlueFace = 0xDB7435;
constexpr COLORREF GreyFace = 0xE8E4E3;

PixelBitmap& Corners(PixelBitmap& bitmap, COLORREF color, bool enabled, int kind) {
    Canvas canvas(bitmap.Dc());
    DrawButtonCorners(canvas, RECT{0, 0, bitmap.Width(), bitmap.Height()}, color, enabled, kind, Outer);
    return bitmap;
}

TEST(DrawButtonCorners, BlueFaceTakesTheBlueTable) {
    PixelBitmap bitmap(12, 12, BlueFace);
    Corners(bitmap, BlueFace, true, 0);
    ExpectPixels(bitmap, {{0, 0, White},     {1, 0, 0xFCF2EC},  {3, 0, 0xDE7F44},  {8, 0, 0xDE7F44},
                          {9, 0, 0xE59868},  {11, 1, 0xF9E9DF}, {1, 1, 0xDE7E43},  {0, 3, 0xDC793C},
                          {0, 8, 0xDB7638},  {11, 9, 0xDE7F44}, {10, 10, 0xDD7D41}, {1, 11, 0xF5D8C6},
                          {9, 11, 0xDC793C}, {11, 11, White},   {11, 2, 0xE18A54}});
    // between the blocks the face stays as filled
    EXPECT_TRUE(PixelIs(bitmap, 4, 0, BlueFace));
    EXPECT_TRUE(PixelIs(bitmap, 0, 4, BlueFace));
}

TEST(DrawButtonCorners, GreyFaceTakesTheGreyTable) {
    PixelBitmap bitmap(10, 10, GreyFace);
    Corners(bitmap, GreyFace, false, 2);
    ExpectPixels(bitmap, {{0, 0, White},    {2, 0, 0xEBE8E7}, {7, 0, 0xEBE7E6}, {8, 1, 0xEBE6E4},
                          {9, 2, 0xE9E6E4}, {2, 2, 0xF5F2F0}, {0, 7, 0xEAE6E5}, {1, 8, 0xEAE7E5},
                          {8, 9, 0xF2EEEE}, {9, 8, 0xF3F0F0}, {9, 9, White}});
    EXPECT_TRUE(PixelIs(bitmap, 3, 3, GreyFace));
    EXPECT_TRUE(PixelIs(bitmap, 5, 0, GreyFace));
}

TEST(DrawButtonCorners, EnabledCancelKindIsFramed) {
    PixelBitmap bitmap(12, 12, BlueFace);
    Corners(bitmap, BlueFace, true, CancelButtonKind);
    ExpectPixels(bitmap, {{0, 0, White}, {0, 5, Outer}, {1, 5, BlueFace}, {2, 1, Outer}, {5, 5, BlueFace}});
}

TEST(DrawButtonCorners, OtherFacesAreLeftAlone) {
    for (bool enabled : {true, false}) {
        PixelBitmap bitmap(12, 12);
        Corners(bitmap, Blank, enabled, 1);
        EXPECT_TRUE(bitmap.AllEqual(Blank));
    }
}

struct ArrowCase {
    bool up;
    int dy;
};

class DrawArrowCases : public testing::TestWithParam<ArrowCase> {};

TEST_P(DrawArrowCases, SetsTheChevronAndNothingElse) {
    const ArrowCase& c = GetParam();
    PixelBitmap bitmap(21, 21);
    {
        Canvas canvas(bitmap.Dc());
        DrawArrow(canvas, 10, 10, c.up, Outer);
    }
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            const int i = (y - 10) * c.dy;
            const bool onArrow = i >= 0 && i <= 4 && (x == 10 - i || x == 10 + i);
            ASSERT_TRUE(PixelIs(bitmap, x, y, onArrow ? Outer : Blank));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, DrawArrowCases, testing::Values(ArrowCase{true, 1}, ArrowCase{false, -1}));

TEST(DrawArrow, PointingDownReachesFromTheApexUpwards) {
    PixelBitmap bitmap(21, 21);
    {
        Canvas canvas(bitmap.Dc());
        DrawArrow(canvas, 10, 10, false, Outer);
    }
    ExpectPixels(bitmap, {{10, 10, Outer}, {9, 9, Outer}, {11, 9, Outer}, {6, 6, Outer}, {14, 6, Outer},
                          {10, 11, Blank}, {10, 9, Blank}, {5, 5, Blank}});
}

}  // namespace

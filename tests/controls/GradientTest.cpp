#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "controls/QuorGraphics.h"
#include "support/PixelBitmap.h"

void PrintTo(const GradientBand& band, std::ostream* out) {
    *out << "{" << band.firstStep << ", " << band.stepCount << ", " << Hex(band.color) << "}";
}

namespace {

using Bands = std::vector<GradientBand>;

int Distance(COLORREF a, COLORREF b) {
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

TEST(GradientBands, StepsAddTheIncrementBeforeEachStep) {
    // 255 * 65536 / 5 divides exactly: 51 per step, the last step on 255
    EXPECT_EQ(GradientBands(RGB(0, 0, 0), RGB(255, 255, 255), 5, 0),
              (Bands{{0, 1, RGB(51, 51, 51)},
                     {1, 1, RGB(102, 102, 102)},
                     {2, 1, RGB(153, 153, 153)},
                     {3, 1, RGB(204, 204, 204)},
                     {4, 1, RGB(255, 255, 255)}}));
}

TEST(GradientBands, StepsOfTheSameColourMergeIntoOneBand) {
    // half a unit per step: the channel is the integer part, so pairs merge
    const Bands bands = GradientBands(RGB(240, 0, 0), RGB(255, 0, 0), 30, 0);
    ASSERT_EQ(bands.size(), 16u);
    EXPECT_EQ(bands.front(), (GradientBand{0, 1, RGB(240, 0, 0)}));
    EXPECT_EQ(bands[1], (GradientBand{1, 2, RGB(241, 0, 0)}));
    EXPECT_EQ(bands.back(), (GradientBand{29, 1, RGB(255, 0, 0)}));
}

TEST(GradientBands, TruncatedIncrementsStopARisingChannelOneShort) {
    // 255 * 65536 / 7 truncates towards zero either way: rising, seven
    // increments fall short of 255; falling, they stay just above 0
    const Bands rising = GradientBands(RGB(0, 0, 0), RGB(255, 0, 0), 7, 0);
    ASSERT_EQ(rising.size(), 7u);
    EXPECT_EQ(rising.front().color, RGB(36, 0, 0));
    EXPECT_EQ(rising.back().color, RGB(254, 0, 0));
    const Bands falling = GradientBands(RGB(255, 0, 0), RGB(0, 0, 0), 7, 0);
    ASSERT_EQ(falling.size(), 7u);
    EXPECT_EQ(falling.front().color, RGB(218, 0, 0));
    EXPECT_EQ(falling.back().color, RGB(0, 0, 0));
}

TEST(GradientBands, EqualColoursAreOneBand) {
    EXPECT_EQ(GradientBands(RGB(9, 8, 7), RGB(9, 8, 7), 40, 0), (Bands{{0, 40, RGB(9, 8, 7)}}));
}

TEST(GradientBands, ReductionForcesAMinimumBandLength) {
    EXPECT_EQ(GradientBands(RGB(0, 0, 0), RGB(255, 255, 255), 5, 3),
              (Bands{{0, 4, RGB(51, 51, 51)}, {4, 1, RGB(255, 255, 255)}}));
}

TEST(GradientBands, ExtraStepsOfAReduction) {
    struct Case {
        int reduction;
        bool box;
        int extra;
    };
    for (const Case& c : {Case{1, false, 0}, Case{0, true, 0}, Case{4, false, 3}, Case{8, true, 7},
                          Case{16, false, 15}, Case{16, true, 16}, Case{255, false, 1}}) {
        EXPECT_EQ(GradientExtraSteps(c.reduction, c.box), c.extra) << c.reduction << " " << c.box;
    }
}

// Channel differences 15, 30, 15 over 60 rows: increments of 0.5, 1 and 0.5.
constexpr COLORREF Start = RGB(215, 250, 255);
constexpr COLORREF Stop = RGB(200, 220, 240);

void Fill(PixelBitmap& bitmap, const RECT& rect, TGradientDirection direction, Color start, Color stop) {
    Canvas canvas(bitmap.Dc());
    FillGradientRect(canvas, rect, direction, start, stop, 1);
}

TEST(FillGradientRect, HorizontalEndRunsFromStopAtTheBottomToStartAtTheTop) {
    PixelBitmap bitmap(30, 70);
    Fill(bitmap, RECT{5, 4, 25, 64}, TGradientDirection::gdHorizontalEnd, Start, Stop);
    EXPECT_TRUE(PixelIs(bitmap, 5, 63, Stop));
    EXPECT_TRUE(PixelIs(bitmap, 5, 4, Start));
    // row 30 of the gradient is step 29 counted from the bottom: 30 increments
    EXPECT_TRUE(PixelIs(bitmap, 5, 34, RGB(207, 235, 247)));
    // the eight-pixel strip is tiled across all twenty columns
    for (int x = 5; x < 25; ++x) EXPECT_TRUE(PixelIs(bitmap, x, 34, RGB(207, 235, 247)));
    EXPECT_TRUE(PixelIs(bitmap, 24, 63, Stop));
    // nothing outside the rectangle
    EXPECT_TRUE(PixelIs(bitmap, 4, 34, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 25, 34, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 5, 3, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 5, 64, Blank));
}

TEST(FillGradientRect, VerticalEndRunsFromStartAtTheLeftToStopAtTheRight) {
    PixelBitmap bitmap(60, 20);
    Fill(bitmap, RECT{0, 0, 60, 20}, TGradientDirection::gdVerticalEnd, Start, Stop);
    for (int y : {0, 7, 8, 19}) {
        EXPECT_TRUE(PixelIs(bitmap, 0, y, Start));
        EXPECT_TRUE(PixelIs(bitmap, 59, y, Stop));
        EXPECT_TRUE(PixelIs(bitmap, 30, y, RGB(207, 235, 247)));
    }
}

TEST(FillGradientRect, HorizontalCenterPutsStopInTheMiddle) {
    PixelBitmap bitmap(8, 60);
    Fill(bitmap, RECT{0, 0, 8, 60}, TGradientDirection::gdHorizontalCenter, Start, Stop);
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, Start));
    // upper half: 30 rows from the middle upwards, one increment in at row 29
    EXPECT_TRUE(PixelIs(bitmap, 0, 29, RGB(200, 221, 240)));
    // lower half: 30 rows from the bottom upwards, ending on stop at row 30
    EXPECT_TRUE(PixelIs(bitmap, 0, 30, Stop));
    EXPECT_TRUE(PixelIs(bitmap, 0, 59, RGB(214, 249, 254)));
}

TEST(FillGradientRect, SquareBoxRingsRunFromStopInTheCentreToStartAtTheEdge) {
    PixelBitmap bitmap(9, 9);
    Fill(bitmap, RECT{0, 0, 9, 9}, TGradientDirection::gdSquareBox, RGB(50, 100, 150), RGB(0, 0, 0));
    // five steps of (10, 20, 30): rings at distances 0, 1, 2, 3, 4 from the centre
    for (int ring = 0; ring <= 4; ++ring) {
        const COLORREF expected = RGB(10 * (ring + 1), 20 * (ring + 1), 30 * (ring + 1));
        EXPECT_TRUE(PixelIs(bitmap, 4 - ring, 4, expected));
        EXPECT_TRUE(PixelIs(bitmap, 4 + ring, 4, expected));
        EXPECT_TRUE(PixelIs(bitmap, 4, 4 + ring, expected));
        EXPECT_TRUE(PixelIs(bitmap, 4 - ring, 4 - ring, expected));
        EXPECT_TRUE(PixelIs(bitmap, 4 + ring, 4 + ring, expected));
    }
}

TEST(FillGradientRect, BoxLayoutsAreMirroredQuarters) {
    for (TGradientDirection direction : {TGradientDirection::gdHorizontalBox, TGradientDirection::gdVerticalBox,
                                         TGradientDirection::gdBigSquareBox, TGradientDirection::gdSquareBox}) {
        PixelBitmap bitmap(23, 16);
        Fill(bitmap, RECT{0, 0, 23, 16}, direction, RGB(255, 255, 255), RGB(0, 40, 80));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 23; ++x) {
                ASSERT_EQ(bitmap.At(x, y), bitmap.At(22 - x, y)) << static_cast<int>(direction) << " " << x << "," << y;
                ASSERT_EQ(bitmap.At(x, y), bitmap.At(x, 15 - y)) << static_cast<int>(direction) << " " << x << "," << y;
            }
        }
        // the outermost ring is the last step, start less the increment's truncation
        EXPECT_LE(Distance(bitmap.At(0, 0), RGB(255, 255, 255)), 1) << Hex(bitmap.At(0, 0));
    }
}

TEST(FillGradientRect, DiagonalsRunCornerToCorner) {
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    PixelBitmap up(20, 20), down(20, 20);
    Fill(up, RECT{0, 0, 20, 20}, TGradientDirection::gdDiagonalUp, black, white);
    Fill(down, RECT{0, 0, 20, 20}, TGradientDirection::gdDiagonalDown, black, white);
    // 29 steps of about 8.8 each: the corner pixels are within two steps
    EXPECT_LE(Distance(up.At(0, 19), black), 18);
    EXPECT_LE(Distance(up.At(19, 0), white), 18);
    EXPECT_LE(Distance(down.At(0, 0), black), 18);
    EXPECT_LE(Distance(down.At(19, 19), white), 18);
    // the other two corners sit half way
    EXPECT_LE(Distance(up.At(0, 0), RGB(128, 128, 128)), 18);
    for (int i = 1; i < 20; ++i) {
        EXPECT_GE(GetRValue(up.At(i, 19 - i)), GetRValue(up.At(i - 1, 20 - i))) << i;
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(down.At(x, y), up.At(x, 19 - y)) << x << "," << y;
}

class EqualColourGradients : public testing::TestWithParam<TGradientDirection> {};

TEST_P(EqualColourGradients, AreOneFlatFill) {
    PixelBitmap bitmap(23, 17);
    Fill(bitmap, RECT{0, 0, 23, 17}, GetParam(), colors::BtnFace, colors::BtnFace);
    EXPECT_TRUE(bitmap.AllEqual(GetSysColor(COLOR_BTNFACE)));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, EqualColourGradients,
    testing::Values(TGradientDirection::gdDiagonalUp, TGradientDirection::gdDiagonalDown,
                    TGradientDirection::gdHorizontalEnd, TGradientDirection::gdHorizontalCenter,
                    TGradientDirection::gdHorizontalBox, TGradientDirection::gdVerticalEnd,
                    TGradientDirection::gdVerticalCenter, TGradientDirection::gdVerticalBox,
                    TGradientDirection::gdSquareBox, TGradientDirection::gdBigSquareBox));

TEST(FillGradientRect, EmptyRectangleDrawsNothing) {
    PixelBitmap bitmap(10, 10);
    Fill(bitmap, RECT{3, 3, 3, 9}, TGradientDirection::gdSquareBox, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_TRUE(bitmap.AllEqual(Blank));
}

}  // namespace

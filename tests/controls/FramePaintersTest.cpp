#include <gtest/gtest.h>

#include "controls/FramePainters.h"
#include "support/PixelBitmap.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

COLORREF Sys(Color color) { return ColorToRGB(color); }

constexpr RECT Box8{0, 0, 8, 8};

TEST(DrawFrameLines, NoFirstColourDrawsOnlyRightAndBottomButShrinksEverySide) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawFrameLines(canvas, Box8, colors::None, AllSides, Red);
    }
    EXPECT_EQ(remaining, (RECT{1, 1, 7, 7}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 3, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 3, 0, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 7, 0, Red));  // the right line starts on the top row
    EXPECT_TRUE(PixelIs(bitmap, 7, 7, Red));
    EXPECT_TRUE(PixelIs(bitmap, 0, 7, Red));  // the bottom line starts on the left column
}

TEST(DrawFrameLines, DrawsOnlyTheSidesInTheSet) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawFrameLines(canvas, Box8, Green, TSides{TSide::sdLeft, TSide::sdBottom}, Red);
    }
    EXPECT_EQ(remaining, (RECT{1, 0, 8, 7}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, Green));
    EXPECT_TRUE(PixelIs(bitmap, 0, 6, Green));
    EXPECT_TRUE(PixelIs(bitmap, 0, 7, Red));
    EXPECT_TRUE(PixelIs(bitmap, 7, 7, Red));
    EXPECT_TRUE(PixelIs(bitmap, 3, 0, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 7, 3, Blank));
}

TEST(DrawFrameRings, RepeatsInsideThePreviousRing) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawFrameRings(canvas, Box8, Green, AllSides, 3, Red);
    }
    EXPECT_EQ(remaining, (RECT{3, 3, 5, 5}));
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_TRUE(PixelIs(bitmap, ring, 4, Green));
        EXPECT_TRUE(PixelIs(bitmap, 7 - ring, 4, Red));
    }
    EXPECT_TRUE(PixelIs(bitmap, 3, 4, Blank));
}

// Ring colours of the styles drawn from fixed system colours; 0 = no ring.
struct StyleCase {
    TFrameStyleEx style;
    Color ring1First, ring1Second, ring2First, ring2Second;
    int inset;
};

class StyledFrames : public testing::TestWithParam<StyleCase> {};

TEST_P(StyledFrames, DrawTheTableColoursRingByRing) {
    const StyleCase& c = GetParam();
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawStyledFrame(canvas, Box8, c.style, AllSides);
    }
    EXPECT_EQ(remaining, (RECT{c.inset, c.inset, 8 - c.inset, 8 - c.inset}));
    EXPECT_EQ(remaining.left, FrameStyleSize(c.style, 1));
    EXPECT_TRUE(PixelIs(bitmap, 0, 3, Sys(c.ring1First)));
    EXPECT_TRUE(PixelIs(bitmap, 3, 0, Sys(c.ring1First)));
    EXPECT_TRUE(PixelIs(bitmap, 7, 3, Sys(c.ring1Second)));
    EXPECT_TRUE(PixelIs(bitmap, 3, 7, Sys(c.ring1Second)));
    if (c.ring2First != 0) {
        EXPECT_TRUE(PixelIs(bitmap, 1, 3, Sys(c.ring2First)));
        EXPECT_TRUE(PixelIs(bitmap, 3, 1, Sys(c.ring2First)));
        EXPECT_TRUE(PixelIs(bitmap, 6, 3, Sys(c.ring2Second)));
        EXPECT_TRUE(PixelIs(bitmap, 3, 6, Sys(c.ring2Second)));
    } else {
        EXPECT_TRUE(PixelIs(bitmap, 1, 3, Blank));
    }
    EXPECT_TRUE(PixelIs(bitmap, 3, 3, Blank));
}

using namespace colors;
INSTANTIATE_TEST_SUITE_P(
    Styles, StyledFrames,
    testing::Values(StyleCase{TFrameStyleEx::fsFlat, DkShadow3D, DkShadow3D, 0, 0, 1},
                    StyleCase{TFrameStyleEx::fsLowered, BtnShadow, BtnHighlight, DkShadow3D, Light3D, 2},
                    StyleCase{TFrameStyleEx::fsButtonDown, BtnText, BtnText, BtnShadow, BtnShadow, 2},
                    StyleCase{TFrameStyleEx::fsRaised, Light3D, DkShadow3D, BtnHighlight, BtnShadow, 2},
                    StyleCase{TFrameStyleEx::fsButtonUp, BtnHighlight, DkShadow3D, Light3D, BtnShadow, 2},
                    StyleCase{TFrameStyleEx::fsStatus, BtnShadow, BtnHighlight, 0, 0, 1},
                    StyleCase{TFrameStyleEx::fsPopup, BtnHighlight, BtnShadow, 0, 0, 1},
                    StyleCase{TFrameStyleEx::fsFlatBold, BtnShadow, BtnShadow, BtnShadow, BtnShadow, 2}));

TEST(DrawStyledFrame, NoneDrawsNothing) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawStyledFrame(canvas, Box8, TFrameStyleEx::fsNone, AllSides);
    }
    EXPECT_EQ(remaining, Box8);
    EXPECT_TRUE(bitmap.AllEqual(Blank));
}

TEST(DrawStyledFrame, GrooveOnAllSides) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawStyledFrame(canvas, Box8, TFrameStyleEx::fsGroove, AllSides);
    }
    const COLORREF c = Sys(BtnShadow), b = Sys(BtnHighlight);
    EXPECT_EQ(remaining, (RECT{2, 2, 6, 6}));
    // the dark ring on (0, 0, 7, 7) over the light one on (1, 1, 8, 8)
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, c));
    EXPECT_TRUE(PixelIs(bitmap, 6, 1, c));
    EXPECT_TRUE(PixelIs(bitmap, 1, 6, c));
    EXPECT_TRUE(PixelIs(bitmap, 6, 6, c));
    EXPECT_TRUE(PixelIs(bitmap, 1, 1, b));
    EXPECT_TRUE(PixelIs(bitmap, 7, 7, b));
    // corners where the light ring does not reach
    EXPECT_TRUE(PixelIs(bitmap, 7, 0, b));
    EXPECT_TRUE(PixelIs(bitmap, 0, 7, b));
    EXPECT_TRUE(PixelIs(bitmap, 2, 2, Blank));
}

TEST(DrawStyledFrame, BumpOnTopOnlyClosesBothEnds) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawStyledFrame(canvas, Box8, TFrameStyleEx::fsBump, TSides{TSide::sdTop});
    }
    const COLORREF c = Sys(BtnHighlight), b = Sys(BtnShadow);
    EXPECT_EQ(remaining, (RECT{0, 2, 8, 8}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, c));
    EXPECT_TRUE(PixelIs(bitmap, 6, 0, c));
    EXPECT_TRUE(PixelIs(bitmap, 7, 0, c));  // top without right
    EXPECT_TRUE(PixelIs(bitmap, 0, 1, b));  // top without left
    EXPECT_TRUE(PixelIs(bitmap, 1, 1, b));
    EXPECT_TRUE(PixelIs(bitmap, 7, 1, b));
    EXPECT_TRUE(PixelIs(bitmap, 0, 2, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 7, 7, Blank));
}

TEST(DrawRoundedFrame, CutsCornersWhereTwoSidesMeet) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawRoundedFrame(canvas, Box8, Red, AllSides);
    }
    EXPECT_EQ(remaining, (RECT{2, 2, 6, 6}));
    const POINT cut[] = {{0, 0}, {1, 0}, {0, 1}, {7, 0}, {6, 0}, {7, 7}, {0, 7}, {0, 6}};
    for (const POINT& p : cut) EXPECT_TRUE(PixelIs(bitmap, p.x, p.y, Blank));
    const POINT drawn[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}, {2, 0}, {5, 0}, {0, 2}, {0, 5}, {7, 2}, {2, 7}};
    for (const POINT& p : drawn) EXPECT_TRUE(PixelIs(bitmap, p.x, p.y, Red));
}

TEST(DrawRoundedFrame, RunsToTheEdgeWhereTheNeighbourSideIsMissing) {
    PixelBitmap bitmap(8, 8);
    RECT remaining{};
    {
        Canvas canvas(bitmap.Dc());
        remaining = DrawRoundedFrame(canvas, Box8, Red, TSides{TSide::sdLeft, TSide::sdTop});
    }
    EXPECT_EQ(remaining, (RECT{2, 2, 8, 8}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 7, Red));
    EXPECT_TRUE(PixelIs(bitmap, 7, 0, Red));
    EXPECT_TRUE(PixelIs(bitmap, 1, 1, Red));
    EXPECT_TRUE(PixelIs(bitmap, 0, 1, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 6, 6, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 7, 7, Blank));
}

RECT Paint(PixelBitmap& bitmap, const FrameStyleSettings& settings) {
    Canvas canvas(bitmap.Dc());
    return PaintFrameStyles(canvas, RECT{0, 0, bitmap.Width(), bitmap.Height()}, settings);
}

TEST(PaintFrameStyles, NothingToDrawLeavesTheRectangle) {
    PixelBitmap bitmap(8, 8);
    FrameStyleSettings settings;
    EXPECT_EQ(Paint(bitmap, settings), Box8);
    EXPECT_TRUE(bitmap.AllEqual(Blank));
}

TEST(PaintFrameStyles, BorderWidthRingsOnTheBottomOnly) {
    PixelBitmap bitmap(8, 8);
    FrameStyleSettings settings;
    settings.borderWidth = 1;
    settings.borderColor = 0xE0E0E0;
    settings.sides = TSides{TSide::sdBottom};
    EXPECT_EQ(Paint(bitmap, settings), (RECT{0, 0, 8, 7}));
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(PixelIs(bitmap, x, 7, 0xE0E0E0));
    EXPECT_TRUE(PixelIs(bitmap, 0, 3, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 3, 6, Blank));
}

TEST(PaintFrameStyles, FlatColourIsShiftedByTheAdjustment) {
    PixelBitmap bitmap(8, 8);
    FrameStyleSettings settings;
    settings.outer = TFrameStyleEx::fsFlat;
    settings.inner = TFrameStyleEx::fsFlatBold;
    settings.flatColor = 0x8E8E8E;
    settings.flatColorAdjustment = 30;
    EXPECT_EQ(Paint(bitmap, settings), (RECT{3, 3, 5, 5}));
    for (int ring = 0; ring < 3; ++ring) EXPECT_TRUE(PixelIs(bitmap, ring, 4, 0xAEAEAE));
    EXPECT_TRUE(PixelIs(bitmap, 3, 4, Blank));
}

TEST(PaintFrameStyles, PopupOutsideStatusInsideUseTheBorderColours) {
    PixelBitmap bitmap(8, 8);
    FrameStyleSettings settings;
    settings.outer = TFrameStyleEx::fsPopup;
    settings.inner = TFrameStyleEx::fsStatus;
    settings.bevelWidth = 2;
    settings.borderHighlight = Green;
    settings.borderShadow = Blue;
    EXPECT_EQ(Paint(bitmap, settings), (RECT{4, 4, 4, 4}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 4, Green));
    EXPECT_TRUE(PixelIs(bitmap, 1, 4, Green));
    EXPECT_TRUE(PixelIs(bitmap, 7, 4, Blue));
    EXPECT_TRUE(PixelIs(bitmap, 6, 4, Blue));
    EXPECT_TRUE(PixelIs(bitmap, 2, 4, Blue));  // inner status: shadow left and top
    EXPECT_TRUE(PixelIs(bitmap, 4, 2, Blue));
    EXPECT_TRUE(PixelIs(bitmap, 5, 4, Green));
}

FrameStyleSettings RoundedSettings() {
    FrameStyleSettings settings;
    settings.outer = TFrameStyleEx::fsFlatRounded;
    settings.flatColor = Red;
    settings.flatColorAdjustment = 0;
    settings.parentColor = Blue;
    settings.ownColor = Green;
    settings.borderColor = 0xE0E0E0;
    return settings;
}

TEST(PaintFrameStyles, OpaqueRoundedOuterShowsTheParentColourInTheCorners) {
    PixelBitmap bitmap(8, 8);
    EXPECT_EQ(Paint(bitmap, RoundedSettings()), (RECT{2, 2, 6, 6}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, Blue));
    EXPECT_TRUE(PixelIs(bitmap, 1, 0, Blue));
    EXPECT_TRUE(PixelIs(bitmap, 1, 1, Red));
    EXPECT_TRUE(PixelIs(bitmap, 2, 1, Green));
    EXPECT_TRUE(PixelIs(bitmap, 0, 3, Red));
    EXPECT_TRUE(PixelIs(bitmap, 1, 3, Green));
    EXPECT_TRUE(PixelIs(bitmap, 2, 3, Blank));
}

TEST(PaintFrameStyles, TransparentRoundedOuterLeavesTheCornersAlone) {
    PixelBitmap bitmap(8, 8);
    FrameStyleSettings settings = RoundedSettings();
    settings.transparent = true;
    settings.borderWidth = 1;
    EXPECT_EQ(Paint(bitmap, settings), (RECT{3, 3, 5, 5}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 1, 0, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 1, 1, Red));
    EXPECT_TRUE(PixelIs(bitmap, 0, 3, Red));
    EXPECT_TRUE(PixelIs(bitmap, 1, 3, 0xE0E0E0));
    EXPECT_TRUE(PixelIs(bitmap, 2, 3, 0xE0E0E0));
    EXPECT_TRUE(PixelIs(bitmap, 3, 3, Blank));
}

TEST(PaintFrameStyles, RoundedInnerFramesTheBorderRings) {
    PixelBitmap bitmap(8, 8);
    FrameStyleSettings settings = RoundedSettings();
    settings.outer = TFrameStyleEx::fsNone;
    settings.inner = TFrameStyleEx::fsFlatRounded;
    EXPECT_EQ(Paint(bitmap, settings), (RECT{2, 2, 6, 6}));
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, 0xE0E0E0));
    EXPECT_TRUE(PixelIs(bitmap, 1, 1, Red));
    EXPECT_TRUE(PixelIs(bitmap, 2, 1, Green));
    EXPECT_TRUE(PixelIs(bitmap, 0, 3, Red));
    EXPECT_TRUE(PixelIs(bitmap, 2, 2, Blank));
}

TEST(FrameStyleSize, MatchesWhatTheStylesDraw) {
    EXPECT_EQ(FrameStyleSize(TFrameStyleEx::fsNone, 3), 0);
    EXPECT_EQ(FrameStyleSize(TFrameStyleEx::fsFlat, 3), 1);
    EXPECT_EQ(FrameStyleSize(TFrameStyleEx::fsStatus, 3), 3);
    EXPECT_EQ(FrameStyleSize(TFrameStyleEx::fsPopup, 3), 3);
    EXPECT_EQ(FrameStyleSize(TFrameStyleEx::fsFlatRounded, 3), 2);
    EXPECT_EQ(FrameStyleSize(TFrameStyleEx::fsGroove, 3), 2);
}

}  // namespace

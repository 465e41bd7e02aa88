#include <gtest/gtest.h>

#include "controls/ColorLightness.h"
#include "support/PixelBitmap.h"

void PrintTo(const Hsl240& hsl, std::ostream* out) {
    *out << "{" << int(hsl.hue) << ", " << int(hsl.saturation) << ", " << int(hsl.lightness) << "}";
}

namespace {

struct ToHslCase {
    Color color;
    Hsl240 hsl;
};

class ColorToHsl240Cases : public testing::TestWithParam<ToHslCase> {};

TEST_P(ColorToHsl240Cases, GivesHueSaturationLightnessOn240) {
    const ToHslCase& c = GetParam();
    EXPECT_EQ(ColorToHsl240(c.color), c.hsl) << Hex(c.color);
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorToHsl240Cases,
                         testing::Values(ToHslCase{0x000000, {0, 0, 0}}, ToHslCase{0xFFFFFF, {0, 0, 240}},
                                         ToHslCase{0x0000FF, {0, 240, 120}}, ToHslCase{0x00FF00, {80, 240, 120}},
                                         ToHslCase{0xFF0000, {160, 240, 120}},
                                         // 142 / 255 * 240 = 133.6
                                         ToHslCase{0x8E8E8E, {0, 0, 134}},
                                         // hue exactly 152.5 and 158.5: halves go to the even neighbour
                                         ToHslCase{0x100300, {152, 240, 8}}, ToHslCase{0x500300, {158, 240, 38}}));

struct ToColorCase {
    int hue, saturation, lightness;
    Color color;
};

class Hsl240ToColorCases : public testing::TestWithParam<ToColorCase> {};

TEST_P(Hsl240ToColorCases, GivesTheRgbColour) {
    const ToColorCase& c = GetParam();
    EXPECT_EQ(Hex(Hsl240ToColor(c.hue, c.saturation, c.lightness)), Hex(c.color))
        << c.hue << " " << c.saturation << " " << c.lightness;
}

INSTANTIATE_TEST_SUITE_P(
    Colors, Hsl240ToColorCases,
    testing::Values(ToColorCase{0, 240, 120, 0x0000FF},
                    // hue / 239: 80 lands a little past green's sextant start, so blue creeps in
                    ToColorCase{80, 240, 120, 0x02FF00}, ToColorCase{160, 240, 120, 0xFF0004},
                    // 239 and 240 are sextant 6, drawn like sextant 0 (red dominant)
                    ToColorCase{239, 240, 120, 0x0000FF}, ToColorCase{240, 240, 120, 0x0006FF},
                    // 8 / 240 * 255 = 8.5 and 40 / 240 * 255 = 42.5: halves go to even
                    ToColorCase{0, 0, 8, 0x080808}, ToColorCase{0, 0, 40, 0x2A2A2A},
                    ToColorCase{0, 0, 0, 0x000000},
                    // past 240 every channel clamps at full intensity
                    ToColorCase{0, 0, 255, 0xFFFFFF}, ToColorCase{100, 240, 250, 0xFFFFFF}));

TEST(HslRoundTrip, GreysAndPrimariesComeBack) {
    for (Color color : {0x000000u, 0xFFFFFFu, 0x808080u, 0x8E8E8Eu, 0xE0E0E0u, 0x0000FFu, 0xE8E4E3u}) {
        const Hsl240 hsl = ColorToHsl240(color);
        EXPECT_EQ(Hex(Hsl240ToColor(hsl.hue, hsl.saturation, hsl.lightness)), Hex(color));
    }
}

TEST(HslRoundTrip, SystemColoursAreResolvedFirst) {
    EXPECT_EQ(ColorToHsl240(colors::BtnShadow), ColorToHsl240(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(ShadeColor(colors::BtnFace, 50), ShadeColor(GetSysColor(COLOR_BTNFACE), 50));
}

TEST(ColorLightness, WhiteStaysWhiteAndBlackStaysBlack) {
    for (int amount : {1, 30, 100, 255}) {
        EXPECT_EQ(Hex(TintColor(0xFFFFFF, amount)), Hex(0xFFFFFF)) << amount;
        EXPECT_EQ(Hex(ShadeColor(0x000000, amount)), Hex(0x000000)) << amount;
    }
}

TEST(ColorLightness, ShadeBy240IsBlackWhateverTheColour) {
    for (Color color : {0xFFFFFFu, 0xDB7435u, 0x0000FFu, 0x8E8E8Eu}) {
        EXPECT_EQ(Hex(ShadeColor(color, 240)), Hex(0x000000)) << Hex(color);
    }
}

TEST(ColorLightness, ShiftMovesLightnessBothWays) {
    // 134 + 30 = 164 -> 174.25; 134 - 30 = 104 -> 110.5, half to even
    EXPECT_EQ(Hex(ShiftColorLightness(0x8E8E8E, 30)), Hex(0xAEAEAE));
    EXPECT_EQ(Hex(ShiftColorLightness(0x8E8E8E, -30)), Hex(0x6E6E6E));
    EXPECT_EQ(ShiftColorLightness(0xDB7435, 100), TintColor(0xDB7435, 100));
    EXPECT_EQ(ShiftColorLightness(0xDB7435, -50), ShadeColor(0xDB7435, 50));
}

TEST(ColorLightness, ZeroShiftKeepsTheColourAsGiven) {
    EXPECT_EQ(ShiftColorLightness(colors::BtnShadow, 0), colors::BtnShadow);
    EXPECT_EQ(ShiftColorLightness(0xDB7435, 0), 0xDB7435u);
}

}  // namespace

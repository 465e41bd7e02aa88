#include "controls/ColorLightness.h"

#include <algorithm>
#include <cmath>

// i686 GCC keeps doubles on the x87 stack with 80-bit intermediates, so a value
// that is exactly a half in double arithmetic can land a hair to either side of
// it and round the wrong way. The colour maths runs on SSE2, where a double is
// a double and halves round to even as the rule says.
#if defined(__GNUC__) && defined(__i386__)
#define QUOR_DOUBLE_MATH __attribute__((target("sse2,fpmath=sse")))
#else
#define QUOR_DOUBLE_MATH
#endif

namespace {

// Halves to even: nearbyint under the default rounding mode.
QUOR_DOUBLE_MATH int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

QUOR_DOUBLE_MATH std::uint8_t To240(double unit) { return static_cast<std::uint8_t>(RoundHalfEven(unit * 240.0)); }

QUOR_DOUBLE_MATH BYTE ToChannel(double unit) { return static_cast<BYTE>(RoundHalfEven(std::min(unit, 1.0) * 255.0)); }

}  // namespace

QUOR_DOUBLE_MATH Hsl240 ColorToHsl240(Color color) {
    const COLORREF rgb = ColorToRGB(color);
    const double r = GetRValue(rgb) / 255.0;
    const double g = GetGValue(rgb) / 255.0;
    const double b = GetBValue(rgb) / 255.0;
    const double maxValue = std::max({r, g, b});
    const double minValue = std::min({r, g, b});
    const double l = (maxValue + minValue) / 2.0;
    double h = 0.0;
    double s = 0.0;
    if (maxValue != minValue) {
        const double d = maxValue - minValue;
        s = l < 0.5 ? d / (maxValue + minValue) : d / (2.0 - maxValue - minValue);
        if (r == maxValue) {
            h = (g - b) / d;
        } else if (g != maxValue) {
            h = (r - g) / d + 4.0;
        } else {
            h = (b - r) / d + 2.0;
        }
        h /= 6.0;
        if (h < 0.0) h += 1.0;
    }
    return {To240(h), To240(s), To240(l)};
}

QUOR_DOUBLE_MATH Color Hsl240ToColor(int hue, int saturation, int lightness) {
    const double h = hue / 239.0;
    const double s = saturation / 240.0;
    const double l = lightness / 240.0;
    const double v = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    if (v <= 0.0) return colors::Black;
    const double m = 2.0 * l - v;
    const double sv = (v - m) / v;
    const double h6 = 6.0 * h;
    const int sextant = static_cast<int>(h6);
    const double f = h6 - sextant;
    const double vsf = v * sv * f;
    const double mid1 = m + vsf;
    const double mid2 = v - vsf;
    struct Channels {
        double red, green, blue;
    };
    Channels c{v, mid1, m};  // sextant 0, and 6 from a hue of 239 or more
    switch (sextant) {
    case 1: c = {mid2, v, m}; break;
    case 2: c = {m, v, mid1}; break;
    case 3: c = {m, mid2, v}; break;
    case 4: c = {mid1, m, v}; break;
    case 5: c = {v, m, mid2}; break;
    default: break;
    }
    return RGB(ToChannel(c.red), ToChannel(c.green), ToChannel(c.blue));
}

Color ShadeColor(Color color, int amount) {
    const Hsl240 hsl = ColorToHsl240(color);
    return Hsl240ToColor(hsl.hue, hsl.saturation, std::max(hsl.lightness - amount, 0));
}

Color TintColor(Color color, int amount) {
    const Hsl240 hsl = ColorToHsl240(color);
    return Hsl240ToColor(hsl.hue, hsl.saturation, std::min(hsl.lightness + amount, 255));
}

Color ShiftColorLightness(Color color, int amount) {
    if (amount < 0) return ShadeColor(color, -amount);
    if (amount == 0) return color;
    return TintColor(color, amount);
}

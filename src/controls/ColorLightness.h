#pragma once
// Colour lightness on the 0..240 HSL scale: the panels derive their frame
// highlights and shadows from a colour by shading and tinting it.
#include <cstdint>

#include "platform/Color.h"

struct Hsl240 {
    std::uint8_t hue = 0;
    std::uint8_t saturation = 0;
    std::uint8_t lightness = 0;
    bool operator==(const Hsl240&) const = default;
};

// System colours are resolved first; each part is 0..240.
Hsl240 ColorToHsl240(Color color);
// Lightness may run past 240 (a tint of a light colour): channels then clamp
// at full intensity. The hue is read on a 0..239 scale, as the colours of
// the control collection always were.
Color Hsl240ToColor(int hue, int saturation, int lightness);
// Lightness lowered by amount, not below 0.
Color ShadeColor(Color color, int amount);
// Lightness raised by amount, not above 255.
Color TintColor(Color color, int amount);
// Negative amounts shade, positive ones tint; 0 gives the colour unchanged
// (a system colour stays a system colour).
Color ShiftColorLightness(Color color, int amount);

#pragma once
// Fonts turned by an angle, for captions written upwards.
#include <windows.h>

#include "platform/Font.h"

// The platform font carries no pitch; callers that know it pass it.
enum class FontPitch { Default, Variable, Fixed };

LOGFONTW RotatedLogFont(const Font& font, int angle, FontPitch pitch = FontPitch::Default);
// Angle in degrees, counter-clockwise. The caller owns the handle.
HFONT CreateRotatedFont(const Font& font, int angle, FontPitch pitch = FontPitch::Default);

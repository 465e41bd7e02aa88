#pragma once
// Fonts turned by an angle, for captions written upwards.
#include <windows.h>

#include "platform/Font.h"
#include "platform/GdiHandles.h"

// The platform font carries no pitch; callers that know it pass it.
enum class FontPitch { Default, Variable, Fixed };

LOGFONTW RotatedLogFont(const Font& font, int angle, FontPitch pitch = FontPitch::Default);
// Angle in degrees, counter-clockwise.
OwnedFont CreateRotatedFont(const Font& font, int angle, FontPitch pitch = FontPitch::Default);

#pragma once
// Colours as the screens speak them: 0x00BBGGRR values, or a system colour
// (high byte 0xFF, the system colour's index in the low byte), or "none".
#include <windows.h>

#include <cstdint>

using Color = std::uint32_t;

namespace colors {
constexpr Color None = 0x1FFFFFFF;
constexpr Color System(int index) { return 0xFF000000u | static_cast<Color>(index); }
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color BtnFace = System(COLOR_BTNFACE);
constexpr Color BtnShadow = System(COLOR_BTNSHADOW);
constexpr Color BtnHighlight = System(COLOR_BTNHIGHLIGHT);
constexpr Color BtnText = System(COLOR_BTNTEXT);
constexpr Color DkShadow3D = System(COLOR_3DDKSHADOW);
constexpr Color Light3D = System(COLOR_3DLIGHT);
constexpr Color Window = System(COLOR_WINDOW);
constexpr Color WindowText = System(COLOR_WINDOWTEXT);
constexpr Color GrayText = System(COLOR_GRAYTEXT);
constexpr Color Highlight = System(COLOR_HIGHLIGHT);
constexpr Color HighlightText = System(COLOR_HIGHLIGHTTEXT);
constexpr Color ActiveCaption = System(COLOR_ACTIVECAPTION);
constexpr Color CaptionText = System(COLOR_CAPTIONTEXT);
constexpr Color InactiveCaption = System(COLOR_INACTIVECAPTION);
constexpr Color InactiveCaptionText = System(COLOR_INACTIVECAPTIONTEXT);
}  // namespace colors

inline bool IsSystemColor(Color c) { return (c & 0xFF000000u) == 0xFF000000u; }

// The RGB value for drawing: system colours resolved to their current value.
inline COLORREF ColorToRGB(Color c) {
    return IsSystemColor(c) ? GetSysColor(static_cast<int>(c & 0xFF)) : static_cast<COLORREF>(c & 0x00FFFFFF);
}

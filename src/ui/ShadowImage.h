#pragma once
// The pixel work of the dialog's drop shadow, kept apart from its window.
//
// Pixels are 32-bit, 0xAARRGGBB in memory order blue, green, red, alpha, with
// the colour premultiplied by the alpha where the layered window reads them.
// The soft edge is computed once on a fixed template; every shadow size is
// then made of the template's corners and one row or column of it stretched
// along each edge, so a resize costs a few copies.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "platform/OffscreenBitmap.h"

namespace shadow_image {

// How far the shadow reaches past the dialog on every side.
constexpr int kEdge = 16;
// Width and height of the corner template.
constexpr int kTemplateSize = 135;
// The inside of the template that starts white: (16, 16) to (119, 119),
// right and bottom exclusive.
constexpr int kInnerFrom = 16;
constexpr int kInnerTo = 119;
// The row and the column of the template that the edges repeat.
constexpr int kEdgeSample = 65;
// The corners copied whole from the template.
constexpr int kCorner = 32;

// channel x alpha / 255, integer division, from a table made once at build
// time: the premultiplication of one channel.
std::uint8_t Multiply(int channel, int alpha);

constexpr std::uint8_t Blue(std::uint32_t p) { return p & 0xFF; }
constexpr std::uint8_t Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
constexpr std::uint8_t Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
constexpr std::uint8_t Alpha(std::uint32_t p) { return p >> 24; }
constexpr std::uint32_t Pixel(int b, int g, int r, int a) {
    return static_cast<std::uint32_t>(b) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

// Pass k = 1 .. passes, in place, rows top to bottom and pixels left to
// right: blue, green and red of each pixel become the truncated mean of the
// four pixels k away diagonally (coordinates clamped to the bitmap). Rows
// above the current one are already blurred in this pass when they are read;
// alpha is left alone.
void Blur(OffscreenBitmap& bitmap, int passes);

// The 135 x 135 template: black with the white inside, blurred, then along
// the outside (x < 16, x >= 119, y <= 16, y >= 119) tinted: the blue channel
// becomes the alpha and the colour is `color` premultiplied by it. The inside
// keeps its blurred grey and an alpha of 0; only the edges of a shadow that
// the dialog itself covers ever take pixels from it.
std::unique_ptr<OffscreenBitmap> MakeCornerTemplate(COLORREF color, int blurPasses);

// The shadow's frame from the template: the four 32 x 32 corners, then the
// top and bottom bands from the template's column 65 and the left and right
// bands from its row 65. Bands whose range is empty are skipped; the inside
// of the shadow keeps what it held.
void CopyEdges(const OffscreenBitmap& corner, OffscreenBitmap& shadow);

// Each snapshot pixel (x, y) goes opaque to the shadow pixel (x + 16, y + 16),
// as far as the shadow reaches.
void CopySnapshot(const OffscreenBitmap& snapshot, OffscreenBitmap& shadow);

}  // namespace shadow_image

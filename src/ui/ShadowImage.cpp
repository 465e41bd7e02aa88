#include "ui/ShadowImage.h"

#include <algorithm>
#include <array>

namespace shadow_image {

namespace {

using MultiplyTable = std::array<std::array<std::uint8_t, 256>, 256>;

constexpr MultiplyTable MakeMultiplyTable() {
    MultiplyTable table{};
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) table[i][j] = static_cast<std::uint8_t>(i * j / 255);
    return table;
}

// Filled by the compiler: nothing to build at load, nothing to race over.
constexpr MultiplyTable kMultiply = MakeMultiplyTable();

std::uint32_t Mean4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t keepAlpha) {
    const int blue = (Blue(a) + Blue(b) + Blue(c) + Blue(d)) / 4;
    const int green = (Green(a) + Green(b) + Green(c) + Green(d)) / 4;
    const int red = (Red(a) + Red(b) + Red(c) + Red(d)) / 4;
    return Pixel(blue, green, red, Alpha(keepAlpha));
}

void BlurPass(OffscreenBitmap& bitmap, int k) {
    const int w = bitmap.Width(), h = bitmap.Height();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* above = bitmap.Row(std::max(y - k, 0));
        const std::uint32_t* below = bitmap.Row(std::min(y + k, h - 1));
        std::uint32_t* row = bitmap.Row(y);
        for (int x = 0; x < w; ++x) {
            const int left = std::max(x - k, 0), right = std::min(x + k, w - 1);
            row[x] = Mean4(above[left], above[right], below[left], below[right], row[x]);
        }
    }
}

bool OnTintedEdge(int x, int y) { return x < kInnerFrom || x >= kInnerTo || y <= kInnerFrom || y >= kInnerTo; }

void CopyBlock(const OffscreenBitmap& from, int fromX, int fromY, OffscreenBitmap& to, int toX, int toY, int size) {
    for (int dy = 0; dy < size; ++dy) {
        const int sy = fromY + dy, ty = toY + dy;
        if (sy < 0 || sy >= from.Height() || ty < 0 || ty >= to.Height()) continue;
        for (int dx = 0; dx < size; ++dx) {
            const int sx = fromX + dx, tx = toX + dx;
            if (sx < 0 || sx >= from.Width() || tx < 0 || tx >= to.Width()) continue;
            to.Row(ty)[tx] = from.Row(sy)[sx];
        }
    }
}

}  // namespace

std::uint8_t Multiply(int channel, int alpha) { return kMultiply[channel & 0xFF][alpha & 0xFF]; }

void Blur(OffscreenBitmap& bitmap, int passes) {
    if (!bitmap || bitmap.Width() <= 0 || bitmap.Height() <= 0) return;
    GdiFlush();
    for (int k = 1; k <= passes; ++k) BlurPass(bitmap, k);
}

std::unique_ptr<OffscreenBitmap> MakeCornerTemplate(COLORREF color, int blurPasses) {
    auto corner = std::make_unique<OffscreenBitmap>(nullptr, kTemplateSize, kTemplateSize);
    if (!*corner) return corner;
    GdiFlush();
    for (int y = 0; y < kTemplateSize; ++y) {
        std::uint32_t* row = corner->Row(y);
        for (int x = 0; x < kTemplateSize; ++x) {
            const bool inside = x >= kInnerFrom && x < kInnerTo && y >= kInnerFrom && y < kInnerTo;
            row[x] = inside ? Pixel(255, 255, 255, 0) : Pixel(0, 0, 0, 0);
        }
    }
    Blur(*corner, blurPasses);
    const int b = GetBValue(color), g = GetGValue(color), r = GetRValue(color);
    for (int y = 0; y < kTemplateSize; ++y) {
        std::uint32_t* row = corner->Row(y);
        for (int x = 0; x < kTemplateSize; ++x) {
            if (!OnTintedEdge(x, y)) continue;
            const int a = Blue(row[x]);
            row[x] = Pixel(Multiply(b, a), Multiply(g, a), Multiply(r, a), a);
        }
    }
    return corner;
}

void CopyEdges(const OffscreenBitmap& corner, OffscreenBitmap& shadow) {
    const int w = shadow.Width(), h = shadow.Height();
    const int tw = corner.Width(), th = corner.Height();
    GdiFlush();
    CopyBlock(corner, 0, 0, shadow, 0, 0, kCorner);
    CopyBlock(corner, tw - kCorner, 0, shadow, w - kCorner, 0, kCorner);
    CopyBlock(corner, 0, th - kCorner, shadow, 0, h - kCorner, kCorner);
    CopyBlock(corner, tw - kCorner, th - kCorner, shadow, w - kCorner, h - kCorner, kCorner);
    // The bands start and end one pixel apart on the two axes; whatever that
    // leaves uneven lies under the dialog's own edge.
    for (int y = 0; y <= kEdge && y < h; ++y)
        for (int x = 31; x <= w - 33; ++x) shadow.Row(y)[x] = corner.Row(y)[kEdgeSample];
    for (int y = std::max(h - 17, 0); y <= h - 1; ++y)
        for (int x = 31; x <= w - 33; ++x) shadow.Row(y)[x] = corner.Row(th - 17 + (y - (h - 17)))[kEdgeSample];
    for (int y = 30; y <= h - 33; ++y)
        for (int x = 0; x <= 15 && x < w; ++x) shadow.Row(y)[x] = corner.Row(kEdgeSample)[x];
    for (int y = 31; y <= h - 33; ++y)
        for (int x = std::max(w - 17, 0); x <= w - 1; ++x)
            shadow.Row(y)[x] = corner.Row(kEdgeSample)[tw - 17 + (x - (w - 17))];
}

void CopySnapshot(const OffscreenBitmap& snapshot, OffscreenBitmap& shadow) {
    GdiFlush();
    const int h = std::min(snapshot.Height(), shadow.Height() - kEdge);
    const int w = std::min(snapshot.Width(), shadow.Width() - kEdge);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* from = snapshot.Row(y);
        std::uint32_t* to = shadow.Row(y + kEdge) + kEdge;
        for (int x = 0; x < w; ++x) to[x] = (from[x] & 0x00FFFFFF) | 0xFF000000;
    }
}

}  // namespace shadow_image

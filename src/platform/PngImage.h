#pragma once
// An RGBA image with per-pixel alpha, read from PNG data.
//
// The pixels live in our own buffer, not in GDI+: GDI+ only decodes. Each
// pixel is 32-bit BGRA with straight (not premultiplied) alpha, so that a
// caller can change the alpha of a pixel without touching its colour (the
// buttons fade a disabled image that way). Drawing premultiplies on the fly.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/GdiHandles.h"

// What went wrong while reading an image: no such file or resource, data
// that is not a PNG, or GDI+ unable to decode it.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One pixel as it lies in memory: blue, green, red, alpha (straight).
struct Bgra {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;
    bool operator==(const Bgra&) const = default;
};

// PNG colour types as the file's header states them.
namespace png_color {
constexpr int Gray = 0;
constexpr int Rgb = 2;
constexpr int Palette = 3;
constexpr int GrayAlpha = 4;
constexpr int Rgba = 6;
}  // namespace png_color

class PngImage {
public:
    // An empty image: 0 x 0, nothing to draw.
    PngImage() = default;

    static PngImage FromMemory(const void* data, std::size_t size);
    static PngImage FromFile(const std::wstring& path);
    // The resource (name, type) of `module`, for instance ("MulSelect1",
    // "PNG"), decoded from the module's mapped image without a file.
    static PngImage FromResource(HINSTANCE module, const std::wstring& name, const std::wstring& type);
    // A transparent RGBA image (colour type 6, 8 bits a channel).
    static PngImage CreateBlank(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    // The colour type of the file it came from (png_color); Rgba for blank
    // images. Every image is held as BGRA whatever its file was.
    int ColorType() const { return colorType_; }

    // One row, `Width()` pixels; the row must exist.
    std::span<Bgra> Row(int y);
    std::span<const Bgra> Row(int y) const;
    Bgra Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, Bgra pixel) { Row(y)[x] = pixel; }
    std::uint8_t Alpha(int x, int y) const { return Pixel(x, y).a; }
    void SetAlpha(int x, int y, std::uint8_t alpha) { Row(y)[x].a = alpha; }

    // Blends the image, scaled to `dest`, over what the DC holds.
    void DrawScaled(HDC dc, const RECT& dest) const;
    // Blends the image at its own size with its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;

    // Scales the part `sourcePart` of this image into the part `targetPart`
    // of `target`, replacing those pixels (alpha included, no blending).
    // Both parts are cut to their images first. Sampling never reaches
    // outside `sourcePart`, so the slices of a nine-slice stretch keep
    // their own edges.
    void DrawPartInto(PngImage& target, const RECT& sourcePart, const RECT& targetPart) const;
    // A copy scaled to width x height.
    PngImage Scaled(int width, int height) const;

    // A bitmap for a pattern brush. Brushes ignore alpha, so the first form
    // drops it and the second blends the image over `background` first.
    // An empty image gives no bitmap.
    [[nodiscard]] OwnedBitmap ToBrushBitmap() const;
    [[nodiscard]] OwnedBitmap ToBrushBitmap(COLORREF background) const;

private:
    PngImage(int width, int height, int colorType);

    int width_ = 0;
    int height_ = 0;
    int colorType_ = png_color::Rgba;
    std::vector<Bgra> pixels_;
};

#include "platform/PngImage.h"

#include "platform/OffscreenBitmap.h"

// WIN32_LEAN_AND_MEAN leaves out the COM types GDI+ declares itself with.
#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/GdiPlus.h"

namespace {

// ---- holders ---------------------------------------------------------------------

struct StreamRelease {
    void operator()(IStream* stream) const { stream->Release(); }
};
using StreamHolder = std::unique_ptr<IStream, StreamRelease>;

struct FileClose {
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using FileHolder = std::unique_ptr<void, FileClose>;

// A top-down 32-bit DIB section, its pixels reachable directly.
struct Dib {
    Dib(int width, int height) {
        void* pixels = nullptr;
        bitmap = CreateTopDownDib(nullptr, width, height, &pixels);
        bits = static_cast<Bgra*>(pixels);
    }
    bool Valid() const { return bitmap && bits; }

    OwnedBitmap bitmap;
    Bgra* bits = nullptr;
};

// ---- decoding --------------------------------------------------------------------

// The colour type sits in the header chunk, which the format puts first.
int ReadColorType(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 33 || std::memcmp(data, signature, sizeof(signature)) != 0) throw ImageError("not a PNG image");
    if (std::memcmp(data + 12, "IHDR", 4) != 0) throw ImageError("PNG image without its header chunk");
    return data[25];
}

StreamHolder MemoryStream(const void* data, std::size_t size) {
    if (size > std::numeric_limits<UINT>::max()) throw ImageError("PNG image too large");
    IStream* stream = SHCreateMemStream(static_cast<const BYTE*>(data), static_cast<UINT>(size));
    if (!stream) throw ImageError("no memory for the PNG stream");
    return StreamHolder(stream);
}

std::string AnsiOf(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace

// ---- creation ------------------------------------------------------------------------

PngImage::PngImage(int width, int height, int colorType)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      colorType_(colorType),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

PngImage PngImage::CreateBlank(int width, int height) { return PngImage(width, height, png_color::Rgba); }

PngImage PngImage::FromMemory(const void* data, std::size_t size) {
    if (!data) throw ImageError("not a PNG image");
    const int colorType = ReadColorType(static_cast<const std::uint8_t*>(data), size);
    if (!EnsureGdiPlus()) throw ImageError("GDI+ could not start");
    StreamHolder stream = MemoryStream(data, size);

    // The GDI+ bitmap reads the stream while it lives; both go at the end of
    // this block, with the pixels already copied into our buffer.
    Gdiplus::Bitmap bitmap(stream.get(), FALSE);
    if (bitmap.GetLastStatus() != Gdiplus::Ok) throw ImageError("GDI+ could not decode the PNG image");
    const int width = static_cast<int>(bitmap.GetWidth());
    const int height = static_cast<int>(bitmap.GetHeight());
    PngImage image(width, height, colorType);
    if (image.Empty()) return image;

    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData locked{};
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &locked) != Gdiplus::Ok)
        throw ImageError("GDI+ could not read the PNG image's pixels");
    // 32bppARGB is straight alpha laid out as B, G, R, A: our own order.
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(locked.Scan0) + static_cast<std::ptrdiff_t>(y) * locked.Stride;
        std::memcpy(image.Row(y).data(), row, static_cast<std::size_t>(width) * sizeof(Bgra));
    }
    bitmap.UnlockBits(&locked);
    return image;
}

PngImage PngImage::FromFile(const std::wstring& path) {
    HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) throw ImageError("cannot open the PNG file " + AnsiOf(path));
    FileHolder file(opened);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > std::numeric_limits<UINT>::max())
        throw ImageError("cannot read the PNG file " + AnsiOf(path));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                           read != bytes.size()))
        throw ImageError("cannot read the PNG file " + AnsiOf(path));
    return FromMemory(bytes.data(), bytes.size());
}

PngImage PngImage::FromResource(HINSTANCE module, const std::wstring& name, const std::wstring& type) {
    // The resource data is part of the module's mapped image: it needs no
    // freeing and lives as long as the module does.
    HRSRC found = FindResourceW(module, name.c_str(), type.c_str());
    if (!found)
        throw ImageError("resource " + AnsiOf(name) + " of type " + AnsiOf(type) + " not found");
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(module, found);
    if (!data) throw ImageError("resource " + AnsiOf(name) + " cannot be loaded");
    return FromMemory(data, size);
}

// ---- pixels ----------------------------------------------------------------------------

std::span<Bgra> PngImage::Row(int y) {
    return {pixels_.data() + static_cast<std::size_t>(y) * width_, static_cast<std::size_t>(width_)};
}

std::span<const Bgra> PngImage::Row(int y) const {
    return {pixels_.data() + static_cast<std::size_t>(y) * width_, static_cast<std::size_t>(width_)};
}

// ---- scaling -----------------------------------------------------------------------------

namespace {

// Where target pixel `t` of `targetLength` samples a source of
// `sourceLength` pixels: the pair of neighbours and the weight of the second.
struct Sample {
    int first;
    int second;
    float weight;
};

Sample SampleAt(int t, int targetLength, int sourceLength) {
    const float scale = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
    float position = (static_cast<float>(t) + 0.5f) * scale - 0.5f;
    position = std::clamp(position, 0.0f, static_cast<float>(sourceLength - 1));
    const int first = static_cast<int>(position);
    const int second = std::min(first + 1, sourceLength - 1);
    return {first, second, position - static_cast<float>(first)};
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// Mixes four pixels with their weights. Colours are weighted by their alpha
// too (premultiplied mixing): a transparent neighbour then gives no colour
// to the edge of an opaque shape. A pixel with no alpha at all keeps the
// plain mix of the colours, so that copying 1:1 changes nothing.
Bgra Mix(const Bgra* pixels, const float* weights) {
    float alpha = 0, b = 0, g = 0, r = 0, plainB = 0, plainG = 0, plainR = 0;
    for (int i = 0; i < 4; ++i) {
        const float w = weights[i];
        const float wa = w * pixels[i].a;
        alpha += wa;
        b += wa * pixels[i].b;
        g += wa * pixels[i].g;
        r += wa * pixels[i].r;
        plainB += w * pixels[i].b;
        plainG += w * pixels[i].g;
        plainR += w * pixels[i].r;
    }
    if (alpha <= 0) return {ToByte(plainB), ToByte(plainG), ToByte(plainR), 0};
    return {ToByte(b / alpha), ToByte(g / alpha), ToByte(r / alpha), ToByte(alpha)};
}

RECT Intersection(const RECT& a, const RECT& b) {
    RECT out{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (out.right < out.left) out.right = out.left;
    if (out.bottom < out.top) out.bottom = out.top;
    return out;
}

std::uint8_t Premultiply(std::uint8_t c, std::uint8_t a) { return static_cast<std::uint8_t>((c * a + 127) / 255); }

std::uint8_t Over(std::uint8_t c, std::uint8_t a, std::uint8_t background) {
    return static_cast<std::uint8_t>((c * a + background * (255 - a) + 127) / 255);
}

}  // namespace

void PngImage::DrawPartInto(PngImage& target, const RECT& sourcePart, const RECT& targetPart) const {
    const RECT source = Intersection(sourcePart, RECT{0, 0, width_, height_});
    const int sourceWidth = source.right - source.left;
    const int sourceHeight = source.bottom - source.top;
    const int targetWidth = targetPart.right - targetPart.left;
    const int targetHeight = targetPart.bottom - targetPart.top;
    if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
    const RECT written = Intersection(targetPart, RECT{0, 0, target.width_, target.height_});

    // Sampling reads from `this` while writing `target`: when both are the
    // same image the source must be read from a copy.
    const PngImage* from = this;
    PngImage copy;
    if (&target == this) {
        copy = *this;
        from = &copy;
    }
    for (int ty = written.top; ty < written.bottom; ++ty) {
        const Sample sy = SampleAt(ty - targetPart.top, targetHeight, sourceHeight);
        const auto top = from->Row(source.top + sy.first);
        const auto bottom = from->Row(source.top + sy.second);
        auto out = target.Row(ty);
        for (int tx = written.left; tx < written.right; ++tx) {
            const Sample sx = SampleAt(tx - targetPart.left, targetWidth, sourceWidth);
            const int x0 = source.left + sx.first;
            const int x1 = source.left + sx.second;
            const Bgra pixels[4] = {top[x0], top[x1], bottom[x0], bottom[x1]};
            const float weights[4] = {(1 - sx.weight) * (1 - sy.weight), sx.weight * (1 - sy.weight),
                                      (1 - sx.weight) * sy.weight, sx.weight * sy.weight};
            out[tx] = Mix(pixels, weights);
        }
    }
}

PngImage PngImage::Scaled(int width, int height) const {
    PngImage scaled(width, height, colorType_);
    DrawPartInto(scaled, RECT{0, 0, width_, height_}, RECT{0, 0, scaled.width_, scaled.height_});
    return scaled;
}

// ---- drawing ------------------------------------------------------------------------------

void PngImage::Draw(HDC dc, int x, int y) const { DrawScaled(dc, RECT{x, y, x + width_, y + height_}); }

void PngImage::DrawScaled(HDC dc, const RECT& dest) const {
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    if (Empty() || !dc || width <= 0 || height <= 0) return;
    // GDI's own stretching while blending picks the nearest pixel; scaling
    // first with our filter keeps the stretched edges smooth.
    if (width != width_ || height != height_) {
        Scaled(width, height).DrawScaled(dc, dest);
        return;
    }
    Dib dib(width, height);
    if (!dib.Valid()) return;
    Bgra* bits = dib.bits;
    for (const Bgra& p : pixels_) *bits++ = {Premultiply(p.b, p.a), Premultiply(p.g, p.a), Premultiply(p.r, p.a), p.a};
    const MemoryDc source;
    if (!source) return;
    const SelectionScope selected(source.Handle(), dib.bitmap.Get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, dest.left, dest.top, width, height, source.Handle(), 0, 0, width, height, blend);
}

OwnedBitmap PngImage::ToBrushBitmap() const {
    if (Empty()) return {};
    Dib dib(width_, height_);
    if (!dib.Valid()) return {};
    Bgra* bits = dib.bits;
    for (const Bgra& p : pixels_) *bits++ = {p.b, p.g, p.r, 0xFF};
    return std::move(dib.bitmap);
}

OwnedBitmap PngImage::ToBrushBitmap(COLORREF background) const {
    if (Empty()) return {};
    Dib dib(width_, height_);
    if (!dib.Valid()) return {};
    const std::uint8_t r = GetRValue(background), g = GetGValue(background), b = GetBValue(background);
    Bgra* bits = dib.bits;
    for (const Bgra& p : pixels_) *bits++ = {Over(p.b, p.a, b), Over(p.g, p.a, g), Over(p.r, p.a, r), 0xFF};
    return std::move(dib.bitmap);
}

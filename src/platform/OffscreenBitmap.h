#pragma once
// A memory DC holding a top-down 32-bit DIB section whose pixels can be
// reached directly: alpha blending needs a true-colour target whatever the
// screen's depth. The DC gets its original bitmap back before both go.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/GdiHandles.h"

// A top-down 32-bit DIB section; `bits` receives its pixels.
inline OwnedBitmap CreateTopDownDib(HDC dc, int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    *bits = nullptr;
    return OwnedBitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

class OffscreenBitmap {
public:
    OffscreenBitmap(HDC reference, int width, int height)
        : width_(width),
          height_(height),
          dc_(reference),
          bitmap_(dc_ ? CreateTopDownDib(dc_.Handle(), width, height, &bits_) : OwnedBitmap()),
          selection_(dc_.Handle(), bitmap_.Get()) {
        if (!bitmap_) bits_ = nullptr;
    }
    OffscreenBitmap(const OffscreenBitmap&) = delete;
    OffscreenBitmap& operator=(const OffscreenBitmap&) = delete;

    bool Valid() const { return bits_ != nullptr; }
    explicit operator bool() const { return Valid(); }
    HDC Dc() const { return dc_.Handle(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // GDI may still hold drawing in its batch; callers flush before reading.
    std::uint32_t* Row(int y) const { return static_cast<std::uint32_t*>(bits_) + static_cast<std::size_t>(y) * width_; }

private:
    int width_;
    int height_;
    // Declared in the order GDI wants them made; they go the other way round.
    MemoryDc dc_;
    void* bits_ = nullptr;
    OwnedBitmap bitmap_;
    SelectionScope selection_;
};

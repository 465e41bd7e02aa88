#pragma once
// A memory DC holding a top-down 32-bit DIB section whose pixels can be
// reached directly: alpha blending needs a true-colour target whatever the
// screen's depth. The DC gets its original bitmap back before both go.
#include <windows.h>

#include <cstddef>
#include <cstdint>

// A top-down 32-bit DIB section; `bits` receives its pixels. The caller owns it.
inline HBITMAP CreateTopDownDib(HDC dc, int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    *bits = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

class OffscreenBitmap {
public:
    OffscreenBitmap(HDC reference, int width, int height) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(reference);
        if (!dc_) return;
        void* bits = nullptr;
        bitmap_ = CreateTopDownDib(dc_, width, height, &bits);
        if (!bitmap_) return;
        bits_ = static_cast<std::uint32_t*>(bits);
        original_ = SelectObject(dc_, bitmap_);
    }
    ~OffscreenBitmap() {
        if (original_) SelectObject(dc_, original_);
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
    }
    OffscreenBitmap(const OffscreenBitmap&) = delete;
    OffscreenBitmap& operator=(const OffscreenBitmap&) = delete;

    bool Valid() const { return bits_ != nullptr; }
    explicit operator bool() const { return Valid(); }
    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // GDI may still hold drawing in its batch; callers flush before reading.
    std::uint32_t* Row(int y) const { return bits_ + static_cast<std::size_t>(y) * width_; }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ original_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

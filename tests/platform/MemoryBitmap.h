#pragma once
// A memory bitmap to draw into and read back pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// A colour no painter here uses: what a bitmap holds where nothing drew.
inline constexpr COLORREF Untouched = RGB(0x12, 0x34, 0x56);

class MemoryBitmap {
public:
    MemoryBitmap(int width, int height, COLORREF fill = Untouched) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        original_ = SelectObject(dc_, bitmap_);
        const std::uint32_t value = (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);
        for (int i = 0; i < width * height; ++i) bits_[i] = value;
    }
    ~MemoryBitmap() {
        SelectObject(dc_, original_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    HDC Dc() const { return dc_; }

    COLORREF At(int x, int y) const {
        GdiFlush();
        const std::uint32_t value = bits_[y * width_ + x];
        return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }

    bool AllEqual(COLORREF color) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) != color) return false;
        return true;
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ original_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

inline std::string HexColor(COLORREF color) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%06lX", static_cast<unsigned long>(color));
    return text;
}

// Colours compared channel by channel, within `tolerance` (blending rounds).
inline testing::AssertionResult PixelNear(const MemoryBitmap& bitmap, int x, int y, COLORREF expected,
                                          int tolerance = 0) {
    const COLORREF actual = bitmap.At(x, y);
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (!off(GetRValue(actual), GetRValue(expected)) && !off(GetGValue(actual), GetGValue(expected)) &&
        !off(GetBValue(actual), GetBValue(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << HexColor(actual) << ", expected "
                                       << HexColor(expected);
}

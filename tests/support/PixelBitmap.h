#pragma once
// A memory bitmap to paint into and read back pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/OffscreenBitmap.h"
#include "support/TestSupport.h"

// What a test fills its bitmap with: no painter draws this colour.
inline constexpr COLORREF Blank = RGB(0x12, 0x34, 0x56);
inline constexpr COLORREF Untouched = Blank;

class PixelBitmap {
public:
    PixelBitmap(int width, int height, COLORREF fill = Blank) : bitmap_(nullptr, width, height) { Fill(fill); }

    HDC Dc() const { return bitmap_.Dc(); }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }

    void Fill(COLORREF color) {
        GdiFlush();
        const std::uint32_t value = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
        for (int y = 0; y < Height(); ++y) std::fill_n(bitmap_.Row(y), Width(), value);
    }

    COLORREF At(int x, int y) const {
        GdiFlush();
        const std::uint32_t value = bitmap_.Row(y)[x];
        return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }

    bool AllEqual(COLORREF color) const {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (At(x, y) != color) return false;
        return true;
    }

private:
    OffscreenBitmap bitmap_;
};

inline std::string Hex(COLORREF color) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%06lX", static_cast<unsigned long>(color));
    return text;
}

// Colours in the 0x00BBGGRR order of the descriptions, printed in hex.
inline testing::AssertionResult PixelIs(const PixelBitmap& bitmap, int x, int y, COLORREF expected) {
    const COLORREF actual = bitmap.At(x, y);
    if (actual == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Hex(actual) << ", expected "
                                       << Hex(expected);
}

// Colours compared channel by channel, within `tolerance` (blending rounds).
inline testing::AssertionResult PixelNear(const PixelBitmap& bitmap, int x, int y, COLORREF expected,
                                          int tolerance = 0) {
    const COLORREF actual = bitmap.At(x, y);
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (!off(GetRValue(actual), GetRValue(expected)) && !off(GetGValue(actual), GetGValue(expected)) &&
        !off(GetBValue(actual), GetBValue(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Hex(actual) << ", expected "
                                       << Hex(expected);
}

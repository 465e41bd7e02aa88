#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/PixelBitmap.h"
#include "PngBytes.h"
#include "platform/GdiPlus.h"
#include "platform/PngImage.h"
#include "support/TestSupport.h"

namespace {

constexpr Bgra kRed{0, 0, 255, 255};
constexpr Bgra kBlue{255, 0, 0, 255};

PngImage Decode(const std::string& bytes) { return PngImage::FromMemory(bytes.data(), bytes.size()); }

testing::AssertionResult Near(Bgra actual, Bgra expected, int tolerance = 1) {
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.b, expected.b) || off(actual.g, expected.g) || off(actual.r, expected.r) || off(actual.a, expected.a))
        return testing::AssertionFailure() << "BGRA (" << +actual.b << ", " << +actual.g << ", " << +actual.r << ", "
                                           << +actual.a << "), expected (" << +expected.b << ", " << +expected.g
                                           << ", " << +expected.r << ", " << +expected.a << ")";
    return testing::AssertionSuccess();
}

}  // namespace

// ---- decoding ----------------------------------------------------------------------

TEST(PngDecoding, RgbaKeepsEveryPixelAndItsAlpha) {
    const std::vector<Bgra> pixels = {{10, 20, 30, 255}, {40, 50, 60, 128}, {70, 80, 90, 1}, {0, 0, 0, 0},
                                      {255, 255, 255, 255}, {1, 2, 3, 77}};
    const PngImage image = Decode(png_bytes::Rgba(3, 2, pixels));
    ASSERT_EQ(image.Width(), 3);
    ASSERT_EQ(image.Height(), 2);
    EXPECT_EQ(image.ColorType(), png_color::Rgba);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const Bgra expected = pixels[static_cast<std::size_t>(y * 3 + x)];
            // GDI+ may leave the colour of a fully transparent pixel to itself.
            if (expected.a == 0) {
                EXPECT_EQ(image.Alpha(x, y), 0);
            } else {
                EXPECT_EQ(image.Pixel(x, y), expected) << x << ", " << y;
            }
        }
}

TEST(PngDecoding, PaletteImageReportsItsTypeAndKeepsPaletteAlpha) {
    const std::string bytes =
        png_bytes::Palette(2, 2, {RGB(255, 0, 0), RGB(0, 128, 0)}, {255, 64}, {0, 1, 1, 0});
    const PngImage image = Decode(bytes);
    EXPECT_EQ(image.ColorType(), png_color::Palette);
    EXPECT_EQ(image.Pixel(0, 0), (Bgra{0, 0, 255, 255}));
    EXPECT_EQ(image.Pixel(1, 0), (Bgra{0, 128, 0, 64}));
    EXPECT_EQ(image.Pixel(0, 1), (Bgra{0, 128, 0, 64}));
}

TEST(PngDecoding, RgbImageIsOpaque) {
    const PngImage image = Decode(png_bytes::Rgb(2, 1, {RGB(1, 2, 3), RGB(200, 100, 50)}));
    EXPECT_EQ(image.ColorType(), png_color::Rgb);
    EXPECT_EQ(image.Pixel(0, 0), (Bgra{3, 2, 1, 255}));
    EXPECT_EQ(image.Pixel(1, 0), (Bgra{50, 100, 200, 255}));
}

TEST(PngDecoding, DataThatIsNoPngRaisesAndEmptyStaysEmpty) {
    const std::string cases[] = {"", "GIF89a", std::string(40, 'x'),
                                 // A valid signature, then garbage where the header chunk belongs.
                                 std::string("\x89PNG\r\n\x1A\n", 8) + std::string(40, '\x01')};
    for (const std::string& bytes : cases) EXPECT_THROW(Decode(bytes), ImageError) << bytes.size();
    EXPECT_TRUE(PngImage().Empty());
    EXPECT_EQ(PngImage().Width(), 0);
}

TEST(PngDecoding, FileIsReadLikeMemory) {
    TempDir folder;
    const std::wstring path = folder.Path() + L"picture.png";
    WriteBytes(path, png_bytes::Rgba(1, 1, {{9, 8, 7, 200}}));
    const PngImage image = PngImage::FromFile(path);
    EXPECT_EQ(image.Pixel(0, 0), (Bgra{9, 8, 7, 200}));
    EXPECT_THROW(PngImage::FromFile(folder.Path() + L"missing.png"), ImageError);
}

TEST(PngDecoding, BlankImageIsTransparentRgba) {
    const PngImage blank = PngImage::CreateBlank(4, 3);
    EXPECT_EQ(blank.Width(), 4);
    EXPECT_EQ(blank.Height(), 3);
    EXPECT_EQ(blank.ColorType(), png_color::Rgba);
    for (int y = 0; y < 3; ++y)
        for (const Bgra& p : blank.Row(y)) EXPECT_EQ(p.a, 0);
}

TEST(PngDecoding, CopiesAreIndependent) {
    PngImage original = SolidImage(2, 2, kRed);
    PngImage copy = original;
    copy.SetAlpha(0, 0, 85);
    EXPECT_EQ(original.Alpha(0, 0), 255);
    EXPECT_EQ(copy.Alpha(0, 0), 85);
    EXPECT_EQ(copy.ColorType(), original.ColorType());
}

// ---- GDI+ lifetime -----------------------------------------------------------------------

TEST(GdiPlusLifetime, StartsOnFirstUseAndStartsAgainAfterShutdown) {
    ShutdownGdiPlus();
    EXPECT_FALSE(GdiPlusRunning());
    ShutdownGdiPlus();  // never started: nothing happens
    const std::string bytes = png_bytes::Rgba(1, 1, {kBlue});
    EXPECT_EQ(Decode(bytes).Pixel(0, 0), kBlue);
    EXPECT_TRUE(GdiPlusRunning());
    ShutdownGdiPlus();
    EXPECT_FALSE(GdiPlusRunning());
    EXPECT_EQ(Decode(bytes).Pixel(0, 0), kBlue);
    ShutdownGdiPlus();
}

// ---- drawing -------------------------------------------------------------------------------

TEST(PngDrawing, BlendsEachPixelByItsAlphaOverTheBackground) {
    PngImage image = PngImage::CreateBlank(3, 1);
    image.SetPixel(0, 0, kRed);
    image.SetPixel(1, 0, {255, 0, 0, 128});
    image.SetPixel(2, 0, {0, 255, 0, 0});
    PixelBitmap target(6, 3, RGB(255, 255, 255));
    image.Draw(target.Dc(), 1, 1);
    EXPECT_TRUE(PixelNear(target, 1, 1, RGB(255, 0, 0)));
    EXPECT_TRUE(PixelNear(target, 2, 1, RGB(127, 127, 255), 1));
    EXPECT_TRUE(PixelNear(target, 3, 1, RGB(255, 255, 255)));
    EXPECT_TRUE(PixelNear(target, 0, 1, RGB(255, 255, 255)));
    EXPECT_TRUE(PixelNear(target, 1, 0, RGB(255, 255, 255)));
    EXPECT_TRUE(PixelNear(target, 1, 2, RGB(255, 255, 255)));
}

TEST(PngDrawing, ScaledDrawingFillsTheWholeTarget) {
    PixelBitmap target(8, 8, RGB(255, 255, 255));
    SolidImage(1, 1, {0, 200, 0, 255}).DrawScaled(target.Dc(), RECT{2, 1, 6, 4});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
            EXPECT_TRUE(PixelNear(target, x, y, inside ? RGB(0, 200, 0) : RGB(255, 255, 255)));
        }
}

TEST(PngDrawing, EmptyImageOrEmptyTargetDrawsNothing) {
    PixelBitmap target(4, 4, Untouched);
    PngImage().DrawScaled(target.Dc(), RECT{0, 0, 4, 4});
    SolidImage(2, 2, kRed).DrawScaled(target.Dc(), RECT{3, 3, 3, 4});
    SolidImage(2, 2, kRed).DrawScaled(target.Dc(), RECT{3, 3, 1, 1});
    EXPECT_TRUE(target.AllEqual(Untouched));
}

TEST(PngDrawing, BrushBitmapDropsOrBlendsAlpha) {
    const PngImage image = SolidImage(2, 2, {255, 0, 0, 128});
    struct Case {
        bool overBackground;
        COLORREF expected;
    };
    for (const Case& c : {Case{false, RGB(0, 0, 255)}, Case{true, RGB(127, 127, 255)}}) {
        const OwnedBitmap bitmap = c.overBackground ? image.ToBrushBitmap(RGB(255, 255, 255)) : image.ToBrushBitmap();
        ASSERT_TRUE(bitmap);
        PixelBitmap target(5, 5, Untouched);
        {
            const OwnedBrush brush(CreatePatternBrush(bitmap.Get()));
            RECT all{0, 0, 5, 5};
            FillRect(target.Dc(), &all, brush.Get());
        }
        EXPECT_TRUE(PixelNear(target, 0, 0, c.expected, 1));
        EXPECT_TRUE(PixelNear(target, 4, 3, c.expected, 1));
    }
    EXPECT_FALSE(PngImage().ToBrushBitmap());
}

// ---- scaled copies between images ------------------------------------------------------

TEST(PngPartCopy, OneToOneCopyIsExact) {
    PngImage source = PngImage::CreateBlank(3, 1);
    const Bgra pixels[3] = {{10, 20, 30, 7}, {200, 100, 50, 128}, {1, 2, 3, 0}};
    for (int x = 0; x < 3; ++x) source.SetPixel(x, 0, pixels[x]);
    PngImage target = SolidImage(5, 2, kRed);
    source.DrawPartInto(target, RECT{0, 0, 3, 1}, RECT{1, 1, 4, 2});
    for (int x = 0; x < 3; ++x) EXPECT_EQ(target.Pixel(x + 1, 1), pixels[x]);
    EXPECT_EQ(target.Pixel(0, 1), kRed);
    EXPECT_EQ(target.Pixel(4, 1), kRed);
    EXPECT_EQ(target.Pixel(1, 0), kRed);
}

TEST(PngPartCopy, NineSlicesKeepTheirOwnPixels) {
    // Every pixel of a 3 x 3 image is a slice of its own; stretched to 7 x 7,
    // each target area must hold its slice's colour only, with nothing of
    // the neighbouring slices mixed in.
    PngImage source = PngImage::CreateBlank(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            source.SetPixel(x, y, {static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 100), 50, 255});
    PngImage target = PngImage::CreateBlank(7, 7);
    const int sourceEdges[4] = {0, 1, 2, 3};
    const int targetEdges[4] = {0, 1, 6, 7};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            source.DrawPartInto(target, RECT{sourceEdges[column], sourceEdges[row], sourceEdges[column + 1], sourceEdges[row + 1]},
                                RECT{targetEdges[column], targetEdges[row], targetEdges[column + 1], targetEdges[row + 1]});
    const auto sliceOf = [](int t) { return t == 0 ? 0 : (t == 6 ? 2 : 1); };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(target.Pixel(x, y), source.Pixel(sliceOf(x), sliceOf(y))) << x << ", " << y;
}

TEST(PngPartCopy, StretchingInterpolatesBetweenNeighbours) {
    struct Case {
        const char* what;
        Bgra left;
        Bgra right;
        int width;
        std::vector<Bgra> expected;
    };
    const Case cases[] = {
        {"black to white", {0, 0, 0, 255}, {255, 255, 255, 255}, 4,
         {{0, 0, 0, 255}, {64, 64, 64, 255}, {191, 191, 191, 255}, {255, 255, 255, 255}}},
        // Mixed with its alpha, a transparent neighbour adds no colour of
        // its own: the half-way pixel is blue at half opacity, not purple.
        {"transparent red to blue", {0, 0, 255, 0}, kBlue, 3, {{0, 0, 255, 0}, {255, 0, 0, 128}, kBlue}},
    };
    for (const Case& c : cases) {
        PngImage source = PngImage::CreateBlank(2, 1);
        source.SetPixel(0, 0, c.left);
        source.SetPixel(1, 0, c.right);
        const PngImage scaled = source.Scaled(c.width, 1);
        ASSERT_EQ(scaled.Width(), c.width) << c.what;
        for (int x = 0; x < c.width; ++x) EXPECT_TRUE(Near(scaled.Pixel(x, 0), c.expected[x])) << c.what << " at " << x;
    }
}

TEST(PngPartCopy, PartsAreCutToTheirImages) {
    PngImage source = PngImage::CreateBlank(2, 1);
    source.SetPixel(0, 0, kRed);
    source.SetPixel(1, 0, kBlue);
    PngImage target = SolidImage(2, 1, {0, 255, 0, 255});
    // The source part reaches past the image: only its two pixels count.
    // The target part starts left of the image: its first pixel is left out.
    source.DrawPartInto(target, RECT{0, 0, 5, 1}, RECT{-1, 0, 1, 1});
    EXPECT_EQ(target.Pixel(0, 0), kBlue);
    EXPECT_EQ(target.Pixel(1, 0), (Bgra{0, 255, 0, 255}));
}

TEST(PngPartCopy, ScaledCopyKeepsTheColorType) {
    const PngImage palette =
        Decode(png_bytes::Palette(1, 1, {RGB(1, 2, 3)}, {255}, {0}));
    const PngImage scaled = palette.Scaled(3, 2);
    EXPECT_EQ(scaled.ColorType(), png_color::Palette);
    EXPECT_EQ(scaled.Pixel(2, 1), (Bgra{3, 2, 1, 255}));
}

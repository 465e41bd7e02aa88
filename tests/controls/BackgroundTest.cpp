#include <gtest/gtest.h>
#include <windows.h>
// WIN32_LEAN_AND_MEAN leaves out the COM types GDI+ declares itself with.
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

#include "controls/QuorGraphics.h"
#include "platform/GdiHandles.h"
#include "support/PixelBitmap.h"

namespace {

// What the test parent paints, and what it was asked.
struct ParentRecord {
    COLORREF background = RGB(10, 200, 30);
    COLORREF spot = RGB(250, 20, 90);
    RECT spotRect{30, 20, 60, 50};
    int erases = 0;
    int paints = 0;
    WPARAM eraseWParam = 0;
    LPARAM eraseLParam = -1;
};

ParentRecord record;

void FillWith(HDC dc, const RECT& rect, COLORREF color) {
    const OwnedBrush brush(CreateSolidBrush(color));
    FillRect(dc, &rect, brush.Get());
}

// Erases to one colour, paints one spot, both in its own client coordinates;
// takes the DC from wParam as our windows do.
LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        ++record.erases;
        record.eraseWParam = wParam;
        record.eraseLParam = lParam;
        RECT client{};
        GetClientRect(window, &client);
        FillWith(reinterpret_cast<HDC>(wParam), client, record.background);
        return 1;
    }
    case WM_PAINT:
        if (!wParam) break;
        ++record.paints;
        FillWith(reinterpret_cast<HDC>(wParam), record.spotRect, record.spot);
        return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

struct WindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using WindowHolder = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

WindowHolder MakeParent(int width, int height) {
    static const ATOM atom = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = ParentProc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = L"KestralTestPaintParent";
        return RegisterClassW(&cls);
    }();
    // A popup without a sizing frame is not clamped to the screen's size.
    return WindowHolder(CreateWindowExW(0, MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr));
}

class ParentBackground : public testing::Test {
protected:
    void SetUp() override { record = ParentRecord{}; }
};

BackgroundControl ControlAt(HWND parent, int x, int y) {
    BackgroundControl control;
    control.parent = parent;
    control.origin = POINT{x, y};
    return control;
}

TEST_F(ParentBackground, ShowsTheParentBehindTheControl) {
    const WindowHolder parent = MakeParent(100, 80);
    ASSERT_TRUE(parent);
    PixelBitmap control(40, 40);
    DrawParentBackground(ControlAt(parent.get(), 20, 10), control.Dc(), false);
    EXPECT_EQ(record.erases, 1);
    EXPECT_EQ(record.paints, 1);
    EXPECT_EQ(record.eraseLParam, 0);
    EXPECT_TRUE(PixelIs(control, 0, 0, record.background));
    EXPECT_TRUE(PixelIs(control, 9, 10, record.background));
    EXPECT_TRUE(PixelIs(control, 10, 9, record.background));
    EXPECT_TRUE(PixelIs(control, 10, 10, record.spot));
    EXPECT_TRUE(PixelIs(control, 39, 39, record.spot));
    POINT origin{-1, -1};
    GetViewportOrgEx(control.Dc(), &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

TEST_F(ParentBackground, DoubleBufferedParentFindsTheDcInLParamToo) {
    const WindowHolder parent = MakeParent(100, 80);
    PixelBitmap control(40, 40);
    BackgroundControl source = ControlAt(parent.get(), 20, 10);
    source.parentDoubleBuffered = true;
    DrawParentBackground(source, control.Dc(), false);
    EXPECT_NE(record.eraseWParam, 0u);
    EXPECT_EQ(record.eraseLParam, static_cast<LPARAM>(record.eraseWParam));
}

TEST_F(ParentBackground, StopsAtTheParentsClientArea) {
    const WindowHolder parent = MakeParent(100, 80);
    PixelBitmap control(40, 40);
    DrawParentBackground(ControlAt(parent.get(), 80, 60), control.Dc(), false);
    EXPECT_TRUE(PixelIs(control, 0, 0, record.background));
    EXPECT_TRUE(PixelIs(control, 19, 19, record.background));
    EXPECT_TRUE(PixelIs(control, 20, 5, Blank));
    EXPECT_TRUE(PixelIs(control, 5, 20, Blank));
}

TEST_F(ParentBackground, ReachesEveryCornerOfAVeryLargeParent) {
    const WindowHolder parent = MakeParent(5000, 3500);
    RECT client{};
    GetClientRect(parent.get(), &client);
    ASSERT_EQ(client.right, 5000);
    ASSERT_EQ(client.bottom, 3500);
    record.spotRect = RECT{4510, 3210, 4530, 3230};
    PixelBitmap control(40, 40);
    DrawParentBackground(ControlAt(parent.get(), 4500, 3200), control.Dc(), false);
    EXPECT_TRUE(PixelIs(control, 0, 0, record.background));
    EXPECT_TRUE(PixelIs(control, 10, 10, record.spot));
    EXPECT_TRUE(PixelIs(control, 29, 29, record.spot));
    EXPECT_TRUE(PixelIs(control, 30, 30, record.background));
}

TEST_F(ParentBackground, NothingWithoutAParent) {
    PixelBitmap control(10, 10);
    DrawParentBackground(ControlAt(nullptr, 0, 0), control.Dc(), true);
    EXPECT_TRUE(control.AllEqual(Blank));
}

TEST_F(ParentBackground, BufferedControlsOwnWindowDcIsLeftAlone) {
    const WindowHolder parent = MakeParent(100, 80);
    const WindowHolder child(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, parent.get(),
                                             nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(child);
    const WindowDc ownDc(child.get());
    HDC own = ownDc.Handle();
    BackgroundControl control = ControlAt(parent.get(), 10, 10);
    control.window = child.get();
    control.doubleBuffered = true;
    EXPECT_TRUE(PaintsOwnBufferedDc(control, own));
    DrawParentBackground(control, own, false);
    EXPECT_EQ(record.erases, 0);
    PixelBitmap offscreen(30, 30);
    EXPECT_FALSE(PaintsOwnBufferedDc(control, offscreen.Dc()));
    control.doubleBuffered = false;
    EXPECT_FALSE(PaintsOwnBufferedDc(control, own));
}

bool HasUpdateRegion(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

TEST_F(ParentBackground, InvalidatesOnlyAParentThatDoesNotRepaintItsChildren) {
    const WindowHolder parent = MakeParent(100, 80);
    ShowWindow(parent.get(), SW_SHOWNOACTIVATE);
    PixelBitmap control(20, 20);
    BackgroundControl source = ControlAt(parent.get(), 5, 5);
    struct Case {
        bool flag;
        bool customOrForm;
        bool invalidated;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        ValidateRect(parent.get(), nullptr);
        source.parentIsCustomControlOrForm = c.customOrForm;
        DrawParentBackground(source, control.Dc(), c.flag);
        EXPECT_EQ(HasUpdateRegion(parent.get()), c.invalidated) << c.flag << " " << c.customOrForm;
    }
}

// ---- background picture -----------------------------------------------------

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

// Left half red, right half blue.
OwnedBitmap MakePicture(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    OwnedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * width + x] = x < width / 2 ? 0xFF0000u : 0x0000FFu;
    return bitmap;
}

BackgroundControl PictureControl(HWND parent, const RECT& client) {
    BackgroundControl control;
    control.parent = parent;
    control.clientRect = client;
    return control;
}

class BackgroundPicture : public testing::Test {
protected:
    WindowHolder parent = MakeParent(50, 50);
    PixelBitmap target{10, 10};
};

TEST_F(BackgroundPicture, UnstretchedOverWhiteAtTheOrigin) {
    const OwnedBitmap picture = MakePicture(4, 4);
    DrawBackgroundPicture(PictureControl(parent.get(), {0, 0, 10, 10}), BitmapGraphic(picture.Get()), target.Dc(),
                          false, false);
    EXPECT_TRUE(PixelIs(target, 0, 0, Red));
    EXPECT_TRUE(PixelIs(target, 3, 3, Blue));
    EXPECT_TRUE(PixelIs(target, 4, 4, RGB(255, 255, 255)));
    EXPECT_TRUE(PixelIs(target, 9, 9, RGB(255, 255, 255)));
}

TEST_F(BackgroundPicture, TransparentKeepsWhatLiesUnderneath) {
    const OwnedBitmap picture = MakePicture(4, 4);
    DrawBackgroundPicture(PictureControl(parent.get(), {0, 0, 10, 10}), BitmapGraphic(picture.Get()), target.Dc(),
                          true, false);
    EXPECT_TRUE(PixelIs(target, 0, 0, Red));
    EXPECT_TRUE(PixelIs(target, 4, 4, Blank));
}

TEST_F(BackgroundPicture, StretchedToTheClientRectangle) {
    const OwnedBitmap picture = MakePicture(2, 2);
    DrawBackgroundPicture(PictureControl(parent.get(), {2, 2, 8, 8}), BitmapGraphic(picture.Get()), target.Dc(),
                          false, true);
    EXPECT_TRUE(PixelIs(target, 1, 1, Blank));
    EXPECT_TRUE(PixelIs(target, 8, 8, Blank));
    EXPECT_TRUE(PixelIs(target, 2, 2, Red));
    EXPECT_TRUE(PixelIs(target, 2, 7, Red));
    EXPECT_TRUE(PixelIs(target, 7, 2, Blue));
    EXPECT_TRUE(PixelIs(target, 7, 7, Blue));
}

TEST_F(BackgroundPicture, NothingWithoutAParent) {
    const OwnedBitmap picture = MakePicture(4, 4);
    DrawBackgroundPicture(PictureControl(nullptr, {0, 0, 10, 10}), BitmapGraphic(picture.Get()), target.Dc(), false,
                          true);
    EXPECT_TRUE(target.AllEqual(Blank));
}

TEST_F(BackgroundPicture, GdiplusImagesDrawWithTheirAlpha) {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    {
        Gdiplus::Bitmap image(3, 3, PixelFormat32bppARGB);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) image.SetPixel(x, y, Gdiplus::Color(x == 2 ? 0 : 255, 0, 0, 255));
        DrawBackgroundPicture(PictureControl(parent.get(), {0, 0, 10, 10}), GdiplusGraphic(&image), target.Dc(),
                              false, false);
    }
    Gdiplus::GdiplusShutdown(token);
    EXPECT_TRUE(PixelIs(target, 0, 0, Blue));
    EXPECT_TRUE(PixelIs(target, 1, 2, Blue));
    EXPECT_TRUE(PixelIs(target, 2, 1, RGB(255, 255, 255)));  // fully transparent pixel over the white
    EXPECT_TRUE(PixelIs(target, 5, 5, RGB(255, 255, 255)));
}

}  // namespace

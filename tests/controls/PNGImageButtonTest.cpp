// The PNG image buttons and the state picture, painted on a borderless form
// into a memory bitmap and driven through their mouse routines and the
// form's own mouse messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../platform/PngBytes.h"
#include "support/PixelBitmap.h"
#include "controls/PNGImageButton.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/StdControls.h"

namespace {

constexpr COLORREF kParent = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

Bgra PixelOf(COLORREF color, std::uint8_t alpha = 255) {
    return Bgra{GetBValue(color), GetGValue(color), GetRValue(color), alpha};
}

PngImage Solid(int width, int height, COLORREF color, std::uint8_t alpha = 255) {
    return SolidImage(width, height, PixelOf(color, alpha));
}

// Bands of rows (or columns) top to bottom (left to right): 5 red, 10
// green, 5 blue, `across` pixels the other way.
PngImage Bands(bool rows, int across) {
    PngImage image = rows ? PngImage::CreateBlank(across, 20) : PngImage::CreateBlank(20, across);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const int along = rows ? y : x;
            image.SetPixel(x, y, PixelOf(along < 5 ? kRed : along < 15 ? kGreen : kBlue));
        }
    return image;
}

testing::AssertionResult Near(const PixelBitmap& bitmap, int x, int y, COLORREF expected, int tolerance = 2) {
    const COLORREF actual = bitmap.At(x, y);
    const bool close = std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
                      std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
                      std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
    if (close) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Hex(actual) << ", expected about "
                                       << Hex(expected);
}

// A parent that paints itself and its windowless children into the DC of
// WM_PRINTCLIENT exactly as into the DC of WM_PAINT.
class TestForm : public Form {
public:
    TestForm(int width, int height) : Form(nullptr) {
        SetBorderStyle(BorderStyle::None);
        SetBounds(0, 0, width, height);
        SetColor(kParent);
        Create();
    }

    template <class T>
    T* Add(int left, int top, int width, int height, WinControl* parent = nullptr) {
        T* control = Make<T>();
        control->SetAutoSize(false);
        control->SetBounds(left, top, width, height);
        control->SetParent(parent ? parent : this);
        return control;
    }

    void PaintInto(PixelBitmap& bitmap) {
        SendMessageW(Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bitmap.Dc()), PRF_CLIENT);
    }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PRINTCLIENT) {
            PaintWindow(reinterpret_cast<HDC>(wParam));
            return 0;
        }
        return Form::WndProc(message, wParam, lParam);
    }
};

struct Painted {
    explicit Painted(TestForm& form) : bitmap(form.Width(), form.Height()) { form.PaintInto(bitmap); }
    PixelBitmap bitmap;
};

void Press(Control& control, MouseButton button = MouseButton::Left) {
    control.MouseDown(button, ShiftState{}, 1, 1);
    control.MouseUp(button, ShiftState{}, 1, 1);
}

}  // namespace

// ---- painting ------------------------------------------------------------------------------

TEST(PNGImagePaint, WithoutImageEachKindDrawsABlackDashedOutline) {
    using Factory = std::function<Control*(TestForm&)>;
    const std::vector<std::pair<const char*, Factory>> kinds = {
        {"button", [](TestForm& f) { return f.Add<TPNGImageButton>(10, 10, 30, 20); }},
        {"button with caption", [](TestForm& f) { return f.Add<TPNGImageButtonEx>(10, 10, 30, 20); }},
        {"state picture", [](TestForm& f) { return f.Add<TPNGImageState>(10, 10, 30, 20); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        TestForm form(60, 40);
        make(form);
        Painted painted(form);
        const PixelBitmap& b = painted.bitmap;
        // Each edge has dashes and gaps; inside and outside stay the parent's.
        for (const auto& [x0, y0, dx, dy, length] :
             std::vector<std::tuple<int, int, int, int, int>>{{10, 10, 1, 0, 30}, {10, 29, 1, 0, 30},
                                                             {10, 10, 0, 1, 20}, {39, 10, 0, 1, 20}}) {
            int black = 0, parent = 0;
            for (int i = 0; i < length; ++i) {
                const COLORREF c = b.At(x0 + dx * i, y0 + dy * i);
                black += c == RGB(0, 0, 0);
                parent += c == kParent;
            }
            EXPECT_GT(black, 0) << "edge from (" << x0 << ", " << y0 << ")";
            EXPECT_GT(parent, 0) << "edge from (" << x0 << ", " << y0 << ")";
            EXPECT_EQ(black + parent, length);
        }
        for (int y = 11; y < 29; ++y)
            for (int x = 11; x < 39; ++x) ASSERT_TRUE(PixelIs(b, x, y, kParent));
        EXPECT_TRUE(PixelIs(b, 9, 9, kParent));
        EXPECT_TRUE(PixelIs(b, 40, 30, kParent));
    }
}

TEST(PNGImagePaint, UnstretchedImageIsCentredRoundingDown) {
    struct Case {
        int controlWidth, controlHeight, imageWidth, imageHeight;
        RECT expected;
    };
    const Case cases[] = {
        {10, 10, 3, 3, {4, 4, 7, 7}},
        {10, 10, 4, 4, {3, 3, 7, 7}},
        {10, 8, 10, 8, {0, 0, 10, 8}},
        {10, 6, 4, 12, {3, 0, 7, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.controlWidth << "x" << c.controlHeight << " with " << c.imageWidth
                                        << "x" << c.imageHeight);
        const RECT client{0, 0, c.controlWidth, c.controlHeight};
        EXPECT_EQ(CentredImageRect(client, c.imageWidth, c.imageHeight), c.expected);

        TestForm form(40, 40);
        auto* button = form.Add<TPNGImageButton>(5, 5, c.controlWidth, c.controlHeight);
        button->SetPngImg(Solid(c.imageWidth, c.imageHeight, kRed));
        Painted painted(form);
        for (int y = 0; y < c.controlHeight; ++y)
            for (int x = 0; x < c.controlWidth; ++x) {
                const bool inside = x >= c.expected.left && x < c.expected.right && y >= c.expected.top &&
                                    y < c.expected.bottom;
                ASSERT_TRUE(PixelIs(painted.bitmap, 5 + x, 5 + y, inside ? kRed : kParent));
            }
        // The image never spills over the control's bounds.
        EXPECT_TRUE(PixelIs(painted.bitmap, 5 + c.expected.left, 4, kParent));
    }
}

TEST(PNGImagePaint, TransparentPixelsShowWhatLiesUnderTheControl) {
    TestForm form(30, 20);
    auto* below = form.Add<TPNGImageButton>(0, 0, 10, 10);
    below->SetPngImg(Solid(10, 10, kGreen));
    auto* above = form.Add<TPNGImageButton>(5, 0, 10, 10);
    PngImage image = Solid(10, 10, kRed, 0);
    image.SetPixel(7, 5, PixelOf(kRed));
    image.SetPixel(8, 5, PixelOf(kRed, 128));
    above->SetPngImg(image);
    Painted painted(form);
    EXPECT_TRUE(PixelIs(painted.bitmap, 6, 5, kGreen));    // over the other button
    EXPECT_TRUE(PixelIs(painted.bitmap, 12, 5, kRed));     // opaque
    EXPECT_TRUE(Near(painted.bitmap, 13, 5, RGB(128, 0, 127)));  // half over the parent
    EXPECT_TRUE(PixelIs(painted.bitmap, 14, 5, kParent));
}

TEST(PNGImagePaint, StretchKeepsFixedEdgesOnlyWhenTwiceTheirSizeIsLessThanTheTarget) {
    struct Case {
        bool rows;
        int fixed;
        COLORREF at3, at6;
    };
    // A 20-pixel image squeezed to 10: stretched as a whole, pixels 3 and 6
    // fall in the green middle band; kept edges of 4 put red at 3 and blue at 6.
    const Case cases[] = {
        {true, 5, kGreen, kGreen}, {true, 4, kRed, kBlue}, {true, 0, kGreen, kGreen},
        {false, 5, kGreen, kGreen}, {false, 4, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rows ? "FixedHeight " : "FixedWidth ") << c.fixed);
        TestForm form(20, 20);
        auto* button = form.Add<TPNGImageButton>(0, 0, c.rows ? 4 : 10, c.rows ? 10 : 4);
        button->SetStretch(true);
        if (c.rows)
            button->SetFixedHeight(c.fixed);
        else
            button->SetFixedWidth(c.fixed);
        button->SetPngImg(Bands(c.rows, 4));
        Painted painted(form);
        for (int across = 0; across < 4; ++across) {
            EXPECT_TRUE(PixelIs(painted.bitmap, c.rows ? across : 3, c.rows ? 3 : across, c.at3));
            EXPECT_TRUE(PixelIs(painted.bitmap, c.rows ? across : 6, c.rows ? 6 : across, c.at6));
        }
        EXPECT_TRUE(PixelIs(painted.bitmap, 0, 0, kRed));
        EXPECT_TRUE(PixelIs(painted.bitmap, c.rows ? 0 : 9, c.rows ? 9 : 0, kBlue));
    }
}

TEST(PNGImagePaint, StretchWithBothFixedSizesKeepsTheCorners) {
    PngImage image = Solid(6, 6, kGreen);
    image.SetPixel(0, 0, PixelOf(kRed));
    image.SetPixel(5, 5, PixelOf(kBlue));
    TestForm form(30, 30);
    auto* button = form.Add<TPNGImageButton>(0, 0, 20, 16);
    button->SetStretch(true);
    button->SetFixedWidth(1);
    button->SetFixedHeight(1);
    button->SetFixedWidth(-3);  // negative becomes 0 ...
    EXPECT_EQ(button->FixedWidth(), 0);
    button->SetFixedWidth(1);  // ... and back
    button->SetPngImg(image);
    Painted painted(form);
    EXPECT_TRUE(PixelIs(painted.bitmap, 0, 0, kRed));
    EXPECT_TRUE(PixelIs(painted.bitmap, 19, 15, kBlue));
    EXPECT_TRUE(PixelIs(painted.bitmap, 1, 1, kGreen));
    EXPECT_TRUE(PixelIs(painted.bitmap, 18, 14, kGreen));
    EXPECT_TRUE(PixelIs(painted.bitmap, 20, 16, kParent));
}

TEST(PNGImagePaint, TileRepeatsTheImageFromTheControlsCorner) {
    PngImage image = Solid(2, 2, kRed);
    image.SetPixel(1, 0, PixelOf(kGreen));
    image.SetPixel(0, 1, PixelOf(kYellow));
    TestForm form(20, 20);
    auto* button = form.Add<TPNGImageButton>(3, 3, 7, 5);
    button->SetTile(true);
    button->SetPngImg(image);
    Painted painted(form);
    const COLORREF expected[2][2] = {{kRed, kGreen}, {kYellow, kRed}};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_TRUE(PixelIs(painted.bitmap, 3 + x, 3 + y, expected[y % 2][x % 2]));
    EXPECT_TRUE(PixelIs(painted.bitmap, 10, 3, kParent));
}

TEST(PNGImagePaint, IconIsCentredWithItsOffsets) {
    TestForm form(50, 30);
    auto* button = form.Add<TPNGImageButton>(0, 0, 40, 20);
    button->SetPngImg(Solid(40, 20, kGreen));
    button->SetIcon(Solid(4, 2, kRed));
    button->SetIconOffsetX(3);
    button->SetIconOffsetY(-2);
    Painted painted(form);
    // x = (40 - 4) / 2 + 3 = 21, y = (20 - 2) / 2 - 2 = 7.
    EXPECT_TRUE(PixelIs(painted.bitmap, 21, 7, kRed));
    EXPECT_TRUE(PixelIs(painted.bitmap, 24, 8, kRed));
    EXPECT_TRUE(PixelIs(painted.bitmap, 20, 7, kGreen));
    EXPECT_TRUE(PixelIs(painted.bitmap, 25, 7, kGreen));
    EXPECT_TRUE(PixelIs(painted.bitmap, 21, 9, kGreen));
}

TEST(PNGImagePaint, PopupArrowOnlyWithAMenuOnAnEnabledButton) {
    struct Case {
        bool menu, enabled, arrow;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu << ", enabled " << c.enabled);
        TestForm form(50, 30);
        PopupMenu menu(nullptr);
        auto* button = form.Add<TPNGImageButton>(0, 0, 40, 20);
        button->SetPngImg(Solid(40, 20, kGreen));
        button->SetPopupArrow(Solid(4, 4, kRed));
        button->SetPopupArrowOffsetX(-2);
        button->SetPopupArrowOffsetY(1);
        if (c.menu) button->SetPopupMenu(&menu);
        button->SetEnabled(c.enabled);
        Painted painted(form);
        // x = 40 - 2 - 4 - 5 = 29, y = (20 - 4) / 2 + 1 = 9.
        EXPECT_EQ(painted.bitmap.At(29, 9) == kRed, c.arrow);
        EXPECT_EQ(painted.bitmap.At(32, 12) == kRed, c.arrow);
        EXPECT_FALSE(painted.bitmap.At(28, 9) == kRed);
        EXPECT_FALSE(painted.bitmap.At(29, 13) == kRed);
        button->SetPopupMenu(nullptr);
    }
}

TEST(PNGImagePaint, NestedPaintRequestsDoNothing) {
    class Reentrant : public TPNGImageButton {
    public:
        using TPNGImageButton::TPNGImageButton;
        int contents = 0;

    protected:
        void PaintContent(Canvas& canvas) override {
            ++contents;
            Paint(canvas);
            TPNGImageButton::PaintContent(canvas);
        }
    };
    TestForm form(20, 20);
    auto* button = form.Make<Reentrant>();
    button->SetParent(&form);
    button->SetPngImg(Solid(5, 5, kRed));
    Painted painted(form);
    EXPECT_EQ(button->contents, 1);
    EXPECT_TRUE(PixelIs(painted.bitmap, 0, 0, kRed));
}

// ---- the disabled look -------------------------------------------------------------------------

TEST(PNGImageDisabled, AlphaIsDividedByThreeExceptForPaletteImages) {
    PngImage rgba = PngImage::CreateBlank(4, 1);
    const std::uint8_t alphas[] = {255, 200, 2, 0};
    for (int x = 0; x < 4; ++x) rgba.SetPixel(x, 0, Bgra{10, 20, 30, alphas[x]});
    const PngImage faded = DisabledImageOf(rgba);
    const std::uint8_t expected[] = {85, 66, 0, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(faded.Alpha(x, 0), expected[x]) << "pixel " << x;
        EXPECT_EQ(faded.Pixel(x, 0).r, 30);
    }

    const std::string palette = png_bytes::Palette(2, 1, {kRed, kGreen}, {255, 120}, {0, 1});
    const PngImage indexed = PngImage::FromMemory(palette.data(), palette.size());
    ASSERT_EQ(indexed.ColorType(), png_color::Palette);
    const PngImage kept = DisabledImageOf(indexed);
    EXPECT_EQ(kept.Alpha(0, 0), 255);
    EXPECT_EQ(kept.Alpha(1, 0), 120);
}

TEST(PNGImageDisabled, ButtonWithoutPngDisabledShowsPngImgAtAThird) {
    const std::string rgb = png_bytes::Rgb(4, 4, std::vector<COLORREF>(16, kRed));
    const std::string palette = png_bytes::Palette(4, 4, {kRed}, {255}, std::vector<std::uint8_t>(16, 0));
    struct Case {
        const char* name;
        PngImage image;
        COLORREF disabled;
    };
    // Red at alpha 85 over the blue parent: 85 of red, 170 of blue.
    const Case cases[] = {
        {"RGBA", Solid(4, 4, kRed), RGB(85, 0, 170)},
        {"RGB", PngImage::FromMemory(rgb.data(), rgb.size()), RGB(85, 0, 170)},
        {"palette", PngImage::FromMemory(palette.data(), palette.size()), kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm form(10, 10);
        auto* button = form.Add<TPNGImageButton>(0, 0, 4, 4);
        button->SetPngImg(c.image);
        button->SetEnabled(false);
        EXPECT_EQ(button->CurrentImage(), &button->PngDisabled());
        EXPECT_FALSE(button->PngDisabled().Empty());
        {
            Painted painted(form);
            EXPECT_TRUE(Near(painted.bitmap, 1, 1, c.disabled));
        }
        button->SetEnabled(true);
        EXPECT_EQ(button->CurrentImage(), &button->PngImg());
        Painted painted(form);
        EXPECT_TRUE(PixelIs(painted.bitmap, 1, 1, kRed));
    }
}

TEST(PNGImageDisabled, OwnDisabledImagesAreShownAsTheyAre) {
    TestForm form(20, 10);
    auto* button = form.Add<TPNGImageButton>(0, 0, 4, 4);
    button->SetPngImg(Solid(4, 4, kRed));
    button->SetPngDisabled(Solid(4, 4, kYellow));
    button->SetEnabled(false);
    auto* state = form.Add<TPNGImageState>(10, 0, 4, 4);
    state->SetPngState1(Solid(4, 4, kRed));
    state->SetStateDisabled(Solid(4, 4, kGreen));
    state->SetEnabled(false);
    Painted painted(form);
    EXPECT_TRUE(PixelIs(painted.bitmap, 1, 1, kYellow));
    EXPECT_TRUE(PixelIs(painted.bitmap, 11, 1, kGreen));
}

// ---- mouse states ----------------------------------------------------------------------------------

TEST(PNGImageMouse, ImagesFollowTheMouse) {
    enum Step { Enter, Down, Up, Leave, RightDown };
    enum Shown { Img, Over, Pressed, Released };
    struct Case {
        const char* name;
        bool over, down, up;
        std::vector<std::pair<Step, Shown>> steps;
    };
    const Case cases[] = {
        {"only PngImg and PngOver, entered first", true, false, false, {{Enter, Over}, {Down, Over}, {Up, Over}, {Leave, Img}}},
        {"only PngImg and PngOver, not entered", true, false, false, {{Down, Img}, {Up, Over}}},
        {"every image", true, true, true, {{Enter, Over}, {Down, Pressed}, {Up, Released}, {Leave, Img}}},
        {"no PngUp", true, true, false, {{Enter, Over}, {Down, Pressed}, {Up, Over}}},
        {"PngImg alone", false, false, false, {{Enter, Img}, {Down, Img}, {Up, Img}, {Leave, Img}}},
        {"right button", true, true, true, {{Enter, Over}, {RightDown, Over}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm form(20, 20);
        auto* button = form.Add<TPNGImageButton>(0, 0, 10, 10);
        button->SetPngImg(Solid(4, 4, kRed));
        if (c.over) button->SetPngOver(Solid(4, 4, kGreen));
        if (c.down) button->SetPngDown(Solid(4, 4, kBlue));
        if (c.up) button->SetPngUp(Solid(4, 4, kYellow));
        const Picture* images[] = {&button->PngImg(), &button->PngOver(), &button->PngDown(), &button->PngUp()};
        const COLORREF colors[] = {kRed, kGreen, kBlue, kYellow};
        for (const auto& [step, shown] : c.steps) {
            switch (step) {
                case Enter: button->MouseEnter(); break;
                case Down: button->MouseDown(MouseButton::Left, ShiftState{}, 1, 1); break;
                case Up: button->MouseUp(MouseButton::Left, ShiftState{}, 1, 1); break;
                case Leave: button->MouseLeave(); break;
                case RightDown: button->MouseDown(MouseButton::Right, ShiftState{}, 1, 1); break;
            }
            SCOPED_TRACE(testing::Message() << "after step " << step);
            if (button->CurrentImage()) {
                EXPECT_EQ(button->CurrentImage(), images[shown]);
            }
            Painted painted(form);
            EXPECT_TRUE(PixelIs(painted.bitmap, 4, 4, colors[shown]));
        }
    }
}

TEST(PNGImageMouse, EventsFireForTheLeftButtonOnAnEnabledButtonOnly) {
    TestForm form(20, 20);
    auto* button = form.Add<TPNGImageButton>(0, 0, 10, 10);
    button->SetPngImg(Solid(4, 4, kRed));
    button->SetPngOver(Solid(4, 4, kGreen));
    std::vector<std::string> log;
    button->OnMouseDown = [&](Control*, MouseButton, ShiftState, int, int) { log.push_back("down"); };
    button->OnMouseUp = [&](Control*, MouseButton, ShiftState, int, int) { log.push_back("up"); };
    button->OnMouseEnter = [&](Control*) { log.push_back("enter"); };
    button->OnMouseLeave = [&](Control*) { log.push_back("leave"); };
    button->OnClick = [&](Control*) { log.push_back("click"); };

    button->MouseEnter();
    Press(*button, MouseButton::Right);
    Press(*button);
    button->Click();
    button->MouseLeave();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "leave"}));

    log.clear();
    button->SetEnabled(false);
    button->MouseEnter();
    Press(*button);
    button->Click();
    button->MouseLeave();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button->CurrentImage(), &button->PngDisabled());
}

TEST(PNGImageMouse, ClickThroughTheParentsMessagesEndsOnTheOverImage) {
    TestForm form(40, 40);
    auto* button = form.Add<TPNGImageButton>(10, 10, 10, 10);
    button->SetPngImg(Solid(10, 10, kRed));
    button->SetPngOver(Solid(10, 10, kGreen));
    int clicks = 0;
    button->OnClick = [&](Control*) { ++clicks; };
    const HWND hwnd = form.Handle();
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(15, 15));
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 15));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(15, 15));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentImage(), &button->PngOver());
    Painted painted(form);
    EXPECT_TRUE(PixelIs(painted.bitmap, 15, 15, kGreen));
}

// ---- group buttons and the caption ----------------------------------------------------------------

TEST(PNGImageGroup, PressingOneReleasesTheOthersOfItsGroupOnItsParentOnly) {
    TestForm form(100, 60);
    auto* panel = form.Make<Panel>();
    panel->SetBounds(50, 0, 50, 60);
    panel->SetParent(&form);
    auto make = [&](int left, int group, WinControl* parent) {
        auto* button = form.Add<TPNGImageButtonEx>(left, 0, 10, 10, parent);
        button->SetPngImg(Solid(10, 10, kRed));
        button->SetPngOver(Solid(10, 10, kGreen));
        button->SetPngDown(Solid(10, 10, kBlue));
        button->SetGroupIndex(group);
        return button;
    };
    TPNGImageButtonEx* first = make(0, 1, nullptr);
    TPNGImageButtonEx* second = make(15, 1, nullptr);
    TPNGImageButtonEx* otherGroup = make(30, 2, nullptr);
    TPNGImageButtonEx* elsewhere = make(0, 1, panel);
    for (TPNGImageButtonEx* button : {first, otherGroup, elsewhere}) {
        button->MouseEnter();
        Press(*button);
        button->MouseLeave();
        EXPECT_TRUE(button->Down());
        // Down keeps its pressed image through the release and the leave.
        EXPECT_EQ(button->CurrentImage(), &button->PngDown());
    }

    second->MouseEnter();
    Press(*second);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());
    EXPECT_EQ(first->CurrentImage(), &first->PngImg());
    EXPECT_TRUE(otherGroup->Down());
    EXPECT_TRUE(elsewhere->Down());
    Painted painted(form);
    EXPECT_TRUE(PixelIs(painted.bitmap, 5, 5, kRed));
    EXPECT_TRUE(PixelIs(painted.bitmap, 20, 5, kBlue));
    EXPECT_TRUE(PixelIs(painted.bitmap, 35, 5, kBlue));
    EXPECT_TRUE(PixelIs(painted.bitmap, 55, 5, kBlue));

    // Set by code: the same release, no event.
    int clicks = 0;
    first->OnClick = second->OnClick = [&](Control*) { ++clicks; };
    first->SetDown(true);
    EXPECT_FALSE(second->Down());
    EXPECT_EQ(second->CurrentImage(), &second->PngImg());
    EXPECT_EQ(first->CurrentImage(), &first->PngDown());
    first->SetDown(false);
    EXPECT_EQ(first->CurrentImage(), &first->PngImg());
    EXPECT_EQ(clicks, 0);
}

TEST(PNGImageGroup, ButtonsWithoutGroupOrPressedImageDoNotStayDown) {
    struct Case {
        const char* name;
        int group;
        bool pressedImage;
    };
    const Case cases[] = {{"no group", 0, true}, {"no PngDown", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm form(20, 20);
        auto* button = form.Add<TPNGImageButtonEx>(0, 0, 10, 10);
        button->SetPngImg(Solid(10, 10, kRed));
        button->SetPngOver(Solid(10, 10, kGreen));
        if (c.pressedImage) button->SetPngDown(Solid(10, 10, kBlue));
        button->SetGroupIndex(c.group);
        button->MouseEnter();
        Press(*button);
        EXPECT_FALSE(button->Down());
        EXPECT_EQ(button->CurrentImage(), &button->PngOver());
    }
}

TEST(PNGImageCaption, AlignmentOffsetsAndTheDisabledColour) {
    struct Case {
        TextAlign alignment;
        int offsetX;
        bool enabled;
    };
    const Case cases[] = {{TextAlign::Left, 0, true},   {TextAlign::Center, 0, true}, {TextAlign::Right, 0, true},
                          {TextAlign::Left, 20, true},  {TextAlign::Center, 0, false}};
    const std::wstring text = L"WWW";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << static_cast<int>(c.alignment) << ", offset " << c.offsetX
                                        << ", enabled " << c.enabled);
        TestForm form(220, 40);
        auto* button = form.Add<TPNGImageButtonEx>(0, 0, 200, 40);
        button->SetPngImg(Solid(200, 40, RGB(255, 255, 255)));
        Font font = button->GetFont();
        font.SetHeight(-20);
        font.SetColor(kRed);
        button->SetFont(font);
        button->SetCaption(text);
        button->SetAlignment(c.alignment);
        button->SetCaptionOffsetX(c.offsetX);
        button->SetCaptionOffsetY(3);
        button->SetEnabled(c.enabled);
        if (!c.enabled) button->SetPngDisabled(Solid(200, 40, RGB(255, 255, 255)));

        SIZE extent{};
        {
            PixelBitmap measure(1, 1);
            Canvas canvas(measure.Dc());
            canvas.SetFont(font);
            extent = canvas.TextExtent(text);
        }
        const int base = c.alignment == TextAlign::Left ? 2 : c.alignment == TextAlign::Right ? 200 - extent.cx - 2
                                                                                              : (200 - extent.cx) / 2;
        const int left = base + c.offsetX, top = (40 - extent.cy) / 2 + 3;

        Painted painted(form);
        const COLORREF ink = c.enabled ? kRed : ColorToRGB(colors::GrayText);
        int inkInside = 0, inkOutside = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 220; ++x) {
                if (painted.bitmap.At(x, y) != ink) continue;
                const bool inside = x >= left && x < left + extent.cx && y >= top && y < top + extent.cy;
                (inside ? inkInside : inkOutside) += 1;
            }
        EXPECT_GT(inkInside, 0);
        EXPECT_EQ(inkOutside, 0);
    }
}

// ---- the state picture ------------------------------------------------------------------------------

TEST(PNGImageState, StateIndexChoosesAnImageAndIgnoresEmptyStates) {
    TestForm form(20, 20);
    auto* state = form.Add<TPNGImageState>(0, 0, 4, 4);
    state->SetPngState1(Solid(4, 4, kRed));
    state->SetPngState2(Solid(4, 4, kGreen));
    EXPECT_EQ(state->StateIndex(), 1);
    struct Step {
        int index;
        int expectedIndex;
        const Picture* expected;
        COLORREF color;
    };
    const Step steps[] = {
        {2, 2, &state->PngState2(), kGreen},
        {3, 2, &state->PngState2(), kGreen},  // state 3 has no image
        {4, 4, &state->PngState1(), kRed},
        {2, 2, &state->PngState2(), kGreen},
        {0, 0, &state->PngState1(), kRed},
    };
    int enters = 0;
    state->OnMouseEnter = [&](Control*) { ++enters; };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "SetStateIndex(" << s.index << ")");
        state->SetStateIndex(s.index);
        EXPECT_EQ(state->StateIndex(), s.expectedIndex);
        EXPECT_EQ(state->CurrentImage(), s.expected);
        // The mouse changes nothing here but the events.
        state->MouseEnter();
        state->MouseLeave();
        EXPECT_EQ(state->CurrentImage(), s.expected);
        Painted painted(form);
        EXPECT_TRUE(PixelIs(painted.bitmap, 1, 1, s.color));
    }
    EXPECT_EQ(enters, 5);
}

// ---- sizes, pictures and references ---------------------------------------------------------------

TEST(PNGImageSize, AutoSizeTakesTheMainImagesSizeAndGrowsForTheOthers) {
    using Setter = std::function<void(Control&, const PngImage&)>;
    struct Case {
        const char* name;
        bool state;
        bool autoSize;
        Setter set;
        int width, height;
        SIZE expected;
    };
    auto button = [](void (TPNGImageButton::*set)(const PngImage&)) {
        return Setter([set](Control& c, const PngImage& i) { (static_cast<TPNGImageButton&>(c).*set)(i); });
    };
    auto state = [](void (TPNGImageState::*set)(const PngImage&)) {
        return Setter([set](Control& c, const PngImage& i) { (static_cast<TPNGImageState&>(c).*set)(i); });
    };
    using B = TPNGImageButton;
    using S = TPNGImageState;
    const Case cases[] = {
        {"PngImg", false, true, button(&B::SetPngImg), 30, 20, {30, 20}},
        {"PngImg without AutoSize", false, false, button(&B::SetPngImg), 30, 20, {50, 50}},
        {"PngOver", false, true, button(&B::SetPngOver), 60, 10, {60, 50}},
        {"PngDown", false, true, button(&B::SetPngDown), 10, 10, {50, 50}},
        {"PngState1", true, true, state(&S::SetPngState1), 16, 12, {16, 12}},
        {"StateDisabled", true, true, state(&S::SetStateDisabled), 60, 10, {60, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<PngGraphicControl> control;
        if (c.state)
            control = std::make_unique<TPNGImageState>(nullptr);
        else
            control = std::make_unique<TPNGImageButton>(nullptr);
        EXPECT_EQ(control->Width(), 50);
        EXPECT_EQ(control->Height(), 50);
        EXPECT_TRUE(control->AutoSize());
        control->SetAutoSize(c.autoSize);
        int changes = 0;
        control->OnPictureChange = [&](Control*) { ++changes; };
        c.set(*control, Solid(c.width, c.height, kRed));
        EXPECT_EQ(control->Width(), c.expected.cx);
        EXPECT_EQ(control->Height(), c.expected.cy);
        EXPECT_EQ(changes, 1);
    }
}

TEST(PNGImageSize, SwitchingAutoSizeOnTakesPngImgsSize) {
    TPNGImageButton button(nullptr);
    button.SetAutoSize(false);
    button.PngImg().SetImage(Solid(12, 8, kRed));
    EXPECT_EQ(button.Width(), 50);
    button.SetAutoSize(true);
    EXPECT_EQ(button.Width(), 12);
    EXPECT_EQ(button.Height(), 8);
}

TEST(PNGImagePicture, AnEmptiedCurrentImageStopsBeingCurrent) {
    TestForm form(20, 20);
    auto* button = form.Add<TPNGImageButton>(0, 0, 10, 10);
    button->SetPngImg(Solid(10, 10, kRed));
    button->SetPngOver(Solid(10, 10, kGreen));
    button->MouseEnter();
    ASSERT_EQ(button->CurrentImage(), &button->PngOver());
    int changes = 0;
    button->OnPictureChange = [&](Control*) { ++changes; };
    button->PngOver().Clear();
    EXPECT_EQ(button->CurrentImage(), nullptr);
    EXPECT_EQ(changes, 1);
    Painted painted(form);
    EXPECT_TRUE(PixelIs(painted.bitmap, 5, 5, kRed));
}

TEST(PNGImageParent, GettingAParentSwitchesItToBufferedPainting) {
    TestForm form(20, 20);
    form.SetDoubleBuffered(false);
    auto* panel = form.Make<Panel>();
    panel->SetParent(&form);
    for (PngGraphicControl* control :
         std::initializer_list<PngGraphicControl*>{form.Make<TPNGImageButton>(), form.Make<TPNGImageState>()}) {
        panel->SetDoubleBuffered(false);
        control->SetParent(panel);
        EXPECT_TRUE(panel->DoubleBuffered());
    }
    EXPECT_FALSE(form.DoubleBuffered());
}

TEST(PNGImageParent, FreedFocusControlAndPopupMenuAreForgotten) {
    TestForm form(20, 20);
    auto* button = form.Add<TPNGImageButton>(0, 0, 10, 10);
    auto* target = form.Make<Panel>();
    auto* menu = form.Make<PopupMenu>();
    button->SetFocusControl(target);
    button->SetPopupMenu(menu);
    form.FreeComponent(target);
    EXPECT_EQ(button->FocusControl(), nullptr);
    EXPECT_EQ(button->GetPopupMenu(), menu);
    form.FreeComponent(menu);
    EXPECT_EQ(button->GetPopupMenu(), nullptr);
}

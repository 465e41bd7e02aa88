// The action button on a real form: its face read back from a memory bitmap,
// driven by the mouse and key messages a user's input sends.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwctype>
#include <string>
#include <vector>

#include "ButtonStage.h"
#include "controls/VELSpeedButton.h"
#include "controls/VELStateColors.h"
#include "platform/CustomEdit.h"
#include "platform/GdiHandles.h"
#include "platform/Menu.h"
#include "platform/StdControls.h"
#include "platform/tree/VirtualTree.h"
#include "support/Focus.h"

using namespace button_stage;

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Yellow = RGB(255, 255, 0);

Bgra Opaque(COLORREF c) { return Bgra{GetBValue(c), GetGValue(c), GetRValue(c), 255}; }

// A strip of square cells of one colour each, left to right.
PngImage Strip(int cell, const std::vector<COLORREF>& cells) {
    PngImage image = PngImage::CreateBlank(cell * static_cast<int>(cells.size()), cell);
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < image.Width(); ++x) image.SetPixel(x, y, Opaque(cells[x / cell]));
    return image;
}

void SetGlyph(TVELSpeedButton& button, const PngImage& image) {
    Picture picture;
    picture.SetImage(image);
    button.SetGlyph(picture);
}

bool menuShown = false;
RECT menuRect{};

// Runs inside the menu's own loop: notes where the menu window is and
// closes it.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) {
    // Ours, not a menu another test program has open on the same desktop.
    HWND popup = nullptr;
    for (HWND w = FindWindowW(L"#32768", nullptr); w; w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(w, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(w)) popup = w;
    }
    if (!popup) return;
    menuShown = true;
    GetWindowRect(popup, &menuRect);
    EndMenu();
}

// The size a text takes in the button's font, as the painter measures it.
SIZE TextSize(const TVELSpeedButton& button, const std::wstring& text) {
    const MemoryDc dc;
    Canvas canvas(dc.Handle());
    canvas.SetFont(button.GetFont());
    return canvas.TextExtent(text);
}

// Whether a square of `size` with its top-left corner at (x, y) has the
// colour, and its neighbours outside do not.
testing::AssertionResult SquareAt(const PixelBitmap& bitmap, int x, int y, int size, COLORREF color) {
    for (auto [px, py] : {std::pair{x, y}, {x + size - 1, y}, {x, y + size - 1}, {x + size - 1, y + size - 1}})
        if (bitmap.At(px, py) != color)
            return testing::AssertionFailure() << "(" << px << ", " << py << ") is " << Hex(bitmap.At(px, py));
    for (auto [px, py] : {std::pair{x - 1, y}, {x, y - 1}, {x + size, y}, {x, y + size}})
        if (bitmap.At(px, py) == color) return testing::AssertionFailure() << "(" << px << ", " << py << ") too";
    return testing::AssertionSuccess();
}

struct Fixture {
    Stage stage;
    TVELSpeedButton* button;
    explicit Fixture(int width = 78, int height = 24) { button = stage.Add<TVELSpeedButton>(10, 10, width, height); }
};

}  // namespace

TEST(VELButtonFace, PlacesTextAndGlyphByLayoutAndAlignment) {
    using L = TVELSpeedButtonLayout;
    struct Case {
        L layout;
        TextAlign alignment;
        int offset;
        POINT text;
        POINT glyph;
    };
    // Face 78 x 24, text 30 x 16, cell 16 x 16.
    const Case cases[] = {
        {L::blGlyphLeft, TextAlign::Left, 0, {20, 4}, {4, 4}},
        {L::blGlyphLeft, TextAlign::Right, 0, {44, 4}, {28, 4}},
        {L::blGlyphLeft, TextAlign::Center, 0, {32, 4}, {16, 4}},
        {L::blGlyphRight, TextAlign::Left, 0, {4, 4}, {34, 4}},
        {L::blGlyphRight, TextAlign::Right, 0, {28, 4}, {58, 4}},
        {L::blGlyphRight, TextAlign::Center, 1, {17, 5}, {47, 5}},
        {L::blGlyphTop, TextAlign::Center, 0, {24, 12}, {31, -4}},
        {L::blGlyphBottom, TextAlign::Right, 0, {44, -4}, {58, 12}},
        {L::blGlyphBottom, TextAlign::Left, 1, {5, -3}, {5, 13}},
    };
    for (const Case& c : cases) {
        const FacePlacement at = PlaceFace(c.layout, c.alignment, SIZE{78, 24}, SIZE{30, 16}, 16, 16, c.offset);
        EXPECT_EQ(at.text.x, c.text.x) << static_cast<int>(c.layout) << "/" << static_cast<int>(c.alignment);
        EXPECT_EQ(at.text.y, c.text.y) << static_cast<int>(c.layout) << "/" << static_cast<int>(c.alignment);
        EXPECT_EQ(at.glyph.x, c.glyph.x) << static_cast<int>(c.layout) << "/" << static_cast<int>(c.alignment);
        EXPECT_EQ(at.glyph.y, c.glyph.y) << static_cast<int>(c.layout) << "/" << static_cast<int>(c.alignment);
    }
    // Odd room rounds toward zero, also when it is negative.
    EXPECT_EQ(PlaceFace(L::blGlyphLeft, TextAlign::Center, SIZE{20, 9}, SIZE{30, 4}, 1, 0, 0).glyph.x, -5);
}

TEST(VELButtonFace, ChoosesTheGlyphCellAndTheJoiningSpace) {
    struct Case {
        bool enabled, hot, down;
        int cells, expected;
    };
    const Case cases[] = {
        {false, true, true, 4, 1}, {false, false, false, 1, 0}, {true, true, false, 4, 3}, {true, true, false, 3, 0},
        {true, false, true, 3, 2}, {true, true, true, 4, 2},    {true, false, true, 2, 0}, {true, false, false, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphCellIndex(c.enabled, c.hot, c.down, c.cells), c.expected)
            << c.enabled << c.hot << c.down << " " << c.cells;
    EXPECT_EQ(FaceText(L"保存", true, TVELSpeedButtonLayout::blGlyphLeft), L" 保存");
    EXPECT_EQ(FaceText(L"保存", true, TVELSpeedButtonLayout::blGlyphTop), L"保存 ");
    EXPECT_EQ(FaceText(L"保存", false, TVELSpeedButtonLayout::blGlyphLeft), L"保存");
    EXPECT_EQ(FaceText(L"", true, TVELSpeedButtonLayout::blGlyphRight), L"");
}

TEST(VELSpeedButtonPaint, OnlyTheCancelKindChangesWhenHot) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    const int mid = b.Height() / 2;

    auto plain = Painted(b);
    EXPECT_TRUE(PixelIs(*plain, 39, mid, 0xDB7435));
    EXPECT_TRUE(PixelIs(*plain, 0, mid, 0xDB7435));
    EXPECT_TRUE(PixelIs(*plain, 0, 0, 0xFFFFFF));
    EXPECT_TRUE(PixelIs(*plain, 2, 1, 0xDA7435));
    Hover(b);
    ASSERT_TRUE(b.Hot());
    auto plainHot = Painted(b);
    for (int x = 0; x < b.Width(); ++x)
        for (int y = 0; y < b.Height(); ++y) ASSERT_EQ(plainHot->At(x, y), plain->At(x, y)) << x << ", " << y;
    Leave(b);

    b.SetButtonKind(TModalButtonKind::mbkCancel);
    auto cancel = Painted(b);
    EXPECT_TRUE(PixelIs(*cancel, 39, mid, 0xFFFFFF));
    EXPECT_TRUE(PixelIs(*cancel, 0, mid, VELStateColors::NormalHalo));
    EXPECT_TRUE(PixelIs(*cancel, 1, mid, 0xF48545));
    Hover(b);
    auto cancelHot = Painted(b);
    EXPECT_TRUE(PixelIs(*cancelHot, 39, mid, 0xFFF4EA));
    EXPECT_TRUE(PixelIs(*cancelHot, 0, mid, 0xFBD3BB));
    EXPECT_TRUE(PixelIs(*cancelHot, 1, mid, 0xF48545));
}

TEST(VELSpeedButtonPaint, DisabledFaceIsGreyAndNeverPressed) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    b.SetCaption(L"删除");
    b.SetDown(true);
    b.SetEnabled(false);
    auto face = Painted(b);
    EXPECT_TRUE(PixelIs(*face, 4, b.Height() / 2, 0xF5F2F0));
    EXPECT_TRUE(PixelIs(*face, 0, b.Height() / 2, 0xE8E4E3));
    EXPECT_TRUE(PixelIs(*face, 0, 0, 0xFFFFFF));
    EXPECT_TRUE(PixelIs(*face, 1, 1, 0xE9E6E4));
    // The caption is drawn in the disabled grey and not moved in by the press.
    bool grey = false;
    for (int x = 0; x < b.Width() && !grey; ++x)
        for (int y = 0; y < b.Height() && !grey; ++y) grey = face->At(x, y) == 0x999999;
    EXPECT_TRUE(grey);
    b.SetDown(false);
    auto up = Painted(b);
    for (int x = 0; x < b.Width(); ++x)
        for (int y = 0; y < b.Height(); ++y) ASSERT_EQ(up->At(x, y), face->At(x, y)) << x << ", " << y;
}

TEST(VELSpeedButtonPaint, GlyphCellFollowsTheStateAndPressMovesItIn) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    SetGlyph(b, Strip(16, {Red, Green, Blue, Yellow}));
    ASSERT_EQ(b.NumGlyphs(), 4);
    // No caption: the glyph alone is centred, c = (78 - 16) / 2.
    EXPECT_TRUE(SquareAt(*Painted(b), 31, 4, 16, Red));
    Hover(b);
    EXPECT_TRUE(SquareAt(*Painted(b), 31, 4, 16, Yellow));
    Press(b);
    EXPECT_TRUE(b.Down());
    EXPECT_TRUE(SquareAt(*Painted(b), 32, 5, 16, Blue));
    Release(b);
    EXPECT_FALSE(b.Down());
    EXPECT_TRUE(SquareAt(*Painted(b), 31, 4, 16, Yellow));
    Leave(b);
    // The Encarta style does not press the face in.
    b.SetStyle(TVELSpeedButtonStyle::bsEncarta);
    Press(b);
    EXPECT_TRUE(SquareAt(*Painted(b), 31, 4, 16, Blue));
    Release(b);
    b.SetEnabled(false);
    EXPECT_TRUE(SquareAt(*Painted(b), 31, 4, 16, Green));
}

TEST(VELSpeedButtonPaint, GlyphBesideOrAboveTheCaption) {
    Fixture f(90, 44);
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    b.SetCaption(L"AB");
    SetGlyph(b, Strip(12, {Red}));
    b.SetAlignment(TextAlign::Left);
    b.SetLayout(TVELSpeedButtonLayout::blGlyphRight);
    const SIZE trailing = TextSize(b, L"AB ");
    EXPECT_TRUE(SquareAt(*Painted(b), trailing.cx + 4, (44 - 12) / 2, 12, Red));

    b.SetLayout(TVELSpeedButtonLayout::blGlyphTop);
    b.SetAlignment(TextAlign::Center);
    EXPECT_TRUE(SquareAt(*Painted(b), (90 - 12) / 2, (44 - trailing.cy - 12) / 2, 12, Red));
    b.SetLayout(TVELSpeedButtonLayout::blGlyphBottom);
    EXPECT_TRUE(SquareAt(*Painted(b), (90 - 12) / 2, (44 - trailing.cy - 12) / 2 + trailing.cy, 12, Red));

    // GlyphNew takes the place of Glyph; NumGlyphs stays the screen's.
    b.GlyphNew().SetImage(Strip(12, {Blue}));
    EXPECT_TRUE(SquareAt(*Painted(b), (90 - 12) / 2, (44 - trailing.cy - 12) / 2 + trailing.cy, 12, Blue));
}

TEST(VELSpeedButtonPaint, ArrowOnlyWithAMenuFivePixelsFromTheRight) {
    Fixture f(80, 28);
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    b.GlyphArrow().SetImage(Strip(6, {Yellow}));
    auto without = Painted(b);
    EXPECT_FALSE(PixelIs(*without, 80 - 6 - 5, (28 - 6) / 2, Yellow));
    PopupMenu* menu = f.stage.GetForm().Make<PopupMenu>();
    b.SetPopupMenu(menu);
    EXPECT_TRUE(SquareAt(*Painted(b), 80 - 6 - 5, (28 - 6) / 2, 6, Yellow));
}

TEST(VELSpeedButtonGroup, OneDownInAGroupOnTheSameParent) {
    Fixture f;
    Panel* panel = f.stage.Add<Panel>(0, 40, 300, 40);
    auto* b1 = f.stage.Add<TVELSpeedButton>(0, 0, 60, 24, panel);
    auto* b2 = f.stage.Add<TVELSpeedButton>(70, 0, 60, 24, panel);
    auto* b3 = f.stage.Add<TVELSpeedButton>(140, 0, 60, 24, panel);
    for (auto* b : {b1, b2, b3, f.button}) b->SetGroupIndex(1);
    f.stage.Show();
    f.button->SetDown(true);
    b1->SetDown(true);
    EXPECT_TRUE(f.button->Down()) << "another parent's button is of another group";

    ClickOn(*b2);
    EXPECT_FALSE(b1->Down());
    EXPECT_TRUE(b2->Down());
    EXPECT_FALSE(b3->Down());
    ClickOn(*b2);
    EXPECT_TRUE(b2->Down());
    b2->SetAllowAllUp(true);
    ClickOn(*b2);
    EXPECT_FALSE(b2->Down());
    EXPECT_FALSE(b1->Down());
    EXPECT_FALSE(b3->Down());

    // Without a group a button is down only while the mouse holds it.
    b3->SetGroupIndex(0);
    Press(*b3);
    EXPECT_TRUE(b3->Down());
    Release(*b3);
    EXPECT_FALSE(b3->Down());
}

TEST(VELSpeedButtonKeys, EnterAndSpaceClickOncePerPress) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    std::vector<bool> downAtClick;
    b.OnClick = [&](Control*) { downAtClick.push_back(b.Down()); };
    for (WORD key : {WORD(VK_SPACE), WORD(VK_RETURN)}) {
        downAtClick.clear();
        KeyDown(b, key);
        KeyDown(b, key, true);
        KeyDown(b, key, true);
        EXPECT_EQ(downAtClick, std::vector<bool>{true}) << key;
        EXPECT_TRUE(b.Down());
        KeyUp(b, key);
        EXPECT_FALSE(b.Down());
        KeyDown(b, key);
        KeyUp(b, key);
        EXPECT_EQ(downAtClick.size(), 2u) << key;
    }
    downAtClick.clear();
    KeyDown(b, 'A');
    KeyUp(b, 'A');
    EXPECT_TRUE(downAtClick.empty());
}

TEST(VELSpeedButtonKeys, AcceleratorPressesClicksAndLetsGo) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    b.SetCaption(L"保存(&S)");
    int clicks = 0;
    b.OnClick = [&](Control*) {
        ++clicks;
        EXPECT_TRUE(b.Down());
    };
    EXPECT_FALSE(b.DialogChar(L'x'));
    EXPECT_TRUE(b.DialogChar(L's'));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.Down());
    b.SetEnabled(false);
    EXPECT_FALSE(b.DialogChar(L'S'));
    EXPECT_EQ(AcceleratorOf(L"A&&B"), 0);
    EXPECT_EQ(AcceleratorOf(L"&&A&b"), L'B');
}

// A key as the keyboard sends it to the window with the focus: the key-down
// (with the Alt bit when Alt is held), which the message loop's translation
// turns into WM_CHAR or WM_SYSCHAR, then the key-up.
void TypeKey(HWND focus, wchar_t letter, bool alt) {
    const LPARAM altBit = alt ? (1L << 29) : 0;
    const WPARAM key = static_cast<WPARAM>(std::towupper(letter));
    PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | altBit);
    Pump();
    PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(1 | altBit | (1L << 30) | (1UL << 31)));
    Pump();
}

TEST(VELSpeedButtonKeys, AcceleratorKeysReachTheButtonsThroughTheForm) {
    Stage stage;
    std::vector<std::wstring> clicks;
    const auto button = [&](const wchar_t* caption, WinControl* parent = nullptr) {
        auto* b = stage.Add<TVELSpeedButton>(10, 10, 60, 24, parent);
        b->SetCaption(caption);
        b->OnClick = [&clicks, b](Control*) { clicks.push_back(b->Caption() + (b->Down() ? L" down" : L" up")); };
        return b;
    };
    auto* save = button(L"保存(&S)");
    auto* panel = stage.Add<Panel>(80, 0, 200, 60);
    auto* remove = button(L"删除(&D)", panel);
    button(L"导出(&E)", panel)->SetEnabled(false);
    button(L"隐藏(&H)", panel)->SetVisible(false);
    auto* edit = stage.Add<CustomEdit>(10, 70, 100, 24);
    auto* tree = stage.Add<VirtualTree>(120, 70, 100, 40);
    tree->SetTabStop(true);
    stage.Show();

    const struct {
        WinControl* focus;
        bool alt;
        wchar_t letter;
        std::vector<std::wstring> clicked;
    } cases[] = {
        {edit, true, L's', {L"保存(&S) down"}},
        {edit, true, L'D', {L"删除(&D) down"}},  // inside a panel of the form
        {save, true, L'd', {L"删除(&D) down"}},
        {edit, true, L'e', {}},  // disabled
        {edit, true, L'h', {}},  // hidden
        {edit, true, L'x', {}},
        {save, false, L'd', {L"删除(&D) down"}},  // a button takes no characters
        {edit, false, L'd', {}},  // an edit does
        {tree, false, L'd', {}},  // and so does the tree
        {tree, true, L'd', {L"删除(&D) down"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(GiveFocus(c.focus));
        clicks.clear();
        TypeKey(c.focus->Handle(), c.letter, c.alt);
        EXPECT_EQ(clicks, c.clicked) << (c.alt ? "Alt+" : "") << char(c.letter) << " in the "
                                     << (c.focus == edit ? "edit" : c.focus == tree ? "tree" : "button");
        EXPECT_FALSE(remove->Down());
    }
    EXPECT_EQ(edit->Text(), L"d") << "the letter typed in the edit went into it";
}

TEST(VELSpeedButtonMouse, ClickFocusesAndFocusMakesItHot) {
    Fixture f;
    auto* other = f.stage.Add<TVELSpeedButton>(100, 10, 78, 24);
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    std::vector<std::wstring> events;
    b.OnMouseEnter = [&](Control*) { events.push_back(L"enter"); };
    b.OnMouseExit = [&](Control*) { events.push_back(L"exit"); };
    b.OnClick = [&](Control*) { events.push_back(L"click"); };
    GiveFocus(other);
    ClickOn(b);
    EXPECT_EQ(f.stage.LastFocused(), &b);
    GiveFocus(other);
    EXPECT_FALSE(b.Hot());
    EXPECT_EQ(events, (std::vector<std::wstring>{L"enter", L"click", L"exit"}));
    events.clear();
    b.SetFocus();
    EXPECT_TRUE(b.Hot());
    EXPECT_EQ(events, std::vector<std::wstring>{L"enter"});

    events.clear();
    b.SetEnabled(false);
    Hover(b);
    EXPECT_FALSE(b.Hot());
    EXPECT_TRUE(events.empty());
    // Enabled again, a cancel button away from the mouse and the focus
    // does not look hot.
    b.SetButtonKind(TModalButtonKind::mbkCancel);
    b.SetEnabled(true);
    EXPECT_FALSE(b.Hot());
    EXPECT_TRUE(PixelIs(*Painted(b), 39, 12, 0xFFFFFF));
}

TEST(VELSpeedButtonMouse, MenuDropsBelowTheButtonBeforeOnClick) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    PopupMenu* menu = f.stage.GetForm().Make<PopupMenu>();
    menu->Items().Add(f.stage.GetForm().Make<MenuItem>(L"导出全部"));
    b.SetPopupMenu(menu);
    menuShown = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseMenu);
    bool shownAtClick = false;
    b.OnClick = [&](Control*) { shownAtClick = menuShown; };
    ClickOn(b);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(shownAtClick);
    const POINT corner = b.ClientToScreen(POINT{0, b.Height()});
    EXPECT_EQ(menuRect.left, corner.x);
    EXPECT_EQ(menuRect.top, corner.y);
}

TEST(VELSpeedButtonSkin, RowsCopyIntoThePropertiesAndFollowEnabling) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    b.SetSkinIndex(12);
    EXPECT_EQ(b.GetColor(), 0xFFFFFFu);
    EXPECT_EQ(b.HotTrackColor(), 0xECEEF9u);
    EXPECT_EQ(b.ColorWhenDown(), 0xDADEF6u);
    EXPECT_TRUE(b.HasBorder());
    EXPECT_EQ(b.LightColor(), 0x435DCFu);
    EXPECT_EQ(b.ShadowColor(), 0x435DCFu);
    EXPECT_EQ(b.BorderFocusColor(), 0x435DCFu);
    EXPECT_EQ(b.GetFont().TextColor(), 0x435DCFu);
    EXPECT_EQ(b.Style(), TVELSpeedButtonStyle::bsNormal);

    b.SetEnabled(false);
    EXPECT_EQ(b.SkinIndex(), 16);
    EXPECT_EQ(b.GetColor(), 0xF8F8F8u);
    b.SetEnabled(true);
    EXPECT_EQ(b.SkinIndex(), 12);
    b.SetSkinIndex(3);
    b.SetEnabled(false);
    EXPECT_EQ(b.SkinIndex(), 6);
    b.SetEnabled(true);
    EXPECT_EQ(b.SkinIndex(), 3);

    b.SetHotTrackColor(b.HotTrackColor());
    EXPECT_EQ(b.SkinIndex(), 3) << "an unchanged value keeps the row";
    b.SetFlat(true);
    EXPECT_EQ(b.SkinIndex(), -1);
    // The painted face ignores all of it.
    EXPECT_TRUE(PixelIs(*Painted(b), 39, 12, 0xDB7435));
}

TEST(VELSpeedButtonSkin, ColourStylesSetTheSchemeAndDropTheSkin) {
    Fixture f;
    f.stage.Show();
    TVELSpeedButton& b = *f.button;
    b.SetSkinIndex(2);
    b.SetColorStyle(TModalColorStyle::lcsUltraFlat1);
    EXPECT_TRUE(b.Flat());
    EXPECT_EQ(b.Style(), TVELSpeedButtonStyle::bsNormal);
    EXPECT_EQ(b.SkinIndex(), -1);
    EXPECT_EQ(b.GetColor(), colors::BtnFace);
    EXPECT_EQ(b.HotTrackColor(), 0xDED3D6u);
    EXPECT_TRUE(PixelIs(*Painted(b), 39, 12, 0xDB7435));
    b.SetColorStyle(TModalColorStyle::lcsGold);
    EXPECT_EQ(b.ColorWhenDown(), colors::None);
    EXPECT_FALSE(b.Flat());
    b.SetColorStyle(TModalColorStyle::lcsCustom);
    EXPECT_EQ(b.ColorStyle(), TModalColorStyle::lcsGold);
    EXPECT_EQ(b.GetColor(), 0x00C0C0u);
    EXPECT_EQ(TakenButtonStyle(TVELSpeedButtonStyle::bsModern, 8), TVELSpeedButtonStyle::bsNormal);
    EXPECT_EQ(TakenButtonStyle(TVELSpeedButtonStyle::bsEncarta, 16), TVELSpeedButtonStyle::bsEncarta);
}

TEST(VELSpeedButtonGlyph, SettingAGlyphCountsItsSquareCells) {
    TVELSpeedButton b(nullptr);
    SetGlyph(b, Strip(10, {Red, Green, Blue}));
    EXPECT_EQ(b.NumGlyphs(), 3);
    b.SetGlyph(Picture());
    EXPECT_EQ(b.NumGlyphs(), 0);
    EXPECT_TRUE(b.Glyph().Empty());
}

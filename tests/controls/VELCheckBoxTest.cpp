// The owner-drawn check box on a real form: its face read back from a
// memory bitmap, its cells compared with the module's own glyph strips,
// driven by the mouse and key messages a user's input sends.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "ButtonStage.h"
#include "controls/VELCheckBox.h"
#include "support/TestSupport.h"
#include "support/Focus.h"

using namespace button_stage;

namespace {

constexpr COLORREF Ground = RGB(0x30, 0x90, 0xE0);

struct Fixture {
    Stage stage;
    TVELCheckBox* box;
    int clicks = 0;
    explicit Fixture(int width = 120, int height = 18) {
        box = stage.Add<TVELCheckBox>(10, 10, width, height);
        box->SetColor(Ground);
        box->SetCaption(L"全选");
        box->OnClick = [this](Control*) { ++clicks; };
        stage.Show();
    }
};

// The glyph's cell lies one pixel up and left of the 16-pixel box, which is
// centred in the 18-pixel height.
constexpr int CellX = -1;
constexpr int CellY = 0;

void EmptyGlyphs(TVELCheckBox& box) {
    box.Glyph().Clear();
    box.CheckedGlyph().Clear();
}

}  // namespace

TEST(VELCheckBoxGlyph, CellsFollowFocusMouseAndState) {
    Fixture f;
    TVELCheckBox& b = *f.box;
    EXPECT_TRUE(ShowsCell(*Painted(b), L"MulSelect1", check_cell::Normal, CellX, CellY, Ground));
    Hover(b);
    EXPECT_TRUE(ShowsCell(*Painted(b), L"MulSelect1", check_cell::MouseOver, CellX, CellY, Ground));
    Press(b);
    EXPECT_EQ(f.stage.LastFocused(), &b) << "a press takes the focus";
    EXPECT_TRUE(ShowsCell(*Painted(b), L"MulSelect1", check_cell::Pressed, CellX, CellY, Ground));
    Release(b);
    ASSERT_TRUE(b.Checked());
    // The change of state ends the highlight; the focus stays. (Focus once
    // more: another program's window may have taken it meanwhile.)
    b.SetFocus();
    EXPECT_TRUE(ShowsCell(*Painted(b), L"MulSelect2", check_cell::Focused, CellX, CellY, Ground));
    b.SetEnabled(false);
    EXPECT_TRUE(ShowsCell(*Painted(b), L"MulSelect2", check_cell::Disabled, CellX, CellY, Ground));
}

TEST(VELCheckBoxGlyph, DisabledParentGreysTheCell) {
    Fixture f;
    Panel* panel = f.stage.Add<Panel>(0, 40, 200, 40);
    auto* inner = f.stage.Add<TVELCheckBox>(5, 5, 100, 18, panel);
    inner->SetColor(Ground);
    f.stage.GetForm().Handle();
    panel->SetEnabled(false);
    EXPECT_TRUE(ShowsCell(*Painted(*inner), L"MulSelect1", check_cell::Disabled, CellX, CellY, Ground));
}

TEST(VELCheckBoxDrawn, RectangleMarkHookAndGreyedStates) {
    Fixture f;
    TVELCheckBox& b = *f.box;
    EmptyGlyphs(b);
    b.SetHookStyle(THookStyle::HS_Rectangle);
    b.SetHookColor(0x0000C0);
    b.SetChecked(true);
    // The 16-pixel box at (0, 1): outline, white inside, the mark inset 2.
    auto face = Painted(b);
    EXPECT_TRUE(PixelIs(*face, 0, 1, 0x800000));
    EXPECT_TRUE(PixelIs(*face, 15, 16, 0x800000));
    EXPECT_TRUE(PixelIs(*face, 1, 2, 0xFFFFFF));
    EXPECT_TRUE(PixelIs(*face, 2, 3, 0x0000C0));
    EXPECT_TRUE(PixelIs(*face, 13, 14, 0x0000C0));
    EXPECT_TRUE(PixelIs(*face, 14, 15, 0xFFFFFF));

    b.SetHookStyle(THookStyle::HS_Hook);
    auto hook = Painted(b);
    EXPECT_TRUE(PixelIs(*hook, 3, 9, 0x0000C0)) << "the hook starts at the middle of the left side";
    EXPECT_TRUE(PixelIs(*hook, 8, 13, 0x0000C0)) << "and dips to the bottom";
    EXPECT_TRUE(PixelIs(*hook, 8, 6, 0xFFFFFF));

    b.SetAllowGrayed(true);
    b.SetState(TCheckBoxState::cbGrayed);
    auto grayed = Painted(b);
    EXPECT_TRUE(PixelIs(*grayed, 1, 2, 0xC0C0C0));
    EXPECT_TRUE(PixelIs(*grayed, 0, 1, ColorToRGB(colors::BtnShadow)));
    EXPECT_TRUE(PixelIs(*grayed, 3, 9, 0x808080));

    b.SetEnabled(false);
    auto disabled = Painted(b);
    EXPECT_TRUE(PixelIs(*disabled, 0, 1, 0x808080));
    EXPECT_TRUE(PixelIs(*disabled, 3, 9, 0x808080));
    EXPECT_EQ(f.clicks, 0) << "states set by code fire nothing";
}

TEST(VELCheckBoxDrawn, ThumbWidthStaysSixteen) {
    Fixture f;
    f.box->SetThumbWidth(20);
    EXPECT_EQ(f.box->ThumbWidth(), 16);
}

TEST(VELCheckBoxCaption, RightJustifiedSitsTwoPixelsFromTheRightEdge) {
    Fixture f(240, 18);
    TVELCheckBox& b = *f.box;
    const int width = TextWidth(b, L"全选");
    auto right = Painted(b);
    EXPECT_TRUE(InkIn(*right, 240 - 2 - width, 240 - 2, Ground));
    EXPECT_FALSE(InkIn(*right, 18, 240 - 2 - width, Ground));
    EXPECT_FALSE(InkIn(*right, 240 - 2, 240, Ground));

    b.SetAlignment(TextAlign::Left);
    auto left = Painted(b);
    // The cell ends at 17; the caption starts 8 pixels on.
    EXPECT_FALSE(InkIn(*left, 17, 17 + 8, Ground));
    EXPECT_TRUE(InkIn(*left, 17 + 8, 17 + 8 + width, Ground));
    EXPECT_FALSE(InkIn(*left, 17 + 8 + width + 1, 240, Ground));
}

TEST(VELCheckBoxCaption, DottedFocusRectangleOnlyWhileFocused) {
    Fixture f;
    TVELCheckBox& b = *f.box;
    b.SetAlignment(TextAlign::Left);
    b.SetDrawFocusRect(true);
    Font red = b.GetFont();
    red.SetColor(0x0000FF);
    b.SetFont(red);
    EXPECT_FALSE(HasPixel(*Painted(b), 0x000000));
    b.SetFocus();
    EXPECT_TRUE(HasPixel(*Painted(b), 0x000000));
}

TEST(VELCheckBoxKeys, SpaceTogglesOncePerPressAndLooksPressedWhileHeld) {
    Fixture f;
    TVELCheckBox& b = *f.box;
    b.SetFocus();
    KeyDown(b, VK_SPACE);
    KeyDown(b, VK_SPACE, true);
    KeyDown(b, VK_SPACE, true);
    EXPECT_TRUE(b.Checked());
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(b.SpacePressed());
    KeyUp(b, VK_SPACE);
    Pump();
    EXPECT_TRUE(b.Checked());
    EXPECT_EQ(f.clicks, 1);
    EXPECT_FALSE(b.SpacePressed());
    KeyDown(b, VK_SPACE);
    KeyUp(b, VK_SPACE);
    EXPECT_FALSE(b.Checked());
    EXPECT_EQ(f.clicks, 2);
}

TEST(VELCheckBoxKeys, EnterMovesTheFocusOn) {
    Fixture f;
    auto* next = f.stage.Add<TVELCheckBox>(10, 40, 100, 18);
    GiveFocus(f.box);
    KeyDown(*f.box, VK_RETURN);
    Pump();
    EXPECT_EQ(f.stage.LastFocused(), next);
    EXPECT_FALSE(f.box->Checked());
}

TEST(VELCheckBoxMouse, ClicksToggleAndADoubleClickCountsTwice) {
    Fixture f;
    TVELCheckBox& b = *f.box;
    ClickOn(b);
    EXPECT_TRUE(b.Checked());
    ClickOn(b);
    EXPECT_FALSE(b.Checked());
    EXPECT_EQ(f.clicks, 2);
    // Down, up, double-click down, up: two toggles.
    ClickOn(b);
    SendDoubleClick(b.Handle(), 5, 5);
    Release(b);
    EXPECT_FALSE(b.Checked());
    EXPECT_EQ(f.clicks, 4);

    b.SetAllowGrayed(true);
    ClickOn(b);
    EXPECT_EQ(b.State(), TCheckBoxState::cbGrayed);
    ClickOn(b);
    EXPECT_EQ(b.State(), TCheckBoxState::cbChecked);
}

TEST(VELCheckBoxMouse, CheckedByCodeFiresNoClickAndShowsTheCheckedStrip) {
    Fixture f;
    TVELCheckBox& b = *f.box;
    b.SetChecked(true);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_TRUE(ShowsCell(*Painted(b), L"MulSelect2", check_cell::Normal, CellX, CellY, Ground));
    b.SetChecked(false);
    EXPECT_EQ(f.clicks, 0);
}

TEST(VELCheckBoxMouse, DisabledIgnoresMouseAndKeysAndGreysTheCaption) {
    Fixture f;
    TVELCheckBox& b = *f.box;
    b.SetDisabledColor(0x4080C0);
    b.SetEnabled(false);
    Hover(b);
    ClickOn(b);
    KeyDown(b, VK_SPACE);
    KeyUp(b, VK_SPACE);
    EXPECT_FALSE(b.Checked());
    EXPECT_FALSE(b.Highlighted());
    EXPECT_EQ(f.clicks, 0);
    EXPECT_TRUE(HasPixel(*Painted(b), 0x4080C0));
}

TEST(VELCheckBoxTransparent, ShowsWhatLiesUnderIt) {
    Stage stage(RGB(0x20, 0xA0, 0x20));
    auto* box = stage.Add<TVELCheckBox>(10, 10, 100, 18);
    box->SetColor(Ground);
    box->SetTransparent(true);
    stage.Show();
    auto face = Painted(*box);
    // Beside the caption, and in the clear corner of the cell.
    EXPECT_TRUE(PixelIs(*face, 60, 1, RGB(0x20, 0xA0, 0x20)));
    EXPECT_TRUE(ShowsCell(*face, L"MulSelect1", check_cell::Normal, CellX, CellY, RGB(0x20, 0xA0, 0x20)));
}

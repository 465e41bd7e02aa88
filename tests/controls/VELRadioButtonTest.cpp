// The owner-drawn radio button on a real form: two of them as the print and
// export choice places them, read back from a memory bitmap and driven by
// the mouse and key messages a user's input sends.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ButtonStage.h"
#include "controls/VELRadioButton.h"
#include "support/Focus.h"

using namespace button_stage;

namespace {

constexpr COLORREF Ground = RGB(0x30, 0x90, 0xE0);
constexpr int CellX = -1;
constexpr int CellY = 0;

struct Fixture {
    Stage stage;
    TVELRadioButton* all;
    TVELRadioButton* current;
    std::vector<std::wstring> clicks;
    Fixture() {
        all = Add(10, L"导出全部");
        current = Add(40, L"导出当前");
        stage.Show();
    }
    TVELRadioButton* Add(int top, const wchar_t* caption) {
        auto* button = stage.Add<TVELRadioButton>(10, top, 120, 18);
        button->SetColor(Ground);
        button->SetCaption(caption);
        button->OnClick = [this](Control* c) { clicks.push_back(c->Caption()); };
        return button;
    }
};

}  // namespace

TEST(VELRadioButtonSelect, UserSelectsOnceAndNeverUnselects) {
    Fixture f;
    ClickOn(*f.all);
    EXPECT_TRUE(f.all->Checked());
    EXPECT_EQ(f.clicks, std::vector<std::wstring>{L"导出全部"});
    ClickOn(*f.all);
    KeyDown(*f.all, VK_SPACE);
    KeyUp(*f.all, VK_SPACE);
    EXPECT_TRUE(f.all->Checked());
    EXPECT_EQ(f.clicks.size(), 1u) << "a selected button fires nothing";

    // Space on the other one selects it, once for a held key, and
    // unselects the first.
    GiveFocus(f.current);
    KeyDown(*f.current, VK_SPACE);
    KeyDown(*f.current, VK_SPACE, true);
    EXPECT_TRUE(f.current->SpacePressed());
    KeyUp(*f.current, VK_SPACE);
    EXPECT_FALSE(f.current->SpacePressed());
    EXPECT_TRUE(f.current->Checked());
    EXPECT_FALSE(f.all->Checked());
    EXPECT_EQ(f.clicks, (std::vector<std::wstring>{L"导出全部", L"导出当前"}));
}

TEST(VELRadioButtonSelect, ReleaseAfterAPressSelectsWhereverThePointerIs) {
    Fixture f;
    Press(*f.all);
    EXPECT_TRUE(f.all->MousePressed());
    Release(*f.all, 900, 700);
    EXPECT_FALSE(f.all->MousePressed());
    EXPECT_TRUE(f.all->Checked());
    EXPECT_EQ(f.clicks.size(), 1u);
}

TEST(VELRadioButtonSelect, CheckedByCodeUnselectsTheOthersWithoutAClick) {
    Fixture f;
    f.all->SetChecked(true);
    f.current->SetChecked(true);
    EXPECT_FALSE(f.all->Checked());
    EXPECT_TRUE(f.current->Checked());
    EXPECT_TRUE(f.clicks.empty());
}

TEST(VELRadioButtonPaint, CellsComeFromTheModulesStrips) {
    Fixture f;
    TVELRadioButton& b = *f.all;
    EXPECT_TRUE(ShowsCell(*Painted(b), L"SinSelect1", check_cell::Normal, CellX, CellY, Ground));
    Hover(b);
    EXPECT_TRUE(ShowsCell(*Painted(b), L"SinSelect1", check_cell::MouseOver, CellX, CellY, Ground));
    Leave(b);
    b.SetChecked(true);
    b.SetEnabled(false);
    EXPECT_TRUE(ShowsCell(*Painted(b), L"SinSelect2", check_cell::Disabled, CellX, CellY, Ground));
}

TEST(VELRadioButtonPaint, DrawnCircleWithItsDot) {
    Fixture f;
    TVELRadioButton& b = *f.all;
    b.Glyph().Clear();
    b.CheckedGlyph().Clear();
    b.SetCheckPointColor(0x00C000);
    b.SetChecked(true);
    // The 16-pixel circle at (0, 1), the dot inset 3 pixels.
    auto face = Painted(b);
    EXPECT_TRUE(PixelIs(*face, 0, 9, 0x800000));
    EXPECT_TRUE(PixelIs(*face, 15, 9, 0x800000));
    EXPECT_TRUE(PixelIs(*face, 2, 9, 0xFFFFFF));
    EXPECT_TRUE(PixelIs(*face, 3, 9, ColorToRGB(colors::Highlight)));
    EXPECT_TRUE(PixelIs(*face, 8, 9, 0x00C000));
    EXPECT_TRUE(PixelIs(*face, 8, 1, 0x800000));

    b.SetChecked(false);
    EXPECT_TRUE(PixelIs(*Painted(b), 8, 9, 0xFFFFFF));
}

TEST(VELRadioButtonPaint, ThumbWidthSizesTheCircle) {
    Stage stage;
    auto* b = stage.Add<TVELRadioButton>(10, 10, 120, 24);
    b->SetColor(Ground);
    b->Glyph().Clear();
    b->CheckedGlyph().Clear();
    stage.Show();
    b->SetThumbWidth(20);
    EXPECT_EQ(b->ThumbWidth(), 20);
    auto face = Painted(*b);
    EXPECT_TRUE(PixelIs(*face, 0, 12, 0x800000));
    EXPECT_TRUE(PixelIs(*face, 19, 12, 0x800000));
    EXPECT_TRUE(PixelIs(*face, 10, 2, 0x800000));
    b->SetThumbWidth(1);
    EXPECT_EQ(b->ThumbWidth(), GetSystemMetrics(SM_CXHTHUMB) - 4);
}

TEST(VELRadioButtonKeys, EnterMovesTheFocusOnlyWithTabOnEnter) {
    Fixture f;
    GiveFocus(f.all);
    f.all->SetTabOnEnter(false);
    KeyDown(*f.all, VK_RETURN);
    Pump();
    EXPECT_EQ(f.stage.LastFocused(), f.all);
    f.all->SetTabOnEnter(true);
    KeyDown(*f.all, VK_RETURN);
    Pump();
    EXPECT_EQ(f.stage.LastFocused(), f.current);
    EXPECT_FALSE(f.all->Checked());
}

TEST(VELRadioButtonMouse, DisabledButtonStaysDarkButStillTellsOfTheMouse) {
    Fixture f;
    TVELRadioButton& b = *f.all;
    int entered = 0;
    b.OnMouseEnter = [&](Control*) { ++entered; };
    b.SetEnabled(false);
    b.MouseEnter();
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(b.Highlighted());
    KeyDown(b, VK_SPACE);
    EXPECT_FALSE(b.Checked());
}

// The imported check box and modal speed button stand-ins, as the list
// grid's select-all box and the module's look use them.
#include <gtest/gtest.h>
#include <windows.h>

#include "ButtonStage.h"
#include "platform/xp/ModalSpeedButton.h"
#include "platform/xp/XPTillerCheckBox.h"

using namespace button_stage;

TEST(XPTillerCheckBox, CheckedByCodeRunsNoClickButTheUsersToggleDoes) {
    Stage stage;
    // As the grid places its select-all box.
    auto* box = stage.Add<TXPTillerCheckBox>(4, 11, 14, 15);
    box->SetColor(0xFFF2E4);
    int clicks = 0;
    box->OnClick = [&](Control*) { ++clicks; };
    stage.Show();

    auto empty = Painted(*box);
    EXPECT_TRUE(PixelIs(*empty, 13, 0, 0xFFF2E4));
    EXPECT_TRUE(PixelIs(*empty, 0, 1, 0x999999));
    EXPECT_TRUE(PixelIs(*empty, 6, 7, 0xFFFFFF));
    box->SetChecked(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(HasPixel(*Painted(*box), 0xF48545));
    box->SetChecked(false);
    EXPECT_EQ(clicks, 0);

    ClickOn(*box);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);
    KeyDown(*box, VK_SPACE);
    KeyDown(*box, VK_SPACE, true);
    KeyUp(*box, VK_SPACE);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

TEST(ModalSpeedButton, ClicksOnlyWhileEnabledAndKeepsItsStyleByte) {
    Stage stage;
    auto* button = stage.GetForm().Make<TModalSpeedButton>();
    button->SetBounds(10, 10, 75, 25);
    button->SetParent(&stage.GetForm());
    button->SetCaption(L"确定");
    int clicks = 0;
    button->OnClick = [&](Control*) { ++clicks; };
    stage.Show();
    Form& form = stage.GetForm();
    ClickOn(form, 20, 20);
    EXPECT_EQ(clicks, 1);
    Press(form, 20, 20);
    EXPECT_TRUE(button->Pressed());
    Release(form, 200, 100);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 1) << "released away from the button";
    button->SetEnabled(false);
    ClickOn(form, 20, 20);
    button->Click();
    EXPECT_EQ(clicks, 1);
    button->SetButtonStyle(5);
    EXPECT_EQ(button->ButtonStyle(), 5);
}

// The module's look on the imported check box and modal speed button.
#include <gtest/gtest.h>

#include "common/ServicesFixture.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "platform/xp/ModalSpeedButton.h"
#include "platform/xp/XPTillerCheckBox.h"
#include "support/TestMainFrame.h"
#include "ui/DKDJCustomForm.h"
#include "ui/MainThreadForms.h"

namespace {

class StandInPage : public Tfrm_DKDJCustomForm {
public:
    using Tfrm_DKDJCustomForm::Tfrm_DKDJCustomForm;
    TXPTillerCheckBox* box = nullptr;
    TModalSpeedButton* button = nullptr;

protected:
    void CreateComponents() override {
        Tfrm_DKDJCustomForm::CreateComponents();
        Font font;
        font.SetName(L"宋体");
        box = Make<TXPTillerCheckBox>();
        box->SetFont(font);
        box->SetParent(this);
        button = Make<TModalSpeedButton>();
        button->SetFont(font);
        button->SetParent(this);
    }
};

class ModuleLookStandIns : public WithServices {
protected:
    void SetUp() override {
        WithServices::SetUp();
        StandIn_Reset();
        StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
        StandIn_SetText("CurFuncCode", "93100-04-02");
    }
    void TearDown() override {
        App().FreeForms();
        PumpMessages();
    }
    TestMainFrame frame;
};

}  // namespace

TEST_F(ModuleLookStandIns, CheckBoxAndModalButtonTakeTheModulesFontStyleAndHand) {
    StandInPage* page = NewForm<StandInPage>(&App());
    EXPECT_EQ(page->box->GetFont().Name(), L"微软雅黑");
    EXPECT_EQ(page->button->GetFont().Name(), L"微软雅黑");
    EXPECT_EQ(page->button->ButtonStyle(), 5);
    EXPECT_EQ(page->button->Cursor(), IDC_HAND);
}

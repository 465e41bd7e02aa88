// The module's own page look and its online help strip.
#include <gtest/gtest.h>

#include "common/ServicesFixture.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "platform/xp/ModalSpeedButton.h"
#include "platform/xp/XPTillerCheckBox.h"
#include "platform/xp/XPTillerComboBox.h"
#include "platform/xp/XPTilerEditEx.h"
#include "support/InMainFrame.h"
#include "support/TestMainFrame.h"
#include "ui/DKDJCustomForm.h"
#include "ui/MainThreadForms.h"

namespace {

class LookPage : public Tfrm_DKDJCustomForm {
public:
    using Tfrm_DKDJCustomForm::Tfrm_DKDJCustomForm;
    Label* label = nullptr;
    PopupMenu* menu = nullptr;
    MenuItem* item = nullptr;

protected:
    void CreateComponents() override {
        Tfrm_DKDJCustomForm::CreateComponents();
        label = Make<Label>();
        Font font;
        font.SetName(L"宋体");
        label->SetFont(font);
        label->SetParent(this);
        menu = Make<PopupMenu>();
        item = Make<MenuItem>(L"删除");
        menu->Items().Add(item);
    }
};

class ModulePages : public InMainFrame<WithServices> {
protected:
    ModulePages() : InMainFrame<WithServices>("93100-04-02") {}
};

}  // namespace

TEST_F(ModulePages, LookIsTheModulesOwnNotTheHosts) {
    StandIn_SetValue("ModuleBackColor", 0x123456);
    LookPage* page = NewForm<LookPage>(&App());
    EXPECT_EQ(page->label->GetFont().Name(), L"微软雅黑");
    EXPECT_TRUE(page->menu->OwnerDraw());
    EXPECT_TRUE(static_cast<bool>(page->item->OnAdvancedDrawItem));
    EXPECT_NE(page->GetColor(), 0x123456u);
    EXPECT_TRUE(WithPrefix(HostLog(), L"SetSkinSchemeCtrls").empty());

    Font font;
    font.SetName(L"宋体");
    page->label->SetFont(font);
    SendMessageW(page->Handle(), host_msg::ApplySkin, 0, 0);
    EXPECT_EQ(page->label->GetFont().Name(), L"微软雅黑");
    EXPECT_NE(page->GetColor(), 0x123456u);
}

TEST_F(ModulePages, HelpServiceHearsOfShowCloseAndTheHelpStrip) {
    LookPage* page = NewForm<LookPage>(&App());
    services.ClearRecords();
    page->ShowForm();
    StandIn_SetText("CurFuncCode", "93100-04-09");
    page->imgYWZY->Click();
    page->imgCJWT->Click();
    page->Close();
    PumpMessages();
    std::vector<std::wstring> help;
    for (const std::wstring& call : services.Calls())
        if (call.rfind(L"Notify", 0) == 0 || call.rfind(L"Show", 0) == 0) help.push_back(call);
    EXPECT_EQ(help, (std::vector<std::wstring>{L"NotifyPageShown\t93100-04-02", L"ShowBusinessGuide\t93100-04-02",
                                               L"ShowCommonQuestions\t93100-04-02", L"NotifyPageClosed"}));
    EXPECT_TRUE(App().Components().empty());
}

TEST_F(ModulePages, WithoutAHelpServiceThePageStillWorks) {
    services.FailOn(L"CreateService");
    LookPage* page = NewForm<LookPage>(&App());
    page->ShowForm();
    page->imgYWZY->Click();
    page->Close();
    PumpMessages();
    EXPECT_TRUE(App().Components().empty());
    EXPECT_FALSE(WithPrefix(services.Trace(), L"TraceErrorW\t[OnlineHelpMgr]").empty());
}

namespace {

// A page with the imported check box and modal speed button on it.
class StandInPage : public Tfrm_DKDJCustomForm {
public:
    using Tfrm_DKDJCustomForm::Tfrm_DKDJCustomForm;
    TXPTillerCheckBox* box = nullptr;
    TXPTillerComboBox* combo = nullptr;
    TXPTilerEditEx* edit = nullptr;
    TModalSpeedButton* button = nullptr;

protected:
    void CreateComponents() override {
        Tfrm_DKDJCustomForm::CreateComponents();
        Font font;
        font.SetName(L"宋体");
        box = Make<TXPTillerCheckBox>();
        box->SetFont(font);
        box->SetParent(this);
        combo = Make<TXPTillerComboBox>();
        combo->SetFont(font);
        combo->SetParent(this);
        edit = Make<TXPTilerEditEx>();
        edit->SetFont(font);
        edit->SetParent(this);
        button = Make<TModalSpeedButton>();
        button->SetFont(font);
        button->SetParent(this);
    }
};

}  // namespace

TEST_F(ModulePages, ImportedControlsAndModalButtonTakeTheModulesFontStyleAndHand) {
    StandInPage* page = NewForm<StandInPage>(&App());
    EXPECT_EQ(page->box->GetFont().Name(), L"微软雅黑");
    EXPECT_EQ(page->combo->GetFont().Name(), L"微软雅黑");
    EXPECT_EQ(page->edit->GetFont().Name(), L"微软雅黑");
    EXPECT_EQ(page->button->GetFont().Name(), L"微软雅黑");
    EXPECT_EQ(page->button->ButtonStyle(), 5);
    EXPECT_EQ(page->button->Cursor(), IDC_HAND);
}

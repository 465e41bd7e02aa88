// The home view: one per module, its picture centred as the host sizes it.
#include <gtest/gtest.h>

#include "contracts/ModuleExports.h"
#include "filing/MainView.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

extern "C" BOOL __stdcall ShowFrmView(HWND appHandle, LONG_PTR hostValue, char** paramText);

namespace {

std::vector<ModulePageForm*> shown;
BOOL __stdcall RecordShow(LONG_PTR, ModulePageForm* form, const char*) {
    shown.push_back(form);
    return TRUE;
}
BOOL __stdcall RecordAndRefuse(LONG_PTR, ModulePageForm* form, const char*) {
    shown.push_back(form);
    return FALSE;
}

class HomeView : public testing::Test {
protected:
    void SetUp() override {
        StandIn_Reset();
        StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
        StandIn_SetShowProc(RecordShow);
        shown.clear();
    }
    void TearDown() override {
        App().FreeForms();
        PumpMessages();
    }
    BOOL Show() {
        char text[] = "Page=Home;";
        char* pointer = text;
        return ShowFrmView(frame.window, 0x93, &pointer);
    }
    TestMainFrame frame;
};

}  // namespace

TEST_F(HomeView, OneViewWhileItLivesANewOneAfterward) {
    ASSERT_TRUE(Show());
    ASSERT_TRUE(Show());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(App().Components().size(), 1u);
    EXPECT_EQ(WithPrefix(HostLog(), L"ModuleFormShowProc").size(), 2u);
    EXPECT_NE(WithPrefix(HostLog(), L"ModuleFormShowProc")[0].find(L"\tPage=Home;\t0\t0\t0\t1"), std::wstring::npos);

    SendMessageW(shown[0]->window, host_msg::Close, 0, 0);
    PumpMessages();
    EXPECT_EQ(Tfrm_KESTRALOMainView::Current(), nullptr);
    ASSERT_TRUE(Show());
    EXPECT_NE(Tfrm_KESTRALOMainView::Current(), nullptr);
    EXPECT_EQ(App().Components().size(), 1u);
}

TEST_F(HomeView, PicturePlacedWhenThePanelIsSized) {
    ASSERT_TRUE(Show());
    Tfrm_KESTRALOMainView* view = Tfrm_KESTRALOMainView::Current();
    view->ModuleToolbar->Hide();
    const int chrome = view->Width() - view->PnlMain->Width();
    const int chromeHeight = view->Height() - view->PnlMain->Height();
    view->SetBounds(0, 0, 600 + chrome, 400 + chromeHeight);
    ASSERT_EQ(view->PnlMain->Width(), 600);
    ASSERT_EQ(view->PnlMain->Height(), 400);
    EXPECT_EQ(view->ImgMain->Left(), 133);
    EXPECT_EQ(view->ImgMain->Top(), 69);
}

TEST_F(HomeView, AViewTheHostClosedIsNeverHandedOverAgain) {
    ASSERT_TRUE(Show());
    SendMessageW(shown[0]->window, host_msg::Close, 0, 0);
    // The host asks again before the closed view has been freed.
    ASSERT_TRUE(Show());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1], shown[0]);
    PumpMessages();
    EXPECT_EQ(App().Components().size(), 1u);
    ASSERT_NE(Tfrm_KESTRALOMainView::Current(), nullptr);
    EXPECT_EQ(Tfrm_KESTRALOMainView::Current()->HostIdentity(), shown[1]);
    EXPECT_TRUE(IsWindow(shown[1]->window));
}

TEST_F(HomeView, AViewTheHostRefusesIsFreedAndTheExportAnswersFalse) {
    // Refused when new, and refused when shown again.
    for (const bool shownBefore : {false, true}) {
        if (shownBefore) {
            ASSERT_TRUE(Show());
        }
        shown.clear();
        frame.texts.clear();
        StandIn_SetShowProc(RecordAndRefuse);
        EXPECT_FALSE(Show()) << shownBefore;
        StandIn_SetShowProc(RecordShow);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(App().Components().empty()) << shownBefore;
        EXPECT_EQ(Tfrm_KESTRALOMainView::Current(), nullptr);
        // The host hears of it as of any page that goes.
        ASSERT_EQ(frame.texts.size(), 1u) << shownBefore;
        EXPECT_EQ(frame.texts[0].second,
                  "|" + std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(shown[0]))));
    }
}

// Base pages driven as the host drives them: create, message, key, close; and
// what the host's main frame received.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "host/modulelib/StandInModuleLib.h"
#include "platform/AnsiText.h"
#include "platform/Application.h"
#include "platform/ModuleError.h"
#include "platform/Timer.h"
#include "support/InMainFrame.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"
#include "ui/CustomFormEx.h"
#include "ui/MainThreadForms.h"

namespace {

class Box : public WinControl {
public:
    using WinControl::WinControl;
};

// Records on which thread its creation handler ran.
class RecordingPage : public Tfrm_CustomEx {
public:
    using Tfrm_CustomEx::Tfrm_CustomEx;
    DWORD createdOn = 0;
    Box* field = nullptr;

protected:
    void FormCreate() override {
        Tfrm_CustomEx::FormCreate();
        createdOn = GetCurrentThreadId();
        field = Make<Box>();
        field->SetBounds(10, 40, 80, 20);
        field->SetTabStop(true);
        field->SetParent(this);
    }
};

class Pages : public InMainFrame<> {
protected:
    RecordingPage* NewPage() { return NewForm<RecordingPage>(&App()); }
    std::string DestroyNoticeOf(void* identity) const {
        return "93100-04-01|" + std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(identity)));
    }
};

}  // namespace

TEST_F(Pages, HostCloseFreesThePageAndSendsTheCreationFunctionCode) {
    RecordingPage* page = NewPage();
    ModulePageForm* identity = page->HostIdentity();
    HostPageObject hostPage{1};
    SendMessageW(identity->window, host_msg::AttachPage, 0, reinterpret_cast<LPARAM>(&hostPage));
    StandIn_SetText("CurFuncCode", "99999");  // changed since creation
    SendMessageW(identity->window, host_msg::Close, 0, 0);
    EXPECT_EQ(App().Components().size(), 1u);  // freed only after the message
    PumpMessages();
    EXPECT_TRUE(App().Components().empty());
    EXPECT_EQ(hostPage.alive, 0);
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0], std::make_pair(ULONG_PTR{host_msg::PageDestroyed}, DestroyNoticeOf(identity)));
}

TEST_F(Pages, DestroyNoticeWithoutAHostPageObject) {
    RecordingPage* page = NewPage();
    void* identity = page->HostIdentity();
    FreeFormOnMainThread(page);
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].second, DestroyNoticeOf(identity));
}

TEST_F(Pages, HostTextsInTheCodePageArriveAsUtf16AndTheNoticeGoesBackInTheHostsBytes) {
    const std::string funcCode = ToAnsi(L"申报-01");
    const std::string subAppCode = ToAnsi(L"境外93");
    StandIn_SetText("CurFuncCode", funcCode.c_str());
    StandIn_SetText("AppPath", ToAnsi(L"C:\\税务\\").c_str());
    StandIn_SetText("CurSubAppCode", subAppCode.c_str());
    StandIn_SetText(("SubAppPath:" + subAppCode).c_str(), ToAnsi(L"C:\\税务\\境外\\").c_str());
    RecordingPage* page = NewPage();
    EXPECT_EQ(page->FFuncCode, L"申报-01");
    EXPECT_EQ(page->FCreateFuncCode, L"申报-01");
    EXPECT_EQ(page->FAppPath, L"C:\\税务\\");
    EXPECT_EQ(page->FSubAppCode, L"境外93");
    EXPECT_EQ(page->FSubAppDir, L"C:\\税务\\境外\\");
    void* identity = page->HostIdentity();
    FreeFormOnMainThread(page);
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].second,
              funcCode + "|" + std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(identity))));
}

TEST_F(Pages, F1FromAFocusedControlAsksTheHostForHelp) {
    RecordingPage* page = NewPage();
    page->ShowForm();
    page->field->SetFocus();
    SendMessageW(page->field->Handle(), WM_KEYDOWN, VK_F1, 0);
    EXPECT_EQ(std::count(frame.messages.begin(), frame.messages.end(), UINT{host_msg::Help}), 1);
}

TEST_F(Pages, ReskinReadsTheHostSkinAfresh) {
    RecordingPage* page = NewPage();
    EXPECT_EQ(page->GetFont().Size(), 9);
    EXPECT_EQ(page->GetColor(), 0xFFFFFFu);
    StandIn_SetValue("FontSize", 12);
    StandIn_SetValue("ModuleBackColor", 0x123456);
    StandIn_SetValue("ModuleToolBarColor", 0x654321);
    StandIn_ClearLog();
    SendMessageW(page->Handle(), host_msg::ApplySkin, 0, 0);
    EXPECT_EQ(page->GetFont().Size(), 12);
    EXPECT_EQ(page->GetColor(), 0x123456u);
    EXPECT_EQ(page->pnlToolResize->GetColor(), 0x654321u);
    EXPECT_EQ(WithPrefix(HostLog(), L"SetSkinSchemeCtrls").size(), 1u);
}

TEST_F(Pages, PageButtonsSendTheirStatesAndCloseResetsFirst) {
    RecordingPage* page = NewPage();
    void* identity = page->HostIdentity();
    page->spToolPageMax->Click();
    EXPECT_EQ(page->PageState(), page_state::Maximised);
    EXPECT_TRUE(page->spToolPageForm->Visible());
    EXPECT_FALSE(page->spToolPageMax->Visible());
    page->spToolPageForm->Click();
    EXPECT_EQ(page->PageState(), page_state::Normal);
    page->spToolPageMax->Click();
    page->spToolPageClose->Click();
    PumpMessages();
    std::vector<std::string> sent;
    for (const auto& [number, text] : frame.texts) sent.push_back(std::to_string(number) + ":" + text);
    const std::string state = std::to_string(host_msg::PageState) + ":";
    EXPECT_EQ(sent, (std::vector<std::string>{state + "max", state + "reset", state + "max", state + "reset",
                                              std::to_string(host_msg::PageDestroyed) + ":" + DestroyNoticeOf(identity)}));
}

TEST_F(Pages, ClosingFromTheNormalStateSendsNoPageState) {
    RecordingPage* page = NewPage();
    page->spToolPageClose->Click();
    PumpMessages();
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].first, ULONG_PTR{host_msg::PageDestroyed});
}

TEST_F(Pages, ToolButtonsFollowTheToolBarUnlessItIsHidden) {
    RecordingPage* page = NewPage();
    page->pnlToolResize->Show();
    page->SetBounds(0, 0, 700, 400);
    EXPECT_EQ(page->pnlToolResize->Left(), page->ModuleToolbar->Width() - 47);
    EXPECT_EQ(page->pnlToolResize->Top(), page->ModuleToolbar->Top() + 2);
    page->ModuleToolbar->Hide();
    const RECT before = page->pnlToolResize->BoundsRect();
    page->SetBounds(0, 0, 500, 300);
    EXPECT_EQ(page->pnlToolResize->BoundsRect(), before);
}

TEST_F(Pages, CreatedFromAWorkerThreadOnTheMainThread) {
    RecordingPage* page = nullptr;
    std::thread worker([&] { page = NewPage(); });
    while (!page) {
        PumpMessages();
        Sleep(1);
    }
    worker.join();
    EXPECT_EQ(page->createdOn, GetCurrentThreadId());
    EXPECT_EQ(App().Components().size(), 1u);

    std::thread closer([&] { FreeFormOnMainThread(page); });
    while (!App().Components().empty()) {
        PumpMessages();
        Sleep(1);
    }
    closer.join();
}

TEST_F(Pages, ShownModallyFromAWorkerThreadOnTheMainThread) {
    // Whatever type the caller holds the page by.
    const struct {
        const char* through;
        int (*show)(RecordingPage* page);
    } callers[] = {
        {"the page", [](RecordingPage* page) { return page->ShowModal(); }},
        {"a module form", [](RecordingPage* page) { return static_cast<ModuleForm*>(page)->ShowModal(); }},
        {"a form", [](RecordingPage* page) { return static_cast<Form*>(page)->ShowModal(); }},
    };
    for (const auto& caller : callers) {
        RecordingPage* page = NewPage();
        std::atomic<int> result{-1};
        // The modal loop runs inside the main thread's pump: a timer of the
        // module answers the page from there.
        Timer closer(nullptr);
        closer.SetInterval(10);
        closer.OnTimer = [&](Timer* timer) {
            if (!page->Modal() || !IsWindowVisible(page->Handle())) return;
            page->SetModalResult(modal::Ok);
            timer->SetEnabled(false);
        };
        const bool answered = RunOnWorkerWhilePumping([&] { result = caller.show(page); });
        EXPECT_TRUE(answered) << caller.through;
        EXPECT_EQ(result.load(), modal::Ok) << caller.through;
        PumpMessages();
        EXPECT_TRUE(App().Components().empty()) << caller.through;  // a page frees itself once closed
        App().FreeForms();
    }
}

TEST_F(Pages, WithoutAMainFrameAWorkerIsRefusedAndNothingIsLeft) {
    StandIn_SetValue("MainFrame", 0);
    DestroyWindow(frame.window);
    frame.window = nullptr;
    bool refused = false;
    std::thread worker([&] {
        try {
            NewPage();
        } catch (const ModuleError&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(App().Components().empty());
}

TEST_F(Pages, ActivationKeepsTheHostFramesCaptionActive) {
    RecordingPage* page = NewPage();
    page->ShowForm();
    PumpMessages();
    const auto activations = [&] { return frame.activeCaptionRequests; };
    const auto before = activations();
    // The message may make the page really active, which activates it once more.
    SendMessageW(page->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    const auto afterActivation = activations();
    EXPECT_GE(afterActivation, before + 1);
    StandIn_SetValue("MainFrame", 0);  // no lookup by class name here
    SendMessageW(page->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(activations(), afterActivation);
}

TEST_F(Pages, NotifyAndAttachAreAnsweredByThePageItself) {
    RecordingPage* page = NewPage();
    EXPECT_EQ(SendMessageW(page->Handle(), host_msg::Notify, 0, 0), 0);
    HostPageObject hostPage{1};
    SendMessageW(page->Handle(), host_msg::AttachPage, 0, reinterpret_cast<LPARAM>(&hostPage));
    EXPECT_EQ(page->FHostPage, &hostPage);
}

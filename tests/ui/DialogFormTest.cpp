// The base dialogs driven as a user and the host drive them: the title bar,
// maximising, closing, the help key, the skin, modal showing.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "host/modulelib/StandInModuleLib.h"
#include "platform/xp/XPTillerComboBox.h"
#include "platform/AnsiText.h"
#include "platform/Application.h"
#include "platform/ModuleWindow.h"
#include "platform/PngBytes.h"
#include "platform/Timer.h"
#include "support/InMainFrame.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"
#include "ui/DKDJCustomDlg.h"
#include "ui/DialogSkin.h"
#include "ui/FormShadow.h"
#include "ui/MainThreadForms.h"

namespace {

RECT WorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

class Field : public WinControl {
public:
    using WinControl::WinControl;
};

// Keeps the system commands the title bar sends instead of running them, and
// has a field that can take the focus.
class RecordingDialog : public Tfrm_CustomDlgNew {
public:
    using Tfrm_CustomDlgNew::Tfrm_CustomDlgNew;
    std::vector<WPARAM> systemCommands;
    bool recordSystemCommands = true;
    Field* field = nullptr;

protected:
    void FormCreate() override {
        Tfrm_CustomDlgNew::FormCreate();
        field = Make<Field>();
        field->SetBounds(10, 10, 80, 20);
        field->SetTabStop(true);
        field->SetParent(pnl_client);
    }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SYSCOMMAND && recordSystemCommands) {
            systemCommands.push_back(wParam);
            return 0;
        }
        return Tfrm_CustomDlgNew::WndProc(message, wParam, lParam);
    }
};

class Dialogs : public InMainFrame<> {
protected:
    // Shown without a modal loop, its shadow through the show delay.
    template <class T>
    T* ShownDialog() {
        T* dialog = NewForm<T>(&App());
        dialog->ShowForm();
        EXPECT_TRUE(PumpUntil([&] { return dialog->FShadow->Active(); }));
        return dialog;
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }
};

}  // namespace

TEST_F(Dialogs, CreationAttachesTheShadowAndTakesTheHostContextAndSkin) {
    StandIn_SetText("SkinScheme", "Blue");
    StandIn_SetValue("FontSize", 11);
    StandIn_SetValue("ModuleBackColor", 0x123456);
    StandIn_SetValue("TitleFontColor", 0x00FFEE);
    StandIn_SetValue("BottomBarColor", 0x445566);
    auto* dialog = NewForm<Tfrm_CustomDlgNew>(&App());
    ASSERT_NE(dialog->FShadow, nullptr);
    EXPECT_EQ(dialog->FShadow->OwnerForm(), dialog);
    EXPECT_FALSE(dialog->FShadow->Active());
    EXPECT_EQ(dialog->FFuncCode, L"93100-04-01");
    EXPECT_EQ(dialog->FMainFrameHandle, frame.window);
    EXPECT_EQ(dialog->FSkinScheme, L"Blue");
    EXPECT_EQ(dialog->ClientRect(), (RECT{0, 0, 631, 375}));
    EXPECT_EQ(dialog->GetFont().Size(), 11);
    EXPECT_EQ(dialog->GetColor(), 0x123456u);
    EXPECT_EQ(dialog->lblSysTitle->GetFont().TextColor(), 0x00FFEEu);
    EXPECT_EQ(dialog->lblSysTitle->Caption(), L"标题");
    EXPECT_EQ(dialog->pnl_bottom->GetColor(), 0x445566u);
    EXPECT_EQ(WithPrefix(HostLog(), L"SetSkinSchemeCtrls").size(), 1u);
    EXPECT_EQ(GetWindowLongPtrW(dialog->Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);

    StandIn_SetValue("BottomBarColor", 0x778899);
    StandIn_SetValue("TitleBarBackImgStretch", TRUE);
    SendMessageW(dialog->Handle(), host_msg::ApplySkin, 0, 0);
    EXPECT_EQ(dialog->pnl_bottom->GetColor(), 0x778899u);
    EXPECT_TRUE(dialog->pnl_Titile->BackgroundOptions().Contains(TQuorPicOption::poStretch));
    StandIn_SetValue("TitleBarBackImgStretch", FALSE);
    SendMessageW(dialog->Handle(), host_msg::ApplySkin, 0, 0);
    EXPECT_FALSE(dialog->pnl_Titile->BackgroundOptions().Contains(TQuorPicOption::poStretch));
}

TEST_F(Dialogs, SkinPicturesComeFromTheNamedFileOrTheHostFolderAndElseStayBuiltIn) {
    TempDir folder;
    const std::wstring titleBar = folder.Path() + L"bar.png";
    WriteBytes(titleBar, png_bytes::Rgba(3, 35, std::vector<Bgra>(3 * 35, Bgra{1, 2, 3, 255})));
    WriteBytes(folder.Path() + L"logo.png", png_bytes::Rgba(12, 12, std::vector<Bgra>(144, Bgra{9, 9, 9, 255})));
    WriteBytes(folder.Path() + L"broken.png", "not a picture");
    StandIn_SetText("AppPath", ToAnsi(folder.Path()).c_str());
    StandIn_SetText("TitleBarBackImg", ToAnsi(titleBar).c_str());
    StandIn_SetText("TitleBarLogImg", "logo.png");  // relative to the host folder
    auto* dialog = NewForm<Tfrm_CustomDlgNew>(&App());
    EXPECT_EQ(dialog->pnl_Titile->BackgroundPicture().Width(), 3);
    EXPECT_EQ(dialog->btn_SysTitile->PngImg().Width(), 12);

    StandIn_SetText("TitleBarLogImg", "broken.png");
    StandIn_SetText("TitleBarBackImg", "missing.png");
    SendMessageW(dialog->Handle(), host_msg::ApplySkin, 0, 0);
    EXPECT_EQ(dialog->pnl_Titile->BackgroundPicture().Width(), 3);
    EXPECT_EQ(dialog->btn_SysTitile->PngImg().Width(), 12);

    // No separator is put between the folder and the name.
    const std::wstring noSlash = folder.Path().substr(0, folder.Path().size() - 1);
    EXPECT_EQ(SkinPicturePath(L"logo.png", noSlash), L"");
    EXPECT_EQ(SkinPicturePath(L"\\logo.png", noSlash), folder.Path() + L"logo.png");
    EXPECT_EQ(SkinPicturePath(L"", folder.Path()), L"");
}

TEST_F(Dialogs, ARelativeSkinNameFoundInTheCurrentFolderIsUsedAsItIs) {
    TempDir current, host;
    WriteBytes(current.Path() + L"own.png", "x");
    WriteBytes(host.Path() + L"own.png", "x");
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    SetCurrentDirectoryW(current.Path().c_str());
    EXPECT_EQ(SkinPicturePath(L"own.png", host.Path()), L"own.png");
    SetCurrentDirectoryW(before);
    EXPECT_EQ(SkinPicturePath(L"own.png", host.Path()), host.Path() + L"own.png");
}

TEST_F(Dialogs, F1OnTheDialogAsksForHelpButNotFromAFocusedControl) {
    auto* dialog = ShownDialog<RecordingDialog>();
    const auto helps = [&] { return std::count(frame.messages.begin(), frame.messages.end(), UINT{host_msg::Help}); };
    SendMessageW(dialog->Handle(), WM_KEYDOWN, VK_F1, 0);
    EXPECT_EQ(helps(), 1);
    dialog->field->SetFocus();
    SendMessageW(dialog->field->Handle(), WM_KEYDOWN, VK_F1, 0);
    EXPECT_EQ(helps(), 1);
}

TEST_F(Dialogs, HostCloseIsLeftToTheDefaultHandling) {
    auto* dialog = ShownDialog<Tfrm_DKDJCustomDlg>();
    SendMessageW(dialog->Handle(), host_msg::Close, 0, 0);
    PumpMessages();
    ASSERT_EQ(App().Components().size(), 1u);
    EXPECT_TRUE(IsWindowVisible(dialog->Handle()));
}

TEST_F(Dialogs, PressingTheTitleWithAnyButtonStartsTheMoveLoopUnlessMaximised) {
    auto* dialog = ShownDialog<RecordingDialog>();
    const HWND title = dialog->pnl_Titile->Handle();
    SendMessageW(title, WM_LBUTTONDOWN, MK_LBUTTON, At(470, 15));  // on the bar itself
    SendMessageW(title, WM_LBUTTONUP, 0, At(470, 15));
    SendMessageW(title, WM_RBUTTONDOWN, MK_RBUTTON, At(45, 15));  // on the title text
    SendMessageW(title, WM_RBUTTONUP, 0, At(45, 15));
    SendMessageW(dialog->quorPnlTopRight->Handle(), WM_MBUTTONDOWN, MK_MBUTTON, At(5, 5));
    SendMessageW(dialog->quorPnlTopRight->Handle(), WM_MBUTTONUP, 0, At(5, 5));
    EXPECT_EQ(dialog->systemCommands, (std::vector<WPARAM>{0xF017, 0xF017, 0xF017}));

    dialog->sbtn_Max->Show();
    dialog->sbtn_Max->Click();
    ASSERT_TRUE(dialog->Maximized());
    dialog->systemCommands.clear();
    SendMessageW(title, WM_LBUTTONDOWN, MK_LBUTTON, At(200, 15));
    SendMessageW(title, WM_LBUTTONUP, 0, At(200, 15));
    EXPECT_TRUE(dialog->systemCommands.empty());
}

TEST_F(Dialogs, MaximiseFillsTheWorkAreaAndRestoreGivesTheOldPlaceBack) {
    auto* dialog = ShownDialog<Tfrm_DKDJCustomDlg>();
    dialog->sbtn_Max->Show();
    const RECT before = WindowRect(dialog->Handle());
    dialog->sbtn_Max->Click();
    EXPECT_TRUE(dialog->Maximized());
    EXPECT_EQ(WindowRect(dialog->Handle()), WorkArea());
    EXPECT_FALSE(dialog->sbtn_Max->Visible());
    EXPECT_TRUE(dialog->sbtn_restore->Visible());
    EXPECT_FALSE(dialog->FShadow->ShadowShown());

    dialog->sbtn_restore->Click();
    PumpMessages();
    EXPECT_FALSE(dialog->Maximized());
    EXPECT_EQ(WindowRect(dialog->Handle()), before);
    EXPECT_TRUE(dialog->sbtn_Max->Visible());
    EXPECT_FALSE(dialog->sbtn_restore->Visible());
    EXPECT_TRUE(dialog->FShadow->ShadowShown());
}

TEST_F(Dialogs, DoubleClickOnTheTitleMaximisesOnlyWhenTheDialogOffersIt) {
    // The press of a double click starts the move loop as well; here it is
    // only recorded, since no real mouse button would end it.
    auto* dialog = ShownDialog<RecordingDialog>();
    const HWND title = dialog->pnl_Titile->Handle();
    SendMessageW(title, WM_LBUTTONDBLCLK, MK_LBUTTON, At(45, 15));
    SendMessageW(title, WM_LBUTTONUP, 0, At(45, 15));
    EXPECT_FALSE(dialog->Maximized());
    dialog->sbtn_Max->Show();
    SendMessageW(title, WM_LBUTTONDBLCLK, MK_LBUTTON, At(300, 15));
    SendMessageW(title, WM_LBUTTONUP, 0, At(300, 15));
    EXPECT_TRUE(dialog->Maximized());
    SendMessageW(title, WM_LBUTTONDBLCLK, MK_LBUTTON, At(300, 15));
    SendMessageW(title, WM_LBUTTONUP, 0, At(300, 15));
    EXPECT_FALSE(dialog->Maximized());
}

TEST_F(Dialogs, TheModuleDialogIsCentredOnTheMainFrameTheBaseOnTheDesktop) {
    SetWindowPos(frame.window, nullptr, 40, 30, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    auto* own = ShownDialog<Tfrm_DKDJCustomDlg>();
    EXPECT_EQ(WindowRect(own->Handle()), (RECT{40 + (900 - 769) / 2, 30 + (700 - 499) / 2, 40 + (900 - 769) / 2 + 769,
                                              30 + (700 - 499) / 2 + 499}));
    auto* base = ShownDialog<Tfrm_CustomDlgNew>();
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    EXPECT_EQ(WindowRect(base->Handle()).left, GetSystemMetrics(SM_XVIRTUALSCREEN) + (width - 631) / 2);
    EXPECT_EQ(WindowRect(base->Handle()).top, GetSystemMetrics(SM_YVIRTUALSCREEN) + (height - 375) / 2);
}

TEST_F(Dialogs, TheModuleDialogFreesItselfOnCloseWithItsShadow) {
    auto* dialog = ShownDialog<Tfrm_DKDJCustomDlg>();
    const HWND shadow = dialog->FShadow->Handle();
    EXPECT_EQ(dialog->pnlDlgClient->Parent(), dialog->pnlDlgBackground);
    EXPECT_EQ(dialog->pnlDlgBackground->Parent(), dialog->pnl_client);
    EXPECT_EQ(dialog->pnlDlgClient->ClientRect(), dialog->pnl_client->ClientRect());
    dialog->sbtn_Close->Click();
    PumpMessages();
    EXPECT_TRUE(App().Components().empty());
    EXPECT_FALSE(IsWindow(shadow));
}

TEST_F(Dialogs, ComboInputMethodIsTheUsersForChineseAndEnglishOtherwise) {
    StandIn_SetText("UserConfig:RunParameter/SysIME", ToAnsi(L"微软拼音").c_str());
    auto* dialog = NewForm<Tfrm_DKDJCustomDlg>(&App());
    auto* combo = dialog->Make<TXPTillerComboBox>();
    const struct {
        ImeMode before, after;
        const wchar_t* name;
    } cases[] = {{ImeMode::imChinese, ImeMode::imOpen, L"微软拼音"},
                 {ImeMode::imOpen, ImeMode::imOpen, L"微软拼音"},
                 {ImeMode::imDontCare, ImeMode::imClose, L"英语"},
                 {ImeMode::imAlpha, ImeMode::imClose, L"英语"}};
    for (const auto& c : cases) {
        combo->SetImeMode(c.before);
        dialog->ApplyComboIme(combo);
        EXPECT_EQ(combo->GetImeMode(), c.after);
        EXPECT_EQ(combo->ImeName(), c.name);
    }
    StandIn_Reset();
    combo->SetImeMode(ImeMode::imChinese);
    dialog->ApplyComboIme(combo);
    EXPECT_EQ(combo->ImeName(), L"-请选择-") << "the default without a configured one";
    dialog->ApplyComboIme(dialog->pnlDlgClient);  // anything else is left alone
}

TEST_F(Dialogs, TheBaseDialogOnlyHidesOnCloseAndItsOpenerFreesIt) {
    auto* dialog = ShownDialog<Tfrm_CustomDlgNew>();
    const HWND shadow = dialog->FShadow->Handle();
    dialog->sbtn_Close->Click();
    PumpMessages();
    ASSERT_EQ(App().Components().size(), 1u);
    EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
    EXPECT_FALSE(IsWindowVisible(shadow));
    FreeFormOnMainThread(dialog);
    EXPECT_TRUE(App().Components().empty());
    EXPECT_FALSE(IsWindow(shadow));
}

TEST_F(Dialogs, ShowModalAnswersTheModalResultTheDialogSet) {
    auto* dialog = NewForm<Tfrm_CustomDlgNew>(&App());
    PostToModule([&] { dialog->SetModalResult(modal::Ok); });
    EXPECT_EQ(dialog->ShowModal(), modal::Ok);
    PostToModule([&] { dialog->sbtn_Close->Click(); });
    EXPECT_EQ(dialog->ShowModal(), modal::Cancel);
    EXPECT_FALSE(dialog->FShadow->ShadowShown());
    FreeFormOnMainThread(dialog);

    auto* own = NewForm<Tfrm_DKDJCustomDlg>(&App());
    PostToModule([&] { own->sbtn_Close->Click(); });
    EXPECT_EQ(own->ShowModal(), modal::Cancel);
    PumpMessages();
    EXPECT_TRUE(App().Components().empty());
}

TEST_F(Dialogs, FromAWorkerThreadTheDialogIsMadeShownAndClosedOnTheMainThread) {
    // Whatever type the caller holds the dialog by.
    const struct {
        const char* through;
        int (*show)(Tfrm_DKDJCustomDlg* dialog);
    } callers[] = {
        {"the dialog", [](Tfrm_DKDJCustomDlg* dialog) { return dialog->ShowModal(); }},
        {"a form", [](Tfrm_DKDJCustomDlg* dialog) { return static_cast<Form*>(dialog)->ShowModal(); }},
    };
    for (const auto& caller : callers) {
        std::atomic<Tfrm_DKDJCustomDlg*> dialog{nullptr};
        std::atomic<int> result{-1};
        DWORD shownOn = 0;
        // The modal loop runs inside the main thread's pump: a timer of the
        // module answers the dialog from there.
        Timer closer(nullptr);
        closer.SetInterval(10);
        closer.OnTimer = [&](Timer* timer) {
            Tfrm_DKDJCustomDlg* shown = dialog.load();
            if (!shown || !shown->HandleAllocated() || !IsWindowVisible(shown->Handle()) || !shown->Modal()) return;
            shownOn = GetWindowThreadProcessId(shown->Handle(), nullptr);
            shown->SetModalResult(modal::Ok);
            timer->SetEnabled(false);
        };
        const bool answered = RunOnWorkerWhilePumping([&] {
            Tfrm_DKDJCustomDlg* made = NewForm<Tfrm_DKDJCustomDlg>(&App());
            dialog = made;
            result = caller.show(made);
        });
        EXPECT_TRUE(answered) << caller.through;
        EXPECT_EQ(result.load(), modal::Ok) << caller.through;
        EXPECT_EQ(shownOn, GetCurrentThreadId()) << caller.through;
        PumpMessages();
        EXPECT_TRUE(App().Components().empty()) << caller.through;
        App().FreeForms();
    }
}

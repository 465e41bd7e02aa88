#pragma once
// The annual records list page as the host shows it, over the stand-in
// services and their sample employer, and the clerk's hands at it: the
// page's controls, the check-results list while it shows modally, and what
// the message service was told and asked.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ServicesFixture.h"
#include "contracts/ModuleExports.h"
#include "controls/ButtonStage.h"
#include "entry/KESTRALOView.h"
#include "entry/KESTSBErrList.h"
#include "support/InMainFrame.h"
#include "support/ModalHand.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

extern "C" BOOL __stdcall ShowKESTRALOFill(HWND appHandle, LONG_PTR hostValue, char** paramText);

// 清除, and 关闭 when the list is still open after it: a hand never leaves
// the list showing.
inline void ClearThenClose(Tfrm_KESTSBErrList& dialog) {
    dialog.btnClear->Click();
    if (dialog.ModalResult() == modal::None) dialog.VELSpeedButton1->Click();
}

// What the check-results list showed when the hand looked.
struct ShownErrList {
    std::vector<std::vector<std::wstring>> rows;  // the visible columns' texts
    std::wstring footer;                          // the count under the work numbers
};

inline ShownErrList ReadErrList(Tfrm_KESTSBErrList& dialog) {
    ShownErrList shown;
    VirtualTree& tree = *dialog.Grid().Frame().vstMain;
    for (unsigned i = 0; i < tree.RootNodeCount(); ++i) {
        std::vector<std::wstring> texts;
        for (int column = 1; column <= 6; ++column) {
            std::wstring text;
            tree.OnGetText(tree, tree.RootChild(i), column, TextType::Normal, text);
            texts.push_back(text);
        }
        shown.rows.push_back(texts);
    }
    const auto& footer = dialog.Grid().FooterValues();
    if (footer.size() > 1) shown.footer = footer[1];
    return shown;
}

class ListPageStage : public InMainFrame<WithServices> {
protected:
    void SetUp() override {
        InMainFrame<WithServices>::SetUp();
        services.Reset();
        StandIn_SetShowProc(ShowAsTopLevel);
        shownPage = nullptr;
    }
    void TearDown() override {
        services.FailOn(L"");
        InMainFrame<WithServices>::TearDown();
    }

    // The host shows the page and its first show runs to the end of the
    // check of the year's data.
    Tfrm_KESTRALOView& OpenPage() {
        char text[] = "Page=Fill;";
        char* pointer = text;
        EXPECT_TRUE(ShowKESTRALOFill(frame.window, 0x93, &pointer));
        EXPECT_NE(shownPage, nullptr);
        auto* page = dynamic_cast<Tfrm_KESTRALOView*>(WinControl::FromHandle(shownPage->window));
        EXPECT_NE(page, nullptr);
        WaitForChecks(1);
        return *page;
    }
    // Until `count` checks of the year's data have ended since the test began.
    void WaitForChecks(std::size_t count) {
        EXPECT_TRUE(PumpUntil([&] { return Ended(L"Tfrm_KESTRALOView.CheckAnnualData") >= count; }, 8000));
        PumpMessages();
    }
    std::size_t Ended(const std::wstring& routine) const {
        return WithPrefix(services.Trace(), L"TraceLeave\t" + routine + L"\t").size();
    }
    // The message service's records of one kind ("ShowMsg", "ConfirmMsg"),
    // without the kind.
    std::vector<std::wstring> Told(const std::wstring& kind) const {
        std::vector<std::wstring> found;
        for (const std::wstring& call : WithPrefix(services.Calls(), kind + L"\t"))
            found.push_back(call.substr(kind.size() + 1));
        return found;
    }
    std::vector<std::wstring> Messages() const {
        std::vector<std::wstring> texts;
        for (const std::wstring& shown : Told(L"ShowMsg")) texts.push_back(shown.substr(0, shown.rfind(L'\t')));
        return texts;
    }
    std::vector<std::wstring> Questions() const {
        std::vector<std::wstring> texts;
        for (const std::wstring& asked : Told(L"ConfirmMsg")) texts.push_back(asked.substr(0, asked.find(L'\t')));
        return texts;
    }

    static std::vector<std::wstring> Column(Tfrm_KESTRALOView& page, int column) {
        std::vector<std::wstring> texts;
        VirtualTree& tree = *page.Grid().Frame().vstMain;
        for (unsigned i = 0; i < tree.RootNodeCount(); ++i) {
            std::wstring text;
            tree.OnGetText(tree, tree.RootChild(i), column, TextType::Normal, text);
            texts.push_back(text);
        }
        return texts;
    }
    // The clerk ticks the rows whose name column (4) shows one of `names`.
    static void Tick(Tfrm_KESTRALOView& page, const std::vector<std::wstring>& names) {
        VirtualTree& tree = *page.Grid().Frame().vstMain;
        tree.ClearSelection();
        const std::vector<std::wstring> shown = Column(page, 4);
        for (unsigned i = 0; i < shown.size(); ++i)
            if (std::find(names.begin(), names.end(), shown[i]) != names.end())
                tree.SetSelected(tree.RootChild(i), true);
    }
    static void Click(WinControl& control) {
        button_stage::ClickOn(control);
        PumpMessages();
    }

    static inline ModulePageForm* shownPage = nullptr;

private:
    static BOOL __stdcall ShowAsTopLevel(LONG_PTR, ModulePageForm* form, const char*) {
        shownPage = form;
        SetWindowPos(form->window, HWND_TOP, 0, 0, 1000, 640, SWP_NOACTIVATE);
        ShowWindow(form->window, SW_SHOW);
        return TRUE;
    }
};

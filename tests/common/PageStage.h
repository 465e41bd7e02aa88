#pragma once
// A page shown as the host shows it, over the stand-in services with their
// sample employer loaded afresh: the host's show procedure puts the page on
// the desktop as a window of its own, and what the message service was told
// is read back.
#include <windows.h>

#include <string>
#include <vector>

#include "common/ServicesFixture.h"
#include "host/modulelib/StandInModuleLib.h"
#include "support/InMainFrame.h"
#include "support/TestSupport.h"

class PageStage : public InMainFrame<WithServices> {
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

    // The message service's records of one kind, without the kind, and the
    // plain messages' texts.
    std::vector<std::wstring> Told(const std::wstring& kind) const { return ToldOfKind(services, kind); }
    std::vector<std::wstring> Messages() const { return MessageTexts(services); }

    // The page the module last handed to the host.
    static inline ModulePageForm* shownPage = nullptr;

private:
    static BOOL __stdcall ShowAsTopLevel(LONG_PTR, ModulePageForm* form, const char*) {
        shownPage = form;
        SetWindowPos(form->window, HWND_TOP, 0, 0, 1000, 640, SWP_NOACTIVATE);
        ShowWindow(form->window, SW_SHOW);
        return TRUE;
    }
};

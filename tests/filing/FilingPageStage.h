#pragma once
// The filing pages as the host shows them, and the clerk's hand on them and
// on their dialogs: the page export called as the host calls it, the page
// embedded in the test's main frame once its start timer has run; presses
// and clicks as window messages; a hand that acts inside a dialog's modal
// loop.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ServicesFixture.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "support/EmbedPage.h"
#include "support/InMainFrame.h"
#include "support/Waiting.h"

using PageExportProc = BOOL(__stdcall*)(HWND appHandle, LONG_PTR hostValue, char** paramText);

class FilingPageStage : public InMainFrame<WithServices> {
protected:
    void SetUp() override {
        InMainFrame<WithServices>::SetUp();
        StandIn_SetShowProc(EmbedShownPage);
        hostFrame_ = frame.window;
        shown_.clear();
    }

    // The page the export handed over, once its start timer has run; nothing
    // when the export or the start failed.
    template <class Page>
    Page* OpenPage(PageExportProc show) {
        char text[] = "";
        char* pointer = text;
        if (!show(frame.window, 0x93, &pointer) || shown_.size() != 1) return nullptr;
        auto* page = dynamic_cast<Page*>(App().Components().back());
        if (!page) return nullptr;
        if (!PumpUntil([&] { return !page->tmrInit->Enabled(); })) return nullptr;
        PumpMessages();
        return page;
    }
    // Every page freed, so that the next OpenPage makes a new one.
    void ClosePages() {
        App().FreeForms();
        PumpMessages();
        shown_.clear();
    }
    const std::vector<ModulePageForm*>& Shown() const { return shown_; }

    static void Press(WinControl* control) {
        SendMessageW(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 6));
        SendMessageW(control->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
        PumpMessages();
    }

private:
    static BOOL __stdcall EmbedShownPage(LONG_PTR, ModulePageForm* form, const char*) {
        shown_.push_back(form);
        EmbedPage(hostFrame_, form->window, 1100, 560);
        return TRUE;
    }
    static inline std::vector<ModulePageForm*> shown_;
    static inline HWND hostFrame_ = nullptr;
};

// A press of the left button where a clerk would put it.
inline void ClickAt(HWND window, POINT p) {
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

// A click in the middle of a windowless control, through its parent window.
inline void ClickControl(Control* control) {
    ClickAt(control->Parent()->Handle(),
            POINT{control->Left() + control->Width() / 2, control->Top() + control->Height() / 2});
}

// The clerk at a dialog of this process: once a visible window of that
// caption shows, its steps run in turn from a thread timer (which the
// dialog's modal loop runs), one a tick; a step that answers false is tried
// again on the next tick.
template <class Dialog>
class DialogHand {
public:
    using Step = std::function<bool(Dialog&)>;
    DialogHand(std::wstring caption, std::vector<Step> steps) : caption_(std::move(caption)), steps_(std::move(steps)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    DialogHand(std::wstring caption, Step step) : DialogHand(std::move(caption), std::vector<Step>{std::move(step)}) {}
    ~DialogHand() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    DialogHand(const DialogHand&) = delete;
    DialogHand& operator=(const DialogHand&) = delete;

    // Ticks on which the dialog was there, and steps done.
    int seen = 0;
    std::size_t done = 0;
    bool Finished() const { return done == steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        DialogHand* hand = current_;
        if (!hand || hand->Finished()) return;
        HWND window = FindWindowW(nullptr, hand->caption_.c_str());
        if (!window || !IsWindowVisible(window)) return;
        auto* dialog = dynamic_cast<Dialog*>(WinControl::FromHandle(window));
        if (!dialog) return;
        ++hand->seen;
        if (hand->steps_[hand->done](*dialog)) ++hand->done;
    }
    static inline DialogHand* current_ = nullptr;
    std::wstring caption_;
    std::vector<Step> steps_;
    UINT_PTR timer_ = 0;
};

inline DATE Day(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0) {
    SYSTEMTIME time{year, month, 0, day, hour, minute, second, 0};
    DATE date = 0;
    SystemTimeToVariantTime(&time, &date);
    return date;
}

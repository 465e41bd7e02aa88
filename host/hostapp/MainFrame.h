#pragma once
// The host's main frame window, of the class the module looks for. It runs
// the module's routines on the main thread (0x556), embeds the pages the
// module shows through ModuleFormShowProc, and keeps the notices the module's
// pages send it (WM_COPYDATA, help, activation).
#include <windows.h>

#include <string>
#include <vector>

#include "host/hostapp/PageHost.h"

struct CopyDataRecord {
    ULONG_PTR number;
    std::string text;  // as sent: the system code page
};

class MainFrame {
public:
    // Registers the window class, shows the frame and takes over the host
    // library's show routine; throws std::runtime_error when Windows refuses
    // the class or the window. One frame at a time: the show routine has no
    // room for a context.
    explicit MainFrame(HINSTANCE instance);
    ~MainFrame();
    MainFrame(const MainFrame&) = delete;
    MainFrame& operator=(const MainFrame&) = delete;

    HWND Window() const { return window_; }
    // Notices are only ever delivered on the frame's own thread, so the list
    // needs no lock as long as it is read there.
    const std::vector<CopyDataRecord>& CopyData() const { return copyData_; }
    const std::vector<ShownPageRecord>& ShownPages() const { return pages_.Shown(); }
    const std::vector<PageNotice>& PageNotices() const { return pages_.Notices(); }
    // The pages shown and not yet destroyed, by identity.
    std::vector<ModulePageForm*> OpenPages() const { return pages_.OpenPages(); }

    // Each sends its message to an open page and answers the page's answer;
    // 0 when the frame holds no page of that identity.
    LRESULT ClosePage(ModulePageForm* identity) const;
    LRESULT ReskinPage(ModulePageForm* identity) const;
    LRESULT NotifyPage(ModulePageForm* identity, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static BOOL __stdcall ShowPageRoutine(LONG_PTR hostValue, ModulePageForm* form, const char* paramText) noexcept;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT OnRunInMainThread(WPARAM routine, LPARAM data);
    LRESULT OnCopyData(const COPYDATASTRUCT* data);
    LRESULT OnSize(WPARAM kind, LPARAM size);
    LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    ATOM windowClass_ = 0;
    HWND window_ = nullptr;
    std::vector<CopyDataRecord> copyData_;
    PageHost pages_;
};

// The host's message loop, for a while: dispatches whatever arrives until
// `milliseconds` have passed.
void PumpMessagesFor(DWORD milliseconds);

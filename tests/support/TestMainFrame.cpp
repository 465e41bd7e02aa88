#include "support/TestMainFrame.h"

#include "contracts/HostMessages.h"

TestMainFrame::TestMainFrame() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kMainFrameClass;
    RegisterClassA(&wc);
    current = this;
    window = CreateWindowA(kMainFrameClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr, wc.hInstance,
                           nullptr);
}

TestMainFrame::~TestMainFrame() {
    DestroyWindow(window);
    UnregisterClassA(kMainFrameClass, GetModuleHandleW(nullptr));
    current = nullptr;
}

LRESULT CALLBACK TestMainFrame::Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (!current) return DefWindowProcA(w, m, wp, lp);
    switch (m) {
        case WM_COPYDATA: {
            auto* data = reinterpret_cast<COPYDATASTRUCT*>(lp);
            current->texts.emplace_back(data->dwData, static_cast<const char*>(data->lpData));
            current->countsOfBytes.push_back(data->cbData);
            current->lastSender = reinterpret_cast<HWND>(wp);
            return 1;
        }
        case host_msg::RunInMainThread:
            return reinterpret_cast<MainThreadRoutine>(wp)(reinterpret_cast<void*>(lp));
        case host_msg::Help:
        case WM_NCACTIVATE:
            current->messages.push_back(m);
            if (m == WM_NCACTIVATE && wp) ++current->activeCaptionRequests;
            return m == WM_NCACTIVATE ? TRUE : 0;
        default:
            return DefWindowProcA(w, m, wp, lp);
    }
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpMessagesFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        PumpMessages();
        Sleep(5);
    }
    PumpMessages();
}

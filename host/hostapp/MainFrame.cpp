#include "host/hostapp/MainFrame.h"

#include <iterator>
#include <stdexcept>

#include "contracts/HostMessages.h"

namespace {

constexpr wchar_t kCaption[] = L"代扣代缴 - 外籍人年度清算";
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The module finds the frame by its ANSI class name; the wide name is made
// from the same constant so the two cannot drift apart.
std::wstring ClassName() { return std::wstring(std::begin(kMainFrameClass), std::end(kMainFrameClass) - 1); }

}  // namespace

MainFrame::MainFrame(HINSTANCE instance) : instance_(instance) {
    const std::wstring className = ClassName();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    windowClass_ = RegisterClassExW(&windowClass);
    if (!windowClass_) throw std::runtime_error("cannot register the main frame's window class");

    CreateWindowExW(0, className.c_str(), kCaption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                    CW_USEDEFAULT, kWidth, kHeight, nullptr, nullptr, instance_, this);
    if (!window_) {
        UnregisterClassW(className.c_str(), instance_);
        throw std::runtime_error("cannot create the main frame window");
    }
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
}

MainFrame::~MainFrame() {
    if (window_) DestroyWindow(window_);
    UnregisterClassW(ClassName().c_str(), instance_);
}

LRESULT CALLBACK MainFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        if (message == WM_NCCREATE) {
            auto* frame = static_cast<MainFrame*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            frame->window_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
        }
        auto* frame = reinterpret_cast<MainFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!frame) return DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            frame->window_ = nullptr;
        }
        return frame->Handle(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT MainFrame::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case host_msg::RunInMainThread: return OnRunInMainThread(wParam, lParam);
    case WM_COPYDATA: return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT MainFrame::OnRunInMainThread(WPARAM routine, LPARAM data) {
    auto run = reinterpret_cast<MainThreadRoutine>(routine);
    return run ? run(reinterpret_cast<void*>(data)) : 0;
}

LRESULT MainFrame::OnCopyData(const COPYDATASTRUCT* data) {
    if (!data) return FALSE;
    std::string text;
    if (data->lpData && data->cbData > 0) text.assign(static_cast<const char*>(data->lpData), data->cbData);
    // Senders count the terminating zero or not; the record holds the text alone.
    while (!text.empty() && text.back() == '\0') text.pop_back();
    copyData_.push_back({data->dwData, text});
    return TRUE;
}

void PumpMessagesFor(DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

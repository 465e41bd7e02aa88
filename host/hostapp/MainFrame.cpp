#include "host/hostapp/MainFrame.h"

#include <iterator>
#include <stdexcept>

#include "contracts/HostMessages.h"
#include "host/modulelib/StandInModuleLib.h"

namespace {

constexpr wchar_t kCaption[] = L"代扣代缴 - 外籍人年度清算";
// Wide enough for every column of the declaration page's grid, as the host's
// frame is on the clerks' screens.
constexpr int kWidth = 1024;
constexpr int kHeight = 640;

// The module finds the frame by its ANSI class name; the wide name is made
// from the same constant so the two cannot drift apart.
std::wstring ClassName() { return std::wstring(std::begin(kMainFrameClass), std::end(kMainFrameClass) - 1); }

// The frame the host library hands pages to.
MainFrame* embeddingFrame = nullptr;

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
    embeddingFrame = this;
    StandIn_SetShowProc(ShowPageRoutine);
}

MainFrame::~MainFrame() {
    if (embeddingFrame == this) {
        StandIn_SetShowProc(nullptr);
        embeddingFrame = nullptr;
    }
    if (window_) DestroyWindow(window_);
    UnregisterClassW(ClassName().c_str(), instance_);
}

LRESULT MainFrame::ClosePage(ModulePageForm* identity) const { return pages_.Send(identity, host_msg::Close, 0, 0); }

LRESULT MainFrame::ReskinPage(ModulePageForm* identity) const {
    return pages_.Send(identity, host_msg::ApplySkin, 0, 0);
}

LRESULT MainFrame::NotifyPage(ModulePageForm* identity, WPARAM wParam, LPARAM lParam) const {
    return pages_.Send(identity, host_msg::Notify, wParam, lParam);
}

// Called by the host library inside the module's ModuleFormShowProc, on the
// thread that shows the page: the module's pages live on the main thread.
BOOL __stdcall MainFrame::ShowPageRoutine(LONG_PTR hostValue, ModulePageForm* form, const char* paramText) noexcept {
    try {
        MainFrame* frame = embeddingFrame;
        if (!frame || !frame->window_) return FALSE;
        return frame->pages_.Show(frame->window_, hostValue, form, paramText);
    } catch (...) {
        return FALSE;
    }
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
    case host_msg::Help: return OnHelp(wParam, lParam);
    case WM_NCACTIVATE: return OnNcActivate(wParam, lParam);
    case WM_SIZE: return OnSize(wParam, lParam);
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
    if (data->dwData == host_msg::PageState) pages_.OnPageState(text);
    if (data->dwData == host_msg::PageDestroyed) pages_.OnPageDestroyed(text);
    return TRUE;
}

LRESULT MainFrame::OnSize(WPARAM kind, LPARAM) {
    // A minimised frame has no client area; the pages keep their size for
    // when it comes back.
    if (kind != SIZE_MINIMIZED) pages_.FitAll(window_);
    return 0;
}

LRESULT MainFrame::OnHelp(WPARAM wParam, LPARAM lParam) {
    pages_.OnHelp(wParam, lParam);
    return 0;
}

// A page may send this to keep the frame's caption lit while a pop-up of its
// own has the focus; the system sends it too. Both are kept, and the frame
// paints its caption as asked either way.
LRESULT MainFrame::OnNcActivate(WPARAM wParam, LPARAM lParam) {
    pages_.OnActivation(wParam, lParam);
    return DefWindowProcW(window_, WM_NCACTIVATE, wParam, lParam);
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

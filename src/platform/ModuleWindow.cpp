#include "platform/ModuleWindow.h"

#include <deque>

#include "platform/Application.h"
#include "platform/ModuleError.h"
#include "platform/Timer.h"

namespace {

constexpr wchar_t kClass[] = L"Kestral.ModuleWindow";
constexpr UINT kRunPosted = WM_APP + 0x40;
HWND window = nullptr;
std::deque<std::function<void()>> posted;
int dispatchDepth = 0;
bool deferred = false;

LRESULT CALLBACK ModuleWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        switch (message) {
            case WM_TIMER:
                Timer::Dispatch(static_cast<UINT_PTR>(wParam));
                return 0;
            case kRunPosted: {
                if (posted.empty()) return 0;
                if (dispatchDepth > 0) {
                    deferred = true;
                    return 0;
                }
                std::function<void()> work = std::move(posted.front());
                posted.pop_front();
                work();
                return 0;
            }
            default:
                return DefWindowProcW(hwnd, message, wParam, lParam);
        }
    } catch (...) {
        ReportCurrentException(L"ModuleWindow");
        return 0;
    }
}

}  // namespace

HWND ModuleWindow() {
    if (!window) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = ModuleWindowProc;
        wc.hInstance = ModuleInstance();
        wc.lpszClassName = kClass;
        RegisterClassExW(&wc);
        window = CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ModuleInstance(), nullptr);
        if (!window) throw ModuleError(L"无法创建模块消息窗口");
    }
    return window;
}

void PostToModule(std::function<void()> work) {
    posted.push_back(std::move(work));
    PostMessageW(ModuleWindow(), kRunPosted, 0, 0);
}

void EnterDispatch() { ++dispatchDepth; }

void LeaveDispatch() {
    if (--dispatchDepth == 0 && deferred && window) {
        deferred = false;
        for (size_t i = 0; i < posted.size(); ++i) PostMessageW(window, kRunPosted, 0, 0);
    }
}

void DestroyModuleWindow() {
    posted.clear();
    if (window) DestroyWindow(window);
    window = nullptr;
    UnregisterClassW(kClass, ModuleInstance());
}

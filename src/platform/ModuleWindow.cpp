#include "platform/ModuleWindow.h"

#include <deque>

#include "platform/Application.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"
#include "platform/Timer.h"

namespace {

constexpr wchar_t kClass[] = L"Kestral.ModuleWindow";
constexpr UINT kRunPosted = WM_APP + 0x40;
HWND window = nullptr;
std::deque<std::function<void()>> posted;
int dispatchDepth = 0;
bool deferred = false;

void RunPosted() {
    if (posted.empty()) return;
    if (dispatchDepth > 0) {
        deferred = true;
        return;
    }
    std::function<void()> work = std::move(posted.front());
    posted.pop_front();
    work();
}

// Timers and posted work run here, inside the one catch site.
LRESULT CALLBACK ModuleWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return Guarded(L"ModuleWindow", LRESULT{0}, [&]() -> LRESULT {
        switch (message) {
            case WM_TIMER:
                Timer::Dispatch(static_cast<UINT_PTR>(wParam));
                return 0;
            case kRunPosted:
                RunPosted();
                return 0;
            default:
                return DefWindowProcW(hwnd, message, wParam, lParam);
        }
    });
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

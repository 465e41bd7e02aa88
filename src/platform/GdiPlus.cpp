#include "platform/GdiPlus.h"

#include <windows.h>
// WIN32_LEAN_AND_MEAN leaves out the COM types GDI+ declares itself with.
#include <objidl.h>
#include <gdiplus.h>

#include <mutex>

#include "platform/Guarded.h"

namespace {

struct GdiPlusState {
    std::mutex lock;
    ULONG_PTR token = 0;
    bool running = false;
    // Without the background thread GDI+ wants its notification hook on a
    // thread that pumps messages; the hook must come off on that same thread.
    Gdiplus::NotificationUnhookProc unhook = nullptr;
    ULONG_PTR hookToken = 0;
    DWORD hookThread = 0;
};

GdiPlusState& State() {
    static GdiPlusState state;
    return state;
}

void Hook(GdiPlusState& state, const Gdiplus::GdiplusStartupOutput& output) {
    if (!output.NotificationHook || !output.NotificationUnhook) return;
    ULONG_PTR hookToken = 0;
    if (output.NotificationHook(&hookToken) != Gdiplus::Ok) return;
    state.unhook = output.NotificationUnhook;
    state.hookToken = hookToken;
    state.hookThread = GetCurrentThreadId();
}

void Unhook(GdiPlusState& state) {
    // From another thread the hook's window cannot be destroyed; stopping
    // GDI+ drops the hook with everything else.
    if (state.unhook && state.hookThread == GetCurrentThreadId()) state.unhook(state.hookToken);
    state.unhook = nullptr;
    state.hookToken = 0;
    state.hookThread = 0;
}

}  // namespace

// These may run on any thread, where the host's log may not be written:
// their failures (only the lock can fail) go to the debugger output.

bool EnsureGdiPlus() noexcept {
    return Guarded(L"EnsureGdiPlus", false, [] {
        GdiPlusState& state = State();
        std::lock_guard guard(state.lock);
        if (state.running) return true;
        Gdiplus::GdiplusStartupInput input;
        input.SuppressBackgroundThread = TRUE;
        Gdiplus::GdiplusStartupOutput output;
        ULONG_PTR token = 0;
        if (Gdiplus::GdiplusStartup(&token, &input, &output) != Gdiplus::Ok) return false;
        state.token = token;
        state.running = true;
        Hook(state, output);
        return true;
    }, ReportTo::Debugger);
}

bool GdiPlusRunning() noexcept {
    return Guarded(L"GdiPlusRunning", false, [] {
        GdiPlusState& state = State();
        std::lock_guard guard(state.lock);
        return state.running;
    }, ReportTo::Debugger);
}

void ShutdownGdiPlus() noexcept {
    GuardedToDebugger(L"ShutdownGdiPlus", [] {
        GdiPlusState& state = State();
        std::lock_guard guard(state.lock);
        if (!state.running) return;
        Unhook(state);
        Gdiplus::GdiplusShutdown(state.token);
        state.token = 0;
        state.running = false;
    });
}

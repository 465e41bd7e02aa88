#include "controls/PostionCheckThread.h"

#include "platform/Guarded.h"

TPostionCheckThread::TPostionCheckThread(HWND bubble, HWND control) : bubble_(bubble), control_(control) {
    wake_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // The reference is dropped by the thread itself on its way out.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ThreadProc),
                            &module_))
        module_ = nullptr;
    thread_ = CreateThread(nullptr, 0, ThreadProc, this, CREATE_SUSPENDED, nullptr);
    if (!thread_ && module_) {
        FreeLibrary(module_);
        module_ = nullptr;
    }
}

TPostionCheckThread::~TPostionCheckThread() {
    Terminate();
    WaitFor();
    if (thread_) CloseHandle(thread_);
    if (wake_) CloseHandle(wake_);
}

void TPostionCheckThread::Start() {
    if (started_ || !thread_) return;
    started_ = true;
    ResumeThread(thread_);
}

void TPostionCheckThread::Terminate() {
    terminated_ = true;
    if (wake_) SetEvent(wake_);
}

bool TPostionCheckThread::Running() const {
    return thread_ && WaitForSingleObject(thread_, 0) == WAIT_TIMEOUT;
}

void TPostionCheckThread::WaitFor() {
    // The module's unload can run on this very thread, when its last module
    // reference goes on the way out: waiting for itself would never end.
    if (!thread_ || GetThreadId(thread_) == GetCurrentThreadId()) return;
    // A thread never started still has to run to its end to drop its
    // module reference; it sees the termination at once.
    if (!started_) {
        started_ = true;
        ResumeThread(thread_);
    }
    for (;;) {
        // Handles the messages sent to this thread (the thread's move among
        // them) and leaves everything posted in the queue. A move sent
        // before the wait began counts too: hence the look first.
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &thread_, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
        if (woke != WAIT_OBJECT_0 + 1) break;
    }
}

DWORD WINAPI TPostionCheckThread::ThreadProc(void* self) {
    auto* thread = static_cast<TPostionCheckThread*>(self);
    const HMODULE module = thread->module_;
    Guarded(L"TPostionCheckThread.Execute", [thread] { thread->Execute(); });
    if (module) FreeLibraryAndExitThread(module, 0);
    return 0;
}

bool TPostionCheckThread::Pause() {
    return WaitForSingleObject(wake_, PollMilliseconds) == WAIT_TIMEOUT && !terminated_;
}

void TPostionCheckThread::Execute() {
    RECT last{0, 0, 0, 0};
    while (!terminated_ && IsWindow(bubble_) && IsWindow(control_)) {
        if (!IsWindowEnabled(control_)) {
            if (!Pause()) break;
            continue;
        }
        RECT now;
        if (!GetWindowRect(control_, &now)) break;
        if (EqualRect(&now, &last)) {
            if (!Pause()) break;
            continue;
        }
        // Blocks until the bubble has moved; a bubble window that goes away
        // meanwhile answers at once.
        SendMessageW(bubble_, WM_HINT_FOLLOW, reinterpret_cast<WPARAM>(control_), 0);
        last = now;
    }
}

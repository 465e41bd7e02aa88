#pragma once
// The companion thread of the error-hint bubble: it watches the control's
// screen rectangle and, when it changed, asks the bubble to follow by a
// blocking message that runs on the user-interface thread. It touches only
// window handles, so the bubble's fields change on that thread alone.
//
// It must never hang either side:
// - it ends by itself when either window is gone, and waits between polls on
//   an event, so that Terminate wakes it at once;
// - WaitFor keeps handling messages sent to the waiting thread, because the
//   follow thread may be blocked sending the bubble its move just then;
// - it holds a reference on the module while it runs, so that the library
//   cannot be unmapped (nor its detach run under the loader lock, where a
//   wait for a thread never ends) before the thread is out of its code.
#include <windows.h>

#include <atomic>

#include "platform/WindowMessages.h"

class TPostionCheckThread {
public:
    // Made suspended; Start lets it run.
    TPostionCheckThread(HWND bubble, HWND control);
    // Terminates it and waits for it.
    ~TPostionCheckThread();
    TPostionCheckThread(const TPostionCheckThread&) = delete;
    TPostionCheckThread& operator=(const TPostionCheckThread&) = delete;

    void Start();
    bool Started() const { return started_; }
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Waits until the thread has ended, handling sent messages meanwhile.
    void WaitFor();
    // Whether the thread body is still running (for the owner and tests).
    bool Running() const;

    // The polling period while nothing changes.
    static constexpr DWORD PollMilliseconds = 100;

private:
    static DWORD WINAPI ThreadProc(void* self);
    void Execute();
    // Sleeps one period unless asked to end; answers whether to go on.
    bool Pause();

    HWND bubble_;
    HWND control_;
    HANDLE thread_ = nullptr;
    HANDLE wake_ = nullptr;
    HMODULE module_ = nullptr;
    bool started_ = false;
    std::atomic<bool> terminated_{false};
};

// The private messages of the bubble.
constexpr UINT WM_HINT_PLACE = WM_APP + 1;
constexpr UINT WM_HINT_FOLLOW = WM_APP + 2;
struct HintFollowMessage : WindowMessage {
    // The window of the control the bubble follows.
    HWND Control() const { return reinterpret_cast<HWND>(wParam); }
};

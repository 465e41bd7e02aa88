#pragma once
// Waiting for what the module's timers and posted work do: the test's thread
// runs its messages until a condition holds.
#include <windows.h>

#include <atomic>
#include <thread>

#include "support/TestMainFrame.h"

// False when `done` still fails after `timeout` milliseconds.
template <class Done>
bool PumpUntil(Done done, DWORD timeout = 3000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeout) return false;
        PumpMessages();
        Sleep(1);
    }
    return true;
}

// Runs `work` on a worker thread while this thread runs its messages (the
// main thread's part of what the worker hands it); false when the work did
// not return in time. A modal loop that wrongly runs on the worker waits for
// a message of its own: it is woken, so that the test ends all the same.
template <class Work>
bool RunOnWorkerWhilePumping(Work work) {
    std::atomic<bool> done{false};
    std::atomic<DWORD> workerId{0};
    std::thread worker([&] {
        workerId = GetCurrentThreadId();
        work();
        done = true;
    });
    const auto returned = [&] { return done.load(); };
    const bool inTime = PumpUntil(returned);
    if (!inTime) {
        PostThreadMessageW(workerId, WM_NULL, 0, 0);
        PumpUntil(returned);
    }
    worker.join();
    return inTime;
}

inline RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

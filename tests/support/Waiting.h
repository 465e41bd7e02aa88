#pragma once
// Waiting for what the module's timers and posted work do: the test's thread
// runs its messages until a condition holds.
#include <windows.h>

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

inline RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

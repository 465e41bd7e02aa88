#pragma once
// The module's own hidden message window on the main thread: timers and work
// that must run after the current message (a form freed after the handler
// that closed it has returned).
#include <windows.h>

#include <functional>

HWND ModuleWindow();
// Runs `work` from the message loop, after the current message.
void PostToModule(std::function<void()> work);
// At unload.
void DestroyModuleWindow();

// Kept by the window procedure of our controls around each message: posted
// work waits until no message of ours is being handled, so that it never
// frees a form whose handler is still on the stack (a modal loop inside a
// click handler dispatches posted messages too).
void EnterDispatch();
void LeaveDispatch();

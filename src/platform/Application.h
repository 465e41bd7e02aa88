#pragma once
// The module's application object: the window the host hands over as the
// application window, and the process's main thread as seen at load.
#include <windows.h>

#include "platform/Component.h"

// It owns the module's pages: they are made with it as their owner.
class Application : public Component {
public:
    Application() : Component(nullptr) {}
    // At unload: frees every page still open, newest first. A page whose
    // destroy handlers fail is freed all the same, and so are the pages
    // after it; each failure is reported as "[routine]message".
    void FreeForms(const wchar_t* routine = L"FreeForms");

    HWND Handle() const { return handle_; }
    void SetHandle(HWND handle) { handle_ = handle; }

    DWORD MainThreadId() const { return mainThreadId_; }
    void SetMainThreadId(DWORD id) { mainThreadId_ = id; }

    // The process's current application object. The module saves it when it
    // has loaded and writes it back when it is detached.
    static Application* Current();
    static void SetCurrent(Application* application);

private:
    HWND handle_ = nullptr;
    DWORD mainThreadId_ = 0;
};

// The module's own application object.
Application& App();

// Runs every message waiting on this thread, then returns: a handler that
// lets the screen paint before long work. A quit message is left for the
// host's own loop.
void ProcessMessages();

// The module's own instance handle (the DLL's, or the program's when the
// module's code is linked into a test program).
HINSTANCE ModuleInstance();

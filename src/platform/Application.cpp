#include "platform/Application.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
Application theApplication;
Application* currentApplication = &theApplication;
}  // namespace

Application& App() { return theApplication; }

Application* Application::Current() { return currentApplication; }
void Application::SetCurrent(Application* application) { currentApplication = application; }

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

void ProcessMessages() {
    MSG msg;
    // Looked at before it is taken: a quit message stays where it is.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT || !PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

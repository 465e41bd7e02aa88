#include "platform/Application.h"

#include "platform/Guarded.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
Application theApplication;
Application* currentApplication = &theApplication;
}  // namespace

Application& App() { return theApplication; }

void Application::FreeForms(const wchar_t* routine) {
    // FreeComponent forgets the page before its handlers run, so a page that
    // fails is never met twice.
    while (!Components().empty()) {
        Component* newest = Components().back();
        Guarded(routine, [&] { FreeComponent(newest); });
    }
}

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

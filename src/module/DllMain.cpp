// The library's load and detach. Both run under the loader lock: the unload
// work that talks to windows, GDI+ or other libraries runs earlier, in
// FreeDLLProc, which the host calls before it frees the library.
#include <windows.h>

#include "frame/StartUp.h"
#include "platform/Application.h"
#include "platform/Guarded.h"

namespace {
Application* savedApplication = nullptr;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            // A module that could not take its start state refuses to load.
            return Guarded(L"DllMain", FALSE, [&] {
                DisableThreadLibraryCalls(instance);
                ModuleInitialize();
                savedApplication = Application::Current();
                return TRUE;
            });
        case DLL_PROCESS_DETACH:
            Guarded(L"DllMain", [] {
                ModuleDetach();
                Application::SetCurrent(savedApplication);
            });
            return TRUE;
        default:
            return TRUE;
    }
}

// The library's load and detach.
#include <windows.h>

#include "frame/StartUp.h"
#include "platform/Application.h"

namespace {
Application* savedApplication = nullptr;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            DisableThreadLibraryCalls(instance);
            ModuleInitialize();
            savedApplication = Application::Current();
            break;
        case DLL_PROCESS_DETACH:
            // A non-null `reserved` means the process is ending: its other
            // libraries may be gone already, so nothing is unloaded by hand.
            ModuleFinalize(reserved != nullptr);
            Application::SetCurrent(savedApplication);
            break;
        default:
            break;
    }
    return TRUE;
}

#pragma once
// The module's start-up and its load and unload steps.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Finds or loads the shared service library and hands it the configuration.
// Shows the user what went wrong and answers false on failure.
bool InitServiceLib();
// InitServiceLib, then the business code and the host's start-up function,
// between the enter and leave records of "InitSubApp"; a failure is logged
// as "[InitSubApp]message". A start-up that fails unloads the service library
// it loaded itself, or forgets the entry points it copied from another
// module's mailbox, after those records, so that the next call runs the whole
// start-up again instead of finding a factory that never got its
// configuration.
bool RunInitSubApp();

// The caller's parameter text with "ChannelCanVisible" set from the host.
std::wstring ChannelParamText(const std::wstring& text);

// Set by the service-mechanism exports; nothing in the module reads them.
struct ServiceMechanismState {
    HWND savedAppHandle = nullptr;
    bool appHandleSaved = false;
    std::wstring serviceLibraryPath;
    std::wstring serviceLibraryFolder;
    std::vector<std::function<void()>> startProcedures;
    std::vector<std::function<void()>> finishProcedures;
};
ServiceMechanismState& ServiceMechanism();

// At library load: the unit steps, in load order.
void ModuleInitialize();
// The host's unload step (FreeDLLProc, before it frees the library): the open
// pages are freed (their destroy handlers still talk to the host), the
// module's windows and window classes go, GDI+ stops, the service caches are
// released and the service library is unloaded when this module loaded it.
// Safe to call more than once; the module starts afresh afterwards.
void ModuleUnload();
// At library detach, under the loader lock: only the module's own state is
// dropped. Nothing here calls user32, GDI, GDI+ or another library, and
// nothing is released that belongs to one.
void ModuleDetach();
// For programs that link the module's code: both steps, the unload skipped
// when `processEnding`.
void ModuleFinalize(bool processEnding);

#pragma once
// The module's start-up and its load and unload steps.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Finds or loads the shared service library and hands it the configuration.
// Shows the user what went wrong and answers false on failure.
bool InitServiceLib();
// InitServiceLib, then the business code and the host's start-up function.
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

// The unit steps, in load order and in reverse at unload. `processEnding`:
// the process is exiting, so the service library is left to the system.
void ModuleInitialize();
void ModuleFinalize(bool processEnding);

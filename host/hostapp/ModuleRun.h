#pragma once
// One run of the module as the host drives it: load, start the sub-
// application, ask for the channel, stop, unload.
#include <windows.h>

#include <optional>
#include <string>

struct ModuleRunResult {
    // Nothing where the module does not export the routine.
    std::optional<BOOL> initSubApp;
    std::optional<std::string> channelText;  // system code page
    std::optional<BOOL> freeDllProc;
};

// The host value the host hands with the channel query.
constexpr LONG_PTR kChannelHostValue = 0x93;

// Nothing when the module won't load; `loadError` then holds GetLastError().
std::optional<ModuleRunResult> RunModule(const std::wstring& modulePath, HWND appWindow, DWORD& loadError);

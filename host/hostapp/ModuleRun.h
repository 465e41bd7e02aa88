#pragma once
// One run of the module as the host drives it: load, start the sub-
// application, ask for the channel, show the home page, close it, stop,
// unload.
#include <windows.h>

#include <optional>
#include <string>

#include "host/hostapp/MainFrame.h"

struct ModuleRunOptions {
    std::wstring screenshotPath;  // empty: no picture of the frame
};

struct ModuleRunResult {
    // Nothing where the module does not export the routine.
    std::optional<BOOL> initSubApp;
    std::optional<std::string> channelText;  // system code page
    std::optional<BOOL> showFrmView;
    std::optional<BOOL> freeDllProc;
    std::optional<std::wstring> screenshotWritten;  // the picture's path
    std::wstring screenshotError;                   // why a picture asked for was not written
};

// The host values the host hands with the channel query and the page export.
constexpr LONG_PTR kChannelHostValue = 0x93;
constexpr LONG_PTR kPageHostValue = 0x93;

// Nothing when the module won't load; `loadError` then holds GetLastError().
std::optional<ModuleRunResult> RunModule(const std::wstring& modulePath, MainFrame& frame,
                                         const ModuleRunOptions& options, DWORD& loadError);

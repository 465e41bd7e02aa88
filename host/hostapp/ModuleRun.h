#pragma once
// One run of the module as the host drives it: load, start the sub-
// application, ask for the channel, show the home page (and, when asked,
// one more page, with a press on one of its buttons as a clerk's hand would
// make it), close the pages, stop, unload.
#include <windows.h>

#include <optional>
#include <string>

#include "host/hostapp/MainFrame.h"

struct ModuleRunOptions {
    std::wstring screenshotPath;  // empty: no picture of the frame
    std::wstring pageExport;      // a page export shown after the home page; empty: none
    std::wstring pressCaption;    // a button of that page to press; empty: none
};

struct ModuleRunResult {
    // Nothing where the module does not export the routine.
    std::optional<BOOL> initSubApp;
    std::optional<std::string> channelText;  // system code page
    std::optional<BOOL> showFrmView;
    std::optional<BOOL> pageShown;    // the further page's export; nothing when not asked or not exported
    std::optional<bool> pressed;      // whether the button asked for was found and pressed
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

#pragma once
// One run of the module as the host drives it: load, start the sub-
// application, ask for the channel, show a page (the home page unless told
// another), close it, stop, unload.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "host/hostapp/MainFrame.h"

struct ModuleRunOptions {
    std::wstring screenshotPath;  // empty: no picture of the frame
    // The page export the host calls.
    std::string pageExport = "ShowFrmView";
    // Not empty: after the frame's picture the page is shown once more (the
    // host hides it and shows it again, as when the clerk comes back to it),
    // and the first dialog the module shows meanwhile is photographed here
    // and closed.
    std::wstring dialogScreenshotPath;
    // Not empty: a button of the page with this caption is pressed, as a
    // clerk's hand would, and the page's timers run a while before the
    // picture.
    std::wstring pressCaption;
    // Left clicks, in the frame's client coordinates, on whatever window of
    // the page lies there, before the press (ticking a row, say).
    std::vector<POINT> clicks;
    // With a press and a dialog picture, the camera watches during the press
    // instead of after the page is shown again. `dialogClick`: after its
    // picture the first dialog gets a left click there (its client
    // coordinates) instead of being closed; `nextDialogScreenshotPath`: the
    // dialog that shows after it is photographed there, then closed.
    std::optional<POINT> dialogClick;
    std::wstring nextDialogScreenshotPath;
};

struct ModuleRunResult {
    // Nothing where the module does not export the routine.
    std::optional<BOOL> initSubApp;
    std::optional<std::string> channelText;  // system code page
    std::string pageExport;
    std::optional<BOOL> pageShown;
    std::optional<bool> pressed;  // whether the button asked for was found and pressed
    std::optional<BOOL> freeDllProc;
    std::optional<std::wstring> screenshotWritten;  // the picture's path
    std::wstring screenshotError;                   // why a picture asked for was not written
    std::optional<std::wstring> dialogScreenshotWritten;
    std::wstring dialogScreenshotError;
    std::optional<std::wstring> nextDialogScreenshotWritten;
    std::wstring nextDialogScreenshotError;
};

// The host values the host hands with the channel query and the page export.
constexpr LONG_PTR kChannelHostValue = 0x93;
constexpr LONG_PTR kPageHostValue = 0x93;

// Nothing when the module won't load; `loadError` then holds GetLastError().
std::optional<ModuleRunResult> RunModule(const std::wstring& modulePath, MainFrame& frame,
                                         const ModuleRunOptions& options, DWORD& loadError);

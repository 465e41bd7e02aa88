#pragma once
// The steps every page export shares: log, the host's function code, the
// host's application window, a new page owned by the application object, the
// hand-over to the host's main frame. Each export names its page and its
// differences.
#include <windows.h>

#include <functional>

class Tfrm_Custom;

struct PageExportOptions {
    // Trace start record before anything else.
    bool logStart = false;
    // Write the host's current function code as a message record.
    bool logFunctionCode = true;
    // A page that can't be made or handed over answers false without a record.
    bool silentHandOver = false;
};

// Answers TRUE when the page was handed to the host. `page` makes (or finds)
// the page; it runs after the application window was taken over. A page the
// host refuses (ModuleFormShowProc answers false) is freed and the export
// answers FALSE. Nothing leaves by exception: a failure is logged as
// "[export name]message" (not at all with `silentHandOver`).
BOOL RunPageExport(const wchar_t* exportName, HWND appHandle, LONG_PTR hostValue, char** paramText,
                   const PageExportOptions& options, const std::function<Tfrm_Custom*()>& page);

#pragma once
// What the host tells whoever ran it: the module's answers and what the
// stand-ins recorded of its calls.
#include <windows.h>

#include <string>
#include <vector>

#include "host/hostapp/MainFrame.h"
#include "host/hostapp/ModuleRun.h"

struct ReportInput {
    const ModuleRunResult& run;
    std::vector<std::wstring> hostLog;       // the host library's records
    std::vector<std::wstring> trace;         // the service library's log records
    std::vector<std::wstring> calls;         // the service library's factory calls
    const MainFrame& frame;                  // notices and pages it kept
    bool serviceRecords;                     // false when the service library was missing
};

std::wstring FormatReport(const ReportInput& input);

// UTF-16 to a console, UTF-8 to anything else: under Wine the standard
// streams are usually pipes or files.
void WriteText(DWORD stream, const std::wstring& text);

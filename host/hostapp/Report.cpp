#include "host/hostapp/Report.h"

#include "host/hostapp/HostRecords.h"

namespace {

std::wstring Answer(const std::optional<BOOL>& value) {
    if (!value) return L"(not exported)";
    return *value ? L"TRUE" : L"FALSE";
}

// The records that start with `name` and a tab, without that prefix.
std::vector<std::wstring> Fields(const std::vector<std::wstring>& records, const std::wstring& name) {
    const std::wstring prefix = name + L"\t";
    std::vector<std::wstring> found;
    for (const std::wstring& record : records)
        if (record.rfind(prefix, 0) == 0) found.push_back(record.substr(prefix.size()));
    return found;
}

void Section(std::wstring& out, const wchar_t* title, const std::vector<std::wstring>& lines) {
    out += title;
    out += L":\n";
    if (lines.empty()) out += L"  (none)\n";
    for (const std::wstring& line : lines) out += L"  " + line + L"\n";
}

std::wstring Hex(ULONG_PTR value) {
    wchar_t text[24] = {};
    wsprintfW(text, L"0x%lX", static_cast<unsigned long>(value));
    return text;
}

std::vector<std::wstring> CopyDataLines(const std::vector<CopyDataRecord>& records) {
    std::vector<std::wstring> lines;
    for (const CopyDataRecord& record : records) lines.push_back(Hex(record.number) + L"\t" + FromAnsi(record.text));
    return lines;
}

std::wstring YesNo(bool value) { return value ? L"yes" : L"no"; }

// Identities as the page-destroyed notice writes them, so the two can be
// compared by eye.
std::wstring Identity(const ModulePageForm* identity) {
    return std::to_wstring(reinterpret_cast<LONG_PTR>(identity));
}

std::vector<std::wstring> ShownPageLines(const std::vector<ShownPageRecord>& pages) {
    std::vector<std::wstring> lines;
    for (const ShownPageRecord& page : pages) {
        std::wstring line = Identity(page.identity) + L"\t" + FromAnsi(page.paramText);
        if (!page.embedded) line += L"\t(no window: refused)";
        if (page.again) line += L"\t(shown again)";
        lines.push_back(line);
    }
    return lines;
}

std::wstring NoticeLine(const PageNotice& notice) {
    switch (notice.kind) {
    case PageNoticeKind::Help: return L"help\twParam=" + Hex(notice.wParam) + L"\tlParam=" + Hex(notice.lParam);
    case PageNoticeKind::Activation:
        return L"activation\t" + std::wstring(notice.wParam ? L"active" : L"inactive") + L"\tlParam=" +
               Hex(notice.lParam);
    case PageNoticeKind::PageState: return L"page state\t" + FromAnsi(notice.text);
    case PageNoticeKind::Destroyed:
        return L"destroyed\t" + FromAnsi(notice.text) + L"\tidentity known: " + YesNo(notice.identityKnown) +
               L"\talive flag cleared: " + YesNo(notice.aliveCleared);
    }
    return L"?";
}

std::vector<std::wstring> NoticeLines(const std::vector<PageNotice>& notices) {
    std::vector<std::wstring> lines;
    for (const PageNotice& notice : notices) lines.push_back(NoticeLine(notice));
    return lines;
}

std::wstring Screenshot(const ModuleRunResult& run) {
    if (run.screenshotWritten) return *run.screenshotWritten;
    if (!run.screenshotError.empty()) return L"(failed: " + run.screenshotError + L")";
    return L"(not asked)";
}

// What the module told and asked the clerk through the host's message
// service.
std::vector<std::wstring> MessageServiceLines(const std::vector<std::wstring>& calls) {
    std::vector<std::wstring> lines;
    for (const std::wstring& call : calls)
        for (const wchar_t* prefix : {L"ShowMsg\t", L"ConfirmMsg\t", L"AskYesNo\t", L"ShowAskThree\t", L"ShowResultFile\t"})
            if (call.rfind(prefix, 0) == 0) lines.push_back(call);
    return lines;
}

std::wstring BusinessCode(const std::vector<std::wstring>& calls) {
    const auto codes = Fields(calls, L"SetBusinessCode");
    return codes.empty() ? L"(none)" : codes.back();
}

}  // namespace

std::wstring FormatReport(const ReportInput& input) {
    std::wstring out;
    out += L"InitSubApp: " + Answer(input.run.initSubApp) + L"\n";
    out += L"channel text: " +
           (input.run.channelText ? FromAnsi(*input.run.channelText) : std::wstring(L"(not exported)")) + L"\n";
    out += FromAnsi(input.run.pageExport) + L": " + Answer(input.run.pageShown) + L"\n";
    if (input.run.pressed) out += L"button pressed: " + YesNo(*input.run.pressed) + L"\n";
    out += L"screenshot: " + Screenshot(input.run) + L"\n";
    if (input.run.dialogScreenshotWritten || !input.run.dialogScreenshotError.empty())
        out += L"dialog screenshot: " +
               (input.run.dialogScreenshotWritten ? *input.run.dialogScreenshotWritten
                                                  : L"(failed: " + input.run.dialogScreenshotError + L")") +
               L"\n";
    if (input.run.nextDialogScreenshotWritten || !input.run.nextDialogScreenshotError.empty())
        out += L"next dialog screenshot: " +
               (input.run.nextDialogScreenshotWritten ? *input.run.nextDialogScreenshotWritten
                                                      : L"(failed: " + input.run.nextDialogScreenshotError + L")") +
               L"\n";
    out += L"FreeDLLProc: " + Answer(input.run.freeDllProc) + L"\n";
    Section(out, L"messages shown to the user", Fields(input.hostLog, L"InfoMsgBox"));
    if (!input.serviceRecords) out += L"(no service library beside the sub-application: no service records)\n";
    Section(out, L"host log records", input.trace);
    out += L"business code: " + BusinessCode(input.calls) + L"\n";
    Section(out, L"host function run", Fields(input.hostLog, L"ExecuteFuncEx"));
    Section(out, L"message service", MessageServiceLines(input.calls));
    Section(out, L"WM_COPYDATA", CopyDataLines(input.frame.CopyData()));
    Section(out, L"pages shown", ShownPageLines(input.frame.ShownPages()));
    Section(out, L"page notices", NoticeLines(input.frame.PageNotices()));
    return out;
}

void WriteText(DWORD stream, const std::wstring& text) {
    HANDLE out = GetStdHandle(stream);
    if (!out || out == INVALID_HANDLE_VALUE || text.empty()) return;
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

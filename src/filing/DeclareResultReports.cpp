/*
 * Builds the refusal lines and the feedback report and puts them into the host's operation result.
 * Refused reports gather in a RefusalText, and MergeRefusalText sets that text in front of the
 * result, inside its file or its message depending on the result's kind. ShowFeedbackReport takes
 * the other path: the report's fields become lines, the lines become bytes in a temporary file,
 * and the manager's last result is pointed at that file and shown.
 */
#include "filing/DeclareResultReports.h"

#include "contracts/ComPtr.h"
#include "filing/HostTexts.h"
#include "frame/FileText.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"
#include "platform/AnsiText.h"
#include "platform/ModuleError.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr int kRuleLength = 66;

// The lines of a text file as a string list reads them: CR LF, LF or CR end
// a line, and a last line without an ending still counts. The bytes of a
// line stay as they are: in the system code page no character holds a CR or
// LF byte.
std::vector<std::string> SplitLines(const std::string& bytes) {
    // Empty lines are kept, but a final line end adds no line: "a\r\n\r\nb\r\n" gives "a", "" and
    // "b", because start then equals the size and the loop stops.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        const std::string::size_type end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        // CR LF is one ending and steps by 2, a lone CR or LF by 1. The size check keeps a CR in
        // the last byte from being compared with a byte past it.
        start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

void MergeIntoReportFile(const std::wstring& path, const std::wstring& refusalText) {
    // The old content must be read whole before the save, which writes to the same path.
    const std::vector<std::string> former = SplitLines(LoadStringFromFile(path));
    // The refusal text goes in as one entry of its own with its line end,
    // so the file shows an empty line between it and the host's lines.
    std::string merged = ToAnsi(refusalText) + kLineEnd + kLineEnd;
    for (const std::string& line : former) merged += line + kLineEnd;
    SaveStringToFile(merged, path);
}

void MergeIntoMessage(IOperationResult& result, const std::wstring& refusalText) {
    BSTR text = nullptr;
    const HRESULT read = result.GetResultText(&text);
    const std::wstring former = TakeBstr(text);
    // Checked before anything is written, so a failed read can't replace the former text with the
    // refusal lines alone.
    if (FAILED(read)) throw ModuleError(L"读取操作结果失败");
    if (FAILED(result.SetResultText((refusalText + L"\r\n" + former).c_str())))
        throw ModuleError(L"写入操作结果失败");
}

std::wstring TemporaryReportPath() {
    BSTR path = nullptr;
    BaseFuncs()->GetTempFileName(L".~tmp", &path);
    std::wstring taken = TakeBstr(path);
    // An empty path is the sign of failure here; the call's own return value isn't consulted.
    if (taken.empty()) throw ModuleError(L"取临时文件名失败");
    return taken;
}

ComPtr<IOperationResult> LastResultOf(IKESTRALODeclareManager& manager) {
    ComPtr<IOperationResult> result;
    // A call that succeeds but yields no object counts as a failure too, so callers can use the
    // result without a null check.
    if (FAILED(manager.GetLastResult(result.Put())) || !result) throw ModuleError(L"取申报操作结果失败");
    return result;
}

}  // namespace

void RefusalText::Add(const std::wstring& reportName, const std::wstring& stateText) {
    const wchar_t* refused = request_ == RefusedRequest::Send ? L"的报表不允许申报。" : L"的报表不允许反馈。";
    // The separator goes in before each line except the first, which leaves the text without a
    // trailing line end; both merge routines add their own.
    if (!text_.empty()) text_ += L"\r\n";
    text_ += L"报表名称为[" + reportName + L"]，报表状态为[" + stateText + L"]" + refused;
}

void MergeRefusalText(IOperationResult& result, const std::wstring& refusalText) {
    if (result.GetResultKind() == kResultReportFile) {
        BSTR path = nullptr;
        result.GetResultText(&path);
        MergeIntoReportFile(TakeBstr(path), refusalText);
    } else {
        MergeIntoMessage(result, refusalText);
    }
}

std::vector<std::wstring> FeedbackReportLines(const std::wstring& reportName, const std::wstring& periodText,
                                              const std::wstring& declareFeedback,
                                              const std::wstring& deductionFeedback) {
    // Five lines are fixed and the closing rule makes six; each feedback text that isn't empty
    // adds one, up to eight.
    std::vector<std::wstring> lines{
        L"“获取反馈”操作完成。",
        L"【" + reportName + L"】",
        std::wstring(kRuleLength, L'-'),
        L"申报反馈信息如下：",
        L"所得月份：" + periodText,
    };
    if (!declareFeedback.empty()) lines.push_back(L"申报反馈信息：" + declareFeedback);
    if (!deductionFeedback.empty()) lines.push_back(L"扣款反馈信息：" + deductionFeedback);
    lines.push_back(std::wstring(kRuleLength, L'*'));
    return lines;
}

std::string ReportFileBytes(const std::vector<std::wstring>& lines) {
    std::string bytes;
    for (const std::wstring& line : lines) bytes += ToAnsi(line) + kLineEnd;
    return bytes;
}

void ShowFeedbackReport(IKESTRALODeclareInfo& info, IKESTRALODeclareManager& manager) {
    const std::wstring path = TemporaryReportPath();
    // Done before the texts are read below, so the lines are built from the report as it stands
    // after the note.
    if (info.GetDeclareResultState() == kDeclareResultProcessing && info.GetReportState() == kReportSent)
        info.SetFeedbackNote(L"申报处理中");
    const auto lines = FeedbackReportLines(ReadText(info, &IKESTRALODeclareInfo::GetReportName),
                                           PeriodDisplayText(ReadText(info, &IKESTRALODeclareInfo::GetIncomeMonth)),
                                           ReadText(info, &IKESTRALODeclareInfo::GetDeclareFeedback),
                                           ReadText(info, &IKESTRALODeclareInfo::GetDeductionFeedback));
    SaveStringToFile(ReportFileBytes(lines), path);
    ComPtr<IOperationResult> result;
    // Until the result has accepted the path nothing else knows of the file, so a failure in here
    // deletes it and passes the same exception on.
    try {
        result = LastResultOf(manager);
        if (FAILED(result->SetResultKindAndText(kResultReportFile, path.c_str())))
            throw ModuleError(L"写入申报操作结果失败");
    } catch (...) {
        DeleteFileW(path.c_str());
        throw;
    }
    ShowOperationResult(L"反馈结果", result.Get(), L"关闭");
}

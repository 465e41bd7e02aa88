#pragma once
// The two small text products of the declaration page. The refusal lines of
// the reports a send or a feedback request left out go in front of the
// host's result before it is shown. The feedback report of one report is a
// scratch file in the system code page, shown in the host's result viewer
// and deleted afterwards.
#include <string>
#include <vector>

#include "contracts/Declaration.h"

enum class RefusedRequest { Send, Feedback };

// One line per left-out report, CR LF between lines, none after the last.
class RefusalText {
public:
    explicit RefusalText(RefusedRequest request) : request_(request) {}
    void Add(const std::wstring& reportName, const std::wstring& stateText);
    bool Empty() const { return text_.empty(); }
    const std::wstring& Text() const { return text_; }

private:
    RefusedRequest request_;
    std::wstring text_;
};

// Puts the refusal text in front of what the result says. A report file
// (kind 2) then starts with the refusal lines and an empty line, every line
// of it ending with CR LF; the host's lines keep their bytes. Any other
// kind's text becomes the refusal text, CR LF, and the former text. Raises a
// ModuleError when the file can't be read or written; the result then
// stays as the host gave it.
void MergeRefusalText(IOperationResult& result, const std::wstring& refusalText);

// The lines of a feedback report, in order; a feedback text that is empty
// has no line.
std::vector<std::wstring> FeedbackReportLines(const std::wstring& reportName, const std::wstring& periodText,
                                              const std::wstring& declareFeedback,
                                              const std::wstring& deductionFeedback);
// The bytes of a report file: each line in the system code page followed by
// CR LF, no byte-order mark.
std::string ReportFileBytes(const std::vector<std::wstring>& lines);

// Writes the report's feedback into a fresh scratch file, hands it to the
// manager's last result as a report file and shows it under "反馈结果"; the
// display deletes it. A report the bureau is still working on (sent, and
// still being processed there) is first given the note "申报处理中". Raises
// when the file can't be written or the result can't be had; nothing is
// shown then and no scratch file stays behind.
void ShowFeedbackReport(IKESTRALODeclareInfo& info, IKESTRALODeclareManager& manager);

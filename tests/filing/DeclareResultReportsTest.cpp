// The declaration page's two text products: the refusal lines merged into the
// host's result, and the feedback report file of one report. Files are
// compared byte for byte in the system code page (936 under the test runner).
#include "filing/DeclareResultReports.h"

#include <string>
#include <vector>

#include "common/ServicesFixture.h"
#include "DeclareFakes.h"
#include "frame/FileText.h"
#include "platform/ModuleError.h"

namespace {

// GBK bytes of the texts the files hold, split where a hex escape would
// swallow a following digit.
const std::string kRefusedPrefix = "\xB1\xA8\xB1\xED\xC3\xFB\xB3\xC6\xCE\xAA[";           // 报表名称为[
// Written as bytes, so the expected files depend neither on the compiler's character set nor on
// the conversion the code under test makes.
const std::string kStatePrefix = "]\xA3\xAC\xB1\xA8\xB1\xED\xD7\xB4\xCC\xAC\xCE\xAA[";     // ]，报表状态为[
const std::string kNoSend = "]\xB5\xC4\xB1\xA8\xB1\xED\xB2\xBB\xD4\xCA\xD0\xED\xC9\xEA\xB1\xA8\xA1\xA3";  // ]的报表不允许申报。
const std::string kNoFeedback = "]\xB5\xC4\xB1\xA8\xB1\xED\xB2\xBB\xD4\xCA\xD0\xED\xB7\xB4\xC0\xA1\xA1\xA3";  // ]的报表不允许反馈。
const std::string kAnnualReport = "\xC4\xEA\xB6\xC8\xC9\xEA\xB1\xA8\xB1\xED";  // 年度申报表
const std::string kDeclared = "\xD2\xD1\xC9\xEA\xB1\xA8";                       // 已申报
const std::string kNotDeclared = "\xCE\xB4\xC9\xEA\xB1\xA8";                    // 未申报

// Adds no line end; the callers do, because how many follow is part of what they check.
std::string RefusedLine(const std::string& name, const std::string& state, const std::string& ending) {
    return kRefusedPrefix + name + kStatePrefix + state + ending;
}

// The feedback report's fixed lines.
const std::string kDone = "\xA1\xB0\xBB\xF1\xC8\xA1\xB7\xB4\xC0\xA1\xA1\xB1\xB2\xD9\xD7\xF7\xCD\xEA\xB3\xC9\xA1\xA3\r\n";
// The fixed lines bring their own CRLF. The two feedback labels below do not, as the feedback text
// still follows them on the same line.
const std::string kFollows = "\xC9\xEA\xB1\xA8\xB7\xB4\xC0\xA1\xD0\xC5\xCF\xA2\xC8\xE7\xCF\xC2\xA3\xBA\r\n";
const std::string kMonth = "\xCB\xF9\xB5\xC3\xD4\xC2\xB7\xDD\xA3\xBA" "2024\xC4\xEA" "03\xD4\xC2\r\n";  // 所得月份：2024年03月
const std::string kDeclareFeedback = "\xC9\xEA\xB1\xA8\xB7\xB4\xC0\xA1\xD0\xC5\xCF\xA2\xA3\xBA";       // 申报反馈信息：
const std::string kDeductionFeedback = "\xBF\xDB\xBF\xEE\xB7\xB4\xC0\xA1\xD0\xC5\xCF\xA2\xA3\xBA";     // 扣款反馈信息：
const std::string kHyphens = std::string(66, '-') + "\r\n";
const std::string kStars = std::string(66, '*') + "\r\n";

// The five lines every report starts with, the name between 【 and 】. With the line of stars after
// them this makes the shortest report, six lines.
std::string ReportHead(const std::string& name) {
    return kDone + "\xA1\xBE" + name + "\xA1\xBF\r\n" + kHyphens + kFollows + kMonth;
}

// The report the feedback tests show: its name and period fixed.
Report FeedbackOf(int state, int resultState, std::wstring declareFeedback, std::wstring deductionFeedback) {
    Report report(L"年度申报表", state);
    report.resultState = resultState;
    report.declareFeedback = std::move(declareFeedback);
    report.deductionFeedback = std::move(deductionFeedback);
    return report;
}

// Asks for the attributes only, so the file is not opened and a folder of that name would count as
// well.
bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The scratch files of the temporary folder, where the host names them.
std::vector<std::wstring> ScratchFiles() {
    wchar_t folder[MAX_PATH + 1] = {};
    // The path comes back with its closing backslash, so the pattern is appended directly.
    GetTempPathW(MAX_PATH, folder);
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((std::wstring(folder) + L"*.~tmp").c_str(), &found);
    // No match is an ordinary empty list. There is no search to close in that case.
    if (search == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already delivered the first name, so it is stored before the next one is
    // asked for.
    do names.push_back(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Gives each test a temporary folder of its own, so the result files of one test are not seen by
// another.
class DeclareResultReports : public WithServices {
protected:
    void TearDown() override { services.FailOn(L""); }
    std::vector<std::wstring> CallsStartingWith(const std::wstring& prefix) const {
        return WithPrefix(services.Calls(), prefix);
    }
    TempDir folder;
};

}  // namespace

TEST(RefusalTextLines, OneLinePerReportWithCrLfBetweenAndNoneAfterTheLast) {
    // The request chosen here decides only how each line ends, with 申报 for sending or 反馈 for
    // feedback.
    RefusalText send(RefusedRequest::Send);
    EXPECT_TRUE(send.Empty());
    send.Add(L"年度申报表", L"已申报");
    EXPECT_EQ(send.Text(), L"报表名称为[年度申报表]，报表状态为[已申报]的报表不允许申报。");
    // The second report puts the CRLF between the lines. The text never ends with one, so whoever
    // joins it to a host text has to add it.
    send.Add(L"离职申报表", L"申报中");
    EXPECT_EQ(send.Text(), L"报表名称为[年度申报表]，报表状态为[已申报]的报表不允许申报。\r\n"
                           L"报表名称为[离职申报表]，报表状态为[申报中]的报表不允许申报。");

    RefusalText feedback(RefusedRequest::Feedback);
    feedback.Add(L"年度申报表", L"未申报");
    EXPECT_EQ(feedback.Text(), L"报表名称为[年度申报表]，报表状态为[未申报]的报表不允许反馈。");
}

TEST_F(DeclareResultReports, RefusalLinesOpenAReportFileWithAnEmptyLineBeforeTheHostsLines) {
    // Of the two line ends at the close, the first ends the last refusal and the second is the
    // empty line before the host's text.
    const std::string refusals = RefusedLine(kAnnualReport, kDeclared, kNoSend) + "\r\n" +
                                 RefusedLine(kAnnualReport, kNotDeclared, kNoSend) + "\r\n\r\n";
    // The host's file is taken apart into lines and written again: LF, CR and CRLF all come out as
    // CRLF, a last line without an end gets one, and empty lines survive. An empty file adds no
    // line of its own after the refusals.
    const struct {
        const char* name;
        std::string host;
        std::string merged;
    } cases[] = {
        {"three lines", "first\r\n" + kDeclared + "\r\nthird\r\n", refusals + "first\r\n" + kDeclared + "\r\nthird\r\n"},
        {"no line end after the last", "first\r\nlast", refusals + "first\r\nlast\r\n"},
        {"bare LF and CR", "one\ntwo\rthree\n", refusals + "one\r\ntwo\r\nthree\r\n"},
        {"an empty line kept", "one\r\n\r\nthree\r\n", refusals + "one\r\n\r\nthree\r\n"},
        {"an empty file", "", refusals},
    };
    for (const auto& c : cases) {
        const std::wstring path = folder.Path() + L"result.txt";
        // Writes the same path anew for every case, so no case sees what the merge left from the
        // one before.
        WriteBytes(path, c.host);
        Result result(kResultReportFile, path);
        MergeRefusalText(result, L"报表名称为[年度申报表]，报表状态为[已申报]的报表不允许申报。\r\n"
                                 L"报表名称为[年度申报表]，报表状态为[未申报]的报表不允许申报。");
        EXPECT_EQ(LoadStringFromFile(path), c.merged) << c.name;
        // The merge rewrites the file in place: the result still names the same path, and only the
        // file's content has changed.
        EXPECT_EQ(result.text, path) << c.name;
        EXPECT_EQ(result.kind, kResultReportFile) << c.name;
    }
}

TEST_F(DeclareResultReports, RefusalLinesGoInFrontOfAMessage) {
    // A message gets a single CRLF after the refusals and no empty line, unlike a file, and gets
    // it even when the host's text is empty. The last case shows that another kind which is not a
    // report file is treated as a message.
    const struct {
        int kind;
        const wchar_t* host;
        const wchar_t* merged;
    } cases[] = {
        {kResultMessage, L"", L"报表名称为[A]，报表状态为[B]的报表不允许反馈。\r\n"},
        {kResultMessage, L"获取反馈成功", L"报表名称为[A]，报表状态为[B]的报表不允许反馈。\r\n获取反馈成功"},
        {1, L"部分成功", L"报表名称为[A]，报表状态为[B]的报表不允许反馈。\r\n部分成功"},
    };
    for (const auto& c : cases) {
        Result result(c.kind, c.host);
        MergeRefusalText(result, L"报表名称为[A]，报表状态为[B]的报表不允许反馈。");
        EXPECT_EQ(result.text, c.merged) << c.host;
        EXPECT_EQ(result.kind, c.kind);
    }
}

TEST_F(DeclareResultReports, AMergeThatCannotReadLeavesTheResultAsTheHostGaveIt) {
    // The file is never created, so reading it fails. The merge must not leave a new file behind
    // in its place, as the last check here shows.
    Result missingFile(kResultReportFile, folder.Path() + L"gone.txt");
    EXPECT_THROW(MergeRefusalText(missingFile, L"refused"), ModuleError);
    EXPECT_EQ(missingFile.text, folder.Path() + L"gone.txt");
    EXPECT_FALSE(FileExists(folder.Path() + L"gone.txt"));

    Result unreadable(kResultMessage, L"host text");
    // Makes the fake result fail when its text is read. The check below looks at the field
    // directly and so still sees the host's text.
    unreadable.readAnswer = E_FAIL;
    EXPECT_THROW(MergeRefusalText(unreadable, L"refused"), ModuleError);
    EXPECT_EQ(unreadable.text, L"host text");
}

TEST(FeedbackReportFile, SixLinesWithoutFeedbackEightWithBoth) {
    // Five head lines and the stars make six; each feedback text that is not empty adds one line,
    // which gives 7, 7 and 8 for the other three cases.
    EXPECT_EQ(ReportFileBytes(FeedbackReportLines(L"年度申报表", L"2024年03月", L"", L"")),
              ReportHead(kAnnualReport) + kStars);
    EXPECT_EQ(ReportFileBytes(FeedbackReportLines(L"年度申报表", L"2024年03月", L"已申报", L"")),
              ReportHead(kAnnualReport) + kDeclareFeedback + kDeclared + "\r\n" + kStars);
    EXPECT_EQ(ReportFileBytes(FeedbackReportLines(L"年度申报表", L"2024年03月", L"", L"未申报")),
              ReportHead(kAnnualReport) + kDeductionFeedback + kNotDeclared + "\r\n" + kStars);
    EXPECT_EQ(ReportFileBytes(FeedbackReportLines(L"年度申报表", L"2024年03月", L"已申报", L"未申报")),
              ReportHead(kAnnualReport) + kDeclareFeedback + kDeclared + "\r\n" + kDeductionFeedback + kNotDeclared +
                  "\r\n" + kStars);
}

TEST_F(DeclareResultReports, TheReportFileHandedToTheResultHoldsExactlyTheReport) {
    // The result keeps its kind, so the display shows the path as a message
    // and leaves the file for the test to read.
    DeclareManager manager;
    // A reference to the manager's own result, not a copy, so that the path the call puts into it
    // can be read afterwards.
    Result& result = manager.result;
    result.keepKind = true;
    Report info = FeedbackOf(kReportSent, kDeclareResultDeclared, L"已申报", L"");
    ShowFeedbackReport(info, manager);

    const std::wstring path = result.text;
    ASSERT_TRUE(FileExists(path));
    // The ending is five characters long, and it is the one ScratchFiles searches for.
    EXPECT_EQ(path.substr(path.size() - 5), L".~tmp");
    EXPECT_EQ(LoadStringFromFile(path), ReportHead(kAnnualReport) + kDeclareFeedback + kDeclared + "\r\n" + kStars);
    // Nothing else deletes the file in this case, because it was displayed as a message and not as
    // a file.
    DeleteFileW(path.c_str());
    // The note is written only for a report still being processed, and this one is declared.
    EXPECT_TRUE(info.note.empty());
}

TEST_F(DeclareResultReports, TheReportIsShownAsAFileUnderItsTitleAndDeleted) {
    DeclareManager manager;
    Result& result = manager.result;
    // keepKind is left alone here, so the result does become a report file and takes the path that
    // shows the file and then deletes it.
    Report info = FeedbackOf(kReportSent, kDeclareResultDeclared, L"", L"");
    ShowFeedbackReport(info, manager);

    ASSERT_EQ(result.kind, kResultReportFile);
    const std::vector<std::wstring> shown = CallsStartingWith(L"ShowResultFile");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], L"ShowResultFile\t" + result.text + L"\t关闭\t反馈结果\t1");
    // The record above proves that the file was shown, so its absence now means it was removed
    // after the display.
    EXPECT_FALSE(FileExists(result.text));
    // Only the manager's own reference is left: what the call took on the result it has also given
    // back.
    EXPECT_EQ(result.References(), 1u);
}

TEST_F(DeclareResultReports, AReportStillBeingProcessedCarriesTheNote) {
    // The note needs both conditions. A withdrawn report or one whose sending failed gets none,
    // even if its result still says processing.
    const struct {
        int state;
        int resultState;
        bool noted;
    } cases[] = {
        {kReportSent, kDeclareResultProcessing, true},
        {kReportSent, kDeclareResultDeclared, false},
        {kReportWithdrawn, kDeclareResultProcessing, false},
        {kReportSendFailed, kDeclareResultProcessing, false},
    };
    for (const auto& c : cases) {
        DeclareManager manager;
        Result& result = manager.result;
        result.keepKind = true;
        Report info = FeedbackOf(c.state, c.resultState, L"", L"");
        ShowFeedbackReport(info, manager);
        // Both feedback texts are empty, so the note supplies the declaration line: seven lines
        // with it, six without.
        const std::string expected = c.noted ? ReportHead(kAnnualReport) + kDeclareFeedback +
                                                   "\xC9\xEA\xB1\xA8\xB4\xA6\xC0\xED\xD6\xD0\r\n" + kStars  // 申报处理中
                                             : ReportHead(kAnnualReport) + kStars;
        EXPECT_EQ(LoadStringFromFile(result.text), expected) << c.state << "/" << c.resultState;
        // The note is set on the report itself too, not just written to the file.
        EXPECT_EQ(info.note, c.noted ? L"申报处理中" : L"");
        DeleteFileW(result.text.c_str());
    }
}

TEST_F(DeclareResultReports, AReportThatCannotBeHandedOverLeavesNoScratchFile) {
    // Taken before the call, so files that other programs keep in the temporary folder do not
    // count against the test.
    const std::vector<std::wstring> before = ScratchFiles();
    Report info = FeedbackOf(kReportSent, kDeclareResultDeclared, L"", L"");
    // Fails at the step where the report would be handed to the result. The out pointer is set to
    // null with the error, as COM asks of a failing call.
    class Refusing : public DeclareManager {
    public:
        HRESULT __stdcall GetLastResult(IOperationResult** out) override {
            *out = nullptr;
            return E_FAIL;
        }
    } refusing;
    EXPECT_THROW(ShowFeedbackReport(info, refusing), ModuleError);
    // Equal lists mean that no scratch file remains, whether one was written and removed again or
    // none was made.
    EXPECT_EQ(ScratchFiles(), before);
    // The failure reaches the caller only as the exception; the clerk is shown neither a file nor
    // a message.
    EXPECT_TRUE(CallsStartingWith(L"ShowResultFile").empty());
    EXPECT_TRUE(CallsStartingWith(L"ShowMsg").empty());
}

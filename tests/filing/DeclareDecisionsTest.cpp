// The declaration page's decisions without a window: the managers are the
// test's own, registered with the stand-in's factory; messages, questions,
// settings and the base functions are the stand-in's.
#include "filing/DeclareDecisions.h"

#include <deque>

#include "DeclareFakes.h"
#include "common/ServicesFixture.h"
#include "frame/ServiceAccess.h"

namespace {

// CY counts in ten-thousandths, so Money(12345678) is 1234.5678 and Money(-5000) is -0.5.
CY Money(LONGLONG tenThousandths) {
    CY amount;
    amount.int64 = tenThousandths;
    return amount;
}

// The literal zero between month and day fills the day of the week, which the conversion does not
// use. Without a time of day the result is midnight, so Day(2024, 3, 5) is the very start of 5
// March.
DATE Day(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0) {
    SYSTEMTIME time{year, month, 0, day, hour, minute, second, 0};
    DATE date = 0;
    SystemTimeToVariantTime(&time, &date);
    return date;
}

// The refusal line for one particular report. A test that expects it must name the report 离职申报表
// and set its state text to 已申报, because both appear in the brackets.
const wchar_t kRefusedSend[] = L"报表名称为[离职申报表]，报表状态为[已申报]的报表不允许申报。";

// Wires the decisions to fake managers and a recording view. A test adds reports and records,
// calls Load and CheckAll, runs one decision, then compares three journals: declare.calls,
// view.told and the services' own records.
class Decisions : public WithServices {
protected:
    // The managers are registered before Create runs, so that the decisions can find them through
    // the factory. Clearing the records comes last, so a test sees only what it caused itself.
    void SetUp() override {
        WithServices::SetUp();
        ComPtr<IServiceFactory> factory = GetServiceFactory();
        ASSERT_EQ(factory->RegisterService(__uuidof(IKESTRALODeclareManager), &declare), S_OK);
        ASSERT_EQ(factory->RegisterService(__uuidof(IKESTRALOTaxManager), &tax), S_OK);
        decisions.Create();
        services.ClearRecords();
    }
    void TearDown() override {
        // The managers live in the fixture: the caches and the factory let
        // go of them before they go.
        ClearServiceCaches();
        services.Reset();
    }

    // The deque owns the report and the manager gets a plain pointer to it. Adding at the end of a
    // deque moves no earlier element, so references returned before stay valid. Emptying
    // declare.reports only hides reports from later queries; it destroys none.
    Report& AddReport(const std::wstring& name, int state = kReportNotSent) {
        Report& report = reports.emplace_back(name, state);
        declare.reports.push_back(&report);
        return report;
    }
    // The key is the kind, a space and the month, as in "01 202403". TaxManager builds the same
    // key from the query condition, so a record filed under another spelling is not found.
    FakeSummaryRecord& AddRecord(const std::wstring& kindAndMonth, INsrItem* person) {
        FakeSummaryRecord& record = records.emplace_back(journal);
        record.person = person;
        tax.records[kindAndMonth].push_back(&record);
        return record;
    }
    // Brings the rows in and then forgets what the loading itself caused, so the expectations that
    // follow cover only the step under test.
    void Load() {
        decisions.LoadDeclareInfos();
        view.told.clear();
        declare.calls.clear();
        services.ClearRecords();
    }
    // Ticks the rows that are loaded at this moment, so it belongs after Load. Reports without
    // taxpayers have no row and get no tick.
    void CheckAll() {
        view.checked.clear();
        for (unsigned i = 0; i < decisions.RowCount(); ++i) view.checked.push_back(i);
    }
    // What the stand-in's message service was asked, and the send time.
    std::vector<std::wstring> Shown() const {
        std::vector<std::wstring> shown;
        for (const std::wstring& call : services.Calls())
            for (const wchar_t* prefix : {L"ShowMsg", L"ConfirmMsg", L"ShowResultFile", L"SetLastSendTime"})
                if (call.rfind(prefix, 0) == 0) shown.push_back(call.substr(0, call.find(L'\t', call.find(L'\t') + 1)));
        return shown;
    }
    std::vector<std::wstring> Errors() const { return WithPrefix(services.Trace(), L"TraceErrorW"); }

    // Members are destroyed in reverse order, so the decisions go first and the reports last. Rows
    // the decisions still hold therefore never outlive the reports behind them; keep the reports
    // above the managers and the decisions.
    std::deque<Report> reports;
    Journal journal;
    std::deque<FakeSummaryRecord> records;
    DeclareManager declare;
    TaxManager tax;
    PageView view;
    // Takes the view by reference, so the view has to be declared before it.
    DeclareDecisions decisions{view};
};

using Told = std::vector<std::wstring>;

}  // namespace

// ---- start and load ------------------------------------------------------------------------

TEST_F(Decisions, StartShowsThePeriodGeneratesItsReportsThenLoadsThem) {
    AddReport(L"年度申报表");
    decisions.Start();
    EXPECT_EQ(view.told, (Told{L"period 2024年03月", L"rows"}));
    // Generation comes before the query, since the query is to find what was generated. The
    // managers are given the month as 202403, while the page shows 2024年03月.
    EXPECT_EQ(declare.calls, (Told{L"Generate 202403 0", L"Query 202403 1,0,-1,-1,-1,0"}));
    EXPECT_EQ(decisions.RowCount(), 1u);
}

TEST_F(Decisions, AFailedGenerationShowsTheHostsResultAndLoadsNothing) {
    // A nonzero answer ends the start after the period was shown: the result text appears in a
    // message, no query follows and the view hears nothing of rows.
    declare.generateAnswer = -1;
    declare.result.text = L"生成失败";
    decisions.Start();
    EXPECT_EQ(declare.calls, (Told{L"Generate 202403 0"}));
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t生成失败"}));
    EXPECT_EQ(view.told, (Told{L"period 2024年03月"}));
}

TEST_F(Decisions, LoadKeepsReportsWithTaxpayersInTheHostsOrder) {
    AddReport(L"A").taxpayers = 3;
    // With no taxpayers B gets no row, so C moves up to index 1 and index 2 lies past the end.
    AddReport(L"B").taxpayers = 0;
    AddReport(L"C").taxpayers = 1;
    decisions.LoadDeclareInfos();
    ASSERT_EQ(decisions.RowCount(), 2u);
    EXPECT_EQ(Names(decisions.Rows()), L"A,C");
    EXPECT_FALSE(decisions.Row(2));
    EXPECT_EQ(view.told, (Told{L"rows"}));
}

// The first report never has an action, so the second one alone decides about the column. The last
// case has both a sent state and the right to void, but no taxpayers: it is dropped before the
// column is decided and cannot bring it up.
TEST_F(Decisions, TheOperationColumnShowsWhenSomeShownReportHasAnAction) {
    const struct {
        const char* name;
        int state;
        int resultState;
        bool canVoid;
        int taxpayers;
        bool column;
    } cases[] = {
        {"nothing to do", kReportNotSent, kDeclareResultNone, false, 1, false},
        {"voidable", kReportNotSent, kDeclareResultNone, true, 1, true},
        {"sent", kReportSent, kDeclareResultNone, false, 1, true},
        {"bureau answered", kReportSendFailed, kDeclareResultProcessing, false, 1, true},
        {"action, but no taxpayers", kReportSent, kDeclareResultNone, true, 0, false},
    };
    for (const auto& c : cases) {
        // Earlier reports stay alive: the last load's rows still hold them.
        declare.reports.clear();
        // All cases share one view, so the previous case's entry has to go before the next load.
        view.told.clear();
        AddReport(L"plain");
        Report& report = AddReport(L"other", c.state);
        report.resultState = c.resultState;
        report.canVoid = c.canVoid;
        report.taxpayers = c.taxpayers;
        decisions.LoadDeclareInfos();
        EXPECT_EQ(view.told, (Told{c.column ? L"rows with operations" : L"rows"})) << c.name;
    }
}

TEST_F(Decisions, AFailedQueryShowsTheHostsResultAndKeepsTheRows) {
    AddReport(L"A");
    Load();
    // The first load succeeded with one row. The failing one must leave that row in place and must
    // not tell the view to show rows again.
    declare.queryAnswer = -1;
    declare.result.text = L"查询失败";
    decisions.LoadDeclareInfos();
    EXPECT_EQ(decisions.RowCount(), 1u);
    EXPECT_TRUE(view.told.empty());
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t查询失败"}));
}

// ---- what the rows say ---------------------------------------------------------------------

TEST_F(Decisions, CellTexts) {
    Report& report = AddReport(L"年度申报表", kReportSent);
    report.stateText = L"已申报";
    report.taxpayers = 12;
    // Amounts are rounded to two decimals: 1234.5678 shows as 1234.57 and -0.5 as -0.50, while
    // zero shows as 0.00 and not as an empty cell.
    report.income = Money(12345678);
    report.toPay = Money(-5000);
    report.paid = Money(0);
    report.sendTime = Day(2024, 3, 5, 14, 7, 9);
    // One entry for each column, by index, so a new column needs an entry here too. Columns 3 and
    // 4 come from the report's default kind 01 and month 202403, which give the whole of 2023. The
    // first and last columns have no text.
    const Told expected{L"", L"年度申报表", L"已申报", L"2023-01-01", L"2023-12-31", L"12",
                        L"1234.57", L"-0.50", L"0.00", L"2024-03-05 14:07:09", L""};
    for (int column = 0; column < DeclareDecisions::kColumnCount; ++column)
        EXPECT_EQ(decisions.CellText(report, column), expected[static_cast<std::size_t>(column)]) << column;
}

// Kind 01 covers the full calendar year before the report's month. Kind 02 runs from 1 January of
// the month's own year to the last day of that month, so 202402 ends on 29 February in the leap
// year 2024. Without a month both cells stay empty.
TEST_F(Decisions, TheDeclarationPeriodOfAReportFollowsItsKind) {
    const struct {
        const wchar_t* period;
        const wchar_t* kind;
        const wchar_t* start;
        const wchar_t* end;
    } cases[] = {
        {L"202403", L"01", L"2023-01-01", L"2023-12-31"},
        {L"202403", L"02", L"2024-01-01", L"2024-03-31"},
        {L"202402", L"02", L"2024-01-01", L"2024-02-29"},
        {L"202412", L"02", L"2024-01-01", L"2024-12-31"},
        {L"", L"02", L"", L""},
    };
    for (const auto& c : cases) {
        Report report(L"r");
        report.period = c.period;
        report.kind = c.kind;
        EXPECT_EQ(decisions.CellText(report, 3), c.start) << c.period << c.kind;
        EXPECT_EQ(decisions.CellText(report, 4), c.end) << c.period << c.kind;
    }
}

TEST_F(Decisions, TheLastSendTimeShowsOnlyForASentReport) {
    for (const int state : {kReportNotSent, kReportSendFailed, kReportWithdrawn}) {
        Report report(L"r", state);
        // The report does have a send time, so the empty cell can only come from its state.
        report.sendTime = Day(2024, 3, 5);
        EXPECT_EQ(decisions.CellText(report, 9), L"") << state;
    }
}

// These three functions are static, so no fixture is needed. A sent or withdrawn report has
// feedback whatever its result state; an unsent or failed one needs a result other than none. A
// state outside the four, such as 7, has no feedback even with a result. Where voiding is possible
// its icon wins over the feedback icon.
TEST(DeclareRows, FeedbackActionAndIcon) {
    const struct {
        int state;
        int resultState;
        bool canVoid;
        bool feedback;
        DeclareIcon icon;
    } cases[] = {
        {kReportNotSent, kDeclareResultNone, false, false, DeclareIcon::None},
        {kReportSendFailed, kDeclareResultNone, false, false, DeclareIcon::None},
        {kReportNotSent, kDeclareResultDeclared, false, true, DeclareIcon::Feedback},
        {kReportSendFailed, kDeclareResultProcessing, false, true, DeclareIcon::Feedback},
        {kReportSent, kDeclareResultNone, false, true, DeclareIcon::Feedback},
        {kReportWithdrawn, kDeclareResultNone, false, true, DeclareIcon::Feedback},
        {kReportSent, kDeclareResultDeclared, true, true, DeclareIcon::Void},
        {kReportNotSent, kDeclareResultNone, true, false, DeclareIcon::Void},
        {7, kDeclareResultDeclared, false, false, DeclareIcon::None},
    };
    for (const auto& c : cases) {
        Report report(L"r", c.state);
        report.resultState = c.resultState;
        report.canVoid = c.canVoid;
        EXPECT_EQ(DeclareDecisions::HasFeedback(report), c.feedback) << c.state << "/" << c.resultState;
        // An action is either feedback or the right to void, so the expected value follows from
        // two columns of the table.
        EXPECT_EQ(DeclareDecisions::HasAction(report), c.feedback || c.canVoid) << c.state << "/" << c.resultState;
        EXPECT_EQ(DeclareDecisions::IconOf(report), c.icon) << c.state << "/" << c.resultState;
    }
}

// ---- send --------------------------------------------------------------------------------------

TEST_F(Decisions, SendWithNothingCheckedAsksForAReport) {
    AddReport(L"A");
    Load();
    decisions.WLSBDeclare();
    // The check for ticked rows comes first: neither manager is asked anything.
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t请选择申报表。"}));
    EXPECT_TRUE(declare.calls.empty());
    EXPECT_TRUE(tax.queries.empty());
}

TEST_F(Decisions, SendWithEveryReportRefusedShowsOnlyTheRefusalLines) {
    // The state text is left at its default 未申报, which is what the first expected line quotes.
    AddReport(L"年度申报表").canDeclare = false;
    Report& second = AddReport(L"离职申报表");
    second.canDeclare = false;
    second.stateText = L"已申报";
    Load();
    CheckAll();
    decisions.WLSBDeclare();
    // One line for each refused report, in row order, joined by a line break. The journal writes
    // that break as the visible characters \r\n, hence the doubled backslashes.
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t报表名称为[年度申报表]，报表状态为[未申报]的报表不允许申报。\\r\\n" +
                             std::wstring(kRefusedSend)}));
    EXPECT_TRUE(declare.calls.empty());
    EXPECT_TRUE(tax.queries.empty());
    EXPECT_TRUE(view.told.empty());
    EXPECT_EQ(decisions.Countdown(), 0);
}

TEST_F(Decisions, AnIneligiblePersonStopsTheSendAndTheStartRunsAgain) {
    // The arguments are overseas, abnormal and employee, then the name. Only overseas, not
    // abnormal and employed together make a person eligible.
    FakePerson eligible(true, false, true, L"Eligible");
    FakePerson notEmployee(true, false, false, L"Contractor");
    Report& annual = AddReport(L"年度申报表");
    Report& departure = AddReport(L"离职申报表");
    // Another kind and another month give this report its own query and its own records, apart
    // from those of the annual report.
    departure.kind = L"02";
    departure.period = L"202402";
    AddReport(L"refused").canDeclare = false;
    AddRecord(L"01 202403", &eligible);
    AddRecord(L"02 202402", &notEmployee);
    AddRecord(L"02 202402", &eligible);
    Load();
    CheckAll();
    decisions.WLSBDeclare();
    // One query for each report that may be sent, with its month as both start and end. The
    // refused report causes none. The first query finds only an eligible person, and the second
    // still runs.
    EXPECT_EQ(tax.queries, (Told{L"01 202403-202403 0 without sink", L"02 202402-202402 0 without sink"}));
    // Only the ineligible person of the second report is handed to the view, although an eligible
    // one was found beside them. The start runs after the view was given the records.
    EXPECT_EQ(view.told, (Told{L"check results: Contractor", L"start again"}));
    EXPECT_TRUE(declare.calls.empty());
    // Neither the refusal lines nor anything else is shown.
    EXPECT_TRUE(Shown().empty());
    (void)annual;
}

// Each entry breaks exactly one of the three conditions: not overseas, abnormal, not an employee.
// One failure is enough to stop the send.
TEST_F(Decisions, EveryReasonOfIneligibilityStopsTheSend) {
    const struct {
        bool overseas, abnormal, employee;
    } people[] = {{false, false, true}, {true, true, true}, {true, false, false}};
    for (const auto& p : people) {
        declare.reports.clear();
        // The person of the previous pass was local to that pass and is gone, so the records that
        // point to it must leave the map before the next query.
        tax.records.clear();
        FakePerson person(p.overseas, p.abnormal, p.employee, L"P");
        AddReport(L"A");
        AddRecord(L"01 202403", &person);
        Load();
        CheckAll();
        decisions.WLSBDeclare();
        EXPECT_EQ(view.told, (Told{L"check results: P", L"start again"})) << p.overseas << p.abnormal << p.employee;
        EXPECT_TRUE(declare.calls.empty());
    }
}

TEST_F(Decisions, ARecordWithoutAPersonCountsAsIneligible) {
    // The report itself may be sent, so only the record without a person can stop it.
    AddReport(L"A");
    AddRecord(L"01 202403", nullptr);
    Load();
    CheckAll();
    decisions.WLSBDeclare();
    EXPECT_EQ(view.told, (Told{L"check results: (no person)", L"start again"}));
    EXPECT_TRUE(declare.calls.empty());
}

TEST_F(Decisions, AFailedPersonQueryShowsItsResultAndSendsNothing) {
    AddReport(L"A");
    Load();
    CheckAll();
    // The message must come from the tax manager's result, not from the declaration manager's.
    // Unlike an ineligible person, a failed query does not run the start again.
    tax.queryAnswer = -1;
    tax.result.text = L"查询年度数据失败";
    decisions.WLSBDeclare();
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t查询年度数据失败"}));
    EXPECT_TRUE(declare.calls.empty());
    EXPECT_TRUE(view.told.empty());
}

TEST_F(Decisions, APartlyRefusedSendShowsTheRefusalLinesFirstThenCountsDown) {
    FakePerson eligible(true, false, true);
    AddReport(L"年度申报表");
    Report& refused = AddReport(L"离职申报表");
    refused.canDeclare = false;
    refused.stateText = L"已申报";
    // Only the accepted report gets a record; the refused one is never queried, so it needs none.
    AddRecord(L"01 202403", &eligible);
    Load();
    CheckAll();
    declare.result.text = L"发送成功";
    decisions.WLSBDeclare();

    // The list that is sent holds the accepted report alone. The query after it reloads the rows
    // so that they show the new state.
    EXPECT_EQ(declare.calls, (Told{L"Send 年度申报表 with sink", L"Query 202403 1,0,-1,-1,-1,0"}));
    // The refusal line is written into the host's own result, in front of its text, and only then
    // shown. The fake hands out one shared result object, so the change can be read here.
    EXPECT_EQ(declare.result.text, std::wstring(kRefusedSend) + L"\r\n发送成功");
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0], L"ShowMsg\t" + std::wstring(kRefusedSend) + L"\\r\\n发送成功");
    // Only the name is compared, because the stored value depends on the time of the run.
    EXPECT_EQ(Shown()[1].rfind(L"SetLastSendTime\t", 0), 0u);
    // The countdown starts and both buttons go off before the reload tells the view about its
    // rows.
    EXPECT_EQ(view.told, (Told{L"countdown on", L"send off", L"feedback off", L"rows"}));
    EXPECT_EQ(decisions.Countdown(), 60);
}

TEST_F(Decisions, AFailedSendShowsTheResultAndReloadsWithoutCountdown) {
    AddReport(L"A");
    Load();
    CheckAll();
    // A failed send neither stores a send time nor touches the buttons, so another attempt can be
    // made at once. The reload happens all the same.
    declare.sendAnswer = -1;
    declare.result.text = L"网络异常";
    decisions.WLSBDeclare();
    EXPECT_EQ(declare.calls, (Told{L"Send A with sink", L"Query 202403 1,0,-1,-1,-1,0"}));
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t网络异常"}));
    EXPECT_EQ(view.told, (Told{L"rows"}));
    EXPECT_EQ(decisions.Countdown(), 0);
}

TEST_F(Decisions, AMergeThatFailsIsLoggedAndTheSendStillEndsAsItShould) {
    AddReport(L"A");
    AddReport(L"B").canDeclare = false;
    Load();
    CheckAll();
    TempDir folder;
    declare.result.kind = kResultReportFile;
    // The folder exists but the file is never written, so putting B's refusal line into it has to
    // fail.
    declare.result.text = folder.Path() + L"vanished.txt";
    decisions.WLSBDeclare();

    const Told errors = Errors();
    // Exactly one error is logged, and the entries are indexed below, so the size is asserted
    // first.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(L"TraceErrorW\t[TfrmKESTRALODeclare.WLSBDeclare]", 0), 0u) << errors[0];
    // The host's result is shown as it came, then the countdown starts.
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0], L"ShowResultFile\t" + declare.result.text);
    EXPECT_EQ(view.told, (Told{L"countdown on", L"send off", L"feedback off", L"rows"}));
}

TEST_F(Decisions, AMergeThatFailsAfterAFeedbackRequestIsLoggedAndTheRestStillRuns) {
    // Runs once for a request that succeeds and once for one that fails. Load clears the services'
    // records in each pass, so each pass counts only its own error.
    for (const int answer : {0, -1}) {
        declare.reports.clear();
        view.told.clear();
        AddReport(L"A").canFeedback = true;
        // B may not fetch feedback, which is the default. Its refusal line is what makes a merge
        // necessary at all.
        AddReport(L"B");
        Load();
        CheckAll();
        TempDir folder;
        declare.feedbackAnswer = answer;
        declare.result.kind = kResultReportFile;
        declare.result.text = folder.Path() + L"vanished.txt";
        decisions.GetFeedback();
        const Told errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << answer;
        EXPECT_EQ(errors[0].rfind(L"TraceErrorW\t[TFrmDeclareFeedback.GetFeedback]", 0), 0u) << errors[0];
        EXPECT_EQ(Shown()[0], L"ShowResultFile\t" + declare.result.text) << answer;
        // Success adds one "countdown on" before the reload. The remaining three steps are the
        // same for both answers.
        const Told rest = answer == 0 ? Told{L"countdown on", L"rows", L"feedback off", L"countdown on"}
                                      : Told{L"rows", L"feedback off", L"countdown on"};
        EXPECT_EQ(view.told, rest) << answer;
    }
}

TEST_F(Decisions, ASendReportFileStartsWithTheRefusalLines) {
    AddReport(L"A");
    Report& refused = AddReport(L"离职申报表");
    refused.canDeclare = false;
    refused.stateText = L"已申报";
    Load();
    CheckAll();
    TempDir folder;
    WriteBytes(folder.Path() + L"sent.txt", "sent\r\n");
    declare.result.kind = kResultReportFile;
    declare.result.text = folder.Path() + L"sent.txt";
    decisions.WLSBDeclare();
    const Told texts = WithPrefix(services.Calls(), L"ResultFileText");
    ASSERT_EQ(texts.size(), 1u);
    // In a report file the refusal lines are followed by an empty line and then by the original
    // contents, here "sent". A message has a single line break in that place.
    EXPECT_EQ(texts[0], L"ResultFileText\t" + std::wstring(kRefusedSend) + L"\\r\\n\\r\\nsent\\r\\n");
    // Once the result was shown, nothing exists any more at the path it holds.
    EXPECT_EQ(GetFileAttributesW(declare.result.text.c_str()), INVALID_FILE_ATTRIBUTES);
}

// ---- feedback ----------------------------------------------------------------------------------

TEST_F(Decisions, FeedbackOnAnEmptyGridAndWithNothingChecked) {
    // No rows at all and rows without a tick are told apart by two different messages. The load in
    // between clears the first one from the records.
    decisions.GetFeedback();
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t请选择申报表。"}));
    AddReport(L"A").canFeedback = true;
    Load();
    decisions.GetFeedback();
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t没有选择报表记录！"}));
    EXPECT_TRUE(declare.calls.empty());
}

TEST_F(Decisions, FeedbackRefusedForEveryReportShowsTheRefusalLines) {
    AddReport(L"A");
    Load();
    CheckAll();
    decisions.GetFeedback();
    // The wording ends in 不允许反馈 where a refused send says 不允许申报. With no report accepted, the
    // manager is not called and the rows are not reloaded.
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t报表名称为[A]，报表状态为[未申报]的报表不允许反馈。"}));
    EXPECT_TRUE(declare.calls.empty());
    EXPECT_TRUE(view.told.empty());
}

TEST_F(Decisions, FeedbackOfTheAcceptedReportsThenTheCountdown) {
    AddReport(L"A").canFeedback = true;
    AddReport(L"B");
    AddReport(L"C").canFeedback = true;
    Load();
    CheckAll();
    declare.result.text = L"反馈成功";
    decisions.GetFeedback();
    // The refused B lies between two accepted reports and is left out without disturbing their
    // order.
    EXPECT_EQ(declare.calls, (Told{L"Feedback A,C with sink", L"Query 202403 1,0,-1,-1,-1,0"}));
    const Told shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], L"ShowMsg\t报表名称为[B]，报表状态为[未申报]的报表不允许反馈。\\r\\n反馈成功");
    EXPECT_EQ(shown[1].rfind(L"SetLastSendTime\t", 0), 0u);
    // The send button is left as it is.
    EXPECT_EQ(view.told, (Told{L"countdown on", L"rows", L"feedback off", L"countdown on"}));
    EXPECT_EQ(decisions.Countdown(), 60);
}

TEST_F(Decisions, AFailedFeedbackStillDisablesItsButtonAndRunsTheCountdownAtRest) {
    AddReport(L"A").canFeedback = true;
    Load();
    CheckAll();
    declare.feedbackAnswer = -1;
    declare.result.text = L"反馈失败";
    decisions.GetFeedback();
    EXPECT_EQ(Shown(), (Told{L"ShowMsg\t反馈失败"}));
    // Here "countdown on" appears although the counter is still 0; a successful request would have
    // put one more in front of the rows.
    EXPECT_EQ(view.told, (Told{L"rows", L"feedback off", L"countdown on"}));
    // A page that never counted down: the buttons come back on the first tick.
    view.told.clear();
    decisions.CountdownTick();
    EXPECT_EQ(view.told, (Told{L"time ''", L"send on", L"feedback on", L"countdown off"}));
    // The closing tick sets the counter back to its full length, ready for the next run.
    EXPECT_EQ(decisions.Countdown(), 60);
}

// ---- the countdown -------------------------------------------------------------------------

TEST_F(Decisions, TheCountdownRunsToZeroAndTheButtonsComeBackOnTheTickAfter) {
    ASSERT_TRUE(services.SetSetting(L"SendCountdown", L"2"));
    AddReport(L"A");
    Load();
    CheckAll();
    decisions.WLSBDeclare();
    ASSERT_EQ(decisions.Countdown(), 2);
    view.told.clear();
    // The counter goes down first and is then shown: 2 becomes 1, then 0. The buttons stay off
    // while 0 is on display.
    decisions.CountdownTick();
    decisions.CountdownTick();
    EXPECT_EQ(view.told, (Told{L"time '1'", L"time '0'"}));
    // This tick finds the counter at 0: it blanks the time, enables both buttons, stops the timer
    // and puts the counter back to 2.
    decisions.CountdownTick();
    EXPECT_EQ(view.told, (Told{L"time '1'", L"time '0'", L"time ''", L"send on", L"feedback on", L"countdown off"}));
    EXPECT_EQ(decisions.Countdown(), 2);
}

// ---- void ------------------------------------------------------------------------------------

TEST_F(Decisions, VoidAsksFirstAndSendsOnlyWhenConfirmed) {
    Report& report = AddReport(L"A", kReportSent);
    report.canVoid = true;
    Load();

    services.QueueAnswer(0);
    EXPECT_EQ(decisions.DoInvalidAction(&report), -1);
    EXPECT_EQ(Shown(), (Told{L"ConfirmMsg\t您确定要作废[2024年03月]的申报吗？"}));
    EXPECT_TRUE(declare.calls.empty());

    services.ClearRecords();
    EXPECT_EQ(decisions.DoInvalidAction(&report), 0);
    EXPECT_EQ(declare.calls, (Told{L"Void A with sink"}));
    EXPECT_EQ(Shown(), (Told{L"ConfirmMsg\t您确定要作废[2024年03月]的申报吗？",
                             L"ShowMsg\t当前【2024年03月】申报表已向局端发起作废请求，请在申报表报送中获取作废反馈"}));
    // Repainted, not reloaded.
    EXPECT_EQ(view.told, (Told{L"repaint"}));
}

TEST_F(Decisions, AFailedVoidShowsTheHostsResult) {
    Report& report = AddReport(L"A", kReportSent);
    report.canVoid = true;
    Load();
    declare.voidAnswer = -1;
    declare.result.text = L"作废失败";
    EXPECT_EQ(decisions.DoInvalidAction(&report), -1);
    // The question was confirmed, so both the question and the host's text are seen. The rows are
    // not repainted after a failure.
    EXPECT_EQ(Shown(), (Told{L"ConfirmMsg\t您确定要作废[2024年03月]的申报吗？", L"ShowMsg\t作废失败"}));
    EXPECT_TRUE(view.told.empty());
}

TEST_F(Decisions, AReportThatCannotBeVoidedIsNotAskedAbout) {
    Report& report = AddReport(L"A", kReportSent);
    // The state is sent, but voiding depends on CanVoid, which is false by default. The call
    // returns before any question.
    Load();
    EXPECT_EQ(decisions.DoInvalidAction(&report), -1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(declare.calls.empty());
}

// ---- the action icons ------------------------------------------------------------------------

TEST_F(Decisions, TheFirstIconPaintedFixesTheIconRectangle) {
    EXPECT_TRUE(IsRectEmpty(&decisions.IconRect()));
    // The cell is 70 by 36 and the icon 66 by 22, which leaves (70 - 66) / 2 = 2 at the left and
    // (36 - 22) / 2 = 7 at the top. The stored rectangle is relative to the cell, {2, 7, 68, 29}.
    EXPECT_EQ(decisions.PlaceIcon(RECT{100, 50, 170, 86}, SIZE{66, 22}), (RECT{102, 57, 168, 79}));
    EXPECT_EQ(decisions.IconRect(), (RECT{2, 7, 68, 29}));
    // Later icons are centred in their cells; the rectangle stays.
    EXPECT_EQ(decisions.PlaceIcon(RECT{100, 86, 171, 123}, SIZE{60, 20}), (RECT{105, 94, 165, 114}));
    // Had the second icon replaced it, the rectangle would be {5, 8, 65, 28}: (71 - 60) / 2 and
    // (37 - 20) / 2, both rounded down.
    EXPECT_EQ(decisions.IconRect(), (RECT{2, 7, 68, 29}));
}

TEST_F(Decisions, TheHoverFlagIsSetOnlyOverTheIconOfARowWithAnAction) {
    Report voidable(L"v", kReportSent);
    voidable.canVoid = true;
    Report idle(L"i");
    const RECT cell{100, 86, 170, 122};
    const int column = DeclareDecisions::kOperationColumn;
    // Before any icon was painted there is nothing to be over.
    EXPECT_FALSE(decisions.PointerMoved(column, &voidable, cell, POINT{135, 104}));
    // Fixes the rectangle at {2, 7, 68, 29}. Moved into the cell tested here it covers {102, 93,
    // 168, 115}, with its left and top edges inside, so (102, 93) hits while (101, 104) and (135,
    // 118) miss.
    decisions.PlaceIcon(RECT{100, 50, 170, 86}, SIZE{66, 22});
    const struct {
        const char* name;
        int column;
        Report* row;
        POINT point;
        bool hover;
    } cases[] = {
        {"on the icon", column, &voidable, {135, 104}, true},
        {"on its top-left pixel", column, &voidable, {102, 93}, true},
        {"beside it in the cell", column, &voidable, {101, 104}, false},
        {"below it in the cell", column, &voidable, {135, 118}, false},
        {"a row without an action", column, &idle, {135, 104}, false},
        {"another column", 9, &voidable, {135, 104}, false},
        {"no row", column, nullptr, {135, 104}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decisions.PointerMoved(c.column, c.row, cell, c.point), c.hover) << c.name;
        // The flag keeps the last answer until the next move, and a click relies on it.
        EXPECT_EQ(decisions.Hover(), c.hover) << c.name;
    }
}

TEST_F(Decisions, AClickActsOnlyWhileThePointerIsOverAnIcon) {
    Report& voidable = AddReport(L"v", kReportSent);
    voidable.canVoid = true;
    Report& sent = AddReport(L"年度申报表", kReportSent);
    Load();
    const RECT cell{0, 0, 70, 36};
    decisions.PlaceIcon(cell, SIZE{66, 22});

    // The icon covers {2, 7, 68, 29} in this cell: (1, 1) misses it, while (35, 18) used below is
    // inside.
    decisions.PointerMoved(DeclareDecisions::kOperationColumn, &voidable, cell, POINT{1, 1});
    decisions.GridClicked(&voidable);
    EXPECT_TRUE(Shown().empty());

    // A voidable row is asked about voiding, never shown its feedback.
    decisions.PointerMoved(DeclareDecisions::kOperationColumn, &voidable, cell, POINT{35, 18});
    services.QueueAnswer(0);
    decisions.GridClicked(&voidable);
    EXPECT_EQ(Shown(), (Told{L"ConfirmMsg\t您确定要作废[2024年03月]的申报吗？"}));

    services.ClearRecords();
    // This row cannot be voided but was sent, so its icon stands for feedback and the click shows
    // that instead of a question.
    decisions.PointerMoved(DeclareDecisions::kOperationColumn, &sent, cell, POINT{35, 18});
    decisions.GridClicked(&sent);
    const Told shown = WithPrefix(services.Calls(), L"ShowResultFile");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(L"\t关闭\t反馈结果\t1"), std::wstring::npos);
    const Told texts = WithPrefix(services.Calls(), L"ResultFileText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind(L"ResultFileText\t“获取反馈”操作完成。\\r\\n【年度申报表】\\r\\n", 0), 0u) << texts[0];
}

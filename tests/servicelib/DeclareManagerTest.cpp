// The declaration manager over the sample's reports: what the declaration and
// correction pages read, and what sending, feedback, voiding, correcting and
// undoing leave for their next load.
#include <cmath>
#include <functional>
#include <sstream>

#include "FilingFixture.h"
#include "SampleFile.h"

namespace {

using DeclareReports = Filing;

// What a page reads of a report to decide what it may do.
struct Flags {
    std::wstring stateText;
    int state, result, taxpayers;
    BOOL declare, feedback, voidable, correct, undo, other;
    int payment;
};

Flags FlagsOf(const ComPtr<IKESTRALODeclareInfo>& r) {
    return {AskText([&](BSTR* t) { return r->GetReportStateText(t); }).text,
            r->GetReportState(),
            r->GetDeclareResultState(),
            r->GetTaxpayerCount(),
            r->CanDeclare(),
            r->CanFetchFeedback(),
            r->CanVoid(),
            r->CanCorrect(),
            r->CanUndo(),
            r->CanOther(),
            r->GetPaymentState()};
}

// "<state text> <state><result> n<taxpayers> d<CanDeclare>f<CanFetchFeedback>v<CanVoid>c<CanCorrect>
// u<CanUndo>o<CanOther> p<payment state>"
std::wstring Describe(const Flags& f) {
    std::wostringstream text;
    text << f.stateText << L" " << f.state << f.result << L" n" << f.taxpayers << L" d" << f.declare << L"f"
         << f.feedback << L"v" << f.voidable << L"c" << f.correct << L"u" << f.undo << L"o" << f.other << L" p"
         << f.payment;
    return text.str();
}

std::vector<std::wstring> KeysOf(IKESTRALODeclareInfos* list) {
    std::vector<std::wstring> keys;
    for (const auto& info : Elements<IKESTRALODeclareInfo>(list))
        keys.push_back(AskText([&](BSTR* t) { return info->GetReportKey(t); }).text);
    return keys;
}

// A batch that feedback opened for a 202403 report: the report's tax to pay
// in one collection item of the declaration's tax period, due in April.
void ExpectOpenedBatch(const ComPtr<ITaxPayG3PCItem>& batch, LONGLONG cents, DATE start, DATE end) {
    EXPECT_EQ(Cents(batch->GetAmountToPay()), cents);
    EXPECT_EQ(batch->GetDeadline(), Day(2024, 4, 15));
    ComPtr<ITaxPayG3ZSPMItems> items;
    ASSERT_EQ(batch->GetZSPMItems(items.Put()), S_OK);
    const auto item = Elements<ITaxPayG3ZSPMItem>(items.Get());
    ASSERT_EQ(item.size(), 1u);
    EXPECT_EQ(item[0]->GetPeriodStart(), start);
    EXPECT_EQ(item[0]->GetPeriodEnd(), end);
    EXPECT_EQ(Cents(item[0]->GetAmountToPay()), cents);
}

}  // namespace

TEST_F(DeclareReports, TheSampleHoldsEveryStateThePagesActOn) {
    const struct {
        const wchar_t* key;
        const wchar_t* flags;
    } cases[] = {
        {L"R202403-01", L"未申报 00 n5 d1f0v0c0u0o0 p0"},        // can be sent
        {L"R202403-02-SC", L"申报处理中 25 n1 d0f1v0c0u0o0 p0"},  // still being processed
        {L"R202403-02-YF", L"申报成功 23 n2 d0f1v1c0u1o0 p0"},    // voidable, undoable, payable
        {L"R202403-02", L"申报成功 23 n1 d0f1v0c1u0o0 p1"},       // paid: corrected, not voided
        {L"R202403-01-CW", L"未申报 00 n0 d0f0v0c0u0o0 p0"},     // no taxpayers
        {L"R202402-01", L"申报成功 23 n1 d0f1v0c1u1o0 p0"},     // nothing to pay: corrected or undone
        {L"R202402-02", L"申报成功 23 n1 d0f1v0c1u0o0 p5"},
        {L"R202401-02", L"申报成功 23 n1 d0f1v0c1u0o0 p1"},
        {L"R202312-02", L"申报成功 23 n2 d0f1v0c1u1o0 p2"},       // corrected or undone
        {L"R202311-02-SC", L"申报成功 23 n1 d0f1v0c1u0o0 p1"},
        {L"R202310-02", L"申报失败 10 n1 d1f0v0c0u0o1 p0"},
        {L"R202309-02", L"已作废 34 n1 d1f0v0c0u0o0 p0"},
        {L"R202303-01", L"申报成功 23 n8 d0f1v0c1u0o0 p1"},
    };
    auto reports = Reports();
    EXPECT_EQ(reports.size(), std::size(cases));
    for (const auto& c : cases) {
        ASSERT_TRUE(reports.count(c.key)) << c.key;
        EXPECT_EQ(Describe(FlagsOf(reports[c.key])), c.flags) << c.key;
    }
    const ComPtr<IKESTRALODeclareInfo> correction = reports[L"R202401-02"];
    EXPECT_EQ(correction->GetDeclareType(), kDeclareCorrection);
    EXPECT_EQ(Cents(correction->GetCorrectionDifference()), 35000);
    const ComPtr<IKESTRALODeclareInfo> paid = reports[L"R202403-02"];
    EXPECT_EQ(Cents(paid->GetIncomeTotal()), 42000000);
    EXPECT_EQ(Cents(paid->GetTaxToPay()), 326000);
    EXPECT_EQ(Cents(paid->GetTaxPaid()), 8650000);
    EXPECT_DOUBLE_EQ(paid->GetLastSendTime(), Day(2024, 3, 8) + (9 * 60 + 30) / 1440.0);
    EXPECT_EQ(AskText([&](BSTR* t) { return paid->GetDeductionFeedback(t); }).text, L"扣款成功，实缴税额3260.00元");
    EXPECT_EQ(FieldText(paid.Get(), L"BBMC"), L"境外人员离职离境清算申报表");
    EXPECT_EQ(AskText([&](BSTR* t) { return reports[L"R202403-02-SC"]->GetDepartment(t); }).text, L"市场部");

    // Voiding belongs to the report's own period: a month later the same
    // report can only be corrected.
    ASSERT_TRUE(services.SetSetting(L"CurrentPeriod", L"202404"));
    EXPECT_EQ(Describe(FlagsOf(Report(L"R202403-02-YF"))), L"申报成功 23 n2 d0f1v0c1u1o0 p0");
}

TEST_F(DeclareReports, QueriesRefillTheCallersListAndRefuseATextThatIsNoPeriod) {
    ComPtr<IKESTRALODeclareInfos> list;
    ASSERT_EQ(declare->QueryDeclareInfos(list.Put(), 1, 0, -1, -1, -1, 0, L"202402"), 0);
    ASSERT_TRUE(list);
    EXPECT_EQ(KeysOf(list.Get()), (std::vector<std::wstring>{L"R202402-01", L"R202402-02"}));
    IKESTRALODeclareInfos* same = list.Get();
    ASSERT_EQ(declare->QueryDeclareInfos(&same, 1, 0, -1, -1, -1, 0, L"202403"), 0);
    EXPECT_EQ(same, list.Get());
    EXPECT_EQ(KeysOf(list.Get()), (std::vector<std::wstring>{L"R202403-01", L"R202403-01-CW", L"R202403-02-SC",
                                                             L"R202403-02-YF", L"R202403-02"}));
    EXPECT_EQ(LastOf(declare).text, L"");
    for (const wchar_t* every : {static_cast<const wchar_t*>(nullptr), L"", L"  "}) {
        ComPtr<IKESTRALODeclareInfos> all;
        EXPECT_EQ(declare->QueryDeclareInfos(all.Put(), 1, 0, -1, -1, -1, 0, every), 0);
        EXPECT_EQ(all->GetCount(), 13);
    }
    for (const wchar_t* bad : {L"2024-03", L"abc", L"202413", L"20240"}) {
        EXPECT_EQ(declare->QueryDeclareInfos(&same, 1, 0, -1, -1, -1, 0, bad), -1) << bad;
        EXPECT_EQ(LastOf(declare).text, std::wstring(L"所属期“") + bad + L"”无效");
        EXPECT_EQ(list->GetCount(), 5) << bad;
    }

    const struct {
        const wchar_t* period;
        const wchar_t* kind;
        const wchar_t* found;
    } lookups[] = {
        {L"202403", L"01", L"R202403-01"},  // the one declared for no department
        {L"202403", L"02", L"R202403-02"},
        {L"202311", L"02", L"R202311-02-SC"},  // only by department
        {L"202404", L"01", nullptr},
        {L"202403", L"99", nullptr},
    };
    ComPtr<IKESTRALODeclareInfos> all;
    ASSERT_EQ(declare->GetDeclareInfos(all.Put()), S_OK);
    for (const auto& c : lookups) {
        ComPtr<IKESTRALODeclareInfo> info;
        EXPECT_EQ(all->FindInfoByPeriod(c.period, c.kind, info.Put()), c.found ? S_OK : S_FALSE) << c.period;
        EXPECT_EQ(info ? AskText([&](BSTR* t) { return info->GetReportKey(t); }).text : L"",
                  c.found ? c.found : L"")
            << c.period << c.kind;
    }
    ComPtr<IKESTRALODeclareInfo> byKey;
    EXPECT_EQ(list->FindInfo(L"R202403-02-YF", byKey.Put()), S_OK);
    EXPECT_EQ(list->FindInfo(L"R202312-02", byKey.Put()), S_FALSE);
    EXPECT_FALSE(byKey);
}

TEST_F(DeclareReports, ASentReportBecomesDeclaredByFeedbackWhichWritesAReportFile) {
    ASSERT_EQ(declare->SendDeclaration(ReportList({L"R202403-01"}).Get(), nullptr), 0);
    EXPECT_EQ(LastOf(declare).kind, kResultMessage);
    EXPECT_EQ(LastOf(declare).text, L"【境外人员年度申报表】2024年03月：已发送，请稍后获取反馈。");
    ComPtr<IKESTRALODeclareInfo> sent = Report(L"R202403-01");
    EXPECT_EQ(Describe(FlagsOf(sent)), L"申报处理中 25 n5 d0f1v0c0u0o0 p0");
    SYSTEMTIME now{};
    GetLocalTime(&now);
    DATE moment = 0;
    SystemTimeToVariantTime(&now, &moment);
    EXPECT_LT(std::fabs(sent->GetLastSendTime() - moment), 60.0 / 86400);

    ASSERT_EQ(declare->FetchFeedback(ReportList({L"R202403-01", L"R202403-02-SC"}).Get(), nullptr), 0);
    const LastResultSeen feedback = LastOf(declare);
    ASSERT_EQ(feedback.kind, kResultReportFile);
    const FileLines report = ReadLines(feedback.text);
    EXPECT_TRUE(report.ends);
    EXPECT_EQ(report.lines, (std::vector<std::wstring>{L"“获取反馈”完成，税局反馈如下：",
                                                        L"【境外人员年度申报表】2024年03月：申报成功",
                                                        L"【境外人员离职离境清算申报表（市场部）】2024年03月：申报成功"}));
    EXPECT_TRUE(DeleteFileW(feedback.text.c_str()));
    EXPECT_EQ(Calls({L"SendDeclaration", L"FetchFeedback"}),
              (std::vector<std::wstring>{L"SendDeclaration\tR202403-01",
                                         L"FetchFeedback\tR202403-01,R202403-02-SC"}));

    // A manager made afresh reads the same: the change is the sample's.
    declare = Create<IKESTRALODeclareManager>();
    ComPtr<IKESTRALODeclareInfo> declared = Report(L"R202403-01");
    EXPECT_EQ(Describe(FlagsOf(declared)), L"申报成功 23 n5 d0f1v1c0u1o0 p0");
    EXPECT_EQ(AskText([&](BSTR* t) { return declared->GetDeclareFeedback(t); }).text, L"申报成功");
    // The departure report's tax can be paid now, in a batch of the
    // declaration's tax period; the annual report is a refund and has none.
    const auto payable = Payable();
    EXPECT_EQ(Listed(payable), (std::vector<std::wstring>{L"202403 R202403-02-YF", L"202312 R202312-02",
                                                          L"202403 R202403-02-SC"}));
    ExpectOpenedBatch(payable[2], 157000, Day(2024, 1, 1), Day(2024, 3, 31));
}

// An annual report declares the year before its period: a batch of one that
// owes tax covers that year.
TEST_F(DeclareReports, AnAnnualReportOwingTaxOpensABatchOfTheYearBefore) {
    TempDir folder;
    const std::wstring path = folder.Path() + L"Owing.txt";
    WriteBytes(path, WithFault(SampleBytes(), "境外人员年度申报表\t\t0\t0\t5\t2052000.00\t-738.00",
                               "境外人员年度申报表\t\t0\t0\t5\t2052000.00\t18654.00"));
    ASSERT_TRUE(services.LoadData(path)) << FactoryError();
    ASSERT_EQ(declare->SendDeclaration(ReportList({L"R202403-01"}).Get(), nullptr), 0);
    ASSERT_EQ(declare->FetchFeedback(ReportList({L"R202403-01"}).Get(), nullptr), 0);
    DeleteFileW(LastOf(declare).text.c_str());
    const auto payable = Payable();
    ASSERT_EQ(Listed(payable), (std::vector<std::wstring>{L"202403 R202403-02-YF", L"202312 R202312-02",
                                                          L"202403 R202403-01"}));
    ExpectOpenedBatch(payable[2], 1865400, Day(2023, 1, 1), Day(2023, 12, 31));
}

TEST_F(DeclareReports, AVoidRequestWaitsForFeedbackAndTakesTheTaxOffThePayableBatches) {
    ASSERT_EQ(declare->VoidDeclaration(Report(L"R202403-02-YF").Get(), nullptr), 0);
    EXPECT_EQ(LastOf(declare).text, L"作废请求已发送，请获取反馈查看作废结果。");
    EXPECT_EQ(Describe(FlagsOf(Report(L"R202403-02-YF"))), L"作废处理中 23 n2 d0f1v0c0u0o0 p0");
    EXPECT_EQ(Listed(Payable()), std::vector<std::wstring>{L"202312 R202312-02"});

    ASSERT_EQ(declare->FetchFeedback(ReportList({L"R202403-02-YF"}).Get(), nullptr), 0);
    const LastResultSeen feedback = LastOf(declare);
    EXPECT_EQ(ReadLines(feedback.text).lines.back(), L"【境外人员离职离境清算申报表（研发部）】2024年03月：作废成功");
    DeleteFileW(feedback.text.c_str());
    EXPECT_EQ(Describe(FlagsOf(Report(L"R202403-02-YF"))), L"已作废 34 n2 d1f0v0c0u0o0 p0");
    EXPECT_EQ(Calls({L"VoidDeclaration"}), std::vector<std::wstring>{L"VoidDeclaration\tR202403-02-YF"});
}

TEST_F(DeclareReports, ACorrectionOpensTheReportAgainAndAnUndoTakesTheDeclarationBack) {
    ASSERT_EQ(declare->StartCorrection(Report(L"R202403-02").Get(), nullptr), 0);
    EXPECT_EQ(LastOf(declare).text, L"");
    const ComPtr<IKESTRALODeclareInfo> corrected = Report(L"R202403-02");
    EXPECT_EQ(Describe(FlagsOf(corrected)), L"未申报 00 n1 d1f0v0c0u0o0 p1");
    EXPECT_EQ(corrected->GetDeclareType(), kDeclareCorrection);
    ASSERT_EQ(declare->StartCorrection(Report(L"R202312-02").Get(), nullptr), 0);

    ASSERT_EQ(declare->UndoDeclaration(Report(L"R202403-02-YF").Get(), nullptr), 0);
    EXPECT_EQ(LastOf(declare).text, L"");
    EXPECT_EQ(Describe(FlagsOf(Report(L"R202403-02-YF"))), L"未申报 00 n2 d1f0v0c0u0o0 p0");
    // Neither batch is payable while its report is not declared.
    EXPECT_EQ(Listed(Payable()), std::vector<std::wstring>{});
    EXPECT_EQ(Calls({L"StartCorrection", L"UndoDeclaration"}),
              (std::vector<std::wstring>{L"StartCorrection\tR202403-02", L"StartCorrection\tR202312-02",
                                         L"UndoDeclaration\tR202403-02-YF"}));
}

TEST_F(DeclareReports, AReportTheOperationDoesNotAllowIsRefusedByNameAndNothingChanges) {
    using Operation = std::function<int()>;
    auto one = [&](int (__stdcall IKESTRALODeclareManager::*op)(IKESTRALODeclareInfo*, IErrorSink*),
                   const wchar_t* key) -> Operation {
        return [=, this] { return (declare.Get()->*op)(key ? Report(key).Get() : nullptr, nullptr); };
    };
    auto many = [&](int (__stdcall IKESTRALODeclareManager::*op)(IKESTRALODeclareInfos*, IErrorSink*),
                    std::initializer_list<const wchar_t*> keys, bool none = false) -> Operation {
        std::vector<const wchar_t*> wanted(keys);
        return [=, this] {
            ComPtr<IKESTRALODeclareInfos> list;
            declare->NewDeclareInfos(list.Put());
            for (const wchar_t* key : wanted) list->AddItem(Report(key).Get());
            return (declare.Get()->*op)(none ? nullptr : list.Get(), nullptr);
        };
    };
    using M = IKESTRALODeclareManager;
    const wchar_t* const yf = L"申报表【境外人员离职离境清算申报表（研发部）】2024年03月（申报成功）不能";
    const wchar_t* const paid = L"申报表【境外人员离职离境清算申报表】2024年03月（申报成功）不能";
    const struct {
        const char* name;
        Operation run;
        std::wstring refusal;
    } cases[] = {
        {"send declared", many(&M::SendDeclaration, {L"R202403-01", L"R202403-02-YF"}), yf + std::wstring(L"发送。")},
        {"send none", many(&M::SendDeclaration, {}, true), L"请选择需要发送的申报表。"},
        {"send empty", many(&M::SendDeclaration, {}), L"请选择需要发送的申报表。"},
        {"feedback unsent",
         many(&M::FetchFeedback, {L"R202403-01", L"R202403-01-CW"}),
         L"申报表【境外人员年度申报表】2024年03月（未申报）不能获取反馈。\r\n"
         L"申报表【境外人员年度申报表（财务部）】2024年03月（未申报）不能获取反馈。"},
        {"feedback none", many(&M::FetchFeedback, {}, true), L"请选择需要获取反馈的申报表。"},
        {"void paid", one(&M::VoidDeclaration, L"R202403-02"), paid + std::wstring(L"作废。")},
        {"void earlier",
         one(&M::VoidDeclaration, L"R202312-02"),
         L"申报表【境外人员离职离境清算申报表】2023年12月（申报成功）不能作废。"},
        {"void none", one(&M::VoidDeclaration, nullptr), L"请选择需要作废的申报表。"},
        {"correct voidable", one(&M::StartCorrection, L"R202403-02-YF"), yf + std::wstring(L"更正。")},
        {"correct unsent",
         one(&M::StartCorrection, L"R202310-02"),
         L"申报表【境外人员离职离境清算申报表】2023年10月（申报失败）不能更正。"},
        {"correct none", one(&M::StartCorrection, nullptr), L"请选择需要更正的申报表。"},
        {"undo paid", one(&M::UndoDeclaration, L"R202403-02"), paid + std::wstring(L"撤销。")},
        {"undo unconfirmed",
         one(&M::UndoDeclaration, L"R202402-02"),
         L"申报表【境外人员离职离境清算申报表】2024年02月（申报成功）不能撤销。"},
        {"undo none", one(&M::UndoDeclaration, nullptr), L"请选择需要撤销的申报表。"},
    };
    std::map<std::wstring, std::wstring> before;
    for (const auto& [key, report] : Reports()) before[key] = Describe(FlagsOf(report));
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(), -1) << c.name;
        EXPECT_EQ(LastOf(declare).text, c.refusal) << c.name;
    }
    for (const auto& [key, report] : Reports()) EXPECT_EQ(Describe(FlagsOf(report)), before[key]) << key;
    EXPECT_EQ(Calls({L"SendDeclaration", L"FetchFeedback", L"VoidDeclaration", L"StartCorrection",
                     L"UndoDeclaration"}),
              std::vector<std::wstring>{});
}

TEST_F(DeclareReports, EveryOperationCanBeMadeToFailAndThenChangesNothing) {
    const ComPtr<IKESTRALODeclareInfos> unsent = ReportList({L"R202403-01"});
    const ComPtr<IKESTRALODeclareInfos> sent = ReportList({L"R202403-02-SC"});
    const ComPtr<IKESTRALODeclareInfo> voidable = Report(L"R202403-02-YF");
    const ComPtr<IKESTRALODeclareInfo> correctable = Report(L"R202403-02");
    const struct {
        const wchar_t* method;
        std::function<int()> run;
    } cases[] = {
        {L"QueryDeclareInfos",
         [&] {
             ComPtr<IKESTRALODeclareInfos> list;
             return declare->QueryDeclareInfos(list.Put(), 1, 0, -1, -1, -1, 0, L"202403");
         }},
        {L"GenerateDeclareData", [&] { return declare->GenerateDeclareData(L"202403", 0); }},
        {L"SendDeclaration", [&] { return declare->SendDeclaration(unsent.Get(), nullptr); }},
        {L"FetchFeedback", [&] { return declare->FetchFeedback(sent.Get(), nullptr); }},
        {L"VoidDeclaration", [&] { return declare->VoidDeclaration(voidable.Get(), nullptr); }},
        {L"RefreshDeclareInfos", [&] { return declare->RefreshDeclareInfos(); }},
        {L"StartCorrection", [&] { return declare->StartCorrection(correctable.Get(), nullptr); }},
        {L"UndoDeclaration", [&] { return declare->UndoDeclaration(voidable.Get(), nullptr); }},
    };
    std::map<std::wstring, std::wstring> before;
    for (const auto& [key, report] : Reports()) before[key] = Describe(FlagsOf(report));
    for (const auto& c : cases) {
        services.FailOn(std::wstring(L"IKESTRALODeclareManager.") + c.method);
        EXPECT_EQ(c.run(), -1) << c.method;
        EXPECT_EQ(LastOf(declare).text, std::wstring(c.method) + L"失败（测试设定）");
        services.FailOn(L"");
    }
    for (const auto& [key, report] : Reports()) EXPECT_EQ(Describe(FlagsOf(report)), before[key]) << key;
    EXPECT_EQ(Calls({L"GenerateDeclareData", L"SendDeclaration", L"FetchFeedback", L"VoidDeclaration",
                     L"StartCorrection", L"UndoDeclaration"}),
              std::vector<std::wstring>{});

    services.FailOn(L"IKESTRALODeclareManager.NewDeclareInfos");
    services.FailOn(L"IKESTRALODeclareManager.GetDeclareInfos");
    services.FailOn(L"IKESTRALODeclareManager.GetLastResult");
    ComPtr<IKESTRALODeclareInfos> list;
    EXPECT_EQ(declare->NewDeclareInfos(list.Put()), E_FAIL);
    EXPECT_EQ(declare->GetDeclareInfos(list.Put()), E_FAIL);
    EXPECT_FALSE(list);
    ComPtr<IOperationResult> result;
    EXPECT_EQ(declare->GetLastResult(result.Put()), E_FAIL);
    EXPECT_FALSE(result);

    services.FailOn(L"IKESTRALODeclareInfo.CanVoid");
    services.FailOn(L"GetReportName");
    EXPECT_FALSE(voidable->CanVoid());
    const TextAnswer name = AskText([&](BSTR* t) { return voidable->GetReportName(t); });
    EXPECT_EQ(name.result, E_FAIL);
    EXPECT_EQ(name.text, L"");
}

TEST_F(DeclareReports, WithoutASampleEveryOperationAnswersTheLoadErrorAndNothingRaises) {
    TempDir folder;
    ASSERT_FALSE(services.LoadData(folder.Path() + L"Missing.txt"));
    const std::wstring error = L"找不到示例数据文件：" + folder.Path() + L"Missing.txt";
    ComPtr<IKESTRALODeclareInfos> list;
    EXPECT_EQ(declare->QueryDeclareInfos(list.Put(), 1, 0, -1, -1, -1, 0, L"202403"), -1);
    EXPECT_EQ(LastOf(declare).text, error);
    EXPECT_EQ(declare->GetDeclareInfos(list.Put()), E_FAIL);
    EXPECT_EQ(declare->RefreshDeclareInfos(), -1);
    EXPECT_EQ(LastOf(declare).text, error);
    EXPECT_EQ(pay->QueryPayableBatches(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(LastOf(pay).text, error);
}

TEST_F(DeclareReports, GenerationChecksThePeriodAndANoteChangesOnlyTheReportItWasGiven) {
    EXPECT_EQ(declare->GenerateDeclareData(L"202403", 0), 0);
    EXPECT_EQ(declare->GenerateDeclareData(L"2024", 0), -1);
    EXPECT_EQ(LastOf(declare).text, L"所属期“2024”无效");
    EXPECT_EQ(declare->GenerateDeclareData(nullptr, 0), -1);
    EXPECT_EQ(Calls({L"GenerateDeclareData"}), std::vector<std::wstring>{L"GenerateDeclareData\t202403"});

    const ComPtr<IKESTRALODeclareInfo> processing = Report(L"R202403-02-SC");
    EXPECT_EQ(processing->SetFeedbackNote(L"申报处理中"), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return processing->GetDeclareFeedback(t); }).text, L"申报处理中");
    const ComPtr<IKESTRALODeclareInfo> reloaded = Report(L"R202403-02-SC");
    EXPECT_EQ(AskText([&](BSTR* t) { return reloaded->GetDeclareFeedback(t); }).text, L"");
    EXPECT_EQ(declare->RefreshDeclareInfos(), 0);
}

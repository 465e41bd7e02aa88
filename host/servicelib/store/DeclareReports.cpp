/*
 * Holds the declaration reports, answers the module's questions about them and carries out the
 * steps that change them. A report's progress lies in BBZT (its state) and SBJG (the declaration's
 * result), with ZFZT marking a void request; rules such as Declared, Voidable and Correctable are
 * worked out on each call, not stored. Send, Feedback, RequestVoid, StartCorrection and Undo go
 * through ChangeReport, which passes a change of the declared state on to the annual records. They
 * don't test the rules themselves, so a caller has to ask first.
 */
#include "host/servicelib/store/DeclareReports.h"

#include "host/servicelib/store/AnnualRecords.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/EmployerSettings.h"

namespace standin {
namespace {

const StorePartRegistration<DeclareReports> registered(50);

constexpr wchar_t kInfo[] = L"IKESTRALODeclareInfo";

// Read afresh at each call, so the answers of CanVoid and CanCorrect can change when the current
// period moves on, without any change to the report. Needs a loaded store.
std::wstring CurrentPeriodNow() { return CurrentStore().Get<EmployerSettings>().CurrentPeriod(); }

BOOL Bool(bool value) { return value ? TRUE : FALSE; }

// A failed payment took nothing from the account either.
bool NothingPaid(int paymentState) { return paymentState == kPaymentNone || paymentState == kPaymentFailed; }

// The annual records of a period and kind count as declared exactly while a
// report of theirs is declared: the records store's
// SetRecordsDeclared(period, kindCode, declared) is called here, the one place
// every change of a report's declared state passes.
void AnnualRecordsFollow(const std::wstring& period, const std::wstring& kindCode, bool declared) {
    SetRecordsDeclared(period, kindCode, declared);
}

}  // namespace

HRESULT __stdcall DeclareReport::GetIncomeMonth(BSTR* period) {
    return AnswerText(kInfo, L"GetIncomeMonth", period, [&] { return Period(); });
}
HRESULT __stdcall DeclareReport::GetKindCode(BSTR* code) {
    return AnswerText(kInfo, L"GetKindCode", code, [&] { return KindCode(); });
}
HRESULT __stdcall DeclareReport::GetReportName(BSTR* name) {
    return AnswerText(kInfo, L"GetReportName", name, [&] { return Name(); });
}
HRESULT __stdcall DeclareReport::GetReportStateText(BSTR* text) {
    return AnswerText(kInfo, L"GetReportStateText", text, [&] { return StateText(); });
}
int __stdcall DeclareReport::GetReportState() {
    return AnswerValue(kInfo, L"GetReportState", 0, [&] { return State(); });
}
int __stdcall DeclareReport::GetDeclareResultState() {
    return AnswerValue(kInfo, L"GetDeclareResultState", 0, [&] { return Result(); });
}
int __stdcall DeclareReport::GetTaxpayerCount() {
    return AnswerValue(kInfo, L"GetTaxpayerCount", 0, [&] { return static_cast<int>(fields_.Integer(L"NSRS")); });
}
CY __stdcall DeclareReport::GetIncomeTotal() {
    return AnswerValue(kInfo, L"GetIncomeTotal", CY{}, [&] { return fields_.Money(L"SRZE"); });
}
CY __stdcall DeclareReport::GetTaxToPay() {
    return AnswerValue(kInfo, L"GetTaxToPay", CY{}, [&] { return fields_.Money(L"YBTSE"); });
}
CY __stdcall DeclareReport::GetTaxPaid() {
    return AnswerValue(kInfo, L"GetTaxPaid", CY{}, [&] { return fields_.Money(L"YJSE"); });
}
DATE __stdcall DeclareReport::GetLastSendTime() {
    // DATE is named because the plain 0 is an int, while a DATE is a floating-point day count.
    return AnswerValue<DATE>(kInfo, L"GetLastSendTime", 0, [&] { return fields_.Date(L"FSSJ"); });
}
BOOL __stdcall DeclareReport::CanDeclare() {
    return AnswerValue<BOOL>(kInfo, L"CanDeclare", FALSE, [&] { return Bool(Declarable()); });
}
BOOL __stdcall DeclareReport::CanFetchFeedback() {
    return AnswerValue<BOOL>(kInfo, L"CanFetchFeedback", FALSE, [&] { return Bool(FeedbackOpen()); });
}
BOOL __stdcall DeclareReport::CanVoid() {
    return AnswerValue<BOOL>(kInfo, L"CanVoid", FALSE, [&] { return Bool(Voidable(CurrentPeriodNow())); });
}
HRESULT __stdcall DeclareReport::GetDeclareFeedback(BSTR* text) {
    return AnswerText(kInfo, L"GetDeclareFeedback", text, [&] { return fields_.Text(L"SBFK"); });
}
HRESULT __stdcall DeclareReport::GetDeductionFeedback(BSTR* text) {
    return AnswerText(kInfo, L"GetDeductionFeedback", text, [&] { return fields_.Text(L"KKFK"); });
}
// Writes SBFK without ChangeReport, since the text plays no part in Declared. On a declared report
// with no void request, a non-empty note is what the next Feedback keeps, through FeedbackOutcome;
// Send, StartCorrection and Undo clear it.
HRESULT __stdcall DeclareReport::SetFeedbackNote(const wchar_t* note) {
    if (MadeToFail(kInfo, L"SetFeedbackNote")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        fields_.SetText(L"SBFK", Wide(note));
        return S_OK;
    });
}
int __stdcall DeclareReport::GetDeclareType() {
    return AnswerValue(kInfo, L"GetDeclareType", 0, [&] { return static_cast<int>(fields_.Integer(L"SBLX")); });
}
CY __stdcall DeclareReport::GetCorrectionDifference() {
    return AnswerValue(kInfo, L"GetCorrectionDifference", CY{}, [&] { return fields_.Money(L"GZCE"); });
}
BOOL __stdcall DeclareReport::CanCorrect() {
    return AnswerValue<BOOL>(kInfo, L"CanCorrect", FALSE, [&] { return Bool(Correctable(CurrentPeriodNow())); });
}
BOOL __stdcall DeclareReport::CanUndo() {
    return AnswerValue<BOOL>(kInfo, L"CanUndo", FALSE, [&] { return Bool(Undoable()); });
}
BOOL __stdcall DeclareReport::CanOther() {
    return AnswerValue<BOOL>(kInfo, L"CanOther", FALSE, [&] { return Bool(fields_.Integer(L"QTCZ") != 0); });
}
HRESULT __stdcall DeclareReport::GetDepartment(BSTR* name) {
    return AnswerText(kInfo, L"GetDepartment", name, [&] { return Department(); });
}
int __stdcall DeclareReport::GetPaymentState() {
    return AnswerValue(kInfo, L"GetPaymentState", 0, [&] { return PaymentState(); });
}
HRESULT __stdcall DeclareReport::GetReportKey(BSTR* key) {
    return AnswerText(kInfo, L"GetReportKey", key, [&] { return Key(); });
}

// Both fields are needed: a sent report is still processing until Feedback sets SBJG, and a
// withdrawn one is no longer sent.
bool DeclareReport::Declared() const { return State() == kReportSent && Result() == kDeclareResultDeclared; }

// A report can be sent again after a failure, a withdrawal or an undo, but not with zero
// taxpayers.
bool DeclareReport::Declarable() const {
    return State() != kReportSent && fields_.Integer(L"NSRS") > 0 && !VoidPending();
}

// Stays true for a declared report, because fetching feedback is also how a pending void
// completes.
bool DeclareReport::FeedbackOpen() const { return State() == kReportSent; }

bool DeclareReport::Voidable(std::wstring_view current) const {
    return Declared() && !VoidPending() && Period() == current && NothingPaid(PaymentState());
}

// For a declared report without a void request, exactly one of Voidable and Correctable holds.
// With 201105 current, an unpaid report of 201105 is voidable, while one of 201104, or a paid one
// of 201105, is correctable.
bool DeclareReport::Correctable(std::wstring_view current) const {
    return Declared() && !VoidPending() && !Voidable(current);
}

// Has no period condition, unlike Voidable, so an unpaid report of an earlier period is both
// undoable and correctable.
bool DeclareReport::Undoable() const { return Declared() && !VoidPending() && NothingPaid(PaymentState()); }

std::wstring DeclareReport::StateText() const {
    switch (State()) {
    case kReportNotSent: return L"未申报";
    case kReportSendFailed: return L"申报失败";
    case kReportSent:
        // Asked first because a report with a void request is still declared and would otherwise
        // read as successful.
        if (VoidPending()) return L"作废处理中";
        if (Result() == kDeclareResultDeclared) return L"申报成功";
        if (Result() == kDeclareResultNone || Result() == kDeclareResultProcessing) return L"申报处理中";
        return L"已申报";
    default: return Result() == kDeclareResultVoided ? L"已作废" : L"已退回";
    }
}

// The copy isn't in reports_, so AnyDeclared doesn't count it and changing it moves no annual
// record.
ComPtr<DeclareReport> DeclareReport::Copy() const {
    auto copy = ComPtr<DeclareReport>::Attach(new DeclareReport);
    copy->Data().CopyFrom(fields_);
    return copy;
}

// Several reports can share a period and kind, told apart by department. The one with an empty
// department wins wherever it stands; without it the first match is taken. Departments A, B and
// empty give the third, A and B give A. With no match, null goes to PutInterface.
HRESULT __stdcall DeclareInfos::FindInfoByPeriod(const wchar_t* period, const wchar_t* kindCode,
                                                 IKESTRALODeclareInfo** info) {
    ClearOut(info);
    if (!info) return E_POINTER;
    if (MadeToFail(L"IKESTRALODeclareInfos", L"FindInfoByPeriod")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        DeclareReport* found = nullptr;
        for (const ComPtr<IKESTRALODeclareInfo>& item : items_) {
            DeclareReport* report = StandInObjectOf<DeclareReport>(item.Get());
            if (!report || report->Period() != Wide(period) || report->KindCode() != Wide(kindCode)) continue;
            if (report->Department().empty()) return PutInterface<IKESTRALODeclareInfo>(info, report);
            if (!found) found = report;
        }
        return PutInterface<IKESTRALODeclareInfo>(info, found);
    });
}

HRESULT __stdcall DeclareInfos::FindInfo(const wchar_t* reportKey, IKESTRALODeclareInfo** info) {
    ClearOut(info);
    if (!info) return E_POINTER;
    if (MadeToFail(L"IKESTRALODeclareInfos", L"FindInfo")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        for (const ComPtr<IKESTRALODeclareInfo>& item : items_) {
            DeclareReport* report = StandInObjectOf<DeclareReport>(item.Get());
            if (report && report->Key() == Wide(reportKey)) return PutInterface<IKESTRALODeclareInfo>(info, report);
        }
        return PutInterface<IKESTRALODeclareInfo>(info, nullptr);
    });
}

void DeclareReports::Load(const DataFile& file, Store& store) {
    const DataTable& table = file.Require(L"DeclareReports");
    table.RequireColumns({L"BBKEY", L"SDYF", L"SBLB", L"BBMC", L"BMMC", L"BBZT", L"SBJG", L"NSRS", L"SRZE", L"YBTSE",
                          L"YJSE", L"FSSJ", L"SBLX", L"GZCE", L"SBFK", L"KKFK", L"ZFZT", L"QTCZ"});
    const CodeTable& kinds = store.Get<CodeTables>().Get(CodeListKind::DeclareKind);
    for (int row = 0; row < table.RowCount(); ++row) {
        auto report = ComPtr<DeclareReport>::Attach(new DeclareReport);
        Fields& fields = report->Data();
        const std::wstring key = table.Required(row, L"BBKEY");
        if (Find(key)) table.Fail(row, L"BBKEY " + key + L" 重复");
        const std::wstring kind = table.Required(row, L"SBLB");
        if (!kinds.ByCode(kind)) table.Fail(row, L"申报种类 " + kind + L" 不在代码表中");
        const LONG state = table.Integer(row, L"BBZT");
        if (state < kReportNotSent || state > kReportWithdrawn) table.Fail(row, L"BBZT 列应为 0 到 3");
        const LONG taxpayers = table.Integer(row, L"NSRS");
        if (taxpayers < 0) table.Fail(row, L"NSRS 列不能为负数");
        fields.SetText(L"BBKEY", key);
        fields.SetText(L"SDYF", table.Period(row, L"SDYF"));
        fields.SetText(L"SBLB", kind);
        fields.SetText(L"BBMC", table.Required(row, L"BBMC"));
        fields.SetText(L"BMMC", table.Text(row, L"BMMC"));
        fields.SetInteger(L"BBZT", state);
        fields.SetInteger(L"SBJG", table.Integer(row, L"SBJG"));
        fields.SetInteger(L"NSRS", taxpayers);
        for (const wchar_t* money : {L"SRZE", L"YBTSE", L"YJSE", L"GZCE"})
            fields.SetMoney(money, table.Money(row, money));
        fields.SetDate(L"FSSJ", table.Date(row, L"FSSJ"));
        fields.SetInteger(L"SBLX", table.Flag(row, L"SBLX"));
        fields.SetText(L"SBFK", table.Text(row, L"SBFK"));
        fields.SetText(L"KKFK", table.Text(row, L"KKFK"));
        fields.SetInteger(L"ZFZT", table.Flag(row, L"ZFZT"));
        fields.SetInteger(L"QTCZ", table.Flag(row, L"QTCZ"));
        // Comes after the fields are filled, because both tests read them. Without it a report
        // could wait for a void while nothing was declared, and Feedback would mark it voided.
        if (report->VoidPending() && !report->Declared())
            table.Fail(row, L"只有申报成功（BBZT 2，SBJG 3）的报表才能有待反馈的作废请求");
        reports_.push_back(report);
    }
    // Needs the whole list, since the last line may hold the report that makes a record declared.
    CheckRecordsDeclared(file);
}

// The reports are what the operations change, so they decide: the annual
// records (loaded before them) must say the same of themselves, or the file
// would show a clerk a declared record of a period nothing was filed for.
void DeclareReports::CheckRecordsDeclared(const DataFile& file) const {
    const DataTable& records = file.Require(L"AnnualRecords");
    if (records.Columns().empty()) return;
    for (int row = 0; row < records.RowCount(); ++row) {
        const std::wstring period = records.Period(row, L"SDYF"), kind = records.Text(row, L"SBLB");
        const bool marked = records.Flag(row, L"DECLARED");
        if (marked == AnyDeclared(period, kind)) continue;
        const std::wstring which = L"所得月份 " + period + L"、申报种类 " + kind;
        records.Fail(row, marked ? L"DECLARED 为 1，但 [DeclareReports] 中没有" + which + L" 申报成功的报表"
                                 : L"DECLARED 为 0，但 [DeclareReports] 中" + which + L" 的报表已申报成功");
    }
}

DeclareReport* DeclareReports::Find(std::wstring_view key) const {
    for (const ComPtr<DeclareReport>& report : reports_)
        if (report->Key() == key) return report.Get();
    return nullptr;
}

bool DeclareReports::AnyDeclared(const std::wstring& period, const std::wstring& kindCode) const {
    for (const ComPtr<DeclareReport>& report : reports_)
        if (report->Period() == period && report->KindCode() == kindCode && report->Declared()) return true;
    return false;
}

// Compares the declared state of the whole period and kind, not of the one report, before and
// after the work. With departments A and B both declared, undoing A leaves the state true and the
// records alone; undoing B as well then unmarks them. The report must be one held in reports_, or
// AnyDeclared can't see the change, and work must leave SDYF and SBLB as they are, since both were
// read beforehand.
template <class Work>
void DeclareReports::ChangeReport(DeclareReport& report, Work work) {
    const std::wstring period = report.Period(), kindCode = report.KindCode();
    const bool before = AnyDeclared(period, kindCode);
    work(report.Data());
    const bool after = AnyDeclared(period, kindCode);
    if (before != after) AnnualRecordsFollow(period, kindCode, after);
}

// Sending doesn't declare yet: SBJG says processing until Feedback turns it into declared. Old
// feedback and any void request are dropped with the new sending.
void DeclareReports::Send(DeclareReport& report, DATE now) {
    ChangeReport(report, [&](Fields& fields) {
        fields.SetInteger(L"BBZT", kReportSent);
        fields.SetInteger(L"SBJG", kDeclareResultProcessing);
        fields.SetDate(L"FSSJ", now);
        fields.SetText(L"SBFK", L"");
        fields.SetInteger(L"ZFZT", 0);
    });
}

// Has to be asked before the report changes, as it judges by the present state. A void request
// comes first, since such a report is also declared. A declared report keeps the text it has; a
// first feedback, or an empty text, gives the success text.
std::wstring DeclareReports::FeedbackOutcome(const DeclareReport& report) {
    if (report.VoidPending()) return L"作废成功";
    const std::wstring said = report.Data().Text(L"SBFK");
    return report.Declared() && !said.empty() ? said : L"申报成功";
}

// Does one of three things: completes a pending void, declares a report in processing, or leaves a
// declared one's state alone. It returns true just for the second, so a repeated fetch isn't taken
// for a new declaration. The report should satisfy FeedbackOpen, because setting SBJG on an unsent
// one wouldn't make it declared.
bool DeclareReports::Feedback(DeclareReport& report) {
    const std::wstring outcome = FeedbackOutcome(report);
    bool declared = false;
    ChangeReport(report, [&](Fields& fields) {
        if (report.VoidPending()) {
            fields.SetInteger(L"BBZT", kReportWithdrawn);
            fields.SetInteger(L"SBJG", kDeclareResultVoided);
            fields.SetInteger(L"ZFZT", 0);
        } else if (!report.Declared()) {
            fields.SetInteger(L"SBJG", kDeclareResultDeclared);
            declared = true;
        }
        fields.SetText(L"SBFK", outcome);
    });
    return declared;
}

// The report stays declared, and its annual records with it, until Feedback completes the void.
// Meanwhile VoidPending turns off Voidable, Correctable and Undoable.
void DeclareReports::RequestVoid(DeclareReport& report) {
    ChangeReport(report, [](Fields& fields) { fields.SetInteger(L"ZFZT", 1); });
}

// The report goes back to not sent, so it can be sent once more, and its annual records stop
// counting as declared unless another report of the period and kind still is. JKZT is left as it
// was.
void DeclareReports::StartCorrection(DeclareReport& report) {
    ChangeReport(report, [](Fields& fields) {
        fields.SetInteger(L"SBLX", kDeclareCorrection);
        fields.SetInteger(L"BBZT", kReportNotSent);
        fields.SetInteger(L"SBJG", kDeclareResultNone);
        fields.SetText(L"SBFK", L"");
    });
}

// Unlike StartCorrection it leaves SBLX as it was, so the report keeps its declaration type, and
// it clears ZFZT.
void DeclareReports::Undo(DeclareReport& report) {
    ChangeReport(report, [](Fields& fields) {
        fields.SetInteger(L"BBZT", kReportNotSent);
        fields.SetInteger(L"SBJG", kDeclareResultNone);
        fields.SetInteger(L"ZFZT", 0);
        fields.SetText(L"SBFK", L"");
    });
}

// Goes around ChangeReport because payment doesn't enter Declared. It does shift the other rules:
// for a declared report without a void request, a payment state other than none or failed turns
// Voidable and Undoable off and Correctable on.
void DeclareReports::SetPayment(DeclareReport& report, int paymentState, const std::wstring& deductionFeedback) {
    report.Data().SetInteger(L"JKZT", paymentState);
    report.Data().SetText(L"KKFK", deductionFeedback);
}

}  // namespace standin

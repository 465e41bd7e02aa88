/*
 * Keeps the dialog's policies as details of a working summary inside work_ and converts them to
 * and from the plain PolicyValues that the panels show. LoadPolicies has to come first, because it
 * creates the summary that later calls add to, stamp from and validate. Edits stay in that working
 * copy until SaveIntoRow puts it into the month row.
 */
#include "entry/SYJKBXMXDecisions.h"

#include "entry/HostCalls.h"
#include "frame/ServiceAccess.h"
#include "grid/SheetTexts.h"
#include "platform/BstrText.h"
#include "platform/ModuleError.h"

// The base functions and the certificate types may still be null afterwards; Stamp raises when it
// needs the base functions and has none.
InsuranceDialogServices InsuranceDialogServices::FromHost() {
    InsuranceDialogServices services;
    services.taxManager = KESTRALOTaxMgr();
    services.baseFuncs = BaseFuncs();
    services.certTypes = CertTypeDict();
    services.ui = UIService();
    if (!services.taxManager) throw ModuleError(L"无法取得年度申报管理服务");
    if (!services.ui) throw ModuleError(L"无法取得消息服务");
    return services;
}

// work_ is declared before services_ and is therefore initialised first, so it must take the
// manager from the parameter and not from the member.
SYJKBXMXDecisions::SYJKBXMXDecisions(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row,
                                     int mode, const InsuranceDialogServices& services)
    : work_(std::move(record), std::move(row), InsuranceManagerOf<HealthInsurance>(services.taxManager.Get())),
      mode_(mode),
      services_(services) {}

void SYJKBXMXDecisions::LoadPolicies() {
    work_.NewSummary();
    work_.TakeRowSummary(false);
    // The blank policy means the dialog opens with at least one panel to type in.
    if (!work_.LoadUntilFound()) AddPolicy(PolicyValues{});
}

// Keeps the order of the details, so a position in the result is the index RemovePolicy expects.
std::vector<PolicyValues> SYJKBXMXDecisions::Policies() const {
    std::vector<PolicyValues> policies;
    for (const ComPtr<ISYJKBXDetailInfo>& detail : work_.Details()) {
        PolicyValues values;
        values.code = BstrText([&](BSTR* out) { return detail->GetSYSBM(out); });
        values.effective = detail->GetBDSXRQ();
        values.annual = detail->GetNDBF();
        values.monthly = detail->GetYDBF();
        values.deducted = detail->GetBQKCJE();
        policies.push_back(values);
    }
    return policies;
}

// Needs a working summary, whose record key goes onto the detail. The deduction period runs from
// the first to the last day of the row's income month.
void SYJKBXMXDecisions::Stamp(ISYJKBXDetailInfo& detail) const {
    const std::wstring recordKey =
        BstrText([&](BSTR* out) { return work_.WorkingSummary()->GetSummaryRecordKey(out); });
    CheckHost(detail.SetRecordKey(recordKey.c_str()), L"SetRecordKey");
    CheckHost(detail.SetNsrKey(work_.PersonKey().c_str()), L"SetNsrKey");
    CheckHost(detail.SetIncomeMonth(work_.IncomeMonth().c_str()), L"SetIncomeMonth");
    CheckHost(detail.SetKindCode(work_.KindCode().c_str()), L"SetKindCode");
    CheckHost(detail.SetRowCode(work_.RowCode().c_str()), L"SetRowCode");
    if (!services_.baseFuncs) throw ModuleError(L"无法取得基础函数服务");
    DATE first = 0, last = 0;
    CheckHost(services_.baseFuncs->PeriodFirstDay(work_.IncomeMonth().c_str(), &first), L"PeriodFirstDay");
    CheckHost(services_.baseFuncs->PeriodLastDay(work_.IncomeMonth().c_str(), &last), L"PeriodLastDay");
    CheckHost(detail.SetDeductionPeriod(first, last), L"SetDeductionPeriod");
}

// Appends last, so a detail whose values or stamp raised an error doesn't get into the summary.
// The code is trimmed here, and a later Policies() returns it that way.
void SYJKBXMXDecisions::AddPolicy(const PolicyValues& values) {
    const ComPtr<ISYJKBXDetailInfo> detail = work_.NewDetail();
    CheckHost(detail->SetSYSBM(Trimmed(values.code).c_str()), L"SetSYSBM");
    CheckHost(detail->SetNDBF(values.annual), L"SetNDBF");
    CheckHost(detail->SetYDBF(values.monthly), L"SetYDBF");
    CheckHost(detail->SetBQKCJE(values.deducted), L"SetBQKCJE");
    CheckHost(detail->SetBDSXRQ(values.effective), L"SetBDSXRQ");
    Stamp(*detail.Get());
    work_.Append(detail.Get());
}

// Clearing first makes this a replacement: collecting the same panels twice doesn't double the
// policies.
void SYJKBXMXDecisions::CollectPolicies(const std::vector<PolicyValues>& policies) {
    work_.ClearDetails();
    for (const PolicyValues& values : policies) AddPolicy(values);
}

bool SYJKBXMXDecisions::AddBlankPolicy() {
    if (work_.Count() >= kInsuranceDetailLimit) return false;
    AddPolicy(PolicyValues{});
    return true;
}

void SYJKBXMXDecisions::RemovePolicy(int index) {
    // A copy of the list, which holds its own reference to the detail while Remove works on the
    // raw pointer.
    const auto details = work_.Details();
    if (index < 0 || index >= static_cast<int>(details.size())) return;
    work_.Remove({details[static_cast<std::size_t>(index)].Get()});
}

// Collects the policies itself, so the host judges what the panels hold now and not what was
// loaded.
InsuranceVerdict SYJKBXMXDecisions::Validate(const std::vector<PolicyValues>& policies) {
    CollectPolicies(policies);
    const CY amount = work_.RowAmount();
    return work_.Validate([amount](ISYJKBXSummaryItem& summary) { CheckHost(summary.SetRowAmount(amount), L"SetRowAmount"); });
}

PersonHeader SYJKBXMXDecisions::Header() const {
    ComPtr<INsrItem> person;
    if (work_.WorkingSummary()) work_.WorkingSummary()->GetSummaryNsrItem(person.Put());
    return PersonHeaderOf(person.Get(), services_.certTypes.Get());
}

// Shows the row's amount, not a sum over the policies, so typing in a panel doesn't change it.
std::wstring SYJKBXMXDecisions::TotalText() const { return MoneyText(services_.baseFuncs.Get(), work_.RowAmount()); }

// A plain, case-sensitive substring search. Among "edtNDBF1" and "edtNDBF2", the key "NDBF2" gives
// 1, while "NDBF" fits both and gives 0. The empty key is caught first because it would be found
// in any name.
int SYJKBXMXDecisions::FirstNamedFor(const std::vector<std::wstring>& names, const std::wstring& fieldKey) {
    if (fieldKey.empty()) return -1;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].find(fieldKey) != std::wstring::npos) return static_cast<int>(i);
    return -1;
}

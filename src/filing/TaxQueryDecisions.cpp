/*
 * Serves the payment history page: the filter's choices and their check, the history query, the
 * cell and footer texts, and the detail, export and feedback actions. Create has to make the
 * condition first, since DoQuery and FetchFeedback turn back without it. DoQuery leaves behind
 * what the rest reads: the batches for the export, their rows for the footers and the reports for
 * the report names. These stay as they are until the next query.
 */
#include "filing/TaxQueryDecisions.h"

#include "entry/HostCalls.h"
#include "entry/KESTRALOViewDecisions.h"
#include "filing/HostTexts.h"
#include "frame/DateText.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"

namespace {

constexpr wchar_t kClose[] = L"关闭";

void ShowManagerResult(IKESTRALOTaxPayManager& manager, const wchar_t* title) {
    ComPtr<IOperationResult> result;
    manager.GetLastResult(result.Put());
    ShowOperationResult(title, result.Get(), kClose);
}

}  // namespace

void TaxQueryDecisions::Create() {
    const ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager) return;
    CheckHost(manager->NewQueryCondition(condition_.Put()), L"NewQueryCondition");
}

TaxQueryControlItems TaxQueryDecisions::QueryItems(DATE today) const {
    TaxQueryControlItems items;
    items.dateFrom = FirstDayOfMonth(today);
    items.dateTo = LastDayOfMonth(today);
    std::wstring months;
    if (const ComPtr<IKESTRALOTaxManager> annual = KESTRALOTaxMgr()) {
        BSTR lines = nullptr;
        const HRESULT answer = annual->GetIncomeMonths(&lines);
        // The text is taken over before the answer is checked, so the BSTR isn't left behind if
        // CheckHost raises.
        months = TakenText(lines);
        CheckHost(answer, L"GetIncomeMonths");
    }
    items.months = TextLines(AddPleaseSelectItem(months));
    const std::wstring current = PeriodDisplayText(HostCurrentPeriod());
    // Starts after the please-select line at index 0. When the list lacks the current month,
    // monthIndex keeps its default.
    for (std::size_t i = 1; i < items.months.size(); ++i)
        if (items.months[i] == current) {
            items.monthIndex = static_cast<int>(i);
            break;
        }
    // The two state texts are the constants FillQueryCondition compares with, so a changed wording
    // stays in step with the filter.
    items.states = {AddPleaseSelectItem(L""), kStateDone, kStateUnconfirmed};
    return items;
}

bool TaxQueryDecisions::CheckQueryInput(const TaxQueryFields& fields) const {
    // Only the first failing check is told to the clerk. With both months on index 0 their order
    // isn't compared, and equal months or equal dates pass, so a range of a single day is allowed.
    const bool fromChosen = fields.monthFromIndex != 0, toChosen = fields.monthToIndex != 0;
    const wchar_t* message = nullptr;
    if (fromChosen != toChosen)
        message = kMonthChoice;
    else if (fromChosen && fields.monthFrom > fields.monthTo)
        message = kMonthOrder;
    else if (fields.dateTo < fields.dateFrom)
        message = kDateOrder;
    if (!message) return true;
    ShowHostMessage(message);
    return false;
}

void TaxQueryDecisions::FillQueryCondition(const TaxQueryFields& fields) {
    if (!condition_) return;
    // Drops the months and the state of the previous query, because the lines below set them only
    // when chosen. A state text that matches neither constant sets no payment state; the two dates
    // are set each time.
    CheckHost(condition_->Clear(), L"Clear");
    if (fields.monthFromIndex != 0)
        CheckHost(condition_->SetMonthFrom(MonthOfPeriodText(fields.monthFrom).c_str()), L"SetMonthFrom");
    if (fields.monthToIndex != 0)
        CheckHost(condition_->SetMonthTo(MonthOfPeriodText(fields.monthTo).c_str()), L"SetMonthTo");
    if (fields.state == kStateDone)
        CheckHost(condition_->SetPaymentState(kPaymentDone), L"SetPaymentState");
    else if (fields.state == kStateUnconfirmed)
        CheckHost(condition_->SetPaymentState(kPaymentUnconfirmed), L"SetPaymentState");
    CheckHost(condition_->SetPaymentDateFrom(fields.dateFrom), L"SetPaymentDateFrom");
    CheckHost(condition_->SetPaymentDateTo(fields.dateTo), L"SetPaymentDateTo");
}

bool TaxQueryDecisions::DoQuery(const TaxQueryFields& fields) {
    const ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager || !condition_) return false;
    if (!CheckQueryInput(fields)) return false;
    FillQueryCondition(fields);
    reports_.Read();
    const int answer = manager->QueryPaymentHistory(condition_.Get(), batches_.Put(), HostErrorSink().Get());
    // Rebuilt after a failed query too, from whatever batches_ then holds, so that the footers and
    // the export speak of the same list.
    rows_ = PaymentRows(batches_.Get());
    // A query that succeeds shows no result window. The return value is true either way, because
    // it tells that the query was made, not that it succeeded.
    if (answer != 0) ShowManagerResult(*manager.Get(), L"查询结果");
    return true;
}

std::wstring TaxQueryDecisions::CellText(IUnknown* row, const std::wstring& key) const {
    const ComPtr<ITaxPayG3PCItem> batch = ComPtr<IUnknown>(row).As<ITaxPayG3PCItem>();
    if (!batch) return {};
    ITaxPayG3PCItem& b = *batch.Get();
    if (key == kMonthKey) return BatchMonthText(b);
    if (key == kReportKey) return reports_.NameOf(b);
    if (key == kToPayKey) return MoneyText(b.GetAmountToPay());
    if (key == kPaidKey) return MoneyText(b.GetAmountPaid());
    if (key == kDateKey) return DayText(b.GetPaymentDate());
    if (key == kStateKey) return BatchStateText(b);
    return {};
}

bool TaxQueryDecisions::FooterValue(SummaryKind kind, const std::wstring& key, VariantHolder& value) const {
    return PaymentFooterValue(kind, key, rows_, value);
}

// Only the first selected row counts. An empty selection, or a first row that is no batch, brings
// the message and a null result.
ComPtr<ITaxPayG3PCItem> TaxQueryDecisions::DetailTarget(const std::vector<IUnknown*>& selected) const {
    const ComPtr<ITaxPayG3PCItem> batch =
        selected.empty() ? ComPtr<ITaxPayG3PCItem>() : ComPtr<IUnknown>(selected.front()).As<ITaxPayG3PCItem>();
    if (!batch) ShowHostMessage(kChooseDetail);
    return batch;
}

bool TaxQueryDecisions::DetailAvailable(ITaxPayG3PCItem& batch) const {
    // A settled batch passes without a look at its amounts. For the others the paid and the
    // feedback amount must agree to the ten-thousandth, the unit of CY: 100.0000 against 99.9999
    // is refused.
    if (batch.IsSettled()) return true;
    const CY paid = batch.GetAmountPaid(), feedback = batch.GetFeedbackAmount();
    if (paid.int64 == feedback.int64) return true;
    ShowHostMessage(kFeedbackDelayed);
    return false;
}

void TaxQueryDecisions::Export(HWND owner) const {
    // Before the first query batches_ is null, which is treated like an empty result.
    if (!batches_ || batches_->GetCount() == 0) {
        ShowHostMessage(kNothingToExport);
        return;
    }
    ExportPaymentItems(kExportTitle, L"LSCX_PC", batches_.Get(), owner);
}

void TaxQueryDecisions::FetchFeedback(const TaxQueryFields& fields) {
    const ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager || !condition_) return;
    // Overwrites the condition DoQuery also uses; that does no harm to a later query, which fills
    // it afresh. The rows on show remain those of the last query.
    FillQueryCondition(fields);
    manager->FetchPaymentFeedback(condition_.Get(), nullptr, HostErrorSink().Get());
    ShowManagerResult(*manager.Get(), L"反馈结果");
}

/*
 * Runs the payment page: the start check over the period's reports, the query for payable batches,
 * the cell and footer texts, and the payment, feedback and export actions. Create makes the host
 * lists and the condition that the later calls fill and pass on, so it has to come first. Start
 * goes from the reports to the agreements to the first query and stops where one of the first two
 * rules payment out. Search and Pay refill the payable list and reread the reports before the grid
 * is shown, because the rows take their report names from there. Ticked batches reach the host
 * through the checked list, which is refilled from the view each time.
 */
#include "filing/TaxPayDecisions.h"

#include <cmath>

#include "contracts/ModuleLib.h"
#include "entry/HostCalls.h"
#include "filing/HostTexts.h"
#include "frame/GuardedScope.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"
#include "platform/AnsiText.h"
#include "platform/ModuleError.h"

namespace {

constexpr wchar_t kClose[] = L"关闭";
constexpr wchar_t kDeclareInfoScope[] = L"TfrmKETSRALOTaxPayMain.InitDeclareInfo";
constexpr wchar_t kMonthFormat[] = L"yyyy年MM月";
constexpr wchar_t kKindKey[] = L"JKMX";

// Asks the manager for its last result, so it has to follow the call it reports on before another
// call is made on the same manager.
void ShowLastResult(IKESTRALOTaxPayManager& manager, const wchar_t* title) {
    ComPtr<IOperationResult> result;
    manager.GetLastResult(result.Put());
    ShowOperationResult(title, result.Get(), kClose);
}

// Both "\r\n" and "\n" end a line, and empty lines are dropped: "a\r\n\r\nb" gives "a" and "b".
// After a final newline the loop runs once more with start at the text's end, finds an empty line
// and skips it; end + 1 then passes the size and ends the loop.
std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::wstring> WithPleaseSelect(const std::wstring& lines) {
    std::vector<std::wstring> items{TaxPayDecisions::kPleaseSelect};
    for (std::wstring& line : Lines(lines)) items.push_back(std::move(line));
    return items;
}

// The search begins at 1 because index 0 holds the "－请选择－" line. A result of 0 therefore means not
// found and leaves the combo on that line.
int PlaceOf(const std::vector<std::wstring>& items, const std::wstring& text) {
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return 0;
}

// Fills in the first "%s" only; a text without one comes back unchanged.
std::wstring Replaced(std::wstring text, const std::wstring& value) {
    const std::size_t at = text.find(L"%s");
    if (at != std::wstring::npos) text.replace(at, 2, value);
    return text;
}

template <class I>
std::vector<ComPtr<I>> Elements(IItems* list) {
    std::vector<ComPtr<I>> items;
    // A null list counts as empty, so a pointer the host left unfilled can be passed in directly.
    for (LONG i = 0, count = list ? list->GetCount() : 0; i < count; ++i) items.push_back(ItemAs<I>(*list, i));
    return items;
}

// Only a text value counts: a failed read, another variant type, a null text or a text that is no
// amount gives 0. The invariant locale makes "8420.50" mean the same under any regional setting of
// the machine.
CY CurrencyOf(IBusinessObject& row, const std::wstring& key) {
    CY amount{};
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(row.GetValueByName(key.c_str(), &value)) && value.vt == VT_BSTR && value.bstrVal)
        if (FAILED(VarCyFromStr(value.bstrVal, LOCALE_INVARIANT, 0, &amount))) amount = CY{};
    VariantClear(&value);
    return amount;
}

}  // namespace

// Without a manager the lists stay null, which LoadAgreements, QueryPayables and Pay test before
// they go on.
void TaxPayDecisions::Create() {
    ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager) return;
    CheckHost(manager->NewQueryCondition(condition_.Put()), L"NewQueryCondition");
    CheckHost(manager->NewBatchList(checked_.Put()), L"NewBatchList");
    CheckHost(manager->NewBatchList(payable_.Put()), L"NewBatchList");
    CheckHost(manager->NewAgreementList(agreements_.Put()), L"NewAgreementList");
}

void TaxPayDecisions::Start() {
    const std::wstring current = PeriodDisplayText(HostCurrentPeriod());
    view_.ShowPeriod(current);
    std::wstring incomeMonths, periodMonths;
    if (ComPtr<IKESTRALOTaxManager> tax = KESTRALOTaxMgr())
        incomeMonths = ReadText(*tax.Get(), &IKESTRALOTaxManager::GetIncomeMonths);
    BSTR lines = nullptr;
    // PlaceOf compares whole texts, so the months must come in the shape PeriodDisplayText gives,
    // or the current month would not be found in the list.
    CurrentPeriod()->GetMonthList(kMonthFormat, nullptr, &lines);
    periodMonths = TakeBstr(lines);
    // The combos are filled before the first query, because QueryPayables reads its months back
    // from them through ChosenMonths.
    view_.ShowMonths(MonthListsOf(incomeMonths, periodMonths, current));
    if (!InitDeclareInfo()) return;
    switch (LoadAgreements()) {
        case AgreementLoad::Kept:
            QueryPayables();
            view_.ShowBatches();
            UpdateSelectedAmount();
            break;
        case AgreementLoad::NoneValid:
            ShowHostMessage(kNoAgreement);
            view_.ClosePage();
            break;
        // When the host refused the agreements, its own result has already been shown, so nothing
        // is added here. The page stays open without a query, whereas NoneValid closes it.
        case AgreementLoad::Failed: break;
    }
}

// ---- the start's parts --------------------------------------------------------------------------------------

MonthLists TaxPayDecisions::MonthListsOf(const std::wstring& incomeMonthLines, const std::wstring& periodMonthLines,
                                         const std::wstring& currentText) {
    MonthLists lists;
    lists.from = WithPleaseSelect(incomeMonthLines);
    lists.to = WithPleaseSelect(periodMonthLines);
    lists.fromIndex = PlaceOf(lists.from, currentText);
    lists.toIndex = PlaceOf(lists.to, currentText);
    return lists;
}

// The order of the tests decides. One declared, unpaid report with taxpayers makes the period
// payable whatever the others say; after that the last report alone tells whether the period was
// filed, so the host's order matters. Example: a declared, unconfirmed report with 3 taxpayers,
// followed by one that is sent but not declared, gives AwaitingFeedback.
PayStart TaxPayDecisions::CheckReports(const std::vector<PeriodReport>& reports) {
    const auto any = [&](auto test) {
        for (const PeriodReport& report : reports)
            if (test(report)) return true;
        return false;
    };
    const auto accepted = [](const PeriodReport& r) { return r.resultState == kDeclareResultDeclared; };
    // A report with 0 taxpayers doesn't make the period payable. If it is the only one, sent,
    // declared and without a payment, the checks run through to Paid.
    if (any([&](const PeriodReport& r) {
            return accepted(r) && (r.paymentState == kPaymentNone || r.paymentState == kPaymentFailed) &&
                   r.taxpayers != 0;
        }))
        return PayStart::Payable;
    if (reports.empty() || reports.back().reportState != kReportSent) return PayStart::NotFiled;
    if (any([&](const PeriodReport& r) {
            return accepted(r) && r.paymentState == kPaymentUnconfirmed && r.taxpayers != 0;
        }))
        return PayStart::AwaitingFeedback;
    // Sent is not yet declared: while the bureau still works on the
    // report, nothing has been paid.
    return any(accepted) ? PayStart::Paid : PayStart::NotAccepted;
}

// The caller chooses the month that is named: InitDeclareInfo passes the current period, Pay the
// income month of the ticked batch.
std::wstring TaxPayDecisions::StartMessage(PayStart start, const std::wstring& periodText) {
    switch (start) {
        case PayStart::Payable: return {};
        case PayStart::AwaitingFeedback:
            return Replaced(L"%s缴款未完成，请点击【获取扣款反馈】按钮查询扣款结果。", periodText);
        case PayStart::Paid: return Replaced(L"%s缴款已完成，暂无需缴款。", periodText);
        case PayStart::NotAccepted:
            return Replaced(L"%s申报尚未成功，暂无法缴款，请先获取申报反馈。", periodText);
        case PayStart::NotFiled: return Replaced(L"%s还没有申报，无需缴款。", periodText);
    }
    return {};
}

bool TaxPayDecisions::InitDeclareInfo() {
    return GuardedScope(kDeclareInfoScope, false, [&] {
        const std::wstring period = HostCurrentPeriod();
        ComPtr<IKESTRALODeclareManager> declare = KESTRALODeclareManager();
        if (!declare) return false;
        ComPtr<IKESTRALODeclareInfos> infos;
        CheckHost(declare->GetDeclareInfos(infos.Put()), L"GetDeclareInfos");
        std::vector<PeriodReport> reports;
        for (const ComPtr<IKESTRALODeclareInfo>& info : Elements<IKESTRALODeclareInfo>(infos.Get())) {
            // Months are compared as the host's raw text; the display form is made only for the
            // message. The reports kept stay in the host's order, on which CheckReports relies for
            // its last one.
            if (ReadText(*info.Get(), &IKESTRALODeclareInfo::GetIncomeMonth) != period) continue;
            reports.push_back({info->GetReportState(), info->GetDeclareResultState(), info->GetPaymentState(),
                               info->GetTaxpayerCount()});
        }
        const PayStart start = CheckReports(reports);
        if (start == PayStart::Payable) return true;
        ShowHostMessage(StartMessage(start, PeriodDisplayText(period)));
        return false;
    });
}

TaxPayDecisions::AgreementLoad TaxPayDecisions::LoadAgreements() {
    ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager || !agreements_) return AgreementLoad::Failed;
    ComPtr<ITaxPayG3XYItems> answer;
    if (manager->GetAgreements(answer.Put(), HostErrorSink().Get()) != 0) {
        // The host's own words on why, rather than "no valid agreement".
        ShowLastResult(*manager.Get(), L"获取三方协议");
        return AgreementLoad::Failed;
    }
    // Emptied only once the host has answered, so a refused call leaves the agreements of an
    // earlier load in place.
    agreements_->ClearItems();
    for (const ComPtr<ITaxPayG3XYItem>& agreement : Elements<ITaxPayG3XYItem>(answer.Get()))
        if (agreement->IsValid()) agreements_->AddItem(agreement.Get());
    return agreements_->GetCount() > 0 ? AgreementLoad::Kept : AgreementLoad::NoneValid;
}

// ---- the query ---------------------------------------------------------------------------------------------------

std::wstring TaxPayDecisions::MonthRangeMessage(const MonthChoice& choice) {
    // Both months or neither: index 0 on one side alone is refused, while 0 on both sides leaves
    // the query without a month limit.
    const bool from = choice.fromIndex > 0, to = choice.toIndex > 0;
    if (from != to) return L"所得月份选择不正确，请重新选择。";
    // Comparing the texts compares the dates, because the year comes first and the month has two
    // digits: "2024年09月" sorts before "2024年10月".
    if (from && to && choice.fromText > choice.toText) return L"起始所得月份不能大于截止所得月份，请重新输入。";
    return {};
}

std::wstring TaxPayDecisions::MonthOfText(const std::wstring& text) {
    // In the system code page "年" takes two bytes: the month stands at the
    // seventh and eighth.
    const std::string ansi = ToAnsi(text);
    // A text too short to hold a month gives its first four bytes at most; an empty one gives an
    // empty month, since substr at 0 doesn't raise.
    if (ansi.size() < 8) return FromAnsi(ansi.substr(0, 4));
    // "2024年03月" is ten bytes: "2024", two for 年, "03" and two for 月. Bytes 0 to 3 and 6 to 7 give
    // "202403".
    return FromAnsi(ansi.substr(0, 4) + ansi.substr(6, 2));
}

void TaxPayDecisions::FillQueryCondition(const MonthChoice& choice) {
    if (!condition_) return;
    // Cleared first, so that a month of the previous query doesn't linger once its combo is back
    // on index 0.
    condition_->Clear();
    if (choice.fromIndex > 0) condition_->SetMonthFrom(MonthOfText(choice.fromText).c_str());
    if (choice.toIndex > 0) condition_->SetMonthTo(MonthOfText(choice.toText).c_str());
}

bool TaxPayDecisions::QueryPayables() {
    const MonthChoice choice = view_.ChosenMonths();
    // A refused range returns before the condition and the payable list are touched, so Search
    // then shows the earlier batches again.
    if (const std::wstring refusal = MonthRangeMessage(choice); !refusal.empty()) {
        ShowHostMessage(refusal);
        return false;
    }
    ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager || !payable_) return false;
    FillQueryCondition(choice);
    const int answer = CallWithOwnList(payable_, [&](ITaxPayG3PCItems** batches) {
        return manager->QueryPayableBatches(batches, condition_.Get(), HostErrorSink().Get());
    });
    // A failed query shows no batches, rather than whatever the host left.
    if (answer != 0) payable_->ClearItems();
    ReadReports();
    ShowLastResult(*manager.Get(), L"获取结果");
    // True even when the host's query failed and the list was emptied; false stands for a refused
    // range or a missing manager or list.
    return true;
}

// The amount comes last because ShowBatches unticks the rows, and the sum is taken from the ticks.
void TaxPayDecisions::Search() {
    QueryPayables();
    view_.ShowBatches();
    UpdateSelectedAmount();
}

void TaxPayDecisions::ReadReports() {
    // Dropped before the manager is asked for, so that without one no old reports remain; the
    // report name cells are then empty.
    reports_ = nullptr;
    if (ComPtr<IKESTRALODeclareManager> declare = KESTRALODeclareManager())
        if (FAILED(declare->GetDeclareInfos(reports_.Put()))) reports_ = nullptr;
}

// ---- grid texts and marks ------------------------------------------------------------------------------------

std::vector<ComPtr<ITaxPayG3PCItem>> TaxPayDecisions::PayableBatches() const {
    return Elements<ITaxPayG3PCItem>(payable_.Get());
}

std::vector<ComPtr<ITaxPayG3ZSPMItem>> TaxPayDecisions::ItemsOf(ITaxPayG3PCItem& batch) {
    ComPtr<ITaxPayG3ZSPMItems> items;
    if (FAILED(batch.GetZSPMItems(items.Put())) || !items) return {};
    return Elements<ITaxPayG3ZSPMItem>(items.Get());
}

// The row's type decides which keys apply, since YBTSE and JKQX exist for batches and for
// collection items. A batch returns within its own block, with an empty text for a key it doesn't
// know.
std::wstring TaxPayDecisions::CellText(IUnknown* row, const std::wstring& key) const {
    if (const ComPtr<ITaxPayG3PCItem> batch = RowAs<ITaxPayG3PCItem>(row)) {
        ITaxPayG3PCItem& b = *batch.Get();
        if (key == L"SDYF") return PeriodDisplayText(ReadText(b, &ITaxPayG3PCItem::GetIncomeMonth));
        if (key == L"BBLB") {
            ComPtr<IKESTRALODeclareInfo> report;
            // Compared with S_OK rather than tested with FAILED, so that a success code such as
            // S_FALSE also gives an empty name.
            if (!reports_ || reports_->FindInfo(ReadText(b, &ITaxPayG3PCItem::GetReportKey).c_str(), report.Put()) != S_OK ||
                !report)
                return {};
            return ReadText(*report.Get(), &IKESTRALODeclareInfo::GetReportName);
        }
        if (key == L"YBTSE") return MoneyText(b.GetAmountToPay());
        if (key == L"JKQX") return DayText(b.GetDeadline());
        return {};
    }
    if (const ComPtr<ITaxPayG3ZSPMItem> item = RowAs<ITaxPayG3ZSPMItem>(row)) {
        ITaxPayG3ZSPMItem& i = *item.Get();
        if (key == L"ZSPM") return ReadText(i, &ITaxPayG3ZSPMItem::GetItemName);
        // The rate is printed as the host gives it, with no factor of 100, so it has to be a
        // percentage already: 3 rather than 0.03.
        if (key == L"SL") return MoneyText(i.GetRate()) + L"%";
        if (key == L"SKSSQ_Q") return DayText(i.GetPeriodStart());
        if (key == L"SKSSQ_Z") return DayText(i.GetPeriodEnd());
        if (key == L"YBTSE") return MoneyText(i.GetAmountToPay());
        if (key == L"JKQX") return DayText(i.GetDeadline());
    }
    return {};
}

LONG TaxPayDecisions::FooterCount(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches) {
    return static_cast<LONG>(batches.size());
}

CY TaxPayDecisions::FooterSum(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches, const std::wstring& key) {
    CY sum{};
    // CY counts ten-thousandths in a 64-bit integer, so the sum has no rounding: 100.10 and 0.20
    // are 1001000 and 2000, together 1003000, which is 100.30.
    for (const ComPtr<ITaxPayG3PCItem>& batch : batches) sum.int64 += CurrencyOf(*batch.Get(), key).int64;
    return sum;
}

std::wstring TaxPayDecisions::AmountText(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches) {
    CY sum{};
    for (const ComPtr<ITaxPayG3PCItem>& batch : batches) sum.int64 += batch->GetAmountToPay().int64;
    return MoneyText(sum) + L"元";
}

void TaxPayDecisions::UpdateSelectedAmount() { view_.ShowSelectedAmount(AmountText(view_.SelectedBatches())); }

void TaxPayDecisions::CollectCheckedBatches() {
    if (!checked_) return;
    // The ticks live in the view and this list is a copy for the host. It is emptied first, or
    // batches of an earlier payment or export would stay in it.
    checked_->ClearItems();
    for (const ComPtr<ITaxPayG3PCItem>& batch : view_.SelectedBatches()) checked_->AddItem(batch.Get());
}

// ---- the actions ------------------------------------------------------------------------------------------------

bool TaxPayDecisions::Overdue(DATE serverTime, DATE deadline) {
    // The whole deadline day counts: the next day's first moment is late.
    return serverTime >= std::floor(deadline) + 1;
}

// Goes on only with exactly one ticked batch that isn't awaiting feedback and isn't refused as
// overdue. The wait, the feedback and the new query follow only when the chooser reports that the
// payment went out; otherwise the payable list and the grid stay as they are.
void TaxPayDecisions::Pay() {
    ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager || !checked_) return;
    CollectCheckedBatches();
    const LONG count = checked_->GetCount();
    if (count >= 2) return ShowHostMessage(L"一次缴款只能勾选一条缴款信息。");
    if (count == 0) return ShowHostMessage(L"请选择需要缴款的记录。");
    const ComPtr<ITaxPayG3PCItem> batch = ItemAs<ITaxPayG3PCItem>(*checked_.Get(), 0);
    // A deduction already sent is not sent again before its feedback.
    if (batch->GetPaymentState() == kPaymentUnconfirmed)
        return ShowHostMessage(StartMessage(PayStart::AwaitingFeedback,
                                            PeriodDisplayText(ReadText(*batch.Get(), &ITaxPayG3PCItem::GetIncomeMonth))));
    // The deadline is checked only in payment mode 1, and not at all when the parameters can't be
    // had. For a deadline on day 45000, a server time of 45000.99 still passes and 45001.0 is
    // overdue.
    if (const ComPtr<ISysParams> params = SysParams(); params && params->GetPaymentMode() == 1 &&
                                                         Overdue(GetDorvaneServTime(), batch->GetDeadline()))
        return ShowHostMessage(L"您属于逾期申报/逾期缴款，请至主管税局大厅进行税款缴纳。");
    // The list goes in by reference, so the feedback request below covers whatever list the
    // chooser left in checked_.
    if (!view_.ChooseAgreementAndPay(agreements_.Get(), checked_)) return;
    view_.WaitForFeedback();
    manager->FetchPaymentFeedback(condition_.Get(), checked_.Get(), HostErrorSink().Get());
    ShowLastResult(*manager.Get(), L"反馈结果");
    // The condition isn't refilled from the combos here: the batches are queried with the months
    // it was last given, even if the clerk has changed the combos since.
    const int answer = CallWithOwnList(payable_, [&](ITaxPayG3PCItems** batches) {
        return manager->QueryPayableBatches(batches, condition_.Get(), HostErrorSink().Get());
    });
    if (answer != 0) payable_->ClearItems();
    ReadReports();
    view_.ShowBatches();
    UpdateSelectedAmount();
}

void TaxPayDecisions::Feedback() {
    ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager) return;
    FillQueryCondition(view_.ChosenMonths());
    // Pay hands over its checked batches at this point; this call hands over none, so the
    // condition is the only limit it gives. The payable list isn't queried again afterwards, which
    // is left to Search.
    manager->FetchPaymentFeedback(condition_.Get(), nullptr, HostErrorSink().Get());
    ShowLastResult(*manager.Get(), L"反馈结果");
}

void TaxPayDecisions::ExportSelected() {
    CollectCheckedBatches();
    if (!checked_ || checked_->GetCount() == 0) return ShowHostMessage(L"请先勾选待导出的数据");
    Export(checked_.Get());
}

void TaxPayDecisions::ExportAll() { Export(payable_.Get()); }

void TaxPayDecisions::Export(IItems* list) {
    ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager) return;
    // The path is asked for before the request is made, so a cancelled dialog ends the export
    // without a result window.
    const std::optional<std::wstring> path = view_.ChooseExportPath();
    if (!path) return;
    ComPtr<IExportRequest> request = NewExportRequest();
    if (!request) return;
    request->SetExportMode(1);
    request->SetFileName(path->c_str());
    request->SetKindKey(kKindKey);
    request->SetItems(list);
    manager->ExportToExcel(request.Get(), HostErrorSink().Get());
    ShowLastResult(*manager.Get(), L"导出结果");
}

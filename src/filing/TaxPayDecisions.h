#pragma once
// What the tax payment page decides, apart from its windows so that a test
// drives it with the host's services alone: whether the current period can
// be paid at all, the month choices and their checks, the query, what each
// cell and footer says, the amount of the ticked batch, and the roads of
// "立即缴款", "缴款反馈" and the export. The form wires its controls to this;
// this tells the form what to show through TaxPayPageView.
//
// Every host call goes through the cached accessors; a manager that can't be
// had skips the operation (the accessor logs why). Failures of the base
// services raise and end the routine that met them.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/ComPtr.h"
#include "contracts/Declaration.h"
#include "contracts/TaxPayment.h"

// The two month combos as the clerk left them: index 0 is "－请选择－".
struct MonthChoice {
    int fromIndex = 0;
    std::wstring fromText;
    int toIndex = 0;
    std::wstring toText;
};

// What the combos are filled with: each list starts with "－请选择－".
struct MonthLists {
    std::vector<std::wstring> from;
    std::vector<std::wstring> to;
    int fromIndex = 0;
    int toIndex = 0;
};

// The page as the decisions see it.
class TaxPayPageView {
public:
    virtual ~TaxPayPageView() = default;
    virtual void ShowPeriod(const std::wstring& text) = 0;
    virtual void ShowMonths(const MonthLists& lists) = 0;
    virtual MonthChoice ChosenMonths() = 0;
    // The grid's rows := the payable batches, expanded, nothing ticked.
    virtual void ShowBatches() = 0;
    // The batches whose rows are selected (ticked), in row order.
    virtual std::vector<ComPtr<ITaxPayG3PCItem>> SelectedBatches() = 0;
    virtual void ShowSelectedAmount(const std::wstring& text) = 0;
    virtual void ClosePage() = 0;
    // The agreement chooser, which pays `batches` (the page's own list, which
    // the host may refill or replace); true when the payment went out.
    virtual bool ChooseAgreementAndPay(ITaxPayG3XYItems* agreements, ComPtr<ITaxPayG3PCItems>& batches) = 0;
    // The timed wait for the bureau; returns when it closed.
    virtual void WaitForFeedback() = 0;
    // The spreadsheet's path; nothing when the clerk gave none.
    virtual std::optional<std::wstring> ChooseExportPath() = 0;
};

// What the start check makes of the current period's reports.
enum class PayStart { Payable, AwaitingFeedback, Paid, NotAccepted, NotFiled };

// The fields of one report the start check reads.
struct PeriodReport {
    int reportState = 0;
    int resultState = 0;
    int paymentState = 0;
    int taxpayers = 0;
};

class TaxPayDecisions {
public:
    static constexpr wchar_t kPleaseSelect[] = L"－请选择－";
    static constexpr wchar_t kNoAgreement[] =
        L"在三期核心征管中未找到您单位有效的扣款三方协议信息，暂无法使用税款缴纳功能。";

    explicit TaxPayDecisions(TaxPayPageView& view) : view_(view) {}

    // The page's creation: its lists and its query condition, made new by
    // the manager.
    void Create();
    // The timer's start: period, month combos, the start check, agreements,
    // the first query.
    void Start();

    // ---- the start's parts ------------------------------------------------------------------
    // The combos' items and their first choice: the current period's place
    // in each combo's own list (0 when absent).
    static MonthLists MonthListsOf(const std::wstring& incomeMonthLines, const std::wstring& periodMonthLines,
                                   const std::wstring& currentText);
    static PayStart CheckReports(const std::vector<PeriodReport>& reports);
    // The message of a start that can't pay; empty for Payable.
    static std::wstring StartMessage(PayStart start, const std::wstring& periodText);
    // True when the period has a report to pay; else the clerk was told why.
    bool InitDeclareInfo();
    enum class AgreementLoad { Kept, NoneValid, Failed };
    AgreementLoad LoadAgreements();

    // ---- the query --------------------------------------------------------------------------
    // The message for an unfit range; empty when the query may run.
    static std::wstring MonthRangeMessage(const MonthChoice& choice);
    // "yyyy年MM月" -> "yyyymm": the characters 1-4 and 7-8 of its ANSI text.
    static std::wstring MonthOfText(const std::wstring& text);
    void FillQueryCondition(const MonthChoice& choice);
    // False when the range was refused (the clerk was told).
    bool QueryPayables();
    // "查 询": the query, then the grid.
    void Search();

    // ---- grid texts and marks ------------------------------------------------------------------
    // Batches of the last query, in the host's order.
    std::vector<ComPtr<ITaxPayG3PCItem>> PayableBatches() const;
    // The collection items of a batch; none when it can't give them.
    static std::vector<ComPtr<ITaxPayG3ZSPMItem>> ItemsOf(ITaxPayG3PCItem& batch);
    // A cell of a batch row or of a collection-item row, by the column's key.
    std::wstring CellText(IUnknown* row, const std::wstring& key) const;
    // The footer of the column of `key`: the batches' count, or the sum of
    // that field over the batches.
    static LONG FooterCount(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches);
    static CY FooterSum(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches, const std::wstring& key);
    // The amount of the ticked batches, "8420.00元".
    static std::wstring AmountText(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches);
    void UpdateSelectedAmount();

    // ---- the actions ----------------------------------------------------------------------------
    // Payable after its deadline day by the server's clock.
    static bool Overdue(DATE serverTime, DATE deadline);
    // "立即缴款".
    void Pay();
    // "缴款反馈" (and the hidden history button).
    void Feedback();
    // "导出所选" and "导出全部".
    void ExportSelected();
    void ExportAll();

    ITaxPayG3PCItems* CheckedBatches() const { return checked_.Get(); }
    ITaxPayG3XYItems* Agreements() const { return agreements_.Get(); }

private:
    void CollectCheckedBatches();
    void Export(IItems* list);
    // The declaration manager's reports, read once per query for the
    // batches' report names.
    void ReadReports();

    TaxPayPageView& view_;
    ComPtr<ITaxPayG3PCItems> checked_;
    ComPtr<ITaxPayG3XYItems> agreements_;
    ComPtr<ITaxPayG3PCItems> payable_;
    ComPtr<ITaxPayG3PCQueryCondition> condition_;
    ComPtr<IKESTRALODeclareInfos> reports_;
};

#pragma once
// What the payment history page decides, apart from its windows: the items
// of its query fields, the checks of what the clerk chose, the condition and
// the query, what each cell and footer shows, whether a payment's detail can
// be shown, the export of the list and the feedback request. The form reads
// its controls into TaxQueryFields, calls these, and refreshes its grid.
//
// Messages go to the host's message service, results of host operations
// through ShowOperationResult. The tax payment manager is asked afresh at
// each call through its accessor: when it can't be had the operation is
// skipped (the accessor logged why). Host calls that fail in a way the page
// doesn't answer raise ModuleErrors, which the form's handlers log.
#include <windows.h>

#include <string>
#include <vector>

#include "contracts/ComPtr.h"
#include "contracts/TaxPayment.h"
#include "filing/PaymentTexts.h"

// The query fields as the clerk left them.
struct TaxQueryFields {
    // Item 0 of a month combo is "－请选择－": no month.
    int monthFromIndex = 0;
    int monthToIndex = 0;
    std::wstring monthFrom;  // "yyyy年MM月"
    std::wstring monthTo;
    std::wstring state;  // the payment state combo's text
    DATE dateFrom = 0;   // 0: the date edit holds no date
    DATE dateTo = 0;
};

// What the query fields start with, and go back to on "重 置".
struct TaxQueryControlItems {
    std::vector<std::wstring> months;  // "－请选择－", then the income months
    int monthIndex = 0;                // the current period's, else 0
    std::vector<std::wstring> states;
    DATE dateFrom = 0;  // the first and the last day of today's month
    DATE dateTo = 0;
};

class TaxQueryDecisions {
public:
    // The grid's field keys.
    static constexpr wchar_t kMonthKey[] = L"SDYF";
    static constexpr wchar_t kReportKey[] = L"BBLB";
    static constexpr wchar_t kToPayKey[] = L"YBTSE";
    static constexpr wchar_t kPaidKey[] = L"SJSE";
    static constexpr wchar_t kDateKey[] = L"JKRQ";
    static constexpr wchar_t kStateKey[] = L"JKZT";

    static constexpr wchar_t kStateDone[] = L"缴款成功";
    static constexpr wchar_t kStateUnconfirmed[] = L"已缴款未反馈";

    static constexpr wchar_t kMonthChoice[] = L"所得月份选择不正确，请重新选择。";
    static constexpr wchar_t kMonthOrder[] = L"起始所得月份不能大于截止所得月份，请重新输入。";
    static constexpr wchar_t kDateOrder[] = L"起始缴款日期不能大于截止缴款日期，请重新输入。";
    static constexpr wchar_t kChooseDetail[] = L"请选择需要查看的数据。";
    static constexpr wchar_t kFeedbackDelayed[] = L"获取税局扣款反馈延时，暂无法显示明细信息，请至税局查询。";
    static constexpr wchar_t kNothingToExport[] = L"请先勾选待导出的数据";
    static constexpr wchar_t kExportTitle[] = L"缴款历史记录";

    // The query condition, made once; nothing when the manager can't be had.
    void Create();
    ITaxPayG3PCQueryCondition* Condition() const { return condition_.Get(); }

    // The fields' items on the day `today` (the computer's clock).
    TaxQueryControlItems QueryItems(DATE today) const;
    // The month rules, then the payment dates; false after the message.
    bool CheckQueryInput(const TaxQueryFields& fields) const;
    void FillQueryCondition(const TaxQueryFields& fields);
    // The check, the condition and the query; a failed query shows the
    // manager's result, and the batches are then what it answered. False
    // when the check stopped it (the batches stay as they were).
    bool DoQuery(const TaxQueryFields& fields);

    // The batches of the last query, in list order: the grid's rows.
    const std::vector<ComPtr<IBusinessObject>>& Rows() const { return rows_; }
    ITaxPayG3PCItems* Batches() const { return batches_.Get(); }
    std::wstring CellText(IUnknown* row, const std::wstring& key) const;
    bool FooterValue(SummaryKind kind, const std::wstring& key, VariantHolder& value) const;

    // The batch "查看明细" opens: the first selected one, or nothing after
    // the clerk was told to choose one.
    ComPtr<ITaxPayG3PCItem> DetailTarget(const std::vector<IUnknown*>& selected) const;
    // Whether the batch's detail opens; false after the delay message.
    bool DetailAvailable(ITaxPayG3PCItem& batch) const;

    // "导出" of the queried batches.
    void Export(HWND owner) const;
    // The bureau's deduction feedback of the condition's payments.
    void FetchFeedback(const TaxQueryFields& fields);

private:
    ComPtr<ITaxPayG3PCQueryCondition> condition_;
    ComPtr<ITaxPayG3PCItems> batches_;
    std::vector<ComPtr<IBusinessObject>> rows_;
    BatchReportNames reports_;
};

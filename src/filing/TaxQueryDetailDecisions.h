#pragma once
// What the payment detail dialog shows of one payment batch, apart from its
// windows: the account and bank it was paid from, its month, report, date,
// state and amount paid, its collection items in a grid with a count and
// sums, and the export of those items.
#include <windows.h>

#include <string>
#include <vector>

#include "contracts/ComPtr.h"
#include "contracts/TaxPayment.h"
#include "filing/PaymentTexts.h"

// The dialog's read-only fields.
struct TaxQueryDetailHeader {
    std::wstring account;  // 缴款账户: the agreement's account name, empty without one
    std::wstring bank;     // 开户银行, empty without an agreement
    std::wstring month;    // 所得月份 "yyyy年MM月"
    std::wstring report;   // 申报表
    std::wstring date;     // 缴款日期 "yyyy-MM-dd"
    std::wstring state;    // 缴款状态
    std::wstring paid;     // 实缴税额, two decimals
};

class TaxQueryDetailDecisions {
public:
    // The grid's field keys.
    static constexpr wchar_t kItemKey[] = L"ZSPM";
    static constexpr wchar_t kRateKey[] = L"SL";
    static constexpr wchar_t kPeriodStartKey[] = L"SKSSQ_Q";
    static constexpr wchar_t kPeriodEndKey[] = L"SKSSQ_Z";
    static constexpr wchar_t kToPayKey[] = L"YBTSE";
    static constexpr wchar_t kPaidKey[] = L"SJSE";
    static constexpr wchar_t kDeadlineKey[] = L"JKQX";

    static constexpr wchar_t kTitle[] = L"缴款明细查看";

    // Nothing: a dialog that shows no batch.
    void SetBatch(ComPtr<ITaxPayG3PCItem> batch);
    ITaxPayG3PCItem* Batch() const { return batch_.Get(); }

    // The header from the batch; the report names are read afresh.
    TaxQueryDetailHeader LoadHeader();
    // The rows from the batch's collection items; raises when the host
    // refuses them (the rows are then none).
    void LoadItems();

    const std::vector<ComPtr<IBusinessObject>>& Rows() const { return rows_; }
    std::wstring CellText(IUnknown* row, const std::wstring& key) const;
    bool FooterValue(SummaryKind kind, const std::wstring& key, VariantHolder& value) const;

    // "yyyy年MM月[report]缴款明细": the save dialog's title of the export.
    std::wstring ExportTitle() const;
    // "导出" of the collection items.
    void Export(HWND owner) const;

private:
    ComPtr<ITaxPayG3PCItem> batch_;
    ComPtr<ITaxPayG3ZSPMItems> items_;
    std::vector<ComPtr<IBusinessObject>> rows_;
    TaxQueryDetailHeader header_;
};

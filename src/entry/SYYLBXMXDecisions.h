#pragma once
// What the tax-deferred pension insurance dialog decides, without its
// windows: which deductions it opens with, the grid's columns and cell texts,
// the limit of five, the removal of the chosen rows, the host's validation
// and the cell its refusal points at, and the save into the month row.
#include <string>
#include <vector>

#include "entry/InsuranceWork.h"
#include "entry/SYJKBXMXDecisions.h"  // InsuranceDialogServices
#include "grid/VSTColumnInfo.h"

// Columns of the deductions grid.
namespace pensioncolumns {
constexpr int Number = 0;
constexpr int Account = 1;   // SYYLZHBH
constexpr int Month = 2;     // SBKCYF
constexpr int CheckCode = 3; // BSJYM
constexpr int Annual = 4;    // NDBF
constexpr int Monthly = 5;   // YDBF
constexpr int Deducted = 6;  // BQKCJE
constexpr int Count = 7;
}  // namespace pensioncolumns

// Where a refusal points: the cell to edit, when it can be told.
struct RefusedCell {
    int row = -1;  // -1: no row named
    int column = pensioncolumns::Account;
};

class SYYLBXMXDecisions {
public:
    static constexpr wchar_t kTooMany[] = L"添加失败，最多允许添加五条扣除明细。";
    static constexpr wchar_t kNoneChosen[] = L"请先选择待删除数据！";
    static constexpr int kReadOnlyMode = 2;

    // Raises when the pension insurance manager can't be had.
    SYYLBXMXDecisions(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row, int mode,
                      const InsuranceDialogServices& services);

    // A new working summary of the row's month; the row's own summary when
    // it has details, the saved month, the other source, and one blank
    // deduction (its declared month the income month) when none has any.
    void LoadDeductions();
    std::vector<ComPtr<ISYYLBXDetailInfo>> Deductions() const { return work_.Details(); }
    int Count() const { return work_.Count(); }

    // A new deduction stamped with the person, month, kind and row (its
    // declared month empty) at the end; nothing when there are five.
    ComPtr<ISYYLBXDetailInfo> AddDeduction();
    // The details that are these objects go; the others keep their order.
    void RemoveDeductions(const std::vector<IUnknown*>& details) { work_.Remove(details); }
    static std::wstring DeleteQuestion(int count);

    // The row's amount and the record's value of the month handed over, and
    // the host's answer.
    InsuranceVerdict Validate();
    // The cell a refusal names: the column by its field key, the row by the
    // message's third character (the row's number, 1 first); no row when the
    // key or the message is empty or the character names no row.
    RefusedCell CellOf(const InsuranceVerdict& verdict) const;
    // The row's amount again and the working summary into the row's.
    void SaveIntoRow();

    bool ReadOnly() const { return mode_ == kReadOnlyMode; }
    PersonHeader Header() const;
    std::wstring TotalText() const;
    ISYYLBXSummaryItem* WorkingSummary() const { return work_.WorkingSummary(); }

    // The grid's columns; every one read only in read-only mode.
    TVSTColumnInfoExs ColumnInfos() const;
    // The text of a cell of detail `index` (0 first).
    std::wstring CellText(ISYYLBXDetailInfo& detail, int index, int column) const;
    // Every cell of every row, "," between the cells, "|" after each row.
    std::wstring Snapshot() const;

private:
    void Stamp(ISYYLBXDetailInfo& detail) const;
    void HandOverAmounts(ISYYLBXSummaryItem& summary) const;

    InsuranceWork<PensionInsurance> work_;
    int mode_;
    InsuranceDialogServices services_;
};

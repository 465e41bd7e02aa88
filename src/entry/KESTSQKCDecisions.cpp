/*
 * Compares a row's insurance summary with the deduction in the row, supplies a summary where there
 * is none, and does the icon geometry. Check adds keys to the mismatch lists but doesn't remove
 * them, so a caller rechecking a row has to use Forget or Clear first.
 */
#include "entry/KESTSQKCDecisions.h"

#include "grid/SheetRows.h"

std::wstring DeductionRowKey(IKESTRALOTaxDetailItem& row, const std::wstring& normalRowCode) {
    const std::wstring code = RowCodeOf(row);
    return code == normalRowCode ? IncomeMonthOf(row) : code;
}

namespace {

template <class Kind>
bool Differs(IKESTRALOTaxDetailItem& row, bool& has) {
    ComPtr<typename Kind::Summary> summary;
    has = Kind::GetRowSummary(row, summary.Put()) == S_OK && summary;
    if (!has) return false;
    // Recomputed before it is read, or the comparison could use an outdated total. The raw int64
    // values are compared, so even a difference of 0.0001 counts.
    summary->RecalcTotal();
    return summary->GetTotal().int64 != RowDeduction(row, std::is_same_v<Kind, HealthInsurance>).int64;
}

}  // namespace

bool InsuranceMismatches::Check(InsuranceColumn column, IKESTRALOTaxDetailItem& row, const std::wstring& key) {
    bool has = false;
    const bool differs = column == InsuranceColumn::Health ? Differs<HealthInsurance>(row, has)
                                                           : Differs<PensionInsurance>(row, has);
    if (differs) Add(column, key);
    return has;
}

template <class Kind>
void EnsureRowSummary(IKESTRALOTaxSummaryItem& record, IKESTRALOTaxDetailItem& row, typename Kind::Manager& manager) {
    ComPtr<typename Kind::Summary> own;
    if (Kind::GetRowSummary(row, own.Put()) == S_OK && own) return;
    InsuranceWork<Kind> work{ComPtr<IKESTRALOTaxSummaryItem>(&record), ComPtr<IKESTRALOTaxDetailItem>(&row),
                             ComPtr<typename Kind::Manager>(&manager)};
    work.NewSummary();
    work.LoadSaved();
    work.SaveIntoRow();
}

// The template's body is in this file and the header declares these two extern, so another kind
// needs a line in both places.
template void EnsureRowSummary<HealthInsurance>(IKESTRALOTaxSummaryItem&, IKESTRALOTaxDetailItem&, IWJRSYJKBXManager&);
template void EnsureRowSummary<PensionInsurance>(IKESTRALOTaxSummaryItem&, IKESTRALOTaxDetailItem&,
                                                 IWJRSYYLBXManager&);

RECT InsuranceIconRect(const RECT& cell, int iconWidth, int iconHeight) {
    // A cell from 10 to 30 with an icon 16 high gives 10 + (20 - 16) / 2 = 12.
    const int top = cell.top + (cell.bottom - cell.top - iconHeight) / 2;
    return RECT{cell.right - iconWidth, top, cell.right, top + iconHeight};
}

bool OnInsuranceIcon(const RECT& relativeIcon, const RECT& cell, POINT point) {
    // An empty rectangle means that no icon position is known yet. PtInRect, below, leaves out the
    // right and bottom edges.
    if (IsRectEmpty(&relativeIcon)) return false;
    RECT icon = relativeIcon;
    OffsetRect(&icon, cell.left, cell.top);
    return PtInRect(&icon, point) != FALSE;
}

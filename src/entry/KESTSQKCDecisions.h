#pragma once
// What the pre-tax deductions sheet decides besides its cells: the months
// whose insurance details don't add up to the amount in their cell, where
// the insurance icon sits in a cell and whether the pointer is on it, and in
// which mode a click on it opens the details.
#include <windows.h>

#include <set>
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "entry/InsuranceWork.h"

// The two insurance columns of the sheet.
enum class InsuranceColumn { Health, Pension };

// A row's key in the mismatch lists: its income month for a normal wage row,
// its row code for any other.
std::wstring DeductionRowKey(IKESTRALOTaxDetailItem& row, const std::wstring& normalRowCode);

class InsuranceMismatches {
public:
    void Clear() { health_.clear(), pension_.clear(); }
    void Add(InsuranceColumn column, const std::wstring& key) { List(column).insert(key); }
    void Forget(InsuranceColumn column, const std::wstring& key) { List(column).erase(key); }
    bool Has(InsuranceColumn column, const std::wstring& key) const {
        const auto& list = column == InsuranceColumn::Health ? health_ : pension_;
        return list.count(key) != 0;
    }
    bool Empty() const { return health_.empty() && pension_.empty(); }

    // Records the row's key when its summary of that kind (recomputed first)
    // differs from the row's amount; a row without one is skipped. True when
    // the row has a summary.
    bool Check(InsuranceColumn column, IKESTRALOTaxDetailItem& row, const std::wstring& key);

private:
    std::set<std::wstring>& List(InsuranceColumn column) { return column == InsuranceColumn::Health ? health_ : pension_; }
    std::set<std::wstring> health_;
    std::set<std::wstring> pension_;
};

// Gives the row a summary of the kind when it has none: a new one of the
// record's month, with the month's saved details when there are some.
template <class Kind>
void EnsureRowSummary(IKESTRALOTaxSummaryItem& record, IKESTRALOTaxDetailItem& row, typename Kind::Manager& manager);
extern template void EnsureRowSummary<HealthInsurance>(IKESTRALOTaxSummaryItem&, IKESTRALOTaxDetailItem&,
                                                       IWJRSYJKBXManager&);
extern template void EnsureRowSummary<PensionInsurance>(IKESTRALOTaxSummaryItem&, IKESTRALOTaxDetailItem&,
                                                        IWJRSYYLBXManager&);

// The icon's rectangle in a cell: at its right edge, centred in its height
// (rounding toward zero).
RECT InsuranceIconRect(const RECT& cell, int iconWidth, int iconHeight);
// Whether `point` lies on the icon kept relative to a cell's top-left corner.
bool OnInsuranceIcon(const RECT& relativeIcon, const RECT& cell, POINT point);
// The details of a declared record open read only (2); others in the
// sheet's mode.
inline int InsuranceDialogMode(bool declared, int sheetMode) { return declared ? 2 : sheetMode; }

#pragma once
// The commits of the two other grids edited in place with the sheets' cell
// editors, with no window involved: the service units of the per-person
// editor (into the record's fields and its unit list) and the details of the
// tax-deferred pension insurance. Both work on a copy and hand it back whole.
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/Insurance.h"
#include "grid/SheetCommit.h"
#include "grid/SheetServices.h"
#include "grid/VSTColumnInfo.h"

// Columns of the service-unit grid.
namespace unitcolumns {
constexpr int Name = 0;
constexpr int Position = 1;
constexpr int Place = 2;
}  // namespace unitcolumns

// Unit `rowIndex` (0 first) of `record` gets the trimmed text in `column`,
// in the record's own field of that unit and in its unit list.
CommitOutcome CommitServiceUnit(const SheetServices& services, IKESTRALOTaxSummaryItem& record, IUnknown* row,
                                int rowIndex, int column, const std::wstring& oldText, const std::wstring& newText);

// The pension detail `row` gets the trimmed text under the column's key,
// when it has that field. A number column refuses a text that is no number.
CommitOutcome CommitPensionDetail(const SheetServices& services, ISYYLBXSummaryItem& summary, IUnknown* row,
                                  const TVSTColumnInfoEx& info, const std::wstring& oldText,
                                  const std::wstring& newText);

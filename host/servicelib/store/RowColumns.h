#pragma once
// The columns of a data section whose lines are detail rows ([WageMonths],
// [AnnualRecordRows]): MXSDYF, SDXM, optionally SKFDGD (0 or 1: the row's
// tax-burden method is fixed), and any key of the sub-records that the user
// enters. The section's own key columns are read by its part.
#include <initializer_list>

#include "contracts/ComPtr.h"
#include "host/servicelib/data/DataFile.h"
#include "host/servicelib/store/DetailRows.h"

namespace standin {

class CodeTables;

// The tax-burden method of a row that names none: the list's first (the
// employee bears the tax).
LONG DefaultBurdenMethod(const CodeTables& codes);
// Raises a DataError at the header for a column that is neither one of
// `ownColumns` nor a row column (a computed field included).
void CheckRowColumns(const DataTable& table, std::initializer_list<const wchar_t*> ownColumns);
// The row `row` of the table as a new detail row, not yet settled; raises a
// DataError naming the line for a value that doesn't fit.
ComPtr<DetailRow> ReadDetailRow(const DataTable& table, int row, const CodeTables& codes);

}  // namespace standin

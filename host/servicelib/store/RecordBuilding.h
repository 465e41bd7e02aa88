#pragma once
// Annual records made from the persons' monthly wage data.
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "host/servicelib/store/SummaryItems.h"

namespace standin {

class CodeTables;

// The settlement formula of a person for a year, by the position in the
// formula list: arrived within the year and in China at most 90 days of it,
// the first; arrived within the year, the second; in China since before the
// year for at most five years, the third; longer, or no arrival date, the
// fourth.
int FormulaFor(INsrItem* person, int year, const CodeTables& codes);

// The annual declaration's year for a period: the period's own year in
// December, else the year before.
int AnnualYearOf(int periodYear, int periodMonth);

// A new record, not stored, for the person: of the kind and year "yyyy",
// belonging to `period`, with a row for each of the person's wage months of
// that year (a departure settlement of the period's year only up to the
// period's month), every row settled. Nothing when the person has no such
// months. The texts must be valid (a period, a kind code, a year).
ComPtr<SummaryItem> BuildRecord(INsrItem* person, const std::wstring& period, const std::wstring& kindCode,
                                const std::wstring& year);

}  // namespace standin

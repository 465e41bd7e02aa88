/*
 * Builds a person's annual record out of the stored wage months. BuildRecord chooses the
 * settlement formula with FormulaFor, copies the months that count into a new SummaryItem, fills
 * in the record's own fields and has everything computed at the end. The wage months in the store
 * are left unchanged, and the new record isn't stored here.
 */
#include "host/servicelib/store/RecordBuilding.h"

#include <algorithm>

#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/WageMonths.h"

namespace standin {

int FormulaFor(INsrItem* person, int year, const CodeTables& codes) {
    const DATE arrival = person ? person->GetArrivalDate() : 0;
    // Position 3, the fourth formula, stands unless an arrival date says otherwise.
    size_t position = 3;
    if (arrival > 0) {
        const DATE yearStart = values::MakeDate(year, 1, 1);
        const DATE yearEnd = values::MakeDate(year, 12, 31);
        int arrivalYear = 0, month = 0, day = 0;
        values::SplitDate(arrival, arrivalYear, month, day);
        // DATE counts days, and both the arrival day and 31 December are included. For 2023, an
        // arrival on 3 October gives 90 days and position 0; 2 October gives 91 and position 1. An
        // arrival on 1 January itself takes the other branch, with a difference of 0 years and
        // position 2. There, 2018 gives 5 and position 2, while 2017 gives 6 and position 3.
        if (arrival > yearStart)
            position = yearEnd - arrival + 1 <= 90 ? 0 : 1;
        else
            position = year - arrivalYear <= 5 ? 2 : 3;
    }
    const CodeTable& formulas = codes.Get(CodeListKind::Formula);
    LONG code = 0;
    // A list with fewer than four formulas answers with its last one for the positions it lacks.
    values::ParseInteger(formulas.Entries()[std::min(position, formulas.Entries().size() - 1)].code, code);
    return static_cast<int>(code);
}

// For example, December 2024 gives 2024, and March 2024 gives 2023.
int AnnualYearOf(int periodYear, int periodMonth) { return periodMonth == 12 ? periodYear : periodYear - 1; }

ComPtr<SummaryItem> BuildRecord(INsrItem* person, const std::wstring& period, const std::wstring& kindCode,
                                const std::wstring& year) {
    int periodYear = 0, periodMonth = 0, yearNumber = 0, january = 0;
    values::ParsePeriod(period, periodYear, periodMonth);
    // "01" is appended so that the period parser can read the year; the month it yields isn't
    // used.
    values::ParsePeriod(year + L"01", yearNumber, january);
    const CodeTables& codes = CurrentStore().Get<CodeTables>();
    const CodeEntry* departure = codes.Get(CodeListKind::DeclareKind).ByRole(L"departure");
    // A departure settlement for an earlier year still covers that whole year; only one for the
    // period's own year is cut off at the period.
    const bool toPeriod = departure && departure->code == kindCode && yearNumber == periodYear;

    auto record = ComPtr<SummaryItem>::Attach(new SummaryItem);
    // The person has to be set before the loop, which looks up the wage months by the record's
    // PersonKey.
    record->SetPerson(person);
    const int formula = FormulaFor(person, yearNumber, codes);
    for (const DetailRow* month : CurrentStore().Get<WageMonths>().RowsOf(record->PersonKey(), year)) {
        if (toPeriod && month->IncomeMonth() > period) continue;
        // The row is copied because the formula code and the computed results are written into it,
        // and the stored wage month must keep its own values.
        ComPtr<DetailRow> row = month->Copy();
        row->SetFormulaCode(formula);
        record->Rows().Add(row.Get());
    }
    if (record->Rows().GetCount() == 0) return {};
    Fields& fields = record->Data();
    fields.SetText(L"SDYF", period);
    fields.SetText(L"SBND", year);
    fields.SetText(L"SBLB", kindCode);
    fields.SetDate(L"SBQJQ", values::MakeDate(yearNumber, 1, 1));
    fields.SetDate(L"SBQJZ",
                   toPeriod ? values::MakeDate(periodYear, periodMonth, values::DaysInMonth(periodYear, periodMonth))
                            : values::MakeDate(yearNumber, 12, 31));
    fields.SetInteger(L"ZHNS", formula);
    // Comes last, when the rows and their formula codes are in place.
    record->ComputeAll(codes);
    return record;
}

}  // namespace standin

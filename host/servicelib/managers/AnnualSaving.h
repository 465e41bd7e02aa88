#pragma once
// What the annual tax manager does to the stored records: save commands and
// the generation from wage data. Each answers an outcome the manager turns
// into its answer, its last result and its sink's messages.
#include <string>
#include <vector>

#include "host/servicelib/store/SummaryItems.h"

namespace standin {

struct Outcome {
    int code = 0;
    std::wstring text;
    // Messages for the error sink besides a failure's text.
    std::vector<std::wstring> notes;
};

inline Outcome Refused(std::wstring text) { return {-1, std::move(text), {}}; }

// Every record or none: a record without a person, with a kind, year,
// period or row that is no valid value, an insurance summary on a row that
// can't be kept (KeepInsuranceSummary), or a second record of a person's kind
// and year refuses the whole insert. New records get a key and, without one,
// the current period; the store keeps copies, and the rows' insurance
// summaries become the saved details of the person's months.
Outcome InsertRecords(const std::vector<SummaryItem*>& records);
// Every record must be stored and not declared, and pass the insert's checks;
// the stored ones take over the records' content, and the rows' insurance
// summaries become the saved details of the person's months.
Outcome UpdateRecords(const std::vector<SummaryItem*>& records);
// Every record must be stored and not declared.
Outcome DeleteRecords(const std::vector<SummaryItem*>& records);
// Makes and stores the current period's annual record of each person that
// has none and has wage data of the year; `made` gets the stored records.
Outcome GenerateRecords(const std::vector<ComPtr<INsrItem>>& persons, std::vector<SummaryItem*>& made);

}  // namespace standin

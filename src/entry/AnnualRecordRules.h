#pragma once
// The rules the entry screens apply to an annual record on top of the host's
// objects: who may have a record, which save command a save sends, whether the
// current period is already filed, what the editor writes into a record's
// header and what a change of the settlement formula does to its rows.
//
// Kept free of windows so that a test drives them with small objects of its
// own. A host call that answers a failure raises a ModuleError naming it; the
// screens catch and log it as their routines do.
#include <windows.h>

#include <functional>
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/CodeLists.h"
#include "contracts/Declaration.h"

// ---------------------------------------------------------------------------
// Eligibility of a person

// Why a person may not have an annual record, in the order it is looked for:
// a person that is not overseas shows that reason even when it is abnormal
// too, and an abnormal one only that one even when it is no employee either.
enum class PersonStanding { Eligible, NotOverseas, Abnormal, NotEmployee };

PersonStanding StandingOf(INsrItem& person);
// Not abnormal, an employee and an overseas person.
bool IsEligiblePerson(INsrItem& person);
// The reason the check-results list shows for the person's record; empty for an
// eligible person.
std::wstring IneligibleReason(INsrItem& person);

// ---------------------------------------------------------------------------
// Save commands

// The editor's modes: a new record, or a copy of a stored one.
enum class RecordEditMode : int { Add = 0, Modify = 1 };

// kSaveInsert for a new record, kSaveUpdate for a changed one (the texts are
// the host's, contracts/AnnualTax.h); deletes send kSaveDelete.
const wchar_t* SaveCommandOf(RecordEditMode mode);

// ---------------------------------------------------------------------------
// Declaration kind and the filed test

// Entries of the declaration-kind combo (the kind list's order).
constexpr int kAnnualKindEntry = 0;     // "年度申报"
constexpr int kDepartureKindEntry = 1;  // "离职离境清算"

// The kind code of a combo entry: the annual code for entry 0, the departure
// code for entry 1. Any other entry raises: a record or a report without its
// kind means nothing to the host.
std::wstring DeclareKindCode(IDeclareKindList& kinds, int kindEntry);

// Whether the period's declaration of that kind is filed: the reports are
// queried; a failed query (-1) counts as not filed; filed exactly when the
// period's report of the kind is found and its state is kReportSent. Without a
// declaration manager (its accessor answered nothing) nothing is asked and the
// period counts as not filed.
bool IsPeriodFiled(IKESTRALODeclareManager* declarations, IDeclareKindList& kinds, const std::wstring& period,
                   int kindEntry);

// ---------------------------------------------------------------------------
// The header written into a record

// What the editor's header controls hold when it writes the record.
struct RecordHeaderInput {
    int kindEntry = kAnnualKindEntry;  // the kind combo's entry
    INsrItem* person = nullptr;        // the chosen person (borrowed); nothing keeps the record's own
    std::wstring year;                 // the year combo's text, "yyyy"
    DATE periodStart = 0;              // the two hidden date fields
    DATE periodEnd = 0;
    int seniorFlag = 0;                // the senior combo's entry: 0 "否", 1 "是"
    std::wstring formulaName;          // the formula combo's text
};

// The formula code of a name of the formula list as an integer. Raises when the
// list doesn't hold the name or its code is no integer.
int FormulaCodeOfName(ICodeList& formulas, const std::wstring& name);

// Writes, in this order: kind code, person (only when one is chosen), year,
// period start and end, senior flag, formula. The kind and formula codes are
// looked up first, so that a name the lists don't know raises before the record
// changed.
void WriteRecordHeader(IKESTRALOTaxSummaryItem& record, const RecordHeaderInput& header, IDeclareKindList& kinds,
                       ICodeList& formulas);

// ---------------------------------------------------------------------------
// A change of the settlement formula

// The formula goes to the record, then to each detail row in list order. When
// the record has a person, each row then applies it at once: an annual bonus row
// given the normal wage row of its income month (or nothing when the month has
// none), every other row given nothing. Without a person no row applies it.
// `afterEachRow` (may be empty) runs after each row, so the editor refreshes its
// sheet row by row. What a row's ApplyFormula answers isn't examined: no edit
// of a cell asked for it.
void ChangeRecordFormula(IKESTRALOTaxSummaryItem& record, int formula, IItemCodeList& rowCodes,
                         const std::function<void()>& afterEachRow = {});

#pragma once
// How the stand-in settles one month row of an annual record. The real host
// has its own rules; these are plausible enough that an edit visibly changes
// a row's settlement and the sheets' totals.
//
// Working period: JNGZTS (days counted as work in China) = JNJZTS + JWGXTS +
//   JWGRXJTS + JWPXTS + QTTS, at most the month's days (DYTS); JWGZTS = DYTS -
//   JNGZTS.
//   An annual bonus row is a payment, not a stretch of work: its day counts
//   are left as they are.
// Wage income: JNSD = JNSDJNZF + JNSDJWZF, JWSD = JWSDJNZF + JWSDJWZF.
// Exempt income: MSSD = the nine allowances.
// Pre-tax deductions: SQKCXMHJ = the nine amounts, the commercial health
//   insurance (QTSYJKBX) counted up to 200.00 a month (2400 a year).
// Settlement:
//   SRE_CJ = JNSD + JWSD.
//   SRE by the row's formula, the position of its code in the formula list:
//     first: income from China paid by an employer in China (JNSDJNZF); second:
//     all income from China (JNSD); third: that and income from abroad paid in
//     China (JNSD + JWSDJNZF); fourth, and any formula the list doesn't have:
//     all income (SRE_CJ). With the amount burden method the employer's tax
//     amount GZFDSE counts as income too.
//   FYKCBZ: 5000.00 on a monthly row; on an annual bonus row what the normal
//     wage row of its month left of the 5000.00 (nothing without that row).
//   ZYKCJZE: a donation ratio named "<n>%" allows SJJZE + WDKJZE up to n% of
//     SRE - MSSD - SQKCXMHJ - FYKCBZ; code "2" (full deduction) keeps the
//     amount the user entered; any other code, or none, allows nothing.
//   YNSSDE = SRE - MSSD - SQKCXMHJ - FYKCBZ - ZYKCJZE, not below 0.
//   SL and SSKCS from the seven-bracket annual table (3% / 0, 10% / 2520,
//     20% / 16920, 25% / 31920, 30% / 52920, 35% / 85920, 45% / 181920 over the
//     bounds 36000, 144000, 300000, 420000, 660000, 960000) taken per month:
//     bounds and quick deductions divided by 12. A monthly row's bracket is
//     that of YNSSDE, an annual bonus row's that of YNSSDE / 12.
//   YNSE = YNSSDE x SL% - SSKCS, to the cent, not below 0.
//   YBTSE = YNSE - YKJSE - YZJSE (below 0: a refund).
//   GZFDBL (the ratio burden method) is kept as entered.
#include <string>

#include "host/servicelib/store/DetailRows.h"

namespace standin {
class CodeTables;
}

namespace standin {

// What a check of a row answers: kCalculateRefused, kCalculateWithMessage or
// 0, the field it concerns and why.
struct RowCheck {
    int answer = 0;
    std::wstring fieldKey;
    std::wstring message;
};

// The refusals, before anything is computed: an income month that is no month,
// an amount the user enters below 0, a day count above the month's days, a
// tax-burden method or donation ratio the code lists don't have.
RowCheck CheckRowInputs(const DetailRow& row, const CodeTables& codes);
// The warning once the row is computed: a commercial health insurance above
// the monthly limit; day counts in China that together pass the month's days
// (the days worked in China are cut at them), named by the first count that
// differs from `stored` (the row as the record holds it; nothing: the first);
// donations above what the row's ratio allows.
RowCheck RowWarning(const DetailRow& row, const DetailRow* stored, const CodeTables& codes);

// The code lists tell the row codes, formulas, burden methods and donation
// ratios apart.
// Recomputes the derived fields of a row with a row code (a total row is left
// alone). `linked`: for an annual bonus row, the normal wage row of its month.
void ComputeRow(DetailRow& row, const DetailRow* linked, const CodeTables& codes);

// The monthly limit of the tax-deferred pension deduction: 6% of the month's
// wage income, at most 1000.00.
CY PensionMonthLimit(const DetailRow& row);

bool IsBonusRow(const DetailRow& row, const CodeTables& codes);

// The code lists of the loaded sample. A store part that is loading has its
// own store's lists, and passes them: there is no current store yet.
const CodeTables& CurrentCodes();

}  // namespace standin

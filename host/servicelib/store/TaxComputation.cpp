/*
 * Settles one month's row of an annual record, in place. ComputeRow derives the working days (not
 * for a bonus row), then the sums of income, exempt income and deductions, then the settlement,
 * and each step reads what the one before wrote. CheckRowInputs is meant to run before it and
 * judges what the user entered; RowWarning runs after it and compares entries with computed
 * amounts. A bonus row also reads its linked wage row, which must have been settled already.
 * Amounts and day counts alike are integers in ten-thousandths, and percentages of them are
 * rounded to the cent.
 */
#include "host/servicelib/store/TaxComputation.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"

namespace standin {
namespace {

// Amounts in ten-thousandths, as CY holds them.
using Units = LONGLONG;
// One yuan is 10000 units, so the monthly deduction of 5000 yuan is held as 50000000. Day counts
// use the same scale: one day is 10000.
constexpr Units kYuan = 10000;
constexpr Units kMonthlyDeduction = 5000 * kYuan;
constexpr Units kHealthInsuranceMonthLimit = 200 * kYuan;
constexpr Units kPensionMonthCap = 1000 * kYuan;
// With this ratio code the deductible donation ZYKCJZE stays as entered instead of being computed
// from a percentage.
constexpr wchar_t kFullDonationCode[] = L"2";

// Bounds and quick deductions are yearly figures; the settlement uses a twelfth of the quick
// deduction.
struct Bracket {
    Units annualBound;  // 0 for the last, open one
    int percent;
    Units annualQuickDeduction;
};
// Must stay in ascending order with the open bracket last, since the first match wins. Each quick
// deduction makes the tax meet at the bound below: at 36000 yuan, 3% gives 1080, and 10% less 2520
// gives 1080 too. Changing a rate or a bound means working out the later quick deductions again.
constexpr Bracket kAnnualTable[] = {
    {36000 * kYuan, 3, 0},
    {144000 * kYuan, 10, 2520 * kYuan},
    {300000 * kYuan, 20, 16920 * kYuan},
    {420000 * kYuan, 25, 31920 * kYuan},
    {660000 * kYuan, 30, 52920 * kYuan},
    {960000 * kYuan, 35, 85920 * kYuan},
    {0, 45, 181920 * kYuan},
};

Units Get(const Fields& fields, const wchar_t* key) { return fields.Money(key).int64; }
void Put(Fields& fields, const wchar_t* key, Units units) {
    CY value;
    value.int64 = units;
    fields.SetMoney(key, value);
}
Units Sum(const Fields& fields, std::initializer_list<const wchar_t*> keys) {
    Units total = 0;
    for (const wchar_t* key : keys) total += Get(fields, key);
    return total;
}
// Rounds half away from zero to 100 units, one cent: 12350 becomes 12400 and -12350 becomes
// -12400. Integer division cuts toward zero, so the half must carry the amount's sign.
Units ToCent(Units units) {
    const Units half = units >= 0 ? 50 : -50;
    return (units + half) / 100 * 100;
}
// Multiplies before dividing so that no digits are lost early: 10% of 3333 units is 333, rounded
// to 300, or 0.03 yuan.
Units Percent(Units units, int percent) { return ToCent(units * percent / 100); }

const Bracket& BracketOf(Units monthlyBase) {
    for (const Bracket& bracket : kAnnualTable)
        if (bracket.annualBound == 0 || monthlyBase * 12 <= bracket.annualBound) return bracket;
    return kAnnualTable[std::size(kAnnualTable) - 1];
}

// The position of the row's formula in the formula list (0 first), -1 for none.
int FormulaPosition(const DetailRow& row, const CodeTables& codes) {
    // The place in the list, not the code's value, selects the formula, so reordering the formula
    // list changes the computed income.
    return codes.Get(CodeListKind::Formula).IndexOfCode(values::IntegerText(row.Formula()));
}

Units IncomeByFormula(const DetailRow& row, const CodeTables& codes) {
    const Fields& wages = row.Wages();
    // Reads the sums JNSD and JWSD, so ComputeSums must have run. The default covers the fourth
    // formula, later ones and a formula that isn't in the list.
    switch (FormulaPosition(row, codes)) {
    case 0: return Get(wages, L"JNSDJNZF");
    case 1: return Get(wages, L"JNSD");
    case 2: return Get(wages, L"JNSD") + Get(wages, L"JWSDJNZF");
    default: return Get(wages, L"JNSD") + Get(wages, L"JWSD");
    }
}

bool AmountBurden(const DetailRow& row, const CodeTables& codes) {
    // If no entry of the list has the role "amount", no row counts as such and GZFDSE stays out of
    // the income.
    const CodeEntry* amount = codes.Get(CodeListKind::TaxBurden).ByRole(L"amount");
    return amount && amount->code == values::IntegerText(row.Settlement().Integer(L"SKFDFS"));
}

// The ratio in percent that a donation-ratio name "<n>%" gives; -1 for none.
int DonationPercent(const std::wstring& code, const CodeTables& codes) {
    const CodeEntry* entry = codes.Get(CodeListKind::DonationRatio).ByCode(code);
    // "30%" gives 30; a lone "%" or a name without the sign gives -1. Zero percent is a valid
    // ratio, so callers must test for a negative value.
    if (!entry || entry->name.size() < 2 || entry->name.back() != L'%') return -1;
    LONG percent = 0;
    if (!values::ParseInteger(entry->name.substr(0, entry->name.size() - 1), percent)) return -1;
    return static_cast<int>(percent);
}

void ComputeWorkPeriod(DetailRow& row) {
    Fields& days = row.WorkPeriod();
    const Units monthDays = static_cast<Units>(row.Data().Integer(L"DYTS")) * kYuan;
    // The entered days are capped at the month's length: 32 days entered in a month of 30 count as
    // 30, leaving 0 days abroad. The entries themselves aren't changed.
    const Units inChina = std::min(monthDays, Sum(days, {L"JNJZTS", L"JWGXTS", L"JWGRXJTS", L"JWPXTS", L"QTTS"}));
    Put(days, L"JNGZTS", inChina);
    Put(days, L"JWGZTS", std::max<Units>(0, monthDays - inChina));
}

void ComputeSums(DetailRow& row) {
    Fields& wages = row.Wages();
    Put(wages, L"JNSD", Sum(wages, {L"JNSDJNZF", L"JNSDJWZF"}));
    Put(wages, L"JWSD", Sum(wages, {L"JWSDJNZF", L"JWSDJWZF"}));
    Fields& exempt = row.Exempt();
    Put(exempt, L"MSSD",
        Sum(exempt, {L"ZFBT", L"HSBT", L"XYF", L"BQF", L"CCBT", L"TQF", L"YYPXF", L"ZNJYFBT", L"QTFY"}));
    Fields& deductions = row.Deductions();
    // Health insurance counts up to the monthly limit: of 260.00 yuan entered, 200.00 goes into
    // the sum while the field keeps 260.00.
    Put(deductions, L"SQKCXMHJ",
        Sum(deductions, {L"YLBX", L"YLOBX", L"SYBX", L"ZFGJJ", L"YXKCSF", L"QTNJ", L"QTSYYLBX", L"QTQTFY"}) +
            std::min(Get(deductions, L"QTSYJKBX"), kHealthInsuranceMonthLimit));
}

// What the month's income less exempt income and deductions leaves.
Units NetIncome(const DetailRow& row) {
    // May be negative when deductions exceed income; the callers limit the result. It relies on
    // the SRE, MSSD and SQKCXMHJ already written to the row.
    return Get(row.Settlement(), L"SRE") - Get(row.Exempt(), L"MSSD") - Get(row.Deductions(), L"SQKCXMHJ");
}

void ComputeSettlement(DetailRow& row, const DetailRow* linked, const CodeTables& codes) {
    Fields& settlement = row.Settlement();
    const bool bonus = IsBonusRow(row, codes);
    Put(settlement, L"SRE_CJ", Get(row.Wages(), L"JNSD") + Get(row.Wages(), L"JWSD"));
    // Written before NetIncome reads it below; in the opposite order the tax would follow the
    // previous income.
    Put(settlement, L"SRE", IncomeByFormula(row, codes) + (AmountBurden(row, codes) ? Get(settlement, L"GZFDSE") : 0));
    Units deduction = kMonthlyDeduction;
    // The bonus takes what the wage row left unused. Net wages of 3000.00 yuan leave 2000.00, net
    // wages of 8000.00 leave nothing, and negative net wages still leave no more than 5000.00.
    // Without a linked row the deduction is 0.
    if (bonus) deduction = linked ? std::clamp<Units>(kMonthlyDeduction - NetIncome(*linked), 0, kMonthlyDeduction) : 0;
    Put(settlement, L"FYKCBZ", deduction);
    const Units beforeDonation = std::max<Units>(0, NetIncome(row) - deduction);
    const std::wstring ratio = settlement.Text(L"JZBL");
    if (ratio != kFullDonationCode) {
        const int percent = DonationPercent(ratio, codes);
        const Units donated = Get(settlement, L"SJJZE") + Get(settlement, L"WDKJZE");
        // The deductible donation is the smaller of what was given and the percentage of the base:
        // at 30% of 10000.00 yuan, 4000.00 given counts as 3000.00. A ratio that yields no
        // percentage allows nothing.
        Put(settlement, L"ZYKCJZE", percent < 0 ? 0 : std::min(donated, Percent(beforeDonation, percent)));
    }
    // The limit at zero matters when ZYKCJZE was kept as entered, since it may then exceed the
    // base.
    const Units taxable = std::max<Units>(0, beforeDonation - Get(settlement, L"ZYKCJZE"));
    Put(settlement, L"YNSSDE", taxable);
    // A bonus finds its bracket by a twelfth of the amount, but the rate applies to the whole.
    // 60000.00 yuan taxable gives 5000.00 a month, so 10% with a quick deduction of 210.00:
    // 6000.00 - 210.00 = 5790.00.
    const Bracket& bracket = BracketOf(bonus ? taxable / 12 : taxable);
    const Units quick = bracket.annualQuickDeduction / 12;
    Put(settlement, L"SL", static_cast<Units>(bracket.percent) * kYuan);
    Put(settlement, L"SSKCS", quick);
    const Units tax = std::max<Units>(0, Percent(taxable, bracket.percent) - quick);
    Put(settlement, L"YNSE", tax);
    // Not limited at zero: it turns negative when YKJSE and YZJSE together exceed the tax.
    Put(settlement, L"YBTSE", tax - Get(settlement, L"YKJSE") - Get(settlement, L"YZJSE"));
}

// The amounts the user enters, sheet by sheet in column order.
struct Inputs {
    const Fields& (DetailRow::*part)() const;
    std::vector<const wchar_t*> keys;
};
// The working days must stay the first entry, because CheckRowInputs and RowWarning take their day
// keys from index 0. The order also decides which of several negative entries is reported.
const Inputs kMoneyInputs[] = {
    {&DetailRow::WorkPeriod, {L"JNJZTS", L"JWGXTS", L"JWGRXJTS", L"JWPXTS", L"QTTS"}},
    {&DetailRow::Wages, {L"JNSDJNZF", L"JNSDJWZF", L"JWSDJNZF", L"JWSDJWZF"}},
    {&DetailRow::Exempt, {L"ZFBT", L"HSBT", L"XYF", L"BQF", L"CCBT", L"TQF", L"YYPXF", L"ZNJYFBT", L"QTFY"}},
    {&DetailRow::Deductions,
     {L"YLBX", L"YLOBX", L"SYBX", L"ZFGJJ", L"YXKCSF", L"QTNJ", L"QTSYJKBX", L"QTSYYLBX", L"QTQTFY"}},
    {&DetailRow::Settlement, {L"GZFDSE", L"GZFDBL", L"SJJZE", L"ZYKCJZE", L"WDKJZE", L"YKJSE", L"YZJSE"}},
};

std::wstring CaptionOf(const Fields& fields, const wchar_t* key) {
    // A key that the field table doesn't list is shown as it is.
    const int index = fields.IndexOf(key);
    return index < 0 ? std::wstring(key) : fields.Info(index).name;
}

RowCheck Refuse(const wchar_t* key, std::wstring message) { return {kCalculateRefused, key, std::move(message)}; }

}  // namespace

const CodeTables& CurrentCodes() { return CurrentStore().Get<CodeTables>(); }

bool IsBonusRow(const DetailRow& row, const CodeTables& codes) {
    // Without an entry of the role "bonus" no row counts as a bonus, and each is settled as a
    // monthly one.
    const CodeEntry* bonus = codes.Get(CodeListKind::ItemCode).ByRole(L"bonus");
    return bonus && bonus->code == row.RowCode();
}

// Changes nothing and stops at the first refusal. The month comes first because the day limits
// below need the parsed year and month.
RowCheck CheckRowInputs(const DetailRow& row, const CodeTables& codes) {
    int year = 0, month = 0;
    if (!values::ParsePeriod(row.IncomeMonth(), year, month))
        return Refuse(L"MXSDYF", L"所得月份“" + row.IncomeMonth() + L"”不是有效的月份（yyyymm）。");
    for (const Inputs& inputs : kMoneyInputs) {
        const Fields& fields = (row.*inputs.part)();
        for (const wchar_t* key : inputs.keys)
            if (Get(fields, key) < 0) return Refuse(key, L"【" + CaptionOf(fields, key) + L"】不能为负数。");
    }
    // Each day entry is compared on its own. In a month of 30 days, entries of 20 and 15 pass
    // here; their sum is capped by ComputeWorkPeriod and reported by RowWarning.
    const Units monthDays = static_cast<Units>(values::DaysInMonth(year, month)) * kYuan;
    for (const wchar_t* key : kMoneyInputs[0].keys)
        if (Get(row.WorkPeriod(), key) > monthDays)
            return Refuse(key, L"【" + CaptionOf(row.WorkPeriod(), key) + L"】不能大于当月天数" +
                                   std::to_wstring(values::DaysInMonth(year, month)) + L"天。");
    const std::wstring method = values::IntegerText(row.Settlement().Integer(L"SKFDFS"));
    // Zero passes without a lookup; any other value must be in the list.
    if (row.Settlement().Integer(L"SKFDFS") != 0 && !codes.Get(CodeListKind::TaxBurden).ByCode(method))
        return Refuse(L"SKFDFS", L"【税款负担方式】“" + method + L"”不在税款负担方式代码表中。");
    const std::wstring ratio = row.Settlement().Text(L"JZBL");
    if (!ratio.empty() && !codes.Get(CodeListKind::DonationRatio).ByCode(ratio))
        return Refuse(L"JZBL", L"【允许列支捐赠比例】“" + ratio + L"”不在捐赠比例代码表中。");
    return {};
}

namespace {

RowCheck DonationWarning(const DetailRow& row, const CodeTables& codes) {
    const Fields& settlement = row.Settlement();
    // Compares with the computed ZYKCJZE, so the row must be settled first. Ratios without a
    // percentage bring no warning.
    if (DonationPercent(settlement.Text(L"JZBL"), codes) >= 0 &&
        Get(settlement, L"ZYKCJZE") < Get(settlement, L"SJJZE") + Get(settlement, L"WDKJZE"))
        return {kCalculateWithMessage, L"SJJZE", L"【实际捐赠额】超过允许列支的捐赠比例，超出部分本月不予扣除。"};
    return {};
}

}  // namespace

// Gives one message at most, in the order health insurance, working days, donation. `stored` may
// be null; it only helps to choose the field to point at.
RowCheck RowWarning(const DetailRow& row, const DetailRow* stored, const CodeTables& codes) {
    if (Get(row.Deductions(), L"QTSYJKBX") > kHealthInsuranceMonthLimit)
        return {kCalculateWithMessage, L"QTSYJKBX",
                L"【商业健康保险费】超过每月200.00元的扣除限额，超出部分未计入税前扣除合计。"};
    const std::vector<const wchar_t*>& dayKeys = kMoneyInputs[0].keys;
    const Fields& days = row.WorkPeriod();
    // Added up again from the entries, because the stored total JNGZTS is already capped and could
    // not show the excess.
    Units inChina = 0;
    for (const wchar_t* key : dayKeys) inChina += Get(days, key);
    const LONG monthDays = row.Data().Integer(L"DYTS");
    if (inChina <= static_cast<Units>(monthDays) * kYuan) return DonationWarning(row, codes);
    // Points at the first day entry that differs from the stored row, or at the first entry when
    // nothing differs or no stored row exists.
    const wchar_t* changed = dayKeys.front();
    for (const wchar_t* key : dayKeys)
        if (stored && Get(stored->WorkPeriod(), key) != Get(days, key)) {
            changed = key;
            break;
        }
    CY total;
    total.int64 = inChina;
    return {kCalculateWithMessage, changed,
            L"中国境内工作天数各项合计" + values::MoneyFixed(total, 1) + L"天，超过当月天数" +
                std::to_wstring(monthDays) + L"天，【当月实际中国境内工作天数】按" + std::to_wstring(monthDays) +
                L"天计。"};
}

// The order is fixed: the settlement reads the sums. `linked` matters only for a bonus row and may
// be null. A row without a code stays untouched.
void ComputeRow(DetailRow& row, const DetailRow* linked, const CodeTables& codes) {
    if (row.RowCode().empty()) return;
    if (!IsBonusRow(row, codes)) ComputeWorkPeriod(row);
    ComputeSums(row);
    ComputeSettlement(row, linked, codes);
}

CY PensionMonthLimit(const DetailRow& row) {
    CY limit;
    // Adds the entered wage parts directly, so the row needn't be settled first. Wages of 10000.00
    // yuan give 600.00; 20000.00 would give 1200.00 and is capped at 1000.00.
    const Units wage = Sum(row.Wages(), {L"JNSDJNZF", L"JNSDJWZF", L"JWSDJNZF", L"JWSDJWZF"});
    limit.int64 = std::min(kPensionMonthCap, Percent(wage, 6));
    return limit;
}

}  // namespace standin

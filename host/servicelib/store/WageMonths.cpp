/*
 * Keeps monthly wage rows per person and hands them out by year, by month and row code, or as the
 * year's first bonus row. Rows come in through Load, from a data table, or through Generate, which
 * makes twelve plain months per person. Both sort a person's rows and settle them before readers
 * see them. Settling runs in two passes, because a bonus row is computed against its month's
 * normal row. Load works from the store it is given, while Generate and BonusOf need a current
 * store.
 */
#include "host/servicelib/store/WageMonths.h"

#include <algorithm>
#include <cstdio>

#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/EmployerSettings.h"
#include "host/servicelib/store/Persons.h"
#include "host/servicelib/store/RecordBuilding.h"
#include "host/servicelib/store/RowColumns.h"
#include "host/servicelib/store/TaxComputation.h"

namespace standin {
namespace {

const StorePartRegistration<WageMonths> registered(20);

// The year stays 0 if ParsePeriod writes nothing to it; the month number is parsed but dropped.
int YearOf(const std::wstring& month) {
    int year = 0, number = 0;
    values::ParsePeriod(month, year, number);
    return year;
}

// By month, and within a month the normal wage row first.
void Order(std::vector<ComPtr<DetailRow>>& rows, const std::wstring& normalCode) {
    // The sort is stable, so rows of one month that both lack the normal code keep the order in
    // which they were added. Months written yyyymm sort by date when compared as text.
    std::stable_sort(rows.begin(), rows.end(), [&](const ComPtr<DetailRow>& a, const ComPtr<DetailRow>& b) {
        if (a->IncomeMonth() != b->IncomeMonth()) return a->IncomeMonth() < b->IncomeMonth();
        return a->RowCode() == normalCode && b->RowCode() != normalCode;
    });
}

// Settles the rows as a record would: normal rows first, then each bonus row
// against its month's normal row.
void Settle(std::vector<ComPtr<DetailRow>>& rows, INsrItem* person, const CodeTables& codes) {
    // Each row gets its formula code here, bonus rows included, because ComputeRow picks the
    // taxable income by it.
    for (const ComPtr<DetailRow>& row : rows) {
        row->SetFormulaCode(FormulaFor(person, YearOf(row->IncomeMonth()), codes));
        if (!IsBonusRow(*row.Get(), codes)) ComputeRow(*row.Get(), nullptr, codes);
    }
    // This must follow the first pass: a bonus row's deduction is what the normal row left of it,
    // so that row has to be computed already. Without such a row in the month, linked stays null.
    for (const ComPtr<DetailRow>& row : rows) {
        if (!IsBonusRow(*row.Get(), codes)) continue;
        const DetailRow* linked = nullptr;
        for (const ComPtr<DetailRow>& other : rows)
            if (!IsBonusRow(*other.Get(), codes) && other->IncomeMonth() == row->IncomeMonth()) linked = other.Get();
        ComputeRow(*row.Get(), linked, codes);
    }
}

std::wstring NormalCode(const CodeTables& codes) {
    const CodeEntry* normal = codes.Get(CodeListKind::ItemCode).ByRole(L"normal");
    return normal ? normal->code : std::wstring();
}

}  // namespace

void WageMonths::Load(const DataFile& file, Store& store) {
    const DataTable& table = file.Require(L"WageMonths");
    // A table without columns counts as no wage data.
    if (table.Columns().empty()) return;
    CheckRowColumns(table, {L"NSRKEY"});
    table.RequireColumns({L"NSRKEY"});
    const CodeTables& codes = store.Get<CodeTables>();
    const Persons& persons = store.Get<Persons>();
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::wstring key = table.Required(row, L"NSRKEY");
        // The key must belong to a known person, since settling later passes the result of
        // persons.Find to FormulaFor.
        if (!persons.Find(key)) table.Fail(row, L"没有纳税人 " + key);
        ComPtr<DetailRow> month = ReadDetailRow(table, row, codes);
        // Find sees the rows added so far, so the later of two equal rows is the one reported.
        if (Find(key, month->IncomeMonth(), month->RowCode()))
            table.Fail(row,
                       L"纳税人 " + key + L" 的 " + month->IncomeMonth() + L" 所得项目 " + month->RowCode() + L" 重复");
        Add(key, month);
    }
    // Sorting and settling wait until the whole table is read, because a bonus row may be listed
    // before its month's normal row.
    const std::wstring normalCode = NormalCode(codes);
    for (auto& [key, rows] : byPerson_) {
        Order(rows, normalCode);
        Settle(rows, persons.Find(key), codes);
    }
}

void WageMonths::Add(const std::wstring& personKey, ComPtr<DetailRow> row) {
    byPerson_[personKey].push_back(std::move(row));
}

std::vector<const DetailRow*> WageMonths::RowsOf(const std::wstring& personKey, const std::wstring& year) const {
    std::vector<const DetailRow*> rows;
    const auto found = byPerson_.find(personKey);
    if (found == byPerson_.end()) return rows;
    // Matches on the first four characters: "2024" takes "202403". The length check keeps a
    // shorter year from matching an equally short month.
    for (const ComPtr<DetailRow>& row : found->second)
        if (row->IncomeMonth().compare(0, 4, year) == 0 && year.size() == 4) rows.push_back(row.Get());
    return rows;
}

const DetailRow* WageMonths::Find(const std::wstring& personKey, const std::wstring& month,
                                  const std::wstring& code) const {
    const auto found = byPerson_.find(personKey);
    if (found == byPerson_.end()) return nullptr;
    for (const ComPtr<DetailRow>& row : found->second)
        if (row->IncomeMonth() == month && row->RowCode() == code) return row.Get();
    return nullptr;
}

const DetailRow* WageMonths::BonusOf(const std::wstring& personKey, const std::wstring& year) const {
    // RowsOf keeps the stored order, so the earliest month's bonus row wins.
    for (const DetailRow* row : RowsOf(personKey, year))
        if (IsBonusRow(*row, CurrentCodes())) return row;
    return nullptr;
}

// Plain months: the whole month in China, a wage paid in China that grows
// with the person's number, a housing allowance, and the monthly tax withheld
// as the settlement computes it, so nothing is left to pay.
void WageMonths::Generate(const std::vector<std::pair<std::wstring, INsrItem*>>& persons, int year) {
    Store& store = CurrentStore();
    const CodeTables& codes = store.Get<CodeTables>();
    const std::wstring normalCode = NormalCode(codes);
    for (size_t i = 0; i < persons.size(); ++i) {
        std::vector<ComPtr<DetailRow>> rows;
        for (int month = 1; month <= 12; ++month) {
            auto row = ComPtr<DetailRow>::Attach(new DetailRow);
            row->SetIncomeMonth(values::PeriodText(year, month));
            row->SetRowCode(normalCode);
            row->Settlement().SetInteger(L"SKFDFS", DefaultBurdenMethod(codes));
            row->WorkPeriod().SetMoney(L"JNJZTS", values::Money(values::DaysInMonth(year, month)));
            // The wage depends on the position in the list: 20000 for the first person, 69000 for
            // the fiftieth, then 20000 again.
            row->Wages().SetMoney(L"JNSDJNZF", values::Money(20000 + static_cast<LONGLONG>(i % 50) * 1000));
            row->Exempt().SetMoney(L"ZFBT", values::Money(3000));
            rows.push_back(row);
        }
        Settle(rows, persons[i].second, codes);
        for (const ComPtr<DetailRow>& row : rows) {
            // The tax must be settled before it can be entered as withheld, and the row computed
            // again afterwards. For the first person 20000 - 3000 - 5000 leaves 12000, the tax is
            // 12000 x 10% - 210 = 990, and 990 - 990 leaves 0 to pay.
            row->Settlement().SetMoney(L"YKJSE", row->Settlement().Money(L"YNSE"));
            ComputeRow(*row.Get(), nullptr, codes);
        }
        std::vector<ComPtr<DetailRow>>& own = byPerson_[persons[i].first];
        // Rows are appended without a duplicate check, so the persons passed are expected to have
        // no rows of this year yet.
        own.insert(own.end(), rows.begin(), rows.end());
        Order(own, normalCode);
    }
}

void AddWageMonthsOfGenerated(size_t firstNew) {
    Store& store = CurrentStore();
    const std::vector<ComPtr<Person>>& persons = store.Get<Persons>().All();
    std::vector<std::pair<std::wstring, INsrItem*>> generated;
    // A firstNew at or past the end gives an empty list, and Generate then does nothing.
    for (size_t i = firstNew; i < persons.size(); ++i) generated.emplace_back(persons[i]->Key(), persons[i].Get());
    const EmployerSettings& settings = store.Get<EmployerSettings>();
    store.Get<WageMonths>().Generate(generated, AnnualYearOf(settings.CurrentYear(), settings.CurrentMonth()));
}

}  // namespace standin

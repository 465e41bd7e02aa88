/*
 * Loads the annual records from the data file and keeps them in one vector that the lookups scan
 * in order. Load's steps build on each other: LoadRecords creates the records, LoadRows and
 * LoadUnits find them again by RECORDKEY and fill them, and a last pass computes them. A set of
 * keys beside the vector serves NewKey; Add and Remove change the two together. DeclareReports
 * reaches the records through SetRecordsDeclared when a period and kind becomes declared or stops
 * being so.
 */
#include "host/servicelib/store/AnnualRecords.h"

#include <algorithm>
#include <cstdio>

#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/Persons.h"
#include "host/servicelib/store/RecordBuilding.h"
#include "host/servicelib/store/RowColumns.h"

namespace standin {
namespace {

// Load reads CodeTables and Persons out of the store, so both have to be loaded before this part,
// and DeclareReports, which checks the DECLARED marks, after it.
const StorePartRegistration<AnnualRecords> registered(22);

// LoadRecords passes the result to std::stoi, so text that isn't a year has to be stopped here. As
// elsewhere in the loaders, the code after Fail counts on Fail not returning.
std::wstring YearText(const DataTable& table, int row) {
    const std::wstring year = table.Required(row, L"SBND");
    if (!IsYearText(year)) table.Fail(row, L"SBND 列“" + year + L"”不是年度（yyyy）");
    return year;
}

}  // namespace

void AnnualRecords::Load(const DataFile& file, Store& store) {
    const DataTable& records = file.Require(L"AnnualRecords");
    if (!records.Columns().empty()) LoadRecords(records, store);
    if (const DataTable* rows = file.Find(L"AnnualRecordRows"); rows && !rows->Columns().empty())
        LoadRows(*rows, store);
    if (const DataTable* units = file.Find(L"AnnualServiceUnits"); units && !units->Columns().empty())
        LoadUnits(*units);
    const CodeTables& codes = store.Get<CodeTables>();
    // Waits until rows and units are attached, because a record computed earlier would miss the
    // rows added after it.
    for (const ComPtr<SummaryItem>& record : records_) {
        record->SetKey(record->Key());
        record->ComputeAll(codes);
    }
}

void AnnualRecords::LoadRecords(const DataTable& table, Store& store) {
    table.RequireColumns({L"RECORDKEY", L"NSRKEY", L"SDYF", L"SBLB", L"SBND", L"SFGG", L"DECLARED"});
    const CodeTables& codes = store.Get<CodeTables>();
    const Persons& persons = store.Get<Persons>();
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::wstring key = table.Required(row, L"RECORDKEY");
        if (Find(key)) table.Fail(row, L"RECORDKEY " + key + L" 重复");
        Person* person = persons.Find(table.Required(row, L"NSRKEY"));
        if (!person) table.Fail(row, L"没有纳税人 " + table.Text(row, L"NSRKEY"));
        const std::wstring kind = table.Required(row, L"SBLB");
        if (!codes.Get(CodeListKind::DeclareKind).ByCode(kind)) table.Fail(row, L"申报种类 " + kind + L" 不在代码表中");
        const std::wstring year = YearText(table, row);
        if (FindOf(person->Key(), kind, year))
            table.Fail(row, L"纳税人 " + person->Key() + L" 的同一种类、年度的记录重复");
        const int yearNumber = std::stoi(year);

        auto record = ComPtr<SummaryItem>::Attach(new SummaryItem);
        record->SetPerson(person);
        record->SetDeclared(table.Flag(row, L"DECLARED"));
        Fields& fields = record->Data();
        fields.SetText(L"SDYF", table.Period(row, L"SDYF"));
        fields.SetText(L"SBLB", kind);
        fields.SetText(L"SBND", year);
        fields.SetInteger(L"SFGG", table.Flag(row, L"SFGG"));
        const DATE start = table.HasColumn(L"SBQJQ") ? table.Date(row, L"SBQJQ") : 0;
        const DATE end = table.HasColumn(L"SBQJZ") ? table.Date(row, L"SBQJZ") : 0;
        // A date of 0 means none was given, and each end falls back by itself: SBND 2011 with only
        // SBQJZ filled starts on 1 January 2011 and keeps its own end.
        fields.SetDate(L"SBQJQ", start ? start : values::MakeDate(yearNumber, 1, 1));
        fields.SetDate(L"SBQJZ", end ? end : values::MakeDate(yearNumber, 12, 31));
        int formula = FormulaFor(person, yearNumber, codes);
        // A filled ZHNS replaces the formula worked out for the person. The code list is asked for
        // the text of the parsed number, not for the cell's own text.
        if (table.HasColumn(L"ZHNS") && !table.Text(row, L"ZHNS").empty()) {
            formula = static_cast<int>(table.Integer(row, L"ZHNS"));
            if (!codes.Get(CodeListKind::Formula).ByCode(values::IntegerText(formula)))
                table.Fail(row, L"在华年数（计算公式）" + values::IntegerText(formula) + L" 不在代码表中");
        }
        fields.SetInteger(L"ZHNS", formula);
        record->SetKey(key);
        Add(record);
    }
}

void AnnualRecords::LoadRows(const DataTable& table, Store& store) {
    CheckRowColumns(table, {L"RECORDKEY"});
    table.RequireColumns({L"RECORDKEY"});
    const CodeTables& codes = store.Get<CodeTables>();
    for (int row = 0; row < table.RowCount(); ++row) {
        SummaryItem* record = Find(table.Required(row, L"RECORDKEY"));
        if (!record) table.Fail(row, L"没有年度申报记录 " + table.Text(row, L"RECORDKEY"));
        ComPtr<DetailRow> month = ReadDetailRow(table, row, codes);
        // Months are yyyymm, so the first four characters are the year: 201103 fits a record of
        // 2011, 201201 is refused.
        if (month->IncomeMonth().compare(0, 4, record->Year()) != 0)
            table.Fail(row, L"所得月份 " + month->IncomeMonth() + L" 不在申报年度 " + record->Year() + L" 内");
        if (record->Rows().Find(month->IncomeMonth(), month->RowCode()))
            table.Fail(row, L"记录 " + record->Key() + L" 的 " + month->IncomeMonth() + L" 所得项目 " +
                                month->RowCode() + L" 重复");
        month->SetFormulaCode(record->Formula());
        record->Rows().Add(month.Get());
    }
}

void AnnualRecords::LoadUnits(const DataTable& table) {
    table.RequireColumns({L"RECORDKEY", L"XH", L"JNJWDWMC", L"ZW", L"ADDR"});
    std::vector<std::pair<std::wstring, LONG>> seen;
    for (int row = 0; row < table.RowCount(); ++row) {
        SummaryItem* record = Find(table.Required(row, L"RECORDKEY"));
        if (!record) table.Fail(row, L"没有年度申报记录 " + table.Text(row, L"RECORDKEY"));
        const LONG number = table.Integer(row, L"XH");
        if (number < 1 || number > kServiceUnitCount)
            table.Fail(row, L"XH 应为 1 到 " + std::to_wstring(kServiceUnitCount));
        // The record has its units before any line is read, so a repeated XH can't be told from
        // the record and is looked up among the pairs read so far.
        if (std::find(seen.begin(), seen.end(), std::make_pair(record->Key(), number)) != seen.end())
            table.Fail(row, L"记录 " + record->Key() + L" 的服务单位 " + std::to_wstring(number) + L" 重复");
        seen.emplace_back(record->Key(), number);
        // XH counts from 1 and Items() from 0, so XH 3 fills Items()[2]; the range check above
        // keeps the index valid.
        IServiceUnitItem* unit = record->Units().Items()[static_cast<size_t>(number - 1)].Get();
        Fields& fields = static_cast<ServiceUnit*>(unit)->Data();
        for (const wchar_t* key : {L"JNJWDWMC", L"ZW", L"ADDR"}) fields.SetText(key, table.Text(row, key));
    }
}

// The pointer stays owned by records_: a caller that keeps it past a Remove needs its own
// reference.
SummaryItem* AnnualRecords::Find(const std::wstring& key) const {
    for (const ComPtr<SummaryItem>& record : records_)
        if (record->Key() == key) return record.Get();
    return nullptr;
}

SummaryItem* AnnualRecords::FindOf(const std::wstring& personKey, const std::wstring& kindCode,
                                   const std::wstring& year) const {
    for (const ComPtr<SummaryItem>& record : records_)
        if (record->PersonKey() == personKey && record->KindCode() == kindCode && record->Year() == year)
            return record.Get();
    return nullptr;
}

std::set<std::wstring> AnnualRecords::PersonsWith(const std::wstring& kindCode, const std::wstring& year) const {
    std::set<std::wstring> persons;
    for (const ComPtr<SummaryItem>& record : records_)
        if (record->KindCode() == kindCode && record->Year() == year) persons.insert(record->PersonKey());
    return persons;
}

// Counts up from AR000001 and skips keys in use: with AR000001 in the file, the first new key is
// AR000002. The counter doesn't go back, so a key handed out isn't offered again even if its
// record is dropped.
std::wstring AnnualRecords::NewKey() {
    for (;;) {
        wchar_t key[16];
        std::swprintf(key, 16, L"AR%06d", nextKey_++);
        if (!keys_.count(key)) return key;
    }
}

// Doesn't look for duplicates, so the caller has to. The record must have its key by now, and the
// key is read before the move empties the parameter.
void AnnualRecords::Add(ComPtr<SummaryItem> record) {
    keys_.insert(record->Key());
    records_.push_back(std::move(record));
}

void AnnualRecords::Remove(const std::wstring& key) {
    keys_.erase(key);
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const ComPtr<SummaryItem>& record) { return record->Key() == key; }),
                   records_.end());
}

// Goes by the record's SDYF, not its year, and marks the matching records of every person.
void AnnualRecords::SetDeclared(const std::wstring& period, const std::wstring& kindCode, bool declared) {
    for (const ComPtr<SummaryItem>& record : records_)
        if (record->Period() == period && record->KindCode() == kindCode) record->SetDeclared(declared);
}

void SetRecordsDeclared(const std::wstring& period, const std::wstring& kindCode, bool declared) {
    Guarded([&] {
        if (HasStore()) CurrentStore().Get<AnnualRecords>().SetDeclared(period, kindCode, declared);
    });
}

}  // namespace standin

#include "host/servicelib/store/Insurance.h"

#include "host/servicelib/store/Persons.h"

namespace standin {
namespace {

const StorePartRegistration<InsuranceBook> registered(60);

struct KindLayout {
    const wchar_t* sections[2];  // by InsuranceSource
    std::vector<const wchar_t*> columns;  // after NSRKEY and SDYF
    const wchar_t* required;              // the detail's identity, never empty
};

const KindLayout& LayoutOf(InsuranceKind kind) {
    static const KindLayout health{{L"HealthPolicies", L"HealthOtherSources"},
                                   {L"SYSBM", L"BDSXRQ", L"NDBF", L"YDBF", L"BQKCJE"},
                                   L"SYSBM"};
    static const KindLayout pension{{L"PensionPolicies", L"PensionOtherSources"},
                                    {L"SYYLZHBH", L"SBKCYF", L"BSJYM", L"NDBF", L"YDBF", L"BQKCJE"},
                                    L"SYYLZHBH"};
    return kind == InsuranceKind::Health ? health : pension;
}

FieldType TypeOf(const Fields& fields, const wchar_t* key) { return fields.Info(fields.IndexOf(key)).type; }

void ReadCell(const DataTable& table, int row, const wchar_t* column, Fields& fields) {
    // SBKCYF is a text field holding a month.
    if (std::wstring_view(column) == L"SBKCYF") {
        fields.SetText(column, table.Period(row, column));
        return;
    }
    switch (TypeOf(fields, column)) {
    case FieldType::Currency: fields.SetMoney(column, table.Money(row, column)); break;
    case FieldType::Date: fields.SetDate(column, table.Date(row, column)); break;
    default: fields.SetText(column, table.Text(row, column)); break;
    }
}

}  // namespace

const FieldInfo* DetailTable(InsuranceKind kind, int* count) {
    if (kind == InsuranceKind::Health) {
        *count = FieldCount(kSYJKBXDetailFields);
        return kSYJKBXDetailFields;
    }
    *count = FieldCount(kSYYLBXDetailFields);
    return kSYYLBXDetailFields;
}

Fields NewDetailFields(InsuranceKind kind) {
    int count = 0;
    const FieldInfo* table = DetailTable(kind, &count);
    return Fields(table, count);
}

InsuranceBook::Book& InsuranceBook::BookOf(InsuranceKind kind, InsuranceSource source) {
    return books_[static_cast<int>(kind)][static_cast<int>(source)];
}

const InsuranceBook::Book& InsuranceBook::BookOf(InsuranceKind kind, InsuranceSource source) const {
    return books_[static_cast<int>(kind)][static_cast<int>(source)];
}

void InsuranceBook::Load(const DataFile& file, Store& store) {
    const Persons& persons = store.Get<Persons>();
    for (InsuranceKind kind : {InsuranceKind::Health, InsuranceKind::Pension}) {
        const KindLayout& layout = LayoutOf(kind);
        for (InsuranceSource source : {InsuranceSource::Saved, InsuranceSource::Other}) {
            const DataTable& table = file.Require(layout.sections[static_cast<int>(source)]);
            if (table.Columns().empty()) continue;
            table.RequireColumns({L"NSRKEY", L"SDYF"});
            for (const wchar_t* column : layout.columns)
                if (!table.HasColumn(column)) table.Fail(-1, L"缺少列 " + std::wstring(column));
            Book& book = BookOf(kind, source);
            for (int row = 0; row < table.RowCount(); ++row) {
                const std::wstring person = table.Required(row, L"NSRKEY");
                if (!persons.Find(person)) table.Fail(row, L"NSRKEY " + person + L" 不是[Persons]中的人员");
                const std::wstring month = table.Period(row, L"SDYF");
                table.Required(row, layout.required);
                Fields fields = NewDetailFields(kind);
                fields.SetText(L"NSRKEY", person);
                fields.SetText(L"SDYF", month);
                for (const wchar_t* column : layout.columns) ReadCell(table, row, column, fields);
                Details& details = book[{person, month}];
                if (static_cast<int>(details.size()) >= kInsuranceDetailLimit)
                    table.Fail(row, person + L" " + month + L" 的明细超过" + std::to_wstring(kInsuranceDetailLimit) +
                                        L"条");
                details.push_back(std::move(fields));
            }
        }
    }
}

const InsuranceBook::Details* InsuranceBook::Find(InsuranceKind kind, InsuranceSource source,
                                                  const std::wstring& nsrKey, const std::wstring& month) const {
    const Book& book = BookOf(kind, source);
    const auto found = book.find({nsrKey, month});
    return found == book.end() ? nullptr : &found->second;
}

void InsuranceBook::Keep(InsuranceKind kind, const std::wstring& nsrKey, const std::wstring& month, Details details) {
    Book& book = BookOf(kind, InsuranceSource::Saved);
    if (details.empty())
        book.erase({nsrKey, month});
    else
        book[{nsrKey, month}] = std::move(details);
}

}  // namespace standin

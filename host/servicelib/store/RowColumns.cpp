/*
 * Turns the lines of a data table into detail rows. CheckRowColumns vets the header and has to run
 * first, since ReadDetailRow skips columns it doesn't know and would read a computed one like any
 * other. Both use PartWith to find which sub-record owns a column, so the field tables decide what
 * a section may contain.
 */
#include "host/servicelib/store/RowColumns.h"

#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"

namespace standin {
namespace {

// These belong to the row itself rather than to a sub-record, so ReadDetailRow reads each of them
// by name.
constexpr const wchar_t* kRowColumns[] = {L"MXSDYF", L"SDXM", L"SKFDGD"};
// What the host computes: never read from the file.
constexpr const wchar_t* kComputed[] = {L"DYTS",   L"JNGZTS",   L"JWGZTS", L"JNSD", L"JWSD",
                                        L"MSSD",   L"SQKCXMHJ", L"FYKCBZ", L"SL",   L"SRE",
                                        L"SRE_CJ", L"SSKCS",    L"YBTSE",  L"YNSE", L"YNSSDE"};

// Two overloads: this one takes the caller's own columns, the template below the constant arrays.
// Both compare the text, not the pointers.
bool Among(const std::wstring& column, std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names)
        if (column == name) return true;
    return false;
}

template <unsigned N>
bool Among(const std::wstring& column, const wchar_t* const (&names)[N]) {
    for (const wchar_t* name : names)
        if (column == name) return true;
    return false;
}

// The sub-record of the row that has a field of that key; nothing for none.
Fields* PartWith(DetailRow& row, const std::wstring& key) {
    // The comparison with the field's own key matters because IndexOf may also answer for an
    // alias, such as the one MSSDInfo adds for ZNJYFBT. A column headed with an alias therefore
    // counts as unknown.
    for (Fields* part : {&row.WorkPeriod(), &row.Wages(), &row.Exempt(), &row.Deductions(), &row.Settlement()}) {
        const int index = part->IndexOf(key);
        if (index >= 0 && key == part->Info(index).key) return part;
    }
    return nullptr;
}

}  // namespace

// The order of the list matters: putting another entry first changes the method of every row that
// leaves SKFDFS empty.
LONG DefaultBurdenMethod(const CodeTables& codes) {
    LONG first = 0;
    values::ParseInteger(codes.Get(CodeListKind::TaxBurden).Entries().front().code, first);
    return first;
}

void CheckRowColumns(const DataTable& table, std::initializer_list<const wchar_t*> ownColumns) {
    table.RequireColumns({L"MXSDYF", L"SDXM"});
    // An empty row, used only to ask its sub-records which keys they have.
    DetailRow probe;
    for (const std::wstring& column : table.Columns()) {
        if (Among(column, ownColumns) || Among(column, kRowColumns)) continue;
        // Must come before the PartWith test: computed fields such as JNGZTS are fields of the
        // sub-records too and would pass it. The -1 stands for the header instead of a line.
        if (Among(column, kComputed)) table.Fail(-1, L"列 " + column + L" 由系统计算，不能在数据文件中填写");
        if (!PartWith(probe, column)) table.Fail(-1, L"未知的列 " + column);
    }
}

ComPtr<DetailRow> ReadDetailRow(const DataTable& table, int row, const CodeTables& codes) {
    auto made = ComPtr<DetailRow>::Attach(new DetailRow);
    made->SetIncomeMonth(table.Period(row, L"MXSDYF"));
    const std::wstring code = table.Required(row, L"SDXM");
    if (!codes.Get(CodeListKind::ItemCode).ByCode(code)) table.Fail(row, L"所得项目 " + code + L" 不在代码表中");
    made->SetRowCode(code);
    if (table.HasColumn(L"SKFDGD")) made->SetTaxBurdenFixed(table.Flag(row, L"SKFDGD"));
    const CodeTable& methods = codes.Get(CodeListKind::TaxBurden);
    // Set before the columns are read, so that a filled SKFDFS column replaces the default and an
    // empty or absent one leaves it.
    made->Settlement().SetInteger(L"SKFDFS", DefaultBurdenMethod(codes));
    for (const std::wstring& column : table.Columns()) {
        Fields* part = PartWith(*made.Get(), column);
        // Skips the row's own three columns, read above, and the section's key columns.
        if (!part) continue;
        switch (part->Info(part->IndexOf(column)).type) {
        case FieldType::Currency: part->SetMoney(column, table.Money(row, column)); break;
        // Every integer column is checked as a tax-burden code. An integer field with another
        // meaning would need a case of its own before it could be read here.
        case FieldType::Integer: {
            const std::wstring text = table.Text(row, column);
            if (text.empty()) break;
            if (!methods.ByCode(text)) table.Fail(row, L"税款负担方式 " + text + L" 不在代码表中");
            part->SetInteger(column, table.Integer(row, column));
            break;
        }
        // Everything that is neither money nor integer is kept as text. Only JZBL is checked
        // against a list, and it may be empty, meaning no donation ratio.
        default: {
            const std::wstring text = table.Text(row, column);
            if (column == L"JZBL" && !text.empty() && !codes.Get(CodeListKind::DonationRatio).ByCode(text))
                table.Fail(row, L"捐赠比例 " + text + L" 不在代码表中");
            part->SetText(column, text);
        }
        }
    }
    return made;
}

}  // namespace standin

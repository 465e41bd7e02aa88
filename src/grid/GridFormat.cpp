// The footer row of GridFormat.h.
#include "grid/GridFormat.h"

#include <cmath>

#include "contracts/BusinessObjects.h"
#include "grid/ValueCompare.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"

namespace {

std::wstring ReplaceAll(std::wstring text, const std::wstring& what, const std::wstring& with) {
    for (std::size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The prefix a kind puts before its value, and whether it has one at all.
const wchar_t* KindPrefix(SummaryKind kind) {
    switch (kind) {
    case SummaryKind::Min: return L"MIN=";
    case SummaryKind::Max: return L"MAX=";
    case SummaryKind::Avg: return L"AVG=";
    default: return L"";
    }
}

std::wstring DateText(DATE value) {
    const double days = value < 0 ? std::ceil(value) : std::floor(value);
    const bool hasTime = value != days;
    ULONG flags = 0;
    if (!hasTime) flags = VAR_DATEVALUEONLY;
    else if (days == 0) flags = VAR_TIMEVALUEONLY;
    BSTR text = nullptr;
    if (FAILED(VarBstrFromDate(value, LOCALE_USER_DEFAULT, flags, &text))) throw ModuleError(L"Invalid date");
    std::wstring result(text, SysStringLen(text));
    SysFreeString(text);
    return result;
}

VariantHolder ValueOf(IPropValueObject& values, RowRef row, const std::wstring& key) {
    VariantHolder value;
    values.GetValue(row, key.c_str(), value.Put());
    return value;
}

long double RowAmount(IPropValueObject& values, RowRef row, const std::wstring& key) {
    const VariantHolder value = ValueOf(values, row, key);
    if (!value.IsNull()) return VariantToDouble(value.Get());
    // Rows the value object knows nothing of still may be host records that
    // carry the field themselves.
    const VariantHolder text = VariantHolder::Text(RowFieldText(row, key));
    return VariantToDouble(text.Get());
}

template <class Replaces>
VariantHolder RunningExtreme(const std::vector<RowRef>& rows, const std::wstring& key, IPropValueObject& values,
                             Replaces replaces) {
    VariantHolder running = VariantHolder::Int(0);
    for (RowRef row : rows) {
        VariantHolder value = ValueOf(values, row, key);
        if (replaces(CompareValues(running.Get(), value.Get()))) running = std::move(value);
    }
    return running;
}

}  // namespace

std::wstring DefaultFooterFormat(SummaryKind kind, VARTYPE type) {
    return DefaultFooterFormat(kind, type, UserLocaleCurrency());
}

std::wstring DefaultFooterFormat(SummaryKind kind, VARTYPE type, const LocaleCurrency& currency) {
    if (kind == SummaryKind::None) return {};
    if (kind == SummaryKind::Count) return L"0";
    const std::wstring prefix = KindPrefix(kind);
    if (type == VT_CY)
        return ReplaceAll(prefix + L"%s;" + prefix + L"-%s", L"%s", CurrencyMask(currency));
    if (type == VT_DATE) return prefix;
    return prefix + L"0.00;" + prefix + L"-0.00";
}

std::wstring FormatFooterValue(SummaryKind kind, const std::wstring& displayFormat, const VARIANT& value) {
    if (value.vt == VT_NULL) return {};
    if (kind == SummaryKind::None) return VariantToText(value);
    const std::wstring format = displayFormat.empty() ? DefaultFooterFormat(kind, value.vt) : displayFormat;
    if (value.vt != VT_DATE || kind == SummaryKind::Count) return FormatFloat(format, VariantToDouble(value));
    return format + DateText(value.date);
}

long double SumOfRows(const std::vector<RowRef>& rows, const std::wstring& key, IPropValueObject& values) {
    long double total = 0;
    for (RowRef row : rows) {
        Guarded(L"TVSTDataSummary.DoSum", [&] { total += RowAmount(values, row, key); });
    }
    return total;
}

VariantHolder MinOfRows(const std::vector<RowRef>& rows, const std::wstring& key, IPropValueObject& values) {
    return RunningExtreme(rows, key, values, [](int order) { return order > 0; });
}

VariantHolder MaxOfRows(const std::vector<RowRef>& rows, const std::wstring& key, IPropValueObject& values) {
    return RunningExtreme(rows, key, values, [](int order) { return order < 0; });
}

VariantHolder SummaryOfRows(SummaryKind kind, const std::vector<RowRef>& rows, const std::wstring& key,
                            IPropValueObject& values) {
    switch (kind) {
    case SummaryKind::Sum: return VariantHolder::Double(static_cast<double>(SumOfRows(rows, key, values)));
    case SummaryKind::Count: return VariantHolder::Int(static_cast<LONG>(rows.size()));
    case SummaryKind::Avg:
        return VariantHolder::Double(static_cast<double>(SumOfRows(rows, key, values) / rows.size()));
    case SummaryKind::Min: return MinOfRows(rows, key, values);
    case SummaryKind::Max: return MaxOfRows(rows, key, values);
    case SummaryKind::None: break;
    }
    return VariantHolder::Null();
}

std::vector<std::wstring> ComputeFooterTexts(const std::vector<RowRef>& rows,
                                             const std::vector<FooterSummarySpec>& columns,
                                             IPropValueObject& values, const FooterValueHandler& handler) {
    std::vector<std::wstring> texts(columns.size());
    if (rows.empty()) return texts;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const FooterSummarySpec& column = columns[i];
        if (column.kind == SummaryKind::None) continue;
        VariantHolder value;
        bool handled = false;
        if (handler) handler(i, value, handled);
        if (!handled) value = SummaryOfRows(column.kind, rows, column.fieldName, values);
        texts[i] = FormatFooterValue(column.kind, column.displayFormat, value.Get());
    }
    return texts;
}

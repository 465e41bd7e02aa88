#include "host/servicelib/data/Fields.h"

#include <stdexcept>

#include "host/servicelib/data/Values.h"

namespace standin {
namespace {

const wchar_t* TypeName(FieldType type) {
    switch (type) {
    case FieldType::Integer: return L"整数";
    case FieldType::Float: return L"数值";
    case FieldType::Currency: return L"金额";
    case FieldType::Date: return L"日期";
    default: return L"文本";
    }
}

// A number the module sent as a number rather than as text.
bool ChangeType(const VARIANT& value, VARTYPE type, VARIANT& changed) {
    VariantInit(&changed);
    return SUCCEEDED(VariantChangeTypeEx(&changed, const_cast<VARIANT*>(&value), LOCALE_INVARIANT, 0, type));
}

// A number from the module: nothing or an empty text is 0, a text is parsed
// as the data file writes it, any other variant is converted. `into` changes
// only when the value fits.
template <class T, class Read>
bool Converted(const VARIANT& value, const std::wstring& trimmed, VARTYPE type, bool (*parse)(std::wstring_view, T&),
               Read read, T& into) {
    T result{};
    if (value.vt == VT_BSTR) {
        if (!trimmed.empty() && !parse(trimmed, result)) return false;
    } else if (value.vt != VT_EMPTY && value.vt != VT_NULL) {
        VARIANT changed;
        if (!ChangeType(value, type, changed)) return false;
        result = read(changed);
    }
    into = result;
    return true;
}

LONG ReadInteger(const VARIANT& value) { return value.lVal; }
CY ReadMoney(const VARIANT& value) { return value.cyVal; }
double ReadFloat(const VARIANT& value) { return value.dblVal; }
DATE ReadDate(const VARIANT& value) { return value.date; }

}  // namespace

Fields::Fields(const FieldInfo* table, int count) : table_(table), values_(static_cast<size_t>(count)) {}

int Fields::IndexOf(std::wstring_view key) const {
    for (int i = 0; i < Count(); ++i)
        if (key == table_[i].key) return i;
    for (const auto& [alias, target] : aliases_)
        if (key == alias) return IndexOf(target);
    return -1;
}

void Fields::AddAlias(std::wstring alias, std::wstring key) { aliases_.emplace_back(std::move(alias), std::move(key)); }

int Fields::Require(std::wstring_view key, FieldType type) const {
    const int index = IndexOf(key);
    if (index < 0 || table_[index].type != type)
        throw std::logic_error("the stand-in asked a record for a field it doesn't have");
    return index;
}

std::wstring Fields::TextAt(int index) const {
    const Value& value = values_[static_cast<size_t>(index)];
    switch (table_[index].type) {
    case FieldType::Integer: return values::IntegerText(value.integer);
    case FieldType::Float: return values::FloatText(value.real);
    case FieldType::Currency: {
        CY money;
        money.int64 = value.money;
        return values::MoneyText(money);
    }
    case FieldType::Date: return values::DateText(value.date);
    default: return value.text;
    }
}

std::wstring Fields::Text(std::wstring_view key) const {
    const int index = IndexOf(key);
    if (index < 0) throw std::logic_error("the stand-in asked a record for a field it doesn't have");
    return TextAt(index);
}

LONG Fields::Integer(std::wstring_view key) const {
    return values_[static_cast<size_t>(Require(key, FieldType::Integer))].integer;
}
CY Fields::Money(std::wstring_view key) const {
    CY money;
    money.int64 = values_[static_cast<size_t>(Require(key, FieldType::Currency))].money;
    return money;
}
double Fields::Float(std::wstring_view key) const {
    return values_[static_cast<size_t>(Require(key, FieldType::Float))].real;
}
DATE Fields::Date(std::wstring_view key) const {
    return values_[static_cast<size_t>(Require(key, FieldType::Date))].date;
}
void Fields::SetText(std::wstring_view key, std::wstring text) {
    values_[static_cast<size_t>(Require(key, FieldType::Text))].text = std::move(text);
}
void Fields::SetInteger(std::wstring_view key, LONG value) {
    values_[static_cast<size_t>(Require(key, FieldType::Integer))].integer = value;
}
void Fields::SetMoney(std::wstring_view key, CY value) {
    values_[static_cast<size_t>(Require(key, FieldType::Currency))].money = value.int64;
}
void Fields::SetFloat(std::wstring_view key, double value) {
    values_[static_cast<size_t>(Require(key, FieldType::Float))].real = value;
}
void Fields::SetDate(std::wstring_view key, DATE value) {
    values_[static_cast<size_t>(Require(key, FieldType::Date))].date = value;
}

HRESULT Fields::Store(std::wstring_view key, const VARIANT& value, std::wstring* error) {
    const int index = IndexOf(key);
    if (index < 0) {
        if (error) *error = L"没有字段[" + std::wstring(key) + L"]";
        return E_INVALIDARG;
    }
    const FieldType type = table_[index].type;
    Value& field = values_[static_cast<size_t>(index)];
    const bool empty = value.vt == VT_EMPTY || value.vt == VT_NULL;
    const bool text = value.vt == VT_BSTR;
    const std::wstring given = text && value.bstrVal ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal))
                                                     : std::wstring();
    const std::wstring trimmed = values::Trimmed(given);
    auto refuse = [&] {
        if (error)
            *error = L"字段[" + std::wstring(table_[index].key) + L"]的值“" + given + L"”不是有效的" + TypeName(type);
        return DISP_E_TYPEMISMATCH;
    };
    bool stored = false;
    switch (type) {
    case FieldType::Text:
        if (empty || text) {
            field.text = given;
            return S_OK;
        }
        if (VARIANT changed; ChangeType(value, VT_BSTR, changed)) {
            field.text.assign(changed.bstrVal, SysStringLen(changed.bstrVal));
            VariantClear(&changed);
            stored = true;
        }
        break;
    case FieldType::Integer:
        stored = Converted(value, trimmed, VT_I4, values::ParseInteger, ReadInteger, field.integer);
        break;
    case FieldType::Currency:
        if (CY money{}; Converted(value, trimmed, VT_CY, values::ParseMoney, ReadMoney, money)) {
            field.money = money.int64;
            stored = true;
        }
        break;
    case FieldType::Float:
        stored = Converted(value, trimmed, VT_R8, values::ParseFloat, ReadFloat, field.real);
        break;
    case FieldType::Date:
        stored = Converted(value, trimmed, VT_DATE, values::ParseDate, ReadDate, field.date);
        break;
    }
    return stored ? S_OK : refuse();
}

HRESULT Fields::Answer(std::wstring_view key, VARIANT* value) const {
    if (!value) return E_POINTER;
    VariantInit(value);
    const int index = IndexOf(key);
    if (index < 0) return E_INVALIDARG;
    const std::wstring text = TextAt(index);
    value->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!value->bstrVal) return E_OUTOFMEMORY;
    value->vt = VT_BSTR;
    return S_OK;
}

void Fields::CopyFrom(const Fields& other) {
    if (other.table_ == table_) {
        values_ = other.values_;
        return;
    }
    for (int i = 0; i < other.Count(); ++i) {
        const int index = IndexOf(other.table_[i].key);
        if (index >= 0 && table_[index].type == other.table_[i].type)
            values_[static_cast<size_t>(index)] = other.values_[static_cast<size_t>(i)];
    }
}

}  // namespace standin

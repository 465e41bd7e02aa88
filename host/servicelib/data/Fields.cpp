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
    VARIANT changed;
    switch (type) {
    case FieldType::Text:
        if (empty || text) {
            field.text = given;
            return S_OK;
        }
        if (!ChangeType(value, VT_BSTR, changed)) return refuse();
        field.text.assign(changed.bstrVal, SysStringLen(changed.bstrVal));
        VariantClear(&changed);
        return S_OK;
    case FieldType::Integer: {
        LONG number = 0;
        if (empty || (text && trimmed.empty())) number = 0;
        else if (text) { if (!values::ParseInteger(trimmed, number)) return refuse(); }
        else if (ChangeType(value, VT_I4, changed)) number = changed.lVal;
        else return refuse();
        field.integer = number;
        return S_OK;
    }
    case FieldType::Currency: {
        CY money{};
        if (empty || (text && trimmed.empty())) money.int64 = 0;
        else if (text) { if (!values::ParseMoney(trimmed, money)) return refuse(); }
        else if (ChangeType(value, VT_CY, changed)) money = changed.cyVal;
        else return refuse();
        field.money = money.int64;
        return S_OK;
    }
    case FieldType::Float: {
        double number = 0;
        if (empty || (text && trimmed.empty())) number = 0;
        else if (text) { if (!values::ParseFloat(trimmed, number)) return refuse(); }
        else if (ChangeType(value, VT_R8, changed)) number = changed.dblVal;
        else return refuse();
        field.real = number;
        return S_OK;
    }
    case FieldType::Date: {
        DATE day = 0;
        if (empty || (text && trimmed.empty())) day = 0;
        else if (text) { if (!values::ParseDate(trimmed, day)) return refuse(); }
        else if (ChangeType(value, VT_DATE, changed)) day = changed.date;
        else return refuse();
        field.date = day;
        return S_OK;
    }
    }
    return refuse();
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

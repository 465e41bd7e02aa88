#pragma once
// The fields of one record, typed by its contract's field table, read and
// written by key. What comes from the module arrives as a VARIANT and is
// checked: a value that doesn't fit the field is refused with a text saying
// which field and why, and the field keeps what it had.
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/BusinessObjects.h"

namespace standin {

class Fields {
public:
    Fields(const FieldInfo* table, int count);
    template <unsigned N>
    explicit Fields(const FieldInfo (&table)[N]) : Fields(table, static_cast<int>(N)) {}

    int Count() const { return static_cast<int>(values_.size()); }
    const FieldInfo& Info(int index) const { return table_[index]; }
    // -1 for a key the record doesn't have; an alias answers its field.
    int IndexOf(std::wstring_view key) const;
    bool Has(std::wstring_view key) const { return IndexOf(key) >= 0; }
    // Another key for a field, accepted wherever its key is.
    void AddAlias(std::wstring alias, std::wstring key);

    // Typed access for the stand-in itself. An unknown key, or a type other
    // than the field's, is a fault of the stand-in and raises.
    std::wstring Text(std::wstring_view key) const;  // any field, as GetValueByName writes it
    LONG Integer(std::wstring_view key) const;
    CY Money(std::wstring_view key) const;
    double Float(std::wstring_view key) const;
    DATE Date(std::wstring_view key) const;
    void SetText(std::wstring_view key, std::wstring text);
    void SetInteger(std::wstring_view key, LONG value);
    void SetMoney(std::wstring_view key, CY value);
    void SetFloat(std::wstring_view key, double value);
    void SetDate(std::wstring_view key, DATE value);

    // From the module: S_OK; E_INVALIDARG for an unknown key;
    // DISP_E_TYPEMISMATCH when the value doesn't fit, with `error` saying why.
    HRESULT Store(std::wstring_view key, const VARIANT& value, std::wstring* error = nullptr);
    // To the module: the field as a text variant.
    HRESULT Answer(std::wstring_view key, VARIANT* value) const;

    // Copies every field whose key both have (the same table: all of them).
    void CopyFrom(const Fields& other);

private:
    struct Value {
        LONG integer = 0;
        LONGLONG money = 0;
        double real = 0;
        DATE date = 0;
        std::wstring text;
    };
    int Require(std::wstring_view key, FieldType type) const;
    std::wstring TextAt(int index) const;

    const FieldInfo* table_;
    std::vector<Value> values_;
    std::vector<std::pair<std::wstring, std::wstring>> aliases_;
};

}  // namespace standin

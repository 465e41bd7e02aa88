#pragma once
// A VARIANT that clears itself. Conversions go through oleaut32, so a value
// converts here exactly as the host's own variants do.
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <utility>

class VariantHolder {
public:
    VariantHolder() { VariantInit(&value_); }
    explicit VariantHolder(const VARIANT& source);
    VariantHolder(const VariantHolder& other) : VariantHolder(other.value_) {}
    VariantHolder(VariantHolder&& other) noexcept;
    ~VariantHolder() { VariantClear(&value_); }
    VariantHolder& operator=(VariantHolder other) noexcept { Swap(other); return *this; }

    static VariantHolder Null();
    static VariantHolder Int(LONG value);
    static VariantHolder Int64(LONGLONG value);
    static VariantHolder Single(float value);
    static VariantHolder Double(double value);
    static VariantHolder Currency(CY value);
    static VariantHolder Date(DATE value);
    static VariantHolder Text(const std::wstring& value);

    const VARIANT& Get() const { return value_; }
    VARIANT& Get() { return value_; }
    // For out parameters: clears what is held and hands out the slot.
    VARIANT* Put() { VariantClear(&value_); return &value_; }
    VARTYPE Type() const { return value_.vt; }
    bool IsNull() const { return value_.vt == VT_NULL; }
    bool IsEmpty() const { return value_.vt == VT_EMPTY; }
    void Swap(VariantHolder& other) noexcept { std::swap(value_, other.value_); }

private:
    VARIANT value_;
};

// The value converted to `type`; false when oleaut32 refuses.
bool TryChangeType(const VARIANT& value, VARTYPE type, VariantHolder& converted);
// The same, raising a ModuleError that names both types when it refuses.
VariantHolder ChangeType(const VARIANT& value, VARTYPE type);

std::wstring VariantToText(const VARIANT& value);
double VariantToDouble(const VARIANT& value);
LONGLONG VariantToInt64(const VARIANT& value);

#include "grid/VariantHolder.h"

#include "platform/ModuleError.h"

VariantHolder::VariantHolder(const VARIANT& source) {
    VariantInit(&value_);
    // MinGW's oleaut32 declarations take the source as non-const; it is
    // only read.
    if (FAILED(VariantCopy(&value_, const_cast<VARIANT*>(&source)))) throw ModuleError(L"Variant copy failed");
}

VariantHolder::VariantHolder(VariantHolder&& other) noexcept : value_(other.value_) {
    VariantInit(&other.value_);
}

VariantHolder VariantHolder::Null() {
    VariantHolder v;
    v.value_.vt = VT_NULL;
    return v;
}

VariantHolder VariantHolder::Int(LONG value) {
    VariantHolder v;
    v.value_.vt = VT_I4;
    v.value_.lVal = value;
    return v;
}

VariantHolder VariantHolder::Int64(LONGLONG value) {
    VariantHolder v;
    v.value_.vt = VT_I8;
    v.value_.llVal = value;
    return v;
}

VariantHolder VariantHolder::Single(float value) {
    VariantHolder v;
    v.value_.vt = VT_R4;
    v.value_.fltVal = value;
    return v;
}

VariantHolder VariantHolder::Double(double value) {
    VariantHolder v;
    v.value_.vt = VT_R8;
    v.value_.dblVal = value;
    return v;
}

VariantHolder VariantHolder::Currency(CY value) {
    VariantHolder v;
    v.value_.vt = VT_CY;
    v.value_.cyVal = value;
    return v;
}

VariantHolder VariantHolder::Date(DATE value) {
    VariantHolder v;
    v.value_.vt = VT_DATE;
    v.value_.date = value;
    return v;
}

VariantHolder VariantHolder::Text(const std::wstring& value) {
    VariantHolder v;
    v.value_.bstrVal = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    if (!v.value_.bstrVal) throw ModuleError(L"Out of memory");
    v.value_.vt = VT_BSTR;
    return v;
}

bool TryChangeType(const VARIANT& value, VARTYPE type, VariantHolder& converted) {
    VariantHolder result;
    // The user locale, as the class library converts: amounts typed with the
    // user's separators read back.
    if (FAILED(VariantChangeTypeEx(result.Put(), const_cast<VARIANT*>(&value), LOCALE_USER_DEFAULT, 0, type))) return false;
    converted = std::move(result);
    return true;
}

VariantHolder ChangeType(const VARIANT& value, VARTYPE type) {
    VariantHolder converted;
    if (!TryChangeType(value, type, converted))
        throw ModuleError(L"Could not convert variant of type (" + std::to_wstring(value.vt) + L") into type (" +
                          std::to_wstring(type) + L")");
    return converted;
}

std::wstring VariantToText(const VARIANT& value) {
    if (value.vt == VT_EMPTY || value.vt == VT_NULL) return {};
    const VariantHolder text = ChangeType(value, VT_BSTR);
    const BSTR b = text.Get().bstrVal;
    return b ? std::wstring(b, SysStringLen(b)) : std::wstring();
}

double VariantToDouble(const VARIANT& value) { return ChangeType(value, VT_R8).Get().dblVal; }

LONGLONG VariantToInt64(const VARIANT& value) { return ChangeType(value, VT_I8).Get().llVal; }

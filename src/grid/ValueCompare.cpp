#include "grid/ValueCompare.h"

#include "grid/VariantHolder.h"

namespace {

int FromVarCmp(HRESULT result) {
    switch (result) {
    case VARCMP_LT: return -1;
    case VARCMP_GT: return 1;
    default: return 0;  // equal, Null, or a failure
    }
}

int CompareAs(const VARIANT& a, const VARIANT& b, VARTYPE type, ULONG flags) {
    VariantHolder left;
    VariantHolder right;
    if (!TryChangeType(a, type, left) || !TryChangeType(b, type, right)) return 0;
    return FromVarCmp(VarCmp(&left.Get(), &right.Get(), LOCALE_USER_DEFAULT, flags));
}

bool IsText(const VARIANT& value) { return value.vt == VT_BSTR; }

}  // namespace

int CompareNumeric(const VARIANT& a, const VARIANT& b) { return CompareAs(a, b, VT_R8, 0); }

int CompareTextValues(const VARIANT& a, const VARIANT& b) { return CompareAs(a, b, VT_BSTR, NORM_IGNORECASE); }

int CompareValues(const VARIANT& a, const VARIANT& b) {
    if (a.vt == VT_NULL || b.vt == VT_NULL) return 0;
    if (IsText(a) && IsText(b)) return CompareAs(a, b, VT_BSTR, 0);
    return CompareNumeric(a, b);
}

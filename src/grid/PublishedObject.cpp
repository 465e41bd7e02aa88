#include "grid/PublishedObject.h"

#include <cmath>

#include "platform/AnsiText.h"
#include "platform/ModuleError.h"

namespace {

wchar_t FoldAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// The class library's case-blind compare of names: ASCII letters only.
bool SameTextAscii(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

std::int64_t LoadOrdinal(OrdinalType type, const void* address) {
    switch (type) {
    case OrdinalType::SByte: return *static_cast<const std::int8_t*>(address);
    case OrdinalType::UByte: return *static_cast<const std::uint8_t*>(address);
    case OrdinalType::SWord: return *static_cast<const std::int16_t*>(address);
    case OrdinalType::UWord: return *static_cast<const std::uint16_t*>(address);
    case OrdinalType::SLong: return *static_cast<const std::int32_t*>(address);
    case OrdinalType::ULong: return *static_cast<const std::uint32_t*>(address);
    }
    return 0;
}

// Stores at the property's own width only, so neighbouring fields stay as
// they were; a value too wide for it is cut.
void StoreOrdinal(OrdinalType type, void* address, std::int64_t value) {
    switch (type) {
    case OrdinalType::SByte: *static_cast<std::int8_t*>(address) = static_cast<std::int8_t>(value); break;
    case OrdinalType::UByte: *static_cast<std::uint8_t*>(address) = static_cast<std::uint8_t>(value); break;
    case OrdinalType::SWord: *static_cast<std::int16_t*>(address) = static_cast<std::int16_t>(value); break;
    case OrdinalType::UWord: *static_cast<std::uint16_t*>(address) = static_cast<std::uint16_t>(value); break;
    case OrdinalType::SLong: *static_cast<std::int32_t*>(address) = static_cast<std::int32_t>(value); break;
    case OrdinalType::ULong: *static_cast<std::uint32_t*>(address) = static_cast<std::uint32_t>(value); break;
    }
}

void LoadFloat(FloatType type, const void* address, NativeValue& native) {
    switch (type) {
    case FloatType::Single: native.real = *static_cast<const float*>(address); break;
    case FloatType::Double: native.real = *static_cast<const double*>(address); break;
    case FloatType::Extended: native.real = *static_cast<const long double*>(address); break;
    case FloatType::Comp: native.comp = *static_cast<const std::int64_t*>(address); break;
    case FloatType::Currency: native.currency = *static_cast<const CY*>(address); break;
    }
}

void StoreFloat(FloatType type, void* address, const NativeValue& native) {
    switch (type) {
    case FloatType::Single: *static_cast<float*>(address) = static_cast<float>(native.real); break;
    case FloatType::Double: *static_cast<double*>(address) = static_cast<double>(native.real); break;
    case FloatType::Extended: *static_cast<long double*>(address) = native.real; break;
    case FloatType::Comp: *static_cast<std::int64_t*>(address) = native.comp; break;
    case FloatType::Currency: *static_cast<CY*>(address) = native.currency; break;
    }
}

NativeValue LoadField(const PropertyInfo& info, const void* address) {
    NativeValue native;
    switch (info.kind) {
    case PropKind::Integer:
    case PropKind::Enumeration: native.ordinal = LoadOrdinal(info.ordinalType, address); break;
    case PropKind::Int64: native.ordinal = *static_cast<const std::int64_t*>(address); break;
    case PropKind::Set: native.ordinal = *static_cast<const std::uint32_t*>(address); break;
    case PropKind::Char: native.ordinal = static_cast<unsigned char>(*static_cast<const char*>(address)); break;
    case PropKind::Float: LoadFloat(info.floatType, address, native); break;
    case PropKind::ShortString:
    case PropKind::LongString: native.ansi = *static_cast<const std::string*>(address); break;
    case PropKind::WideString: native.wide = *static_cast<const std::wstring*>(address); break;
    case PropKind::Class: native.reference = *static_cast<void* const*>(address); break;
    case PropKind::Variant: native.variant = *static_cast<const VariantHolder*>(address); break;
    }
    return native;
}

void StoreField(const PropertyInfo& info, void* address, const NativeValue& native) {
    switch (info.kind) {
    case PropKind::Integer:
    case PropKind::Enumeration: StoreOrdinal(info.ordinalType, address, native.ordinal); break;
    case PropKind::Int64: *static_cast<std::int64_t*>(address) = native.ordinal; break;
    case PropKind::Char: *static_cast<char*>(address) = static_cast<char>(native.ordinal); break;
    case PropKind::Float: StoreFloat(info.floatType, address, native); break;
    case PropKind::ShortString:
    case PropKind::LongString: *static_cast<std::string*>(address) = native.ansi; break;
    case PropKind::WideString: *static_cast<std::wstring*>(address) = native.wide; break;
    case PropKind::Class: *static_cast<void**>(address) = native.reference; break;
    case PropKind::Variant: *static_cast<VariantHolder*>(address) = native.variant; break;
    case PropKind::Set: break;
    }
}

long double FloatOf(const PropertyInfo& info, const NativeValue& native) {
    switch (info.floatType) {
    case FloatType::Comp: return static_cast<long double>(native.comp);
    case FloatType::Currency: return static_cast<long double>(native.currency.int64) / 10000.0L;
    default: return native.real;
    }
}

// Only the time of day goes: the class library's road through the short date
// text and back ends in the same number, and a locale's date text might not
// read back at all.
double DatePart(double value) { return value < 0 ? std::ceil(value) : std::floor(value); }

VariantHolder FloatToVariant(const PropertyInfo& info, const NativeValue& native) {
    const long double value = FloatOf(info, native);
    if (SameTextAscii(info.typeName, L"TDateTime")) return VariantHolder::Date(static_cast<double>(value));
    if (SameTextAscii(info.typeName, L"TDate")) return VariantHolder::Double(DatePart(static_cast<double>(value)));
    switch (info.floatType) {
    case FloatType::Single: return VariantHolder::Single(static_cast<float>(value));
    case FloatType::Currency: return VariantHolder::Currency(native.currency);
    default: return VariantHolder::Double(static_cast<double>(value));
    }
}

std::wstring SetText(std::int64_t bits) {
    std::wstring text;
    for (int element = 0; element < 32; ++element) {
        if (!(bits & (std::int64_t{1} << element))) continue;
        if (!text.empty()) text += L',';
        text += std::to_wstring(element);
    }
    return text;
}

VariantHolder NativeToVariant(const PropertyInfo& info, const NativeValue& native) {
    switch (info.kind) {
    case PropKind::Integer:
    case PropKind::Enumeration: return VariantHolder::Int(static_cast<LONG>(native.ordinal));
    case PropKind::Char: return VariantHolder::Text(FromAnsi(std::string(1, static_cast<char>(native.ordinal))));
    case PropKind::Float: return FloatToVariant(info, native);
    case PropKind::ShortString:
    case PropKind::LongString: return VariantHolder::Text(FromAnsi(native.ansi));
    case PropKind::WideString: return VariantHolder::Text(native.wide);
    case PropKind::Class: return VariantHolder::Int(static_cast<LONG>(reinterpret_cast<INT_PTR>(native.reference)));
    case PropKind::Int64: return VariantHolder::Int64(native.ordinal);
    case PropKind::Variant: return native.variant;
    case PropKind::Set: return VariantHolder::Text(SetText(native.ordinal));
    }
    return VariantHolder::Null();
}

bool IsEmptyText(const VARIANT& value) {
    return value.vt == VT_BSTR && (!value.bstrVal || SysStringLen(value.bstrVal) == 0);
}

std::int64_t OrdinalFrom(const PropertyInfo& info, const VARIANT& value, bool fieldPath) {
    const bool countsAsZero =
        value.vt == VT_NULL || (fieldPath && (value.vt == VT_EMPTY || IsEmptyText(value)));
    if (countsAsZero) return 0;
    const std::int64_t ordinal = VariantToInt64(value);
    if (SameTextAscii(info.typeName, L"Boolean")) return ordinal != 0 ? 1 : 0;
    return ordinal;
}

void FloatFrom(const PropertyInfo& info, const VARIANT& value, NativeValue& native) {
    if (value.vt == VT_NULL || value.vt == VT_EMPTY) {
        native.real = 0;
        native.comp = 0;
        native.currency.int64 = 0;
        return;
    }
    switch (info.floatType) {
    case FloatType::Comp: native.comp = std::llround(VariantToDouble(value)); break;
    case FloatType::Currency: native.currency = ChangeType(value, VT_CY).Get().cyVal; break;
    default: native.real = VariantToDouble(value); break;
    }
}

// False for kinds that aren't written.
bool VariantToNative(const PropertyInfo& info, const VARIANT& value, bool fieldPath, NativeValue& native) {
    switch (info.kind) {
    case PropKind::Integer:
    case PropKind::Enumeration:
    case PropKind::Int64: native.ordinal = OrdinalFrom(info, value, fieldPath); return true;
    case PropKind::Char: {
        const std::string text = ToAnsi(VariantToText(value));
        native.ordinal = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
        return true;
    }
    case PropKind::Float: FloatFrom(info, value, native); return true;
    case PropKind::ShortString:
        native.ansi = ToAnsi(VariantToText(value)).substr(0, info.maxLength);
        return true;
    case PropKind::LongString: native.ansi = ToAnsi(VariantToText(value)); return true;
    case PropKind::WideString: native.wide = VariantToText(value); return true;
    case PropKind::Class:
        native.reference = reinterpret_cast<void*>(static_cast<INT_PTR>(ChangeType(value, VT_I4).Get().lVal));
        return true;
    case PropKind::Variant: native.variant = VariantHolder(value); return true;
    case PropKind::Set: return false;
    }
    return false;
}

}  // namespace

const PropertyInfo* FindProperty(const PropertyTable& table, std::wstring_view name) {
    for (const PropertyInfo& info : table)
        if (SameTextAscii(info.name, name)) return &info;
    return nullptr;
}

VariantHolder ReadProperty(const PropertyInfo& info, void* object) {
    if (info.getField) return NativeToVariant(info, LoadField(info, info.getField(object)));
    if (!info.getMethod) return VariantHolder::Null();
    NativeValue native;
    info.getMethod(object, native);
    return NativeToVariant(info, native);
}

void WriteProperty(const PropertyInfo& info, void* object, const VARIANT& value) {
    const VariantHolder copy(value);
    if (info.setField) {
        // A field is written only where reading gives that same field back.
        if (!info.getField || info.getField(object) != info.setField(object)) return;
        NativeValue native = LoadField(info, info.setField(object));
        if (VariantToNative(info, copy.Get(), true, native)) StoreField(info, info.setField(object), native);
        return;
    }
    if (!info.setMethod) return;
    NativeValue native;
    if (VariantToNative(info, copy.Get(), false, native)) info.setMethod(object, native);
}

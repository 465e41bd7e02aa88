#pragma once
// Rows that publish named properties, for the default value object. A class
// describes each property once in a table: its kind, its width or float type,
// its type name, and how it is read and written (straight from a field, or
// through methods).
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/ComPtr.h"
#include "grid/VariantHolder.h"

enum class PropKind { Integer, Char, Enumeration, Float, ShortString, LongString, WideString, Class, Variant, Int64, Set };
// Storage of Integer and Enumeration properties (a Boolean is UByte).
enum class OrdinalType { SByte, UByte, SWord, UWord, SLong, ULong };
enum class FloatType { Single, Double, Extended, Comp, Currency };

// A property's value in its own type, as methods exchange it: the member that
// matches the kind is the one used.
struct NativeValue {
    std::int64_t ordinal = 0;  // Integer, Enumeration, Int64, Set (bits), Char
    long double real = 0;      // Float except Comp and Currency
    std::int64_t comp = 0;
    CY currency{};
    std::string ansi;  // ShortString, LongString
    std::wstring wide;
    void* reference = nullptr;
    VariantHolder variant;
};

struct PropertyInfo {
    // Found by this name, compared with ASCII letters folded.
    std::wstring name;
    PropKind kind = PropKind::Integer;
    OrdinalType ordinalType = OrdinalType::SLong;
    FloatType floatType = FloatType::Double;
    std::wstring typeName;  // "TDateTime", "TDate" give dates their meaning
    std::size_t maxLength = 255;  // ShortString
    // Reading: a field's address in the object, else a method.
    std::function<void*(void* object)> getField;
    std::function<void(void* object, NativeValue& value)> getMethod;
    // Writing: a field, else a method; neither means read-only.
    std::function<void*(void* object)> setField;
    std::function<void(void* object, const NativeValue& value)> setMethod;
};

using PropertyTable = std::vector<PropertyInfo>;

// A field of T as a property accessor.
template <class T, class M>
std::function<void*(void*)> FieldOf(M T::*member) {
    return [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
}

const PropertyInfo* FindProperty(const PropertyTable& table, std::wstring_view name);

struct IPublishedObject : IUnknown {
    virtual const PropertyTable& __stdcall Properties() = 0;
    // The object the accessors of Properties() work on.
    virtual void* __stdcall Instance() = 0;
};

__CRT_UUID_DECL(IPublishedObject, 0xACE59D71, 0x580B, 0x4C14, 0x85, 0x4F, 0x14, 0xD6, 0x95, 0xD3, 0x10, 0xFE)  // {ACE59D71-580B-4C14-854F-14D695D310FE}

// Base of module objects shown as grid rows (T is the row's own class). Rows
// are counted: the grid holds its own references, so a row lives as long as
// its maker or the grid still wants it. A row is made only by MakePublished,
// which adds the counting: T itself stays abstract, so a row can't sit on the
// stack or inside another object, where a last Release would free what isn't
// the heap's.
template <class T>
class PublishedObject : public IPublishedObject {
public:
    virtual ~PublishedObject() = default;
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IPublishedObject)) {
            *object = static_cast<IPublishedObject*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    void* __stdcall Instance() override { return static_cast<T*>(this); }

protected:
    PublishedObject() = default;
    PublishedObject(const PublishedObject&) = delete;
    PublishedObject& operator=(const PublishedObject&) = delete;
};

// T with its reference count; freed with the last reference.
template <class T>
class CountedPublished final : public T {
public:
    template <class... A>
    explicit CountedPublished(A&&... args) : T(std::forward<A>(args)...) {}
    ULONG __stdcall AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG __stdcall Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

private:
    LONG references_ = 0;
};

// A new row of class T, with the one reference its maker holds.
template <class T, class... A>
ComPtr<T> MakePublished(A&&... args) {
    return ComPtr<T>(new CountedPublished<T>(std::forward<A>(args)...));
}

// The property's value as the default value object answers it; raises on
// failure.
VariantHolder ReadProperty(const PropertyInfo& info, void* object);
// Writes `value` as the property's rules say; raises a ModuleError when it
// doesn't convert. A property that can't be written is left alone.
void WriteProperty(const PropertyInfo& info, void* object, const VARIANT& value);

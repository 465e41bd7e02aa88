#pragma once
// Records of the stand-in: IBusinessObject (and IFieldRecord) over Fields.
// A record class derives from BusinessObject<ItsInterface, IBusinessObject>
// (or FieldRecord<ItsInterface, IFieldRecord, IBusinessObject>), hands its
// field table to the constructor, and reads and writes its fields through
// Data(). A record that holds more than fields (sub-records, lists) overrides
// CopyFrom so that Assign copies that too.
#include <string>
#include <typeinfo>

#include "contracts/BusinessObjects.h"
#include "host/servicelib/ComObject.h"
#include "host/servicelib/Operation.h"
#include "host/servicelib/data/Fields.h"

namespace standin {

// What Assign needs of a record of the library, whatever its interfaces.
class FieldHolder {
public:
    template <unsigned N>
    explicit FieldHolder(const FieldInfo (&table)[N]) : fields_(table) {}
    virtual ~FieldHolder() = default;

    Fields& Data() { return fields_; }
    const Fields& Data() const { return fields_; }
    // Why the last SetValueByName was refused; empty after one that stored.
    const std::wstring& LastFieldError() const { return lastFieldError_; }

protected:
    // Called by Assign with a source of this very class.
    virtual void CopyFrom(const FieldHolder& source) { fields_.CopyFrom(source.fields_); }

    Fields fields_;
    std::wstring lastFieldError_;
};

template <class Implemented, class AlsoAnswered = Interfaces<>>
class BusinessObjectOf : public ComObjectOf<Implemented, AlsoAnswered>, public FieldHolder {
public:
    template <unsigned N>
    explicit BusinessObjectOf(const FieldInfo (&table)[N]) : FieldHolder(table) {}

    HRESULT __stdcall GetValueByName(const wchar_t* name, VARIANT* value) override {
        if (value) VariantInit(value);
        if (MadeToFail(L"IBusinessObject", L"GetValueByName")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] { return fields_.Answer(Wide(name), value); });
    }

    HRESULT __stdcall SetValueByName(const wchar_t* name, const VARIANT* value) override {
        if (!value) return E_POINTER;
        if (MadeToFail(L"IBusinessObject", L"SetValueByName")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            lastFieldError_.clear();
            return fields_.Store(Wide(name), *value, &lastFieldError_);
        });
    }

    BOOL __stdcall HasField(const wchar_t* name) override {
        return Guarded<BOOL>(FALSE, [&] { return fields_.Has(Wide(name)) ? TRUE : FALSE; });
    }

    // A record of this same class is copied whole; any other record field by
    // field, for the fields both have.
    HRESULT __stdcall Assign(IBusinessObject* source) override {
        if (!source) return E_POINTER;
        if (MadeToFail(L"IBusinessObject", L"Assign")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            FieldHolder* same = StandInObjectOf<FieldHolder>(source);
            if (same == static_cast<FieldHolder*>(this)) return S_OK;
            if (same && typeid(*same) == typeid(*this)) {
                CopyFrom(*same);
                return S_OK;
            }
            for (int i = 0; i < fields_.Count(); ++i) {
                const wchar_t* key = fields_.Info(i).key;
                if (!source->HasField(key)) continue;
                VARIANT value;
                VariantInit(&value);
                if (SUCCEEDED(source->GetValueByName(key, &value))) fields_.Store(key, value);
                VariantClear(&value);
            }
            return S_OK;
        });
    }
};

template <class I, class... Bases>
using BusinessObject = BusinessObjectOf<Interfaces<I>, Interfaces<Bases...>>;

// A record that lists its fields (IFieldRecord).
template <class Implemented, class AlsoAnswered = Interfaces<>>
class FieldRecordOf : public BusinessObjectOf<Implemented, AlsoAnswered> {
public:
    using BusinessObjectOf<Implemented, AlsoAnswered>::BusinessObjectOf;

    LONG __stdcall GetFieldCount() override { return this->fields_.Count(); }

    HRESULT __stdcall GetFieldName(LONG index, BSTR* name) override {
        ClearOut(name);
        return Guarded<HRESULT>(E_FAIL, [&] {
            if (index < 0 || index >= this->fields_.Count()) {
                PutText(name, L"");
                return E_INVALIDARG;
            }
            return PutText(name, this->fields_.Info(index).key);
        });
    }

    int __stdcall GetFieldType(LONG index) override {
        if (index < 0 || index >= this->fields_.Count()) return -1;
        return static_cast<int>(this->fields_.Info(index).type);
    }
};

template <class I, class... Bases>
using FieldRecord = FieldRecordOf<Interfaces<I>, Interfaces<Bases...>>;

}  // namespace standin

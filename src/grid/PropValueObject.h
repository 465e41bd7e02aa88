#pragma once
// How the list grid reads the values of rows it knows nothing about: it hands
// the raw row and a field key to one value object and gets a VARIANT back.
//
// A row is any COM-style object; the value objects borrow it for the span of
// one call (the grid holds its rows by counted references). The value
// objects hold no state, so one instance serves any number of rows and grids.
//
// The value objects never leave the module, so they report failures as
// exceptions (ModuleError) rather than HRESULTs; the grid's catch sites and
// the footer sums decide what a failure means.
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

#include <functional>
#include <string>

#include "contracts/ComPtr.h"
#include "contracts/CodeLists.h"

using RowRef = IUnknown*;

struct IPropValueObject : IUnknown {
    // `value` is cleared first and always set, Null when the row has nothing.
    // Keys are the screens' field keys, in UTF-16 like every text inside the
    // module; a value object that asks the host passes them on as they are.
    virtual void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) = 0;
    virtual void __stdcall SetValue(RowRef row, const wchar_t* key, const VARIANT* value) = 0;
};

__CRT_UUID_DECL(IPropValueObject, 0x31ACC698, 0xF3CB, 0x48B9, 0x86, 0x22, 0xB9, 0x2B, 0xE6, 0x65, 0x23, 0xDE)  // {31ACC698-F3CB-48B9-8622-B92BE66523DE}

// Counting and identity for the value objects: IUnknown and IPropValueObject.
class PropValueObjectBase : public IPropValueObject {
public:
    PropValueObjectBase() = default;
    PropValueObjectBase(const PropValueObjectBase&) = delete;
    PropValueObjectBase& operator=(const PropValueObjectBase&) = delete;
    virtual ~PropValueObjectBase() = default;

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    ULONG __stdcall AddRef() override;
    ULONG __stdcall Release() override;

private:
    LONG references_ = 0;
};

// Rows that publish their properties (PublishedObject.h). Never raises from
// GetValue: a row or key without a property, or any failure, gives Null.
// SetValue raises a ModuleError when the value doesn't convert.
class TPropValueObject final : public PropValueObjectBase {
public:
    void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) override;
    void __stdcall SetValue(RowRef row, const wchar_t* key, const VARIANT* value) override;
};

// Host records (IBusinessObject rows), by field name. Every value read is text,
// amounts and dates too; a value written goes to the host as text. Failures of
// the host, and rows that aren't records, raise.
class TBusinessValueObject final : public PropValueObjectBase {
public:
    void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) override;
    void __stdcall SetValue(RowRef row, const wchar_t* key, const VARIANT* value) override;
};

// Read-only view of checked host records for the check-results list: the error
// text ("ERRORMSG"), the row code ("SDXM") and certificate type ("ZZLX") by
// their names, any other key as the record's own text. Keys compare exactly.
// A row that doesn't answer ITaxItemBase raises; a row without error
// information shows an empty error text.
class TTaxItemBaseErrorValueObject final : public PropValueObjectBase {
public:
    using CodeListSource = std::function<ComPtr<ICodeList>()>;
    // The code dictionary's lists unless told otherwise.
    TTaxItemBaseErrorValueObject();
    TTaxItemBaseErrorValueObject(CodeListSource itemCodes, CodeListSource certTypes);

    void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) override;
    void __stdcall SetValue(RowRef row, const wchar_t* key, const VARIANT* value) override;

private:
    CodeListSource itemCodes_;
    CodeListSource certTypes_;
};

// A new value object of each kind, with the reference the caller holds.
ComPtr<IPropValueObject> NewPropValueObject();
ComPtr<IPropValueObject> NewBusinessValueObject();
ComPtr<IPropValueObject> NewTaxItemBaseErrorValueObject();

// Helpers the value objects share, also for the footer sums.
// The row's own text of a field, asked through IBusinessObject; raises when
// the row isn't a record or the host refuses.
std::wstring RowFieldText(RowRef row, const std::wstring& field);

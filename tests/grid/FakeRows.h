#pragma once
// Small host records for the value objects and footer sums: fields are texts
// by name; a record can also answer ITaxItemBase with an error text, or none.
#include <map>
#include <optional>
#include <string>

#include "common/FakeCom.h"
#include "contracts/BusinessObjects.h"
#include "contracts/CodeLists.h"
#include "contracts/HostServices.h"

class FakeRecord : public FakeCom<IBusinessObject, ITaxItemBase> {
public:
    explicit FakeRecord(std::map<std::wstring, std::wstring> fields = {}) : fields(std::move(fields)) {}

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        if (id == __uuidof(IUnknown)) {
            *object = static_cast<IBusinessObject*>(this);
            AddRef();
            return S_OK;
        }
        if (Answer<IBusinessObject>(id, object)) return S_OK;
        if (checked && Answer<ITaxItemBase>(id, object)) return S_OK;
        return E_NOINTERFACE;
    }
    HRESULT __stdcall GetValueByName(const wchar_t* name, VARIANT* value) override;
    HRESULT __stdcall SetValueByName(const wchar_t* name, const VARIANT* value) override;
    BOOL __stdcall HasField(const wchar_t* name) override { return fields.count(name) ? TRUE : FALSE; }
    HRESULT __stdcall Assign(IBusinessObject*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetErrorInfo(ICheckErrorInfo** info) override;

    IUnknown* Row() { return static_cast<IBusinessObject*>(this); }

    std::map<std::wstring, std::wstring> fields;
    VARTYPE lastWrittenType = VT_EMPTY;
    bool checked = false;
    std::optional<std::wstring> errorText;
};

// An object that is neither a record nor anything else the grid knows.
class FakeStranger : public FakeCom<IUnknown> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        return Answer<IUnknown>(id, object) ? S_OK : E_NOINTERFACE;
    }
};

class FakeCodeList : public FakeCom<ICodeList> {
public:
    explicit FakeCodeList(std::map<std::wstring, std::wstring> names) : names(std::move(names)) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        return Answer<IUnknown>(id, object) || Answer<ICodeList>(id, object) ? S_OK : E_NOINTERFACE;
    }
    HRESULT __stdcall NameOfCode(const wchar_t* code, BSTR* name) override {
        const auto found = names.find(code);
        *name = SysAllocString(found == names.end() ? L"" : found->second.c_str());
        return found == names.end() ? S_FALSE : S_OK;
    }
    // The value objects only ask for names.
    HRESULT __stdcall CodeOfName(const wchar_t*, BSTR* code) override {
        *code = nullptr;
        return E_NOTIMPL;
    }
    HRESULT __stdcall GetListText(BSTR* text) override {
        *text = nullptr;
        return E_NOTIMPL;
    }
    int __stdcall IndexOfCode(const wchar_t*) override { return -1; }
    std::map<std::wstring, std::wstring> names;
};

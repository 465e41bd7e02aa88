#include "grid/PropValueObject.h"

#include <string>

#include "contracts/BusinessObjects.h"
#include "frame/ServiceAccess.h"
#include "grid/PublishedObject.h"
#include "grid/VariantHolder.h"
#include "platform/AnsiText.h"
#include "platform/ModuleError.h"

namespace {

std::wstring HostFailure(const wchar_t* operation, HRESULT hr) {
    wchar_t code[16];
    wsprintfW(code, L"%08X", static_cast<unsigned>(hr));
    return std::wstring(operation) + L" failed (0x" + code + L")";
}

template <class I>
ComPtr<I> RowAs(RowRef row) {
    ComPtr<I> cast;
    if (row) row->QueryInterface(__uuidof(I), cast.PutVoid());
    if (!cast) throw ModuleError(L"Interface not supported");
    return cast;
}

std::wstring TakeBstr(BSTR text) {
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return result;
}

void Answer(VARIANT* out, VariantHolder value) {
    if (!out) return;
    VariantClear(out);
    *out = value.Get();
    VariantInit(&value.Get());
}

std::wstring NameOfCode(const ComPtr<ICodeList>& list, const std::wstring& code) {
    if (!list) throw ModuleError(L"取编码字典失败！");
    BSTR name = nullptr;
    const HRESULT hr = list->NameOfCode(code.c_str(), &name);
    std::wstring text = TakeBstr(name);
    if (FAILED(hr)) throw ModuleError(HostFailure(L"NameOfCode", hr));
    return text;
}

std::string ErrorText(RowRef row) {
    const ComPtr<ITaxItemBase> item = RowAs<ITaxItemBase>(row);
    ComPtr<ICheckErrorInfo> info;
    const HRESULT hr = item->GetErrorInfo(info.Put());
    if (FAILED(hr)) throw ModuleError(HostFailure(L"GetErrorInfo", hr));
    if (!info) return {};
    BSTR text = nullptr;
    const HRESULT textResult = info->GetErrorText(&text);
    std::wstring message = TakeBstr(text);
    if (FAILED(textResult)) throw ModuleError(HostFailure(L"GetErrorText", textResult));
    return ToAnsi(message);
}

}  // namespace

HRESULT __stdcall PropValueObjectBase::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IPropValueObject)) {
        *object = static_cast<IPropValueObject*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG __stdcall PropValueObjectBase::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG __stdcall PropValueObjectBase::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

std::wstring RowFieldText(RowRef row, const std::wstring& field) {
    const ComPtr<IBusinessObject> record = RowAs<IBusinessObject>(row);
    VariantHolder value;
    const HRESULT hr = record->GetValueByName(field.c_str(), value.Put());
    if (FAILED(hr)) throw ModuleError(HostFailure(L"GetValueByName", hr));
    return VariantToText(value.Get());
}

void __stdcall TPropValueObject::GetValue(RowRef row, const wchar_t* key, VARIANT* value) {
    VariantHolder result = VariantHolder::Null();
    try {
        const ComPtr<IPublishedObject> published = row ? ComPtr<IUnknown>(row).As<IPublishedObject>() : nullptr;
        const PropertyInfo* info = published && key ? FindProperty(published->Properties(), key) : nullptr;
        if (info) result = ReadProperty(*info, published->Instance());
    } catch (...) {
        // Silent on purpose, unlike the host-backed value objects: Null is
        // how a row says it has no such value, and the footer sum then asks
        // the row itself. A paint or a sort reads this for every cell, so a
        // row that can't answer must not flood the log either.
        result = VariantHolder::Null();
    }
    Answer(value, std::move(result));
}

void __stdcall TPropValueObject::SetValue(RowRef row, const wchar_t* key, const VARIANT* value) {
    if (!row || !key || !value) return;
    const ComPtr<IPublishedObject> published = ComPtr<IUnknown>(row).As<IPublishedObject>();
    if (!published) return;
    if (const PropertyInfo* info = FindProperty(published->Properties(), key))
        WriteProperty(*info, published->Instance(), *value);
}

void __stdcall TBusinessValueObject::GetValue(RowRef row, const wchar_t* key, VARIANT* value) {
    Answer(value, VariantHolder::Text(RowFieldText(row, key ? key : L"")));
}

void __stdcall TBusinessValueObject::SetValue(RowRef row, const wchar_t* key, const VARIANT* value) {
    const ComPtr<IBusinessObject> record = RowAs<IBusinessObject>(row);
    const VariantHolder text = VariantHolder::Text(value ? VariantToText(*value) : std::wstring());
    const HRESULT hr = record->SetValueByName(key ? key : L"", &text.Get());
    if (FAILED(hr)) throw ModuleError(HostFailure(L"SetValueByName", hr));
}

TTaxItemBaseErrorValueObject::TTaxItemBaseErrorValueObject()
    : TTaxItemBaseErrorValueObject(ItemCodeDict, CertTypeDict) {}

TTaxItemBaseErrorValueObject::TTaxItemBaseErrorValueObject(CodeListSource itemCodes, CodeListSource certTypes)
    : itemCodes_(std::move(itemCodes)), certTypes_(std::move(certTypes)) {}

void __stdcall TTaxItemBaseErrorValueObject::GetValue(RowRef row, const wchar_t* key, VARIANT* value) {
    // The cast comes first: a row that isn't a checked record fails for every
    // key, not only for the error text.
    RowAs<ITaxItemBase>(row);
    const std::wstring name = key ? key : L"";
    VariantHolder result;
    if (name == L"ERRORMSG")
        result = VariantHolder::Text(FromAnsi(ErrorText(row)));
    else if (name == L"SDXM")
        result = VariantHolder::Text(NameOfCode(itemCodes_(), RowFieldText(row, L"SDXM")));
    else if (name == L"ZZLX")
        result = VariantHolder::Text(NameOfCode(certTypes_(), RowFieldText(row, L"ZZLX")));
    else
        result = VariantHolder::Text(RowFieldText(row, name));
    Answer(value, std::move(result));
}

void __stdcall TTaxItemBaseErrorValueObject::SetValue(RowRef, const wchar_t*, const VARIANT*) {}

ComPtr<IPropValueObject> NewPropValueObject() { return ComPtr<IPropValueObject>(new TPropValueObject); }
ComPtr<IPropValueObject> NewBusinessValueObject() { return ComPtr<IPropValueObject>(new TBusinessValueObject); }
ComPtr<IPropValueObject> NewTaxItemBaseErrorValueObject() {
    return ComPtr<IPropValueObject>(new TTaxItemBaseErrorValueObject);
}

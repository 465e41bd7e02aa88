#include "FakeRows.h"

namespace {

class FakeErrorInfo : public FakeCom<ICheckErrorInfo> {
public:
    explicit FakeErrorInfo(std::wstring text) : text_(std::move(text)) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        return Answer<IUnknown>(id, object) || Answer<ICheckErrorInfo>(id, object) ? S_OK : E_NOINTERFACE;
    }
    ULONG __stdcall Release() override {
        const ULONG left = FakeCom::Release();
        if (left == 0) delete this;
        return left;
    }
    HRESULT __stdcall GetErrorText(BSTR* text) override {
        *text = SysAllocString(text_.c_str());
        return S_OK;
    }

private:
    std::wstring text_;
};

}  // namespace

HRESULT __stdcall FakeRecord::GetValueByName(const wchar_t* name, VARIANT* value) {
    VariantInit(value);
    const auto found = fields.find(name);
    if (found == fields.end()) return E_INVALIDARG;
    value->vt = VT_BSTR;
    value->bstrVal = SysAllocString(found->second.c_str());
    return S_OK;
}

HRESULT __stdcall FakeRecord::SetValueByName(const wchar_t* name, const VARIANT* value) {
    lastWrittenType = value->vt;
    fields[name] = value->vt == VT_BSTR ? value->bstrVal : L"?";
    return S_OK;
}

HRESULT __stdcall FakeRecord::GetErrorInfo(ICheckErrorInfo** info) {
    *info = errorText ? new FakeErrorInfo(*errorText) : nullptr;
    return errorText ? S_OK : S_FALSE;
}

#include "host/servicelib/OperationResult.h"

#include "host/servicelib/Operation.h"

namespace standin {

int __stdcall OperationResult::GetResultKind() { return kind_; }

HRESULT __stdcall OperationResult::GetResultText(BSTR* text) {
    ClearOut(text);
    return Guarded<HRESULT>(E_OUTOFMEMORY, [&] { return PutText(text, text_); });
}

HRESULT __stdcall OperationResult::SetResultText(const wchar_t* text) {
    return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
        text_ = Wide(text);
        return S_OK;
    });
}

HRESULT __stdcall OperationResult::SetResultKindAndText(int kind, const wchar_t* text) {
    return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
        text_ = Wide(text);
        kind_ = kind;
        return S_OK;
    });
}

LastResult::LastResult() : current_(ComPtr<OperationResult>::Attach(new OperationResult(kResultMessage, L""))) {}

void LastResult::Set(int kind, const std::wstring& text) {
    current_ = ComPtr<OperationResult>::Attach(new OperationResult(kind, text));
}

HRESULT LastResult::Hand(IOperationResult** out) const {
    return PutInterface<IOperationResult>(out, current_.Get());
}

HRESULT LastResult::Answer(const wchar_t* interfaceName, IOperationResult** out) const {
    ClearOut(out);
    if (MadeToFail(interfaceName, L"GetLastResult")) return E_FAIL;
    return Hand(out);
}

std::wstring MadeFailureText(const wchar_t* method) { return std::wstring(method) + L"失败（测试设定）"; }

}  // namespace standin

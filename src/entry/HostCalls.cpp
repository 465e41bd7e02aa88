#include "entry/HostCalls.h"

#include "frame/ServiceAccess.h"

std::wstring TakenText(BSTR text) {
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return result;
}

void CheckHost(HRESULT answer, const wchar_t* operation) {
    if (SUCCEEDED(answer)) return;
    wchar_t code[16];
    wsprintfW(code, L"%08X", static_cast<unsigned>(answer));
    throw ModuleError(std::wstring(operation) + L" failed (0x" + code + L")");
}

ComPtr<IErrorSink> HostErrorSink() {
    ComPtr<IErrorSink> sink;
    if (const ComPtr<IUIService> ui = UIService()) ui->GetErrorSink(sink.Put());
    return sink;
}

std::wstring HostCurrentPeriod() {
    return HostTextOf(*CurrentPeriod().Get(), &ICurrentPeriod::GetCurrentPeriod, L"GetCurrentPeriod");
}

void ShowHostMessage(const std::wstring& text) { CheckHost(UIService()->ShowMsg(text.c_str(), 0), L"ShowMsg"); }

bool ConfirmHost(const std::wstring& text) { return UIService()->ConfirmMsg(text.c_str(), 0) != FALSE; }

std::wstring ResultText(IOperationResult* result) {
    if (!result) return {};
    BSTR text = nullptr;
    const HRESULT answer = result->GetResultText(&text);
    std::wstring copy = TakenText(text);
    return SUCCEEDED(answer) ? copy : std::wstring();
}

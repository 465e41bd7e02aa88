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

std::wstring NameInList(ICodeList& list, const std::wstring& code) {
    BSTR name = nullptr;
    const HRESULT answer = list.NameOfCode(code.c_str(), &name);
    std::wstring text = TakenText(name);
    CheckHost(answer, L"NameOfCode");
    return text;
}

std::wstring CodeInList(ICodeList& list, const std::wstring& name) {
    BSTR code = nullptr;
    const HRESULT answer = list.CodeOfName(name.c_str(), &code);
    std::wstring text = TakenText(code);
    CheckHost(answer, L"CodeOfName");
    return text;
}

ComPtr<IKESTRALOTaxSummaryItem> AnnualRecordOf(IUnknown* row) {
    ComPtr<IKESTRALOTaxSummaryItem> record;
    if (row) row->QueryInterface(__uuidof(IKESTRALOTaxSummaryItem), record.PutVoid());
    return record;
}

ComPtr<INsrItem> PersonOf(IKESTRALOTaxSummaryItem& record) {
    ComPtr<INsrItem> person;
    CheckHost(record.GetNsrItem(person.Put()), L"GetNsrItem");
    return person;
}

std::wstring KindNameOf(IKESTRALOTaxSummaryItem& record) {
    const std::wstring code = HostTextOf(record, &IKESTRALOTaxSummaryItem::GetRecordKindCode, L"GetRecordKindCode");
    return NameInList(*DeclareKindDict().Get(), code);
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

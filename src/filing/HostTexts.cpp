#include "filing/HostTexts.h"

#include "contracts/ComPtr.h"
#include "frame/ServiceAccess.h"

std::wstring TakeBstr(BSTR text) {
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

std::wstring PeriodDisplayText(const std::wstring& period) {
    BSTR text = nullptr;
    BaseFuncs()->FormatPeriod(period.c_str(), L"yyyy年MM月", &text);
    return TakeBstr(text);
}

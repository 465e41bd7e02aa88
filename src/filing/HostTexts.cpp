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

std::wstring DayText(DATE date) {
    if (date == 0) return {};
    SYSTEMTIME t{};
    VariantTimeToSystemTime(date, &t);
    wchar_t text[16];
    wsprintfW(text, L"%04u-%02u-%02u", t.wYear, t.wMonth, t.wDay);
    return text;
}

std::wstring MoneyText(CY amount) {
    BSTR text = nullptr;
    BaseFuncs()->FormatMoney(amount, 2, &text);
    return TakeBstr(text);
}

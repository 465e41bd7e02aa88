#include "filing/HostTexts.h"

#include <cstdio>

#include "contracts/ComPtr.h"
#include "frame/ServiceAccess.h"

namespace {

SYSTEMTIME ToSystemTime(DATE date) {
    SYSTEMTIME time{};
    VariantTimeToSystemTime(date, &time);
    return time;
}

DATE FromDay(int year, int month, int day) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    DATE date = 0;
    SystemTimeToVariantTime(&time, &date);
    return date;
}

std::wstring AnnualKindCode() {
    ComPtr<ICodeList> kinds = DeclareKindDict();
    ComPtr<IDeclareKindList> declareKinds = kinds.As<IDeclareKindList>();
    if (!declareKinds) return {};
    return ReadText(*declareKinds.Get(), &IDeclareKindList::GetAnnualKindCode);
}

}  // namespace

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

std::wstring MoneyText(CY amount) {
    BSTR text = nullptr;
    BaseFuncs()->FormatMoney(amount, 2, &text);
    return TakeBstr(text);
}

std::wstring DayText(DATE date) {
    const SYSTEMTIME t = ToSystemTime(date);
    wchar_t text[16];
    std::swprintf(text, 16, L"%04u-%02u-%02u", t.wYear, t.wMonth, t.wDay);
    return text;
}

std::pair<std::wstring, std::wstring> DeclarePeriodTexts(IKESTRALODeclareInfo& info) {
    DATE first = 0;
    BaseFuncs()->PeriodFirstDay(ReadText(info, &IKESTRALODeclareInfo::GetIncomeMonth).c_str(), &first);
    if (first == 0) return {};
    const SYSTEMTIME day = ToSystemTime(first);
    if (ReadText(info, &IKESTRALODeclareInfo::GetKindCode) == AnnualKindCode())
        return {DayText(FromDay(day.wYear - 1, 1, 1)), DayText(FromDay(day.wYear - 1, 12, 31))};
    const int nextMonth = day.wMonth == 12 ? 1 : day.wMonth + 1;
    const int nextYear = day.wMonth == 12 ? day.wYear + 1 : day.wYear;
    return {DayText(FromDay(day.wYear, 1, 1)), DayText(FromDay(nextYear, nextMonth, 1) - 1)};
}

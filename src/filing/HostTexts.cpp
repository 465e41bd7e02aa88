/*
 * Turns host values into display texts and works out a report's declaration period. Host calls
 * hand back BSTRs through an out pointer, and TakeBstr copies and frees them; days are formatted
 * here from their date parts.
 */
#include "filing/HostTexts.h"

#include <cstdio>

#include "contracts/ComPtr.h"
#include "frame/DateText.h"
#include "frame/ServiceAccess.h"
#include "grid/SheetTexts.h"

namespace {

std::wstring AnnualKindCode() {
    ComPtr<ICodeList> kinds = DeclareKindDict();
    ComPtr<IDeclareKindList> declareKinds = kinds.As<IDeclareKindList>();
    if (!declareKinds) return {};
    return ReadText(*declareKinds.Get(), &IDeclareKindList::GetAnnualKindCode);
}

}  // namespace

std::wstring TakeBstr(BSTR text) {
    // The length comes from SysStringLen, so a text with embedded nulls is copied whole;
    // SysFreeString accepts null.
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
    const SYSTEMTIME t = DateParts(date);
    wchar_t text[16];
    wsprintfW(text, L"%04u-%02u-%02u", t.wYear, t.wMonth, t.wDay);
    return text;
}

std::wstring MoneyText(CY amount) { return MoneyText(BaseFuncs().Get(), amount); }

std::pair<std::wstring, std::wstring> DeclarePeriodTexts(IKESTRALODeclareInfo& info) {
    DATE first = 0;
    BaseFuncs()->PeriodFirstDay(ReadText(info, &IKESTRALODeclareInfo::GetIncomeMonth).c_str(), &first);
    if (first == 0) return {};
    const SYSTEMTIME day = DateParts(first);
    // For income month 202403 the annual kind gives 2023-01-01 to 2023-12-31, another kind
    // 2024-01-01 to 2024-03-31.
    if (ReadText(info, &IKESTRALODeclareInfo::GetKindCode) == AnnualKindCode())
        return {DayText(DayDate(day.wYear - 1, 1, 1)), DayText(DayDate(day.wYear - 1, 12, 31))};
    return {DayText(DayDate(day.wYear, 1, 1)), DayText(LastDayOfMonth(first))};
}

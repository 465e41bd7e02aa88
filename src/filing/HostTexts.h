#pragma once
// Texts the filing screens read from the host: a BSTR taken over and freed,
// a text getter of a host object called, a period, an amount and a report's
// declaration period shown as the clerk reads them.
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <utility>

#include "contracts/Declaration.h"

#include "contracts/ComPtr.h"

// The text, and the BSTR freed.
std::wstring TakeBstr(BSTR text);

// A text getter of a host object (HRESULT Get...(BSTR*)); a failed call
// answers an empty text, as a record with nothing there would.
template <class I>
std::wstring ReadText(I& object, HRESULT (__stdcall I::*getter)(BSTR*)) {
    BSTR text = nullptr;
    const HRESULT answer = (object.*getter)(&text);
    std::wstring copy = TakeBstr(text);
    return SUCCEEDED(answer) ? copy : std::wstring();
}

// "yyyymm" as "yyyy年MM月", by the host's base functions; empty for a text
// that is no period. Raises when the base functions can't be had.
std::wstring PeriodDisplayText(const std::wstring& period);

// The amount with 2 decimals, by the host's money formatter (see the grid's
// MoneyText for when it fails).
std::wstring MoneyText(CY amount);

// A day as "yyyy-MM-dd"; empty for no date (0).
std::wstring DayText(DATE date);

// The report's declaration period, start and end as "yyyy-MM-dd": the year
// before for the annual declaration, else from the start of the period's
// year to the end of its month. Both empty for a report whose period is no
// period.
std::pair<std::wstring, std::wstring> DeclarePeriodTexts(IKESTRALODeclareInfo& info);

// Calls a host operation with an in/out list: the caller's own list goes in,
// and a list the host hands back in its place (with a reference of its own)
// replaces it; a host that hands back nothing leaves the caller's list.
template <class I, class Call>
int CallWithOwnList(ComPtr<I>& list, Call call) {
    I* given = list.Get();
    I* slot = given;
    const int answer = call(&slot);
    if (slot && slot != given) list = ComPtr<I>::Attach(slot);
    return answer;
}

// The row as `I`; nothing when it is none.
template <class I>
ComPtr<I> RowAs(IUnknown* row) {
    ComPtr<I> typed;
    if (row) row->QueryInterface(__uuidof(I), typed.PutVoid());
    return typed;
}

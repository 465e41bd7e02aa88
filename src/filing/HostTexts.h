#pragma once
// Texts the declaration screens read from the host: a BSTR taken over and
// freed, a text getter of a host object called, a period shown as the
// clerk reads it.
#include <windows.h>
#include <oleauto.h>

#include <string>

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

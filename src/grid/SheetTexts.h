#pragma once
// Texts of the monthly sheets' cells and of their cell editors: month names,
// number texts read and written the way the host writes them (a point for
// decimals, no separators), and the value comparison of the editors' checks.
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string>

struct IBaseFuncs;

// Characters 5 and 6 of a six-character income month ("yyyymm"); "01" for
// any other text.
std::wstring GetSDYFMonth(const std::wstring& incomeMonth);
// "一月" to "十二月" for a six-character income month whose month is 1 to 12;
// empty otherwise. A month part that is no number is logged.
std::wstring GetSDYFText(const std::wstring& incomeMonth);
// 1 when A is the greater, -1 when B is, 0 when equal, by the column's value
// type: integers (a text that is no integer raises a ModuleError), floating
// point and currency (a text that is no number counts 0); 0 for any other type.
int CompareValueByType(std::uint8_t valueType, const std::wstring& a, const std::wstring& b);

// A number as a clerk types it: digits with at most one point (".5" and
// "5." too), an optional sign, blanks around; an empty text counts as 0.
bool IsNumberText(const std::wstring& text);

// Readers: false for a text that is no such number (blanks around allowed).
bool ParseIntegerText(const std::wstring& text, long long& value);
bool ParseFloatText(const std::wstring& text, double& value);
// Up to four decimals are kept, further ones rounded.
bool ParseCurrencyText(const std::wstring& text, CY& value);

// Fixed point with `decimals` decimals (0 to 4), rounded half away from
// zero, no separators: "30.0", "1234.50".
std::wstring CurrencyText(CY value, int decimals);
// Money with two decimals as the host's base functions write it; our own
// fixed point when there are none or they fail, so an amount the clerk must
// read never shows empty.
std::wstring MoneyText(IBaseFuncs* baseFuncs, CY amount);
// The shortest general form of a floating point number (15 digits at most).
std::wstring FloatText(double value);

bool EqualNoCase(const std::wstring& a, const std::wstring& b);
// Without blanks and control characters at either end.
std::wstring Trimmed(const std::wstring& text);

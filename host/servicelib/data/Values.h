#pragma once
// Texts to values and back, the way the sample data file and the records'
// fields write them: integers in decimal, amounts with a point and up to four
// decimals, dates "yyyy-mm-dd", periods "yyyymm". Parsing never throws: a text
// that is no value answers false.
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <string_view>

namespace standin::values {

std::wstring Trimmed(std::wstring_view text);

bool ParseInteger(std::wstring_view text, LONG& value);
std::wstring IntegerText(LONG value);

// "-12.5", "+3", "1234.56789" (rounded half away from zero to four decimals).
bool ParseMoney(std::wstring_view text, CY& value);
CY Money(LONGLONG units);            // whole units
CY MoneyCents(LONGLONG cents);       // hundredths
// Exactly `decimals` (0 to 4) decimals, rounded half away from zero.
std::wstring MoneyFixed(CY value, int decimals);
// Two decimals, or up to four when the value has them: "1234.50", "0.1234".
std::wstring MoneyText(CY value);

bool ParseFloat(std::wstring_view text, double& value);
// The shortest text that reads back as the same number.
std::wstring FloatText(double value);

// "yyyy-mm-dd", "yyyymmdd" or "yyyy/mm/dd", each optionally followed by a
// blank and "hh:nn" or "hh:nn:ss". Years 1900 to 9999.
bool ParseDate(std::wstring_view text, DATE& value);
DATE MakeDate(int year, int month, int day);
void SplitDate(DATE value, int& year, int& month, int& day);
// "yyyy-mm-dd", with " hh:nn:ss" when the value has a time of day; empty for 0.
std::wstring DateText(DATE value);
std::wstring DateTimeText(DATE value);
int DaysInMonth(int year, int month);

// "yyyymm" with a month of 01 to 12.
bool ParsePeriod(std::wstring_view text, int& year, int& month);
std::wstring PeriodText(int year, int month);
// The period in a format where "yyyy" is the year and "MM" or "mm" the
// two-digit month; other characters stand as they are.
std::wstring PeriodInFormat(int year, int month, std::wstring_view format);

}  // namespace standin::values

#pragma once
// Tolerant date parsing. Dates are OLE dates (days since 1899-12-30).
#include <windows.h>
#include <oleauto.h>

#include <string>

struct FormatSettings {
    wchar_t dateSeparator = L'/';
    wchar_t timeSeparator = L':';
    std::wstring shortDateFormat;
    std::wstring longDateFormat;
    std::wstring shortTimeFormat;
    std::wstring timeAmString;
    std::wstring timePmString;
};

FormatSettings UserLocaleFormatSettings();
// The process's current settings: the user locale's unless changed.
FormatSettings& CurrentFormatSettings();
// The module's own: "-" and ":" separators, "yyyy-m-d". Filled at module load.
const FormatSettings& ModuleFormatSettings();
void InitModuleFormatSettings();
void ClearModuleFormatSettings();

// A date, optionally followed by a time, or a time alone, in the order and with
// the separators of `settings`; blanks around are allowed.
bool TryStrToDateTime(const std::wstring& text, const FormatSettings& settings, DATE& value);

// Cleans a date text the tolerant way: eight bare digits become yyyy-mm-dd;
// ".", "/", "年" and "月" become "-", "日" goes; then only digits, ":",
// blanks and the first two "-" stay.
std::wstring CleanDateText(const std::wstring& text);

// Tries the current settings, then the cleaned text with the module's and the
// user locale's; logs and raises a ModuleError when nothing fits.
DATE StrToDateTimeEx(const std::wstring& text);
// Same road without the locale retry and the log: `fallback` when nothing fits.
DATE StrToDateTimeDefEx(const std::wstring& text, DATE fallback);

// The day of that year, month and day of the month (no time of day); 0 for
// a day the calendar doesn't have.
DATE DayDate(int year, int month, int day);
// The first and the last day of the month that `day` falls in.
DATE FirstDayOfMonth(DATE day);
DATE LastDayOfMonth(DATE day);
// The year, month and day of a date (all 0 for a date out of range).
SYSTEMTIME DateParts(DATE date);

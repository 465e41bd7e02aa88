#pragma once
// The grid's number masks and its footer row: plain functions, no window.
//
// Masks follow the class library's float format masks: up to three sections
// split by ";" (positive; negative; zero), "0" a digit always shown, "#" a
// digit shown when there is one, the first "." the decimal point, "," before
// it asks for thousands separators, texts in '...' or "..." and every other
// character copied as they are. A negative value formatted by a mask without
// its own negative section gets a leading "-". An empty mask gives the value
// in general form, 15 significant digits.
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/PropValueObject.h"
#include "grid/VariantHolder.h"

struct NumberSeparators {
    wchar_t decimal = L'.';
    wchar_t thousand = L',';
};
NumberSeparators UserNumberSeparators();

std::wstring FormatFloat(const std::wstring& format, double value, const NumberSeparators& separators);
std::wstring FormatFloat(const std::wstring& format, double value);

// The currency of a locale: symbol, decimals, and where the symbol goes
// (0 before, 1 after, 2 before with a blank, 3 after with a blank).
struct LocaleCurrency {
    std::wstring symbol;
    int decimals = 2;
    int position = 0;
};
LocaleCurrency UserLocaleCurrency();
// ",0.00" with the symbol placed; "," and "." inside the symbol are quoted so
// the mask doesn't read them as its own.
std::wstring CurrencyMask(const LocaleCurrency& currency);

enum class SummaryKind : std::uint8_t { None = 0, Sum = 1, Min = 2, Max = 3, Count = 4, Avg = 5 };

std::wstring DefaultFooterFormat(SummaryKind kind, VARTYPE type, const LocaleCurrency& currency);
std::wstring DefaultFooterFormat(SummaryKind kind, VARTYPE type);
// Null gives an empty text; a date (unless counted) is the mask followed by
// the date, the time or both in the user's formats.
std::wstring FormatFooterValue(SummaryKind kind, const std::wstring& displayFormat, const VARIANT& value);

// What one footer cell summarises.
struct FooterSummarySpec {
    SummaryKind kind = SummaryKind::None;
    std::wstring fieldName;
    std::wstring displayFormat;
};

// A screen's own footer value for column `column`; setting `handled` replaces
// the built-in summary of that column.
using FooterValueHandler = std::function<void(std::size_t column, VariantHolder& value, bool& handled)>;

// Rows whose value object answers Null add their own text value, asked of the
// row as an IBusinessObject. A row that fails is logged and skipped.
long double SumOfRows(const std::vector<RowRef>& rows, const std::wstring& key, IPropValueObject& values);
// Both start from the integer 0, not from the first row's value. Failures
// raise.
VariantHolder MinOfRows(const std::vector<RowRef>& rows, const std::wstring& key, IPropValueObject& values);
VariantHolder MaxOfRows(const std::vector<RowRef>& rows, const std::wstring& key, IPropValueObject& values);
VariantHolder SummaryOfRows(SummaryKind kind, const std::vector<RowRef>& rows, const std::wstring& key,
                            IPropValueObject& values);

// One formatted text per column; all empty without rows. Failures of the
// handler, the minimum, the maximum and the average raise.
std::vector<std::wstring> ComputeFooterTexts(const std::vector<RowRef>& rows,
                                             const std::vector<FooterSummarySpec>& columns,
                                             IPropValueObject& values, const FooterValueHandler& handler);

#pragma once
// Parameter texts: items "Name=Value" separated by ";". Values the module
// writes have "=" escaped as "&eq%" and ";" as "&lim%"; values it reads are
// taken as they stand.
#include <string>
#include <vector>

std::wstring ReplaceAll(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText,
                        bool caseSensitive);
std::wstring EscapeParamValue(const std::wstring& value);
// Appends the pieces between delimiters to `list`, skipping empty ones.
void SplitToStrings(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& list);
// The text after the first "name=" anywhere in the text, up to the next ";".
std::wstring GetParamValue(const std::wstring& text, const std::wstring& name);
// Sets or adds the item of that name; an empty value removes an item that is
// there (and adds "name=" when there is none).
std::wstring SetParamValue(const std::wstring& text, const std::wstring& name, const std::wstring& value);

#include "frame/ParamText.h"

#include <windows.h>

#include <cwctype>

namespace {

bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

}  // namespace

std::wstring ReplaceAll(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText,
                        bool caseSensitive) {
    if (oldText.empty()) return text;
    const std::wstring haystack = caseSensitive ? text : Upper(text);
    const std::wstring needle = caseSensitive ? oldText : Upper(oldText);
    std::wstring out;
    size_t from = 0;
    for (size_t at; (at = haystack.find(needle, from)) != std::wstring::npos; from = at + needle.size()) {
        out.append(text, from, at - from);
        out += newText;
    }
    out.append(text, from, std::wstring::npos);
    return out;
}

std::wstring EscapeParamValue(const std::wstring& value) {
    return ReplaceAll(ReplaceAll(value, L"=", L"&eq%", true), L";", L"&lim%", true);
}

void SplitToStrings(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& list) {
    size_t from = 0;
    while (from <= text.size()) {
        size_t at = text.find(delimiter, from);
        if (at == std::wstring::npos) at = text.size();
        if (at > from) list.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

std::wstring GetParamValue(const std::wstring& text, const std::wstring& name) {
    if (name.empty()) return {};
    const std::wstring key = name + L"=";
    const size_t at = text.find(key);
    if (at == std::wstring::npos) return {};
    const size_t start = at + key.size();
    const size_t end = text.find(L';', start);
    return text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

std::wstring SetParamValue(const std::wstring& text, const std::wstring& name, const std::wstring& value) {
    const std::wstring escaped = EscapeParamValue(value);
    if (text.empty()) return name + L"=" + escaped;

    std::vector<std::wstring> items;
    SplitToStrings(text, L';', items);
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t eq = items[i].find(L'=');
        // An item without "=" has no name; it is kept as it stands.
        if (eq == std::wstring::npos || !SameTextIgnoringCase(items[i].substr(0, eq), name)) continue;
        if (escaped.empty())
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        else
            items[i] = name + L"=" + escaped;
        std::wstring out;
        for (const std::wstring& item : items) out += item + L";";
        return out;
    }
    return text + (text.back() == L';' ? L"" : L";") + name + L"=" + escaped;
}

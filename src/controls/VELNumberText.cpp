#include "controls/VELNumberText.h"

#include <cstdio>
#include <cstdlib>
#include <cwctype>

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::wstring Trimmed(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return L"";
    const size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// Sign, digits with one point, and an exponent: what the conversion takes.
bool IsNumberText(const std::wstring& t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) ++i;
    size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == L'.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == L'e' || t[i] == L'E')) {
        ++i;
        if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) ++i;
        size_t exponent = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::wstring FormatFixed(long double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

std::wstring DisplayText(long double value, TInputStyle style, int decimals) {
    const std::wstring number = FormatFixed(value, decimals);
    switch (style) {
        case TInputStyle::ISPercent: return number + L"%";
        case TInputStyle::IsCurrency: return L"￥" + number;
        default: return number;
    }
}

std::optional<long double> TextValue(const std::wstring& text, TInputStyle style) {
    if (text.empty()) return 0.0L;
    std::wstring rest = text;
    if (style == TInputStyle::ISPercent && rest.back() == L'%') rest.pop_back();
    if (style == TInputStyle::IsCurrency && rest.front() == L'￥') rest.erase(0, 1);
    rest = Trimmed(rest);
    if (rest == L".") return 0.0L;
    if (!IsNumberText(rest)) return std::nullopt;
    return static_cast<long double>(std::wcstod(rest.c_str(), nullptr));
}

bool AcceptsTypedChar(const std::wstring& text, wchar_t key) {
    if (IsDigit(key) || key == L'\b') return true;
    return key == L'.' && text.find(L'.') == std::wstring::npos;
}

bool AcceptsPastedText(const std::wstring& text, const std::wstring& pasted) {
    if (pasted.empty()) return false;
    int points = text.find(L'.') == std::wstring::npos ? 0 : 1;
    for (wchar_t c : pasted) {
        if (c == L'.') ++points;
        else if (!IsDigit(c)) return false;
    }
    return points <= 1;
}

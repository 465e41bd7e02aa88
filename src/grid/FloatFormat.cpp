// The float format masks of GridFormat.h.
#include <cmath>
#include <cstdio>

#include "grid/GridFormat.h"

namespace {

struct MaskToken {
    enum Kind { Literal, Digit, Optional, Point, Separator } kind;
    std::wstring text;
};

std::vector<std::wstring> SplitSections(const std::wstring& format) {
    std::vector<std::wstring> sections(1);
    wchar_t quote = 0;
    for (wchar_t c : format) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == L'\'' || c == L'"') {
            quote = c;
        } else if (c == L';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

std::vector<MaskToken> Tokenize(const std::wstring& section) {
    std::vector<MaskToken> tokens;
    bool pointSeen = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const wchar_t c = section[i];
        if (c == L'\'' || c == L'"') {
            const std::size_t end = section.find(c, i + 1);
            const std::size_t stop = end == std::wstring::npos ? section.size() : end;
            tokens.push_back({MaskToken::Literal, section.substr(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == L'0') {
            tokens.push_back({MaskToken::Digit, {}});
        } else if (c == L'#') {
            tokens.push_back({MaskToken::Optional, {}});
        } else if (c == L'.' && !pointSeen) {
            pointSeen = true;
            tokens.push_back({MaskToken::Point, {}});
        } else if (c == L',') {
            tokens.push_back({MaskToken::Separator, {}});
        } else {
            tokens.push_back({MaskToken::Literal, std::wstring(1, c)});
        }
    }
    return tokens;
}

struct MaskShape {
    int integerPlaces = 0;
    int forcedInteger = 0;  // places from the first "0" to the point
    int fractionPlaces = 0;
    int forcedFraction = 0;  // places up to the last "0" after the point
    bool grouping = false;
};

MaskShape ShapeOf(const std::vector<MaskToken>& tokens) {
    MaskShape shape;
    bool afterPoint = false;
    int firstZero = -1;
    for (const MaskToken& token : tokens) {
        const bool place = token.kind == MaskToken::Digit || token.kind == MaskToken::Optional;
        if (token.kind == MaskToken::Point) afterPoint = true;
        if (token.kind == MaskToken::Separator && !afterPoint) shape.grouping = true;
        if (!place) continue;
        if (afterPoint) {
            ++shape.fractionPlaces;
            if (token.kind == MaskToken::Digit) shape.forcedFraction = shape.fractionPlaces;
        } else {
            if (token.kind == MaskToken::Digit && firstZero < 0) firstZero = shape.integerPlaces;
            ++shape.integerPlaces;
        }
    }
    if (firstZero >= 0) shape.forcedInteger = shape.integerPlaces - firstZero;
    return shape;
}

// Adds one to a string of decimal digits; answers the carry out of the front.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

struct DecimalDigits {
    std::string integer;  // no leading zeros; empty for zero
    std::string fraction;
};

// The value to 15 significant digits, as the class library reads a double,
// then rounded half away from zero at `decimals`.
DecimalDigits ToDigits(double absValue, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", absValue);
    std::string mantissa;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa += *p;
    const int exponent = *p ? std::atoi(p + 1) : 0;
    const int integerLength = absValue == 0 ? 0 : exponent + 1;
    DecimalDigits d;
    if (absValue == 0) {
        d.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return d;
    }
    if (integerLength <= 0) {
        d.fraction = std::string(static_cast<std::size_t>(-integerLength), '0') + mantissa;
    } else {
        if (mantissa.size() < static_cast<std::size_t>(integerLength)) mantissa.resize(integerLength, '0');
        d.integer = mantissa.substr(0, integerLength);
        d.fraction = mantissa.substr(integerLength);
    }
    const bool roundUp = d.fraction.size() > static_cast<std::size_t>(decimals) && d.fraction[decimals] >= '5';
    d.fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (roundUp) {
        std::string all = d.integer + d.fraction;
        if (Increment(all)) all.insert(all.begin(), '1');
        d.integer = all.substr(0, all.size() - d.fraction.size());
        d.fraction = all.substr(all.size() - d.fraction.size());
    }
    d.integer.erase(0, d.integer.find_first_not_of('0') == std::string::npos ? d.integer.size()
                                                                              : d.integer.find_first_not_of('0'));
    return d;
}

struct MaskWriter {
    const MaskShape& shape;
    const NumberSeparators& separators;
    std::string integer;
    std::string fraction;
    std::wstring out;
    int integerPlace = 0;
    int fractionPlace = 0;

    void Digit(std::size_t index) {
        out += static_cast<wchar_t>(integer[index]);
        const std::size_t fromPoint = integer.size() - 1 - index;
        if (shape.grouping && fromPoint > 0 && fromPoint % 3 == 0) out += separators.thousand;
    }
    void IntegerPlace() {
        const int length = static_cast<int>(integer.size());
        const int first = length - shape.integerPlaces + integerPlace;  // digit this place stands for
        if (integerPlace++ == 0)
            for (int i = 0; i <= first && i < length; ++i) Digit(static_cast<std::size_t>(i));
        else if (first >= 0)
            Digit(static_cast<std::size_t>(first));
    }
    void Point() {
        if (shape.integerPlaces == 0)
            for (std::size_t i = 0; i < integer.size(); ++i) Digit(i);
        if (!fraction.empty()) out += separators.decimal;
    }
    void FractionPlace() {
        if (fractionPlace < static_cast<int>(fraction.size())) out += static_cast<wchar_t>(fraction[fractionPlace]);
        ++fractionPlace;
    }
};

std::wstring ApplySection(const std::wstring& section, double absValue, bool sign,
                          const NumberSeparators& separators) {
    const std::vector<MaskToken> tokens = Tokenize(section);
    const MaskShape shape = ShapeOf(tokens);
    DecimalDigits digits = ToDigits(absValue, shape.fractionPlaces);
    const bool zero = digits.integer.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;
    if (digits.integer.size() < static_cast<std::size_t>(shape.forcedInteger))
        digits.integer.insert(0, shape.forcedInteger - digits.integer.size(), '0');
    while (digits.fraction.size() > static_cast<std::size_t>(shape.forcedFraction) && digits.fraction.back() == '0')
        digits.fraction.pop_back();
    MaskWriter writer{shape, separators, digits.integer, digits.fraction, {}};
    bool afterPoint = false;
    for (const MaskToken& token : tokens) {
        switch (token.kind) {
        case MaskToken::Literal: writer.out += token.text; break;
        case MaskToken::Separator: break;
        case MaskToken::Point: afterPoint = true; writer.Point(); break;
        case MaskToken::Digit:
        case MaskToken::Optional:
            if (afterPoint) writer.FractionPlace(); else writer.IntegerPlace();
            break;
        }
    }
    return (sign && !zero ? L"-" : L"") + writer.out;
}

std::wstring GeneralForm(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

}  // namespace

NumberSeparators UserNumberSeparators() {
    NumberSeparators separators;
    wchar_t text[8];
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 8) > 1) separators.decimal = text[0];
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, text, 8) > 1) separators.thousand = text[0];
    return separators;
}

std::wstring FormatFloat(const std::wstring& format, double value) {
    return FormatFloat(format, value, UserNumberSeparators());
}

std::wstring FormatFloat(const std::wstring& format, double value, const NumberSeparators& separators) {
    if (format.empty() || !std::isfinite(value)) return GeneralForm(value);
    const std::vector<std::wstring> sections = SplitSections(format);
    const double absValue = std::fabs(value);
    if (value < 0 && sections.size() >= 2 && !sections[1].empty())
        return ApplySection(sections[1], absValue, false, separators);
    if (value == 0 && sections.size() >= 3 && !sections[2].empty())
        return ApplySection(sections[2], absValue, false, separators);
    return ApplySection(sections[0], absValue, value < 0, separators);
}

LocaleCurrency UserLocaleCurrency() {
    LocaleCurrency currency;
    wchar_t text[16];
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, text, 16) > 0) currency.symbol = text;
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICURRDIGITS, text, 16) > 0) currency.decimals = _wtoi(text);
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICURRENCY, text, 16) > 0) currency.position = _wtoi(text);
    return currency;
}

std::wstring CurrencyMask(const LocaleCurrency& currency) {
    std::wstring mask = L",0.";
    mask.append(static_cast<std::size_t>(currency.decimals > 0 ? currency.decimals : 0), L'0');
    std::wstring symbol;
    for (wchar_t c : currency.symbol) {
        if (c == L',' || c == L'.')
            symbol += std::wstring(L"'") + c + L"'";
        else
            symbol += c;
    }
    switch (currency.position) {
    case 1: return mask + symbol;
    case 2: return symbol + L" " + mask;
    case 3: return mask + L" " + symbol;
    default: return symbol + mask;
    }
}

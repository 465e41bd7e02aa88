/*
 * Reads cell texts as numbers, writes numbers back as texts, and compares two texts by a column's
 * value type. SplitNumber is the one grammar behind IsNumberText and the three Parse functions, so
 * they agree on signs, blanks and the point, and each adds its own limits. CompareValueByType
 * builds on those parsers and decides what a refused text means. Currency is worked out in whole
 * ten-thousandths, without floating point.
 */
#include "grid/SheetTexts.h"

#include <cwchar>
#include <cwctype>

#include "contracts/HostServices.h"
#include "frame/Logging.h"
#include "grid/GridFormat.h"
#include "platform/BstrText.h"
#include "platform/ModuleError.h"

namespace {

constexpr const wchar_t* kMonthNames[] = {L"一月", L"二月", L"三月", L"四月",   L"五月",   L"六月",
                                          L"七月", L"八月", L"九月", L"十月", L"十一月", L"十二月"};

// The parts of a number text: sign, the digits before and after the point.
struct NumberParts {
    bool negative = false;
    std::wstring whole;
    std::wstring fraction;
};

// Scans from left to right and succeeds only if the scan reaches the end with at least one digit
// found. " -1.5 " gives negative, "1" and "5"; "1,234" stops at the comma and fails. Digits are
// appended, so the caller must pass fresh parts, and after a failure they hold whatever was read
// so far.
bool SplitNumber(const std::wstring& text, NumberParts& parts) {
    const std::wstring t = Trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) parts.negative = t[i++] == L'-';
    while (i < t.size() && std::iswdigit(t[i])) parts.whole += t[i++];
    if (i < t.size() && t[i] == L'.') {
        ++i;
        while (i < t.size() && std::iswdigit(t[i])) parts.fraction += t[i++];
    }
    return i == t.size() && (!parts.whole.empty() || !parts.fraction.empty());
}

}  // namespace

std::wstring Trimmed(const std::wstring& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && text[first] <= L' ') ++first;
    while (last > first && text[last - 1] <= L' ') --last;
    // Everything up to the space character counts as blank, tabs and line ends included; a
    // full-width space does not. A text of blanks alone ends with first equal to last and gives an
    // empty text.
    return text.substr(first, last - first);
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
    // An ordinal comparison doesn't depend on the user's locale. The lengths are passed, so the
    // texts needn't end at a null character.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

std::wstring GetSDYFMonth(const std::wstring& incomeMonth) {
    // Only the length is checked here: "202403" gives "03", but "2024ab" gives "ab".
    return incomeMonth.size() == 6 ? incomeMonth.substr(4, 2) : std::wstring(L"01");
}

std::wstring GetSDYFText(const std::wstring& incomeMonth) {
    if (incomeMonth.size() != 6) return {};
    long long month = 0;
    if (!ParseIntegerText(incomeMonth.substr(4, 2), month)) {
        LogError(L"f_VstEditor.GetSDYFText Error:" + incomeMonth);
        return {};
    }
    // The range test guards the array: month 3 reads index 2, while "00" and "13" give an empty
    // text without a log entry.
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : std::wstring();
}

bool IsNumberText(const std::wstring& text) {
    // SplitNumber wants a digit, so the empty text has to be let through first. The Parse
    // functions have no such exception: a text accepted here can still be refused there.
    if (Trimmed(text).empty()) return true;
    NumberParts parts;
    return SplitNumber(text, parts);
}

bool ParseIntegerText(const std::wstring& text, long long& value) {
    NumberParts parts;
    // Any point refuses the text, even in "5." where no decimals follow.
    if (!SplitNumber(text, parts) || parts.whole.empty() || Trimmed(text).find(L'.') != std::wstring::npos) return false;
    // Eighteen digits fit a long long, so std::stoll can't go out of range. Leading zeros count
    // towards the eighteen.
    if (parts.whole.size() > 18) return false;
    value = std::stoll(parts.whole);
    if (parts.negative) value = -value;
    return true;
}

bool ParseFloatText(const std::wstring& text, double& value) {
    NumberParts parts;
    if (!SplitNumber(text, parts)) return false;
    // Puts a digit on both sides of the point: ".5" becomes "0.50" and "5." becomes "5.0".
    const std::wstring plain = (parts.whole.empty() ? L"0" : parts.whole) + L"." + parts.fraction + L"0";
    value = std::wcstod(plain.c_str(), nullptr);
    if (parts.negative) value = -value;
    return true;
}

bool ParseCurrencyText(const std::wstring& text, CY& value) {
    NumberParts parts;
    if (!SplitNumber(text, parts)) return false;
    // Leading zeros are dropped before the length test, so they don't use up the 14 digits.
    // Fourteen digits times 10000 make at most 18, which still fit the 64-bit value.
    std::size_t start = parts.whole.find_first_not_of(L'0');
    const std::wstring whole = start == std::wstring::npos ? std::wstring() : parts.whole.substr(start);
    // CY holds some 922 thousand billion.
    if (whole.size() > 14) return false;
    long long units = whole.empty() ? 0 : std::stoll(whole) * 10000;
    // The padding makes sure a fifth decimal exists to round by. "1.23456" gives 10000 + 2345, and
    // the fifth decimal 6 raises it to 12346, that is 1.2346.
    std::wstring fraction = parts.fraction + L"00000";
    units += std::stoll(fraction.substr(0, 4));
    if (fraction[4] >= L'5') ++units;
    // The sign comes last, so the rounding above works on the magnitude and a negative half moves
    // away from zero too.
    value.int64 = parts.negative ? -units : units;
    return true;
}

std::wstring CurrencyText(CY value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    static constexpr long long kPowers[] = {1, 10, 100, 1000, 10000};
    const bool negative = value.int64 < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in the
    // signed type.
    const unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(value.int64) : static_cast<unsigned long long>(value.int64);
    // The step is the number of ten-thousandths in the last decimal shown. For 1.2350 with two
    // decimals, 12350 + 50 divided by 100 gives 124, which is split below into "1" and "24".
    const unsigned long long step = static_cast<unsigned long long>(kPowers[4 - decimals]);
    const unsigned long long rounded = (magnitude + step / 2) / step;
    const unsigned long long scale = static_cast<unsigned long long>(kPowers[decimals]);
    std::wstring text = std::to_wstring(rounded / scale);
    if (decimals > 0) {
        std::wstring fraction = std::to_wstring(rounded % scale);
        // The remainder loses its leading zeros as a number: 1.05 leaves 5, which needs one zero
        // in front to read "05".
        text += L"." + std::wstring(static_cast<std::size_t>(decimals) - fraction.size(), L'0') + fraction;
    }
    // An amount that rounds to nothing drops its minus: -0.004 with two decimals reads "0.00".
    return negative && rounded != 0 ? L"-" + text : text;
}

std::wstring MoneyText(IBaseFuncs* baseFuncs, CY amount) {
    if (baseFuncs) {
        BstrOut text;
        if (SUCCEEDED(baseFuncs->FormatMoney(amount, 2, text.Put()))) return text.Text();
    }
    return CurrencyText(amount, 2);
}

std::wstring FloatText(double value) { return FormatFloat(L"", value, NumberSeparators{}); }

int CompareValueByType(std::uint8_t valueType, const std::wstring& a, const std::wstring& b) {
    const auto order = [](auto x, auto y) { return x > y ? 1 : x < y ? -1 : 0; };
    switch (valueType) {
        case 3: {
            long long x = 0, y = 0;
            for (const std::wstring* text : {&a, &b}) {
                long long& target = text == &a ? x : y;
                // A is read first, so when neither text is an integer the message quotes A.
                if (!ParseIntegerText(*text, target)) throw ModuleError(L"\"" + *text + L"\" 不是有效的整数");
            }
            return order(x, y);
        }
        case 6: {
            double x = 0, y = 0;
            // Here "abc" and "0" compare equal, where the integer case throws.
            if (!ParseFloatText(a, x)) x = 0;
            if (!ParseFloatText(b, y)) y = 0;
            return order(x, y);
        }
        case 7: {
            CY x{}, y{};
            if (!ParseCurrencyText(a, x)) x.int64 = 0;
            if (!ParseCurrencyText(b, y)) y.int64 = 0;
            // Compares the scaled integers, so the result is exact to four decimals; "1.00001" and
            // "1" are equal after rounding.
            return order(x.int64, y.int64);
        }
        default: return 0;
    }
}

#include "host/servicelib/data/Values.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace standin::values {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// DATE counts days from 1899-12-30.
const long long kDateEpoch = DaysFromCivil(1899, 12, 30);

bool Digits(std::wstring_view text, size_t from, size_t count, int& value) {
    if (from + count > text.size()) return false;
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (!IsDigit(text[i])) return false;
        value = value * 10 + (text[i] - L'0');
    }
    return true;
}

bool ParseTime(std::wstring_view text, double& fraction) {
    int hour = 0, minute = 0, second = 0;
    if (!Digits(text, 0, 2, hour) || text.size() < 5 || text[2] != L':' || !Digits(text, 3, 2, minute)) return false;
    if (text.size() == 8) {
        if (text[5] != L':' || !Digits(text, 6, 2, second)) return false;
    } else if (text.size() != 5) {
        return false;
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
}

}  // namespace

std::wstring Trimmed(std::wstring_view text) {
    size_t first = 0, last = text.size();
    while (first < last && text[first] <= L' ') ++first;
    while (last > first && text[last - 1] <= L' ') --last;
    return std::wstring(text.substr(first, last - first));
}

bool ParseInteger(std::wstring_view text, LONG& value) {
    const std::wstring t = Trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == L'-' || t[i] == L'+')) negative = t[i++] == L'-';
    if (i == t.size() || t.size() - i > 10) return false;
    long long number = 0;
    for (; i < t.size(); ++i) {
        if (!IsDigit(t[i])) return false;
        number = number * 10 + (t[i] - L'0');
    }
    if (negative) number = -number;
    if (number < LONG_MIN || number > LONG_MAX) return false;
    value = static_cast<LONG>(number);
    return true;
}

std::wstring IntegerText(LONG value) { return std::to_wstring(value); }

bool ParseMoney(std::wstring_view text, CY& value) {
    const std::wstring t = Trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == L'-' || t[i] == L'+')) negative = t[i++] == L'-';
    long long units = 0;
    int integerDigits = 0, decimals = 0;
    bool roundUp = false, point = false, anyDigit = false;
    for (; i < t.size(); ++i) {
        const wchar_t c = t[i];
        if (c == L'.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return false;
        anyDigit = true;
        if (!point) {
            if (++integerDigits > 14) return false;
            units = units * 10 + (c - L'0');
        } else if (decimals < 4) {
            units = units * 10 + (c - L'0');
            ++decimals;
        } else if (decimals == 4) {
            roundUp = c >= L'5';
            ++decimals;
        }
    }
    if (!anyDigit) return false;
    for (; decimals < 4; ++decimals) units *= 10;
    if (roundUp) ++units;
    value.int64 = negative ? -units : units;
    return true;
}

CY Money(LONGLONG units) {
    CY value;
    value.int64 = units * 10000;
    return value;
}

CY MoneyCents(LONGLONG cents) {
    CY value;
    value.int64 = cents * 100;
    return value;
}

std::wstring MoneyFixed(CY value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    long long divisor = 1;
    for (int i = decimals; i < 4; ++i) divisor *= 10;
    const bool negative = value.int64 < 0;
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value.int64)
                                            : static_cast<unsigned long long>(value.int64);
    magnitude = (magnitude + static_cast<unsigned long long>(divisor / 2)) / static_cast<unsigned long long>(divisor);
    unsigned long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::wstring text = std::to_wstring(magnitude / scale);
    if (decimals > 0) {
        std::wstring fraction = std::to_wstring(magnitude % scale);
        text += L'.' + std::wstring(static_cast<size_t>(decimals) - fraction.size(), L'0') + fraction;
    }
    return negative && magnitude != 0 ? L"-" + text : text;
}

std::wstring MoneyText(CY value) {
    const long long rest = value.int64 % 100;
    return MoneyFixed(value, rest == 0 ? 2 : (value.int64 % 10 == 0 ? 3 : 4));
}

bool ParseFloat(std::wstring_view text, double& value) {
    const std::wstring t = Trimmed(text);
    if (t.empty()) return false;
    for (wchar_t c : t)
        if (!IsDigit(c) && c != L'.' && c != L'-' && c != L'+' && c != L'e' && c != L'E') return false;
    wchar_t* end = nullptr;
    const double number = std::wcstod(t.c_str(), &end);
    if (!end || *end != L'\0' || !std::isfinite(number)) return false;
    value = number;
    return true;
}

std::wstring FloatText(double value) {
    wchar_t text[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::swprintf(text, 40, L"%.*g", precision, value);
        if (std::wcstod(text, nullptr) == value) break;
    }
    return text;
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

DATE MakeDate(int year, int month, int day) {
    return static_cast<DATE>(DaysFromCivil(year, month, day) - kDateEpoch);
}

void SplitDate(DATE value, int& year, int& month, int& day) {
    CivilFromDays(static_cast<long long>(std::floor(value)) + kDateEpoch, year, month, day);
}

bool ParseDate(std::wstring_view text, DATE& value) {
    const std::wstring t = Trimmed(text);
    int year = 0, month = 0, day = 0;
    size_t rest = 0;
    if (Digits(t, 0, 8, year) && (t.size() == 8 || t[8] == L' ')) {
        day = year % 100;
        month = year / 100 % 100;
        year /= 10000;
        rest = 8;
    } else {
        if (t.size() < 10 || (t[4] != L'-' && t[4] != L'/') || t[7] != t[4] || !Digits(t, 0, 4, year) ||
            !Digits(t, 5, 2, month) || !Digits(t, 8, 2, day))
            return false;
        rest = 10;
    }
    if (year < 1900 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) return false;
    double fraction = 0;
    if (rest < t.size()) {
        if (t[rest] != L' ' || !ParseTime(Trimmed(std::wstring_view(t).substr(rest)), fraction)) return false;
    }
    value = MakeDate(year, month, day) + fraction;
    return true;
}

std::wstring DateText(DATE value) {
    if (value == 0) return {};
    if (value != std::floor(value)) return DateTimeText(value);
    int year, month, day;
    SplitDate(value, year, month, day);
    wchar_t text[16];
    std::swprintf(text, 16, L"%04d-%02d-%02d", year, month, day);
    return text;
}

std::wstring DateTimeText(DATE value) {
    int year, month, day;
    SplitDate(value, year, month, day);
    long long seconds = std::llround((value - std::floor(value)) * 86400.0);
    if (seconds > 86399) seconds = 86399;
    wchar_t text[24];
    std::swprintf(text, 24, L"%04d-%02d-%02d %02d:%02d:%02d", year, month, day, static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

bool ParsePeriod(std::wstring_view text, int& year, int& month) {
    if (text.size() != 6 || !Digits(text, 0, 4, year) || !Digits(text, 4, 2, month)) return false;
    return year >= 1900 && month >= 1 && month <= 12;
}

std::wstring PeriodText(int year, int month) {
    wchar_t text[12];
    std::swprintf(text, 12, L"%04d%02d", year, month);
    return text;
}

std::wstring PeriodInFormat(int year, int month, std::wstring_view format) {
    std::wstring text;
    for (size_t i = 0; i < format.size();) {
        if (format.substr(i, 4) == L"yyyy") {
            text += std::to_wstring(year);
            i += 4;
        } else if (format.substr(i, 2) == L"MM" || format.substr(i, 2) == L"mm") {
            text += PeriodText(year, month).substr(4);
            i += 2;
        } else {
            text += format[i++];
        }
    }
    return text;
}

}  // namespace standin::values

#include "frame/DateText.h"

#include <cwctype>
#include <optional>

#include "frame/Logging.h"
#include "platform/ModuleError.h"

namespace {

FormatSettings moduleSettings;

std::wstring LocaleText(LCTYPE type) {
    wchar_t buffer[100] = {};
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 100) ? buffer : L"";
}

// Reads the text left to right; each Scan* moves on only when it matched.
class Scanner {
public:
    explicit Scanner(const std::wstring& text) : text_(text) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == L' ') ++pos_;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    size_t Position() const { return pos_; }
    void Rewind(size_t pos) { pos_ = pos; }

    // Digits as a number, with their count.
    bool ScanNumber(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && std::iswdigit(text_[pos_]) && digits < 9) {
            value = value * 10 + (text_[pos_++] - L'0');
            ++digits;
        }
        return digits > 0;
    }
    bool ScanChar(wchar_t c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool ScanWord(const std::wstring& word) {
        SkipBlanks();
        if (word.empty() || text_.size() - pos_ < word.size()) return false;
        if (CompareStringOrdinal(text_.c_str() + pos_, static_cast<int>(word.size()), word.c_str(),
                                 static_cast<int>(word.size()), TRUE) != CSTR_EQUAL)
            return false;
        pos_ += word.size();
        return true;
    }

private:
    const std::wstring& text_;
    size_t pos_ = 0;
};

enum class DateOrder { MDY, DMY, YMD };

DateOrder OrderOf(const std::wstring& format) {
    for (wchar_t c : format) {
        switch (std::towlower(c)) {
            case L'd': return DateOrder::DMY;
            case L'y': return DateOrder::YMD;
            case L'm': return DateOrder::MDY;
            default: break;
        }
    }
    return DateOrder::MDY;
}

SYSTEMTIME Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now;
}

// Two-digit years fall into the fifty years around this one.
int ExpandYear(int year, int digits) {
    if (digits > 2) return year;
    const int threshold = Today().wYear - 50;
    year += threshold / 100 * 100;
    if (year < threshold) year += 100;
    return year;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

std::optional<double> EncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
    // Days from the civil calendar, counted from 1899-12-30.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe - 693899;  // 1899-12-30 is day 693899 of this count
    return static_cast<double>(days);
}

bool ScanDate(Scanner& in, const FormatSettings& settings, double& date) {
    int n[3] = {};
    int digits[3] = {};
    int count = 0;
    if (!in.ScanNumber(n[0], digits[0])) return false;
    count = 1;
    while (count < 3) {
        const size_t before = in.Position();
        if (!in.ScanChar(settings.dateSeparator)) break;
        if (!in.ScanNumber(n[count], digits[count])) {
            in.Rewind(before);
            break;
        }
        ++count;
    }
    if (count < 2) return false;
    // A separator right after the last number belongs to the date.
    in.ScanChar(settings.dateSeparator);

    int year, month, day, yearDigits = 4;
    const DateOrder order = OrderOf(settings.shortDateFormat);
    if (count == 2) {
        year = Today().wYear;
        if (order == DateOrder::DMY) {
            day = n[0];
            month = n[1];
        } else {
            month = n[0];
            day = n[1];
        }
    } else {
        switch (order) {
            case DateOrder::MDY: month = n[0]; day = n[1]; year = n[2]; yearDigits = digits[2]; break;
            case DateOrder::DMY: day = n[0]; month = n[1]; year = n[2]; yearDigits = digits[2]; break;
            default: year = n[0]; month = n[1]; day = n[2]; yearDigits = digits[0]; break;
        }
        year = ExpandYear(year, yearDigits);
    }
    const std::optional<double> encoded = EncodeDate(year, month, day);
    if (!encoded) return false;
    date = *encoded;
    return true;
}

bool ScanTime(Scanner& in, const FormatSettings& settings, double& time) {
    int hour = 0, minute = 0, second = 0, millis = 0, digits = 0;
    if (!in.ScanNumber(hour, digits)) return false;
    bool hasMinutes = false;
    if (in.ScanChar(settings.timeSeparator)) {
        if (!in.ScanNumber(minute, digits)) return false;
        hasMinutes = true;
        if (in.ScanChar(settings.timeSeparator)) {
            if (!in.ScanNumber(second, digits)) return false;
            if (in.ScanChar(L'.') && !in.ScanNumber(millis, digits)) return false;
        }
    }
    int half = 0;  // 1 before noon, 2 after
    if (in.ScanWord(settings.timeAmString) || in.ScanWord(L"AM")) half = 1;
    else if (in.ScanWord(settings.timePmString) || in.ScanWord(L"PM")) half = 2;
    if (!hasMinutes && half == 0) return false;
    if (half != 0) {
        if (hour < 1 || hour > 12) return false;
        hour = hour % 12 + (half == 2 ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59 || millis > 999) return false;
    time = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millis) / 86400000.0;
    return true;
}

}  // namespace

FormatSettings UserLocaleFormatSettings() {
    FormatSettings s;
    const std::wstring dateSeparator = LocaleText(LOCALE_SDATE);
    const std::wstring timeSeparator = LocaleText(LOCALE_STIME);
    if (!dateSeparator.empty()) s.dateSeparator = dateSeparator[0];
    if (!timeSeparator.empty()) s.timeSeparator = timeSeparator[0];
    s.shortDateFormat = LocaleText(LOCALE_SSHORTDATE);
    s.longDateFormat = LocaleText(LOCALE_SLONGDATE);
    s.shortTimeFormat = LocaleText(LOCALE_STIMEFORMAT);
    s.timeAmString = LocaleText(LOCALE_S1159);
    s.timePmString = LocaleText(LOCALE_S2359);
    return s;
}

FormatSettings& CurrentFormatSettings() {
    static FormatSettings current = UserLocaleFormatSettings();
    return current;
}

const FormatSettings& ModuleFormatSettings() { return moduleSettings; }

void InitModuleFormatSettings() {
    moduleSettings = UserLocaleFormatSettings();
    moduleSettings.dateSeparator = L'-';
    moduleSettings.timeSeparator = L':';
    moduleSettings.shortDateFormat = L"yyyy-m-d";
    moduleSettings.longDateFormat = L"yyyy-mm-dd";
    moduleSettings.shortTimeFormat = L"hh:nn:ss";
    moduleSettings.timeAmString.clear();
    moduleSettings.timePmString.clear();
}

void ClearModuleFormatSettings() { moduleSettings = FormatSettings{}; }

bool TryStrToDateTime(const std::wstring& text, const FormatSettings& settings, DATE& value) {
    Scanner in(text);
    double date = 0, time = 0;
    if (ScanDate(in, settings, date)) {
        in.SkipBlanks();
        if (!in.AtEnd() && !ScanTime(in, settings, time)) return false;
    } else {
        in.Rewind(0);
        if (!ScanTime(in, settings, time)) return false;
    }
    in.SkipBlanks();
    if (!in.AtEnd()) return false;
    // OLE dates before 1899-12-30 count the time of day away from zero.
    value = date < 0 ? date - time : date + time;
    return true;
}

std::wstring CleanDateText(const std::wstring& text) {
    std::wstring rebuilt;
    if (text.size() == 8 && text.find_first_of(L"-/.") == std::wstring::npos) {
        rebuilt = text.substr(0, 4) + L"-" + text.substr(4, 2) + L"-" + text.substr(6, 2);
    } else {
        const size_t first = text.find_first_not_of(L' ');
        const size_t last = text.find_last_not_of(L' ');
        const std::wstring trimmed = first == std::wstring::npos ? L"" : text.substr(first, last - first + 1);
        for (wchar_t c : trimmed) {
            if (c == L'.' || c == L'/' || c == L'年' || c == L'月') rebuilt += L'-';
            else if (c != L'日') rebuilt += c;
        }
    }
    std::wstring cleaned;
    int dashes = 0;
    for (wchar_t c : rebuilt) {
        if ((c >= L'0' && c <= L'9') || c == L':' || c == L' ') cleaned += c;
        else if (c == L'-' && dashes++ < 2) cleaned += c;
    }
    return cleaned;
}

DATE StrToDateTimeEx(const std::wstring& text) {
    DATE value = 0;
    if (TryStrToDateTime(text, CurrentFormatSettings(), value)) return value;
    const std::wstring cleaned = CleanDateText(text);
    if (TryStrToDateTime(cleaned, ModuleFormatSettings(), value)) return value;
    const FormatSettings locale = UserLocaleFormatSettings();
    if (TryStrToDateTime(cleaned, locale, value)) return value;
    LogError(cleaned + L"转为日期失败，当前日期格式：" + locale.shortDateFormat);
    throw ModuleError(L"“" + cleaned + L"”不是有效的日期时间");
}

DATE StrToDateTimeDefEx(const std::wstring& text, DATE fallback) {
    DATE value = 0;
    if (TryStrToDateTime(text, CurrentFormatSettings(), value)) return value;
    if (TryStrToDateTime(CleanDateText(text), ModuleFormatSettings(), value)) return value;
    return fallback;
}

DATE DayDate(int year, int month, int day) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    DATE date = 0;
    if (!SystemTimeToVariantTime(&time, &date)) return 0;
    // The conversion rolls 29 February of a common year into March.
    SYSTEMTIME back{};
    if (!VariantTimeToSystemTime(date, &back) || back.wMonth != time.wMonth || back.wDay != time.wDay) return 0;
    return date;
}

DATE FirstDayOfMonth(DATE day) {
    SYSTEMTIME time{};
    VariantTimeToSystemTime(day, &time);
    return DayDate(time.wYear, time.wMonth, 1);
}

DATE LastDayOfMonth(DATE day) {
    SYSTEMTIME time{};
    VariantTimeToSystemTime(day, &time);
    const bool december = time.wMonth == 12;
    return DayDate(time.wYear + (december ? 1 : 0), december ? 1 : time.wMonth + 1, 1) - 1;
}

SYSTEMTIME DateParts(DATE date) {
    SYSTEMTIME time{};
    if (!VariantTimeToSystemTime(date, &time)) time = SYSTEMTIME{};
    return time;
}

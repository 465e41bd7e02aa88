#include <gtest/gtest.h>

#include <cmath>

#include "frame/DateText.h"
#include "platform/ModuleError.h"

namespace {

DATE Date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    SYSTEMTIME st{static_cast<WORD>(y), static_cast<WORD>(m), 0, static_cast<WORD>(d),
                  static_cast<WORD>(hh), static_cast<WORD>(mm), static_cast<WORD>(ss), 0};
    DATE value = 0;
    SystemTimeToVariantTime(&st, &value);
    return value;
}

}  // namespace

TEST(DateText, RunsUnderTheUsersCodePage) { EXPECT_EQ(GetACP(), 936u); }

TEST(DateText, TolerantForms) {
    struct Case {
        const wchar_t* text;
        DATE expected;
    };
    const Case cases[] = {
        {L"20261231", Date(2026, 12, 31)},
        {L"2026年12月31日", Date(2026, 12, 31)},
        {L"2026年1月5日", Date(2026, 1, 5)},
        {L"2026.12.31", Date(2026, 12, 31)},
        {L"2026/12/31", Date(2026, 12, 31)},
        {L"2026-1-5", Date(2026, 1, 5)},
        {L"  2026-12-31  ", Date(2026, 12, 31)},
        {L"2026-12-31 10:20:30", Date(2026, 12, 31, 10, 20, 30)},
        {L"2026-12-31 10:20", Date(2026, 12, 31, 10, 20)},
        {L"2024-02-29", Date(2024, 2, 29)},
        {L"1899-12-30", 0.0},
    };
    for (const Case& c : cases) {
        DATE value = -1;
        try {
            value = StrToDateTimeEx(c.text);
        } catch (const ModuleError& e) {
            ADD_FAILURE() << c.text << L": " << e.Message();
            continue;
        }
        EXPECT_NEAR(value, c.expected, 1e-7) << c.text;
    }
}

TEST(DateText, NotADateRaisesAndTheDefaultVersionFallsBack) {
    for (const wchar_t* text : {L"", L"abc", L"2026-13-01", L"2026-02-30", L"2023-02-29", L"12345678x", L"2026-12-31 25:00",
                                L"1", L"日月年", L"99999999",
                                L"2026-12-31-05"}) {
        EXPECT_THROW(StrToDateTimeEx(text), ModuleError) << text;
        EXPECT_EQ(StrToDateTimeDefEx(text, 42.0), 42.0) << text;
    }
    EXPECT_NEAR(StrToDateTimeDefEx(L"2026.12.31", 42.0), Date(2026, 12, 31), 1e-7);
}

TEST(DateText, CleaningKeepsDigitsColonsBlanksAndTwoDashes) {
    EXPECT_EQ(CleanDateText(L"20261231"), L"2026-12-31");
    EXPECT_EQ(CleanDateText(L" 2026年12月31日 "), L"2026-12-31");
    EXPECT_EQ(CleanDateText(L"2026/12/31 8:05"), L"2026-12-31 8:05");
    EXPECT_EQ(CleanDateText(L"2026-12-31-7x"), L"2026-12-317");
    EXPECT_EQ(CleanDateText(L"2026-12"), L"2026-12");
}

TEST(DateText, ModuleSettingsAreYearMonthDayWithDashes) {
    const FormatSettings& s = ModuleFormatSettings();
    EXPECT_EQ(s.dateSeparator, L'-');
    EXPECT_EQ(s.timeSeparator, L':');
    EXPECT_EQ(s.shortDateFormat, L"yyyy-m-d");
    EXPECT_EQ(s.longDateFormat, L"yyyy-mm-dd");
    EXPECT_EQ(s.shortTimeFormat, L"hh:nn:ss");
    EXPECT_TRUE(s.timeAmString.empty() && s.timePmString.empty());

    DATE value = 0;
    FormatSettings dayFirst = s;
    dayFirst.shortDateFormat = L"dd-mm-yyyy";
    ASSERT_TRUE(TryStrToDateTime(L"05-01-2026", dayFirst, value));
    EXPECT_NEAR(value, Date(2026, 1, 5), 1e-7);
    ASSERT_TRUE(TryStrToDateTime(L"10:20", s, value));
    EXPECT_NEAR(value, (10 * 60 + 20) / 1440.0, 1e-7);
}

TEST(DateText, TwoDigitYearsFallInTheFiftyYearsAroundThisOne) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const int threshold = now.wYear - 50;  // the earliest year a two-digit year can mean
    for (int back : {0, 1, 49, 50}) {
        const int year = threshold + back;
        const std::wstring text = std::to_wstring(year % 100) + L"-1-1";
        EXPECT_NEAR(StrToDateTimeEx(text), Date(year, 1, 1), 1e-7) << text;
    }
    const int beforeWindow = threshold - 1 + 100;  // one before the window wraps into the next century
    EXPECT_NEAR(StrToDateTimeEx(std::to_wstring(beforeWindow % 100) + L"-1-1"), Date(beforeWindow, 1, 1), 1e-7);
}

TEST(DateText, AMonthRunsFromItsFirstDayToItsLast) {
    const struct {
        int year, month, lastDay;
    } months[] = {{2024, 2, 29}, {2023, 2, 28}, {2024, 4, 30}, {2024, 12, 31}, {2025, 1, 31}};
    for (const auto& m : months) {
        const DATE inside = Date(m.year, m.month, 15) + 0.75;
        EXPECT_EQ(FirstDayOfMonth(inside), Date(m.year, m.month, 1)) << m.year << "-" << m.month;
        EXPECT_EQ(LastDayOfMonth(inside), Date(m.year, m.month, m.lastDay)) << m.year << "-" << m.month;
    }
    EXPECT_EQ(DayDate(2024, 3, 10), Date(2024, 3, 10));
    EXPECT_EQ(DayDate(2023, 2, 29), 0) << "no such day";
}

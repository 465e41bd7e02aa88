// The imported date edit: dates as texts in its format, the calendar under
// the box, a picked day as the text.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "ButtonStage.h"
#include "platform/xp/XPTillerDateEdit.h"

using namespace button_stage;

namespace {

DATE Day(WORD year, WORD month, WORD day) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    DATE value = 0;
    SystemTimeToVariantTime(&time, &value);
    return value;
}

BOOL CALLBACK FindCalendar(HWND popup, LPARAM out) {
    if (!IsWindowVisible(popup)) return TRUE;
    HWND calendar = FindWindowExW(popup, nullptr, MONTHCAL_CLASSW, nullptr);
    if (!calendar) return TRUE;
    *reinterpret_cast<HWND*>(out) = calendar;
    return FALSE;
}

// The calendar window the edit dropped, found among the thread's windows.
HWND DroppedCalendar() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindCalendar, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

TEST(XPTillerDateEdit, DatesAreTextsInTheEditsFormat) {
    EXPECT_EQ(FormatDateText(Day(2024, 3, 5), L"yyyy-mm-dd"), L"2024-03-05");
    EXPECT_EQ(FormatDateText(Day(2024, 3, 5), L"yyyymmdd"), L"20240305");
    EXPECT_EQ(FormatDateText(0, L"yyyy-mm-dd"), L"");
    struct Case {
        std::wstring text, format;
        DATE day;  // 0: no date
    };
    const Case cases[] = {
        {L"2024-03-05", L"yyyy-mm-dd", Day(2024, 3, 5)}, {L"2024-3-5", L"yyyy-mm-dd", Day(2024, 3, 5)},
        {L"20240305", L"yyyymmdd", Day(2024, 3, 5)},     {L"2024-02-30", L"yyyy-mm-dd", 0},
        {L"2024-13-01", L"yyyy-mm-dd", 0},               {L"2024/03/05", L"yyyy-mm-dd", 0},
        {L"", L"yyyy-mm-dd", 0},                         {L"2024-03-05x", L"yyyy-mm-dd", 0},
    };
    for (const Case& c : cases) {
        DATE day = 0;
        const bool read = ParseDateText(c.text, c.format, day);
        EXPECT_EQ(read, c.day != 0) << c.text;
        if (read) {
            EXPECT_EQ(day, c.day) << c.text;
        }
    }
}

TEST(XPTillerDateEdit, TheButtonDropsTheCalendarAndAPickedDayBecomesTheText) {
    Stage stage;
    auto* edit = stage.Add<TXPTillerDateEdit>(10, 10, 120, 25);
    int drops = 0;
    edit->OnDropDown = [&](Control*) {
        ++drops;
        edit->SetText(L"2024-03-05");
    };
    int changes = 0;
    edit->OnChange = [&](Control*) { ++changes; };
    stage.Show();
    EXPECT_EQ(edit->Date(), 0);

    const RECT button = edit->ButtonRect();
    ClickOn(*edit, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
    Pump();
    EXPECT_EQ(drops, 1);
    ASSERT_TRUE(edit->DroppedDown());
    HWND calendar = DroppedCalendar();
    ASSERT_NE(calendar, nullptr);
    SYSTEMTIME shown{};
    SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_EQ(shown.wDay, 5);

    SYSTEMTIME chosen{};
    chosen.wYear = 2024;
    chosen.wMonth = 4;
    chosen.wDay = 18;
    SendMessageW(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&chosen));
    changes = 0;
    SendMessageW(calendar, WM_KEYDOWN, VK_RETURN, 0);
    Pump();
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->Text(), L"2024-04-18");
    EXPECT_EQ(edit->Date(), Day(2024, 4, 18));
    EXPECT_GE(changes, 1);

    // Esc closes the calendar and keeps the text.
    edit->DropDown();
    ASSERT_TRUE(edit->DroppedDown());
    SendMessageW(DroppedCalendar(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->Text(), L"2024-03-05");
    EXPECT_EQ(drops, 2);
}

TEST(XPTillerDateEdit, AMaskThatSavesNoLiteralsShowsThemBetweenTheDigits) {
    const std::wstring dashes = L"!0000-00-00;0;_";
    EXPECT_EQ(MaskedText(L"20240210", dashes), L"2024-02-10");
    EXPECT_EQ(UnmaskedText(L"2024-02-10", dashes), L"20240210");
    EXPECT_EQ(UnmaskedText(L"20240210", dashes), L"20240210") << "typed without the literals";
    EXPECT_EQ(MaskedText(L"", dashes), L"");
    EXPECT_EQ(MaskedText(L"2024-02-10", dashes), L"2024-02-10") << "a text with the literals in place";
    // A mask that saves its literals, or none, leaves the text alone.
    EXPECT_EQ(MaskedText(L"20240210", L"!0000-00-00;1;_"), L"20240210");
    EXPECT_EQ(UnmaskedText(L"2024-02-10", L""), L"2024-02-10");

    Stage stage;
    auto* edit = stage.Add<TXPTillerDateEdit>(10, 10, 120, 25);
    edit->SetEditMask(dashes);
    edit->SetDateFormat(L"yyyymmdd");
    stage.Show();
    edit->SetDate(Day(2024, 2, 10));
    EXPECT_EQ(edit->Text(), L"2024-02-10");
    EXPECT_EQ(edit->Date(), Day(2024, 2, 10));
    edit->SetText(L"20240305");
    EXPECT_EQ(edit->Date(), Day(2024, 3, 5));

    // The same mask over a date format that writes the dashes itself.
    auto* dashed = stage.Add<TXPTillerDateEdit>(10, 40, 120, 25);
    dashed->SetEditMask(dashes);
    dashed->SetDate(Day(2022, 7, 1));
    EXPECT_EQ(dashed->Text(), L"2022-07-01");
    EXPECT_EQ(dashed->Date(), Day(2022, 7, 1));
}

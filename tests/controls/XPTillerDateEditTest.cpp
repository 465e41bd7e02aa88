// The imported date edit: dates as texts in its format, the calendar under
// the box, a picked day as the text.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "ButtonStage.h"
#include "frame/DateText.h"
#include "platform/xp/XPTillerDateEdit.h"
#include "support/Focus.h"
#include "ui/EditStage.h"

using namespace button_stage;

namespace {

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
    EXPECT_EQ(FormatDateText(DayDate(2024, 3, 5), L"yyyy-mm-dd"), L"2024-03-05");
    EXPECT_EQ(FormatDateText(DayDate(2024, 3, 5), L"yyyymmdd"), L"20240305");
    EXPECT_EQ(FormatDateText(0, L"yyyy-mm-dd"), L"");
    struct Case {
        std::wstring text, format;
        DATE day;  // 0: no date
    };
    const Case cases[] = {
        {L"2024-03-05", L"yyyy-mm-dd", DayDate(2024, 3, 5)}, {L"2024-3-5", L"yyyy-mm-dd", DayDate(2024, 3, 5)},
        {L"20240305", L"yyyymmdd", DayDate(2024, 3, 5)},     {L"2024-02-30", L"yyyy-mm-dd", 0},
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
    EXPECT_EQ(edit->Date(), DayDate(2024, 4, 18));
    EXPECT_GE(changes, 1);

    // Esc closes the calendar and keeps the text.
    edit->DropDown();
    ASSERT_TRUE(edit->DroppedDown());
    SendMessageW(DroppedCalendar(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->Text(), L"2024-03-05");
    EXPECT_EQ(drops, 2);
}

TEST(XPTillerDateEdit, ATextSetByCodeTakesTheMasksForm) {
    const std::wstring dashes = L"!0000-00-00;0;_";
    Stage stage;
    auto* edit = stage.Add<TXPTillerDateEdit>(10, 10, 120, 25);
    edit->SetEditMask(dashes);
    edit->SetDateFormat(L"yyyymmdd");
    stage.Show();
    edit->SetDate(DayDate(2024, 2, 10));
    EXPECT_EQ(edit->Text(), L"2024-02-10");
    EXPECT_EQ(edit->Date(), DayDate(2024, 2, 10));
    edit->SetText(L"20240305");
    EXPECT_EQ(edit->Text(), L"2024-03-05");
    EXPECT_EQ(edit->Date(), DayDate(2024, 3, 5));
    edit->SetDate(0);
    EXPECT_EQ(edit->Text(), L"");

    // The same mask over a date format that writes the dashes itself.
    auto* dashed = stage.Add<TXPTillerDateEdit>(10, 40, 120, 25);
    dashed->SetEditMask(dashes);
    dashed->SetDate(DayDate(2022, 7, 1));
    EXPECT_EQ(dashed->Text(), L"2022-07-01");
    EXPECT_EQ(dashed->Date(), DayDate(2022, 7, 1));
}

namespace {

void Type(WinControl& edit, const std::wstring& keys) {
    for (wchar_t c : keys) SendMessageW(edit.Handle(), WM_CHAR, c, 0);
    Pump();
}

}  // namespace

TEST(XPTillerDateEdit, AClerkTypesTheDigitsOfADateIntoTheMasksPlaces) {
    Stage stage;
    auto* edit = stage.Add<TXPTillerDateEdit>(10, 10, 120, 25);
    edit->SetEditMask(L"!0000-00-00;0;_");
    edit->SetDateFormat(L"yyyymmdd");
    auto* other = stage.Add<TXPTilerEditEx>(10, 40, 120, 25);
    int changes = 0;
    edit->OnChange = [&](Control*) { ++changes; };
    stage.Show();
    EXPECT_EQ(edit->Text(), L"") << "an empty box shows nothing while the clerk is elsewhere";

    ASSERT_TRUE(GiveFocus(edit));
    EXPECT_EQ(edit->Text(), L"____-__-__");
    EXPECT_EQ(edit->SelLength(), 10) << "entering selects the blanks, so the first digit starts the date";
    EXPECT_EQ(changes, 0) << "the blanks are no change of the value";

    Type(*edit, L"2024");
    EXPECT_EQ(edit->Text(), L"2024-__-__");
    EXPECT_EQ(edit->SelStart(), 5) << "the caret is past the dash";
    Type(*edit, L"-03/15x");
    EXPECT_EQ(edit->Text(), L"2024-03-15") << "the dash, the slash and the letter are refused";
    EXPECT_EQ(edit->Date(), DayDate(2024, 3, 15));
    EXPECT_EQ(changes, 8) << "one change for each digit, none for a refused key";

    SendMessageW(edit->Handle(), WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(edit->Text(), L"2024-03-1_");
    EXPECT_EQ(edit->SelStart(), 9);
    EXPECT_EQ(edit->Date(), 0) << "a place left blank is no date";
    Type(*edit, L"6");
    EXPECT_EQ(edit->Date(), DayDate(2024, 3, 16));

    // Backspace right after a literal blanks the digit before it; Delete
    // blanks the place at the caret; neither shifts the rest along.
    edit->SetSelStart(8);
    SendMessageW(edit->Handle(), WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(edit->Text(), L"2024-0_-16");
    EXPECT_EQ(edit->SelStart(), 6);
    edit->SetSelStart(0);
    KeyDown(*edit, VK_DELETE);
    EXPECT_EQ(edit->Text(), L"_024-0_-16");
    EXPECT_EQ(edit->SelStart(), 1);
    Type(*edit, L"9");
    EXPECT_EQ(edit->Text(), L"_924-0_-16") << "a digit overwrites the one at the caret";

    // A selection typed over is blanked but for the digit.
    edit->SetSelStart(0);
    edit->SetSelLength(10);
    Type(*edit, L"1");
    EXPECT_EQ(edit->Text(), L"1___-__-__");

    // Emptied and left, the box shows nothing again and reads no date.
    edit->SelectAll();
    SendMessageW(edit->Handle(), WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(edit->Text(), L"____-__-__");
    std::wstring atExit = L"no exit";
    edit->OnExit = [&](Control*) { atExit = edit->Text(); };
    ASSERT_TRUE(GiveFocus(other));
    EXPECT_EQ(edit->Text(), L"");
    EXPECT_EQ(atExit, L"") << "the exit's handlers read the empty box";
    EXPECT_EQ(edit->Date(), 0);
}

TEST(XPTillerDateEdit, AClickIntoTheEmptyEndOfAMaskedBoxTypesOnWhereTheDateStops) {
    Stage stage;
    auto* edit = stage.Add<TXPTillerDateEdit>(10, 10, 120, 25);
    edit->SetEditMask(L"!0000-00-00;0;_");
    stage.Show();
    ASSERT_TRUE(GiveFocus(edit));
    ClickOn(*edit, 90, 12);
    EXPECT_EQ(edit->SelStart(), 0);
    Type(*edit, L"2024");
    ClickOn(*edit, 90, 12);
    EXPECT_EQ(edit->SelStart(), 5);
    Type(*edit, L"0315");
    EXPECT_EQ(edit->Text(), L"2024-03-15");
    // In a full box the click stays where it fell.
    ClickOn(*edit, 90, 12);
    EXPECT_EQ(edit->SelStart(), 10);
}

TEST(XPTillerDateEdit, ABoxWithoutAMaskOrOnlyForReadingTypesAsBefore) {
    Stage stage;
    auto* free = stage.Add<TXPTillerDateEdit>(10, 10, 120, 25);
    auto* reading = stage.Add<TXPTillerDateEdit>(10, 40, 120, 25);
    reading->SetEditMask(L"!0000-00-00;0;_");
    reading->SetReadOnly(true);
    stage.Show();
    ASSERT_TRUE(GiveFocus(free));
    Type(*free, L"2024-3-5 ab");
    EXPECT_EQ(free->Text(), L"2024-3-5 ab");
    ASSERT_TRUE(GiveFocus(reading));
    EXPECT_EQ(reading->Text(), L"") << "a read-only box shows no blanks to fill";
    Type(*reading, L"2024");
    EXPECT_EQ(reading->Text(), L"");
}

TEST(XPTillerDateEdit, APasteIntoAMaskedBoxKeepsTheDigitsFromTheCaretOn) {
    Stage stage;
    auto* edit = stage.Add<TXPTillerDateEdit>(10, 10, 120, 25);
    edit->SetEditMask(L"!0000-00-00;0;_");
    edit->SetDateFormat(L"yyyymmdd");
    stage.Show();
    ASSERT_TRUE(GiveFocus(edit));
    PutOnClipboard(L"2024/03/15");
    SendMessageW(edit->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(edit->Text(), L"2024-03-15");
    EXPECT_EQ(edit->Date(), DayDate(2024, 3, 15));

    // Ctrl+V over the month and day.
    edit->SetSelStart(5);
    edit->SetSelLength(5);
    PutOnClipboard(L"0401");
    SendMessageW(edit->Handle(), WM_CHAR, 0x16, 0);
    EXPECT_EQ(edit->Text(), L"2024-04-01");

    PutOnClipboard(L"abc");
    edit->SelectAll();
    SendMessageW(edit->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(edit->Text(), L"2024-04-01") << "a paste without digits changes nothing";
}

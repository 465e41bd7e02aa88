#pragma once
// The imported date edit as the module's screens place it: the flat edit box
// holding a date as text, with a drop button at its right end that opens a
// month calendar under the box. A day picked in the calendar becomes the text
// in DateFormat; a text typed stays as typed.
//
// Date() reads the text through DateFormat (0 when it is empty or no date);
// SetDate writes it (0 empties it). An edit mask whose literals are not
// saved ("!0000-00-00;0;_") shows its literals between the date's digits:
// SetDate and a picked day write "2024-02-10" for the format "yyyymmdd",
// and Date() reads the text with or without them. Beyond that the mask is
// stored only, as are the calendar's month format and the today caption;
// the calendar itself shows the system's captions.
//
// Events: OnDropDown fires whenever the calendar is about to open (a click
// on the button, Alt+Down or F4, or DropDown by code), before the calendar
// reads the text, so that a handler may put a text in first. OnChange is
// CustomEdit's: a picked day fires it. Closing the calendar fires nothing.
#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <string>

#include "platform/xp/XPTilerEditEx.h"

class DateCalendarPopup;

// "yyyy", "mm" (or "MM") and "dd" stand for the year, month and day, every
// other character for itself. Parsing takes one or two digits for a month or
// a day where the format has a separator after it; false for a text that is
// not a real day in the format.
std::wstring FormatDateText(DATE day, const std::wstring& format);
bool ParseDateText(const std::wstring& text, const std::wstring& format, DATE& day);

// The text as an edit mask shows it, and the text the mask stands for. Only
// a mask whose literals are not saved changes anything: its literals go
// between the text's characters, and come out again where they stand.
std::wstring MaskedText(const std::wstring& text, const std::wstring& mask);
std::wstring UnmaskedText(const std::wstring& shown, const std::wstring& mask);

class TXPTillerDateEdit : public TXPTilerEditEx {
public:
    explicit TXPTillerDateEdit(Component* owner);
    ~TXPTillerDateEdit() override;
    void BeforeDestruction() override;

    DATE Date() const;
    void SetDate(DATE day);

    const std::wstring& DateFormat() const { return dateFormat_; }
    void SetDateFormat(const std::wstring& format) { dateFormat_ = format; }
    const std::wstring& EditMask() const { return editMask_; }
    void SetEditMask(const std::wstring& mask) { editMask_ = mask; }
    const std::wstring& CalendarMonthFormat() const { return calendarMonthFormat_; }
    void SetCalendarMonthFormat(const std::wstring& format) { calendarMonthFormat_ = format; }
    const std::wstring& TodayCaption() const { return todayCaption_; }
    void SetTodayCaption(const std::wstring& caption) { todayCaption_ = caption; }

    bool DroppedDown() const;
    void DropDown();
    void CloseUp();
    // The drop button's rectangle on the client area.
    RECT ButtonRect() const;

    NotifyEvent OnDropDown;

protected:
    void HandleCreated() override;
    void PaintOver(Canvas& canvas) override;
    LRESULT WmMouse(const MouseMessage& m) override;
    void KeyDown(WORD& key, ShiftState shift) override;

private:
    friend class DateCalendarPopup;
    void Picked(DATE day);

    std::wstring dateFormat_ = L"yyyy-mm-dd";
    std::wstring editMask_;
    std::wstring calendarMonthFormat_;
    std::wstring todayCaption_;
    std::unique_ptr<DateCalendarPopup> popup_;
};

#pragma once
// The imported date edit as the module's screens place it: the flat edit box
// holding a date as text, with a drop button at its right end that opens a
// month calendar under the box. A day picked in the calendar becomes the text
// in DateFormat; without an edit mask a text typed stays as typed.
//
// Date() reads the text through DateFormat (0 when it is empty or no date);
// SetDate writes it (0 empties it).
//
// An edit mask ("!0000-00-00;0;_", see InputMask) holds the typing to its
// places: the box shows the literals and blanks ("____-__-__") while it has
// the focus, a digit fills the place at the caret and the caret skips the
// literals, other characters are refused without a sound (as the number
// boxes refuse theirs), Backspace, Delete and a cut blank the places they
// touch, and a paste gives its digits to the places from the caret. A click
// past the first blank place puts the caret there. Left empty, the box shows
// nothing again. A text set by code takes the mask's
// form too: SetDate and a picked day write "2024-02-10" for the format
// "yyyymmdd", and Date() reads the text with or without the literals, and no
// date while a place is blank. Without a mask the box types freely. The
// calendar's month format and the today caption are stored only; the
// calendar itself shows the system's captions.
//
// Events: OnDropDown fires whenever the calendar is about to open (a click
// on the button, Alt+Down or F4, or DropDown by code), before the calendar
// reads the text, so that a handler may put a text in first. OnChange is
// CustomEdit's: a picked day and every change the mask makes fire it;
// showing or hiding the blanks of an empty box as the focus comes and goes
// changes no value and fires nothing. Closing the calendar fires nothing.
#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/xp/InputMask.h"
#include "platform/xp/XPTilerEditEx.h"

class DateCalendarPopup;

// "yyyy", "mm" (or "MM") and "dd" stand for the year, month and day, every
// other character for itself. Parsing takes one or two digits for a month or
// a day where the format has a separator after it; false for a text that is
// not a real day in the format.
std::wstring FormatDateText(DATE day, const std::wstring& format);
bool ParseDateText(const std::wstring& text, const std::wstring& format, DATE& day);
// The day a box's text stands for under its mask (none, or one with a
// place still blank: 0) and its format.
DATE TextDate(const std::wstring& text, const InputMask& mask, const std::wstring& format);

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
    void SetEditMask(const std::wstring& mask);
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
    void KeyPress(wchar_t& key) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WmSetFocus(const FocusMessage& m) override;
    LRESULT WmKillFocus(const FocusMessage& m) override;
    void FillCreateParams(CreateParams& params) override;
    void WindowTextChanged() override;
    void Change() override;

private:
    friend class DateCalendarPopup;
    void Picked(DATE day);
    // The mask's answers put into the window: the text, then the caret.
    bool Masking() const { return mask_.Active() && !ReadOnly(); }
    void Apply(const InputMask::Edit& edit);
    void Apply(const std::optional<InputMask::Edit>& edit);
    void PasteDigits();
    void CutToClipboard();
    // What the window gets for a text set by code or by the mask.
    std::wstring WindowTextFor(const std::wstring& text) const;

    std::wstring dateFormat_ = L"yyyy-mm-dd";
    std::wstring editMask_;
    InputMask mask_;
    bool swappingBlanks_ = false;
    std::wstring calendarMonthFormat_;
    std::wstring todayCaption_;
    std::unique_ptr<DateCalendarPopup> popup_;
};

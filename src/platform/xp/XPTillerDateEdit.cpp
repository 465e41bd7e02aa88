#include "platform/xp/XPTillerDateEdit.h"

#include <commctrl.h>

#include <cwchar>
#include <cwctype>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/ModuleWindow.h"
#include "platform/SystemControl.h"

namespace {

constexpr int kButtonWidth = 16;

bool IsToken(const std::wstring& format, std::size_t at, const wchar_t* token) {
    return format.compare(at, wcslen(token), token) == 0;
}

bool ToSystemTime(DATE day, SYSTEMTIME& time) { return day != 0 && VariantTimeToSystemTime(day, &time) != 0; }

// Reads up to `most` digits; at least one.
bool ReadNumber(const std::wstring& text, std::size_t& at, std::size_t most, int& value) {
    std::size_t taken = 0;
    value = 0;
    while (at < text.size() && taken < most && std::iswdigit(text[at])) {
        value = value * 10 + (text[at] - L'0');
        ++at;
        ++taken;
    }
    return taken > 0;
}

}  // namespace

std::wstring FormatDateText(DATE day, const std::wstring& format) {
    SYSTEMTIME time{};
    if (!ToSystemTime(day, time)) return {};
    const auto twoDigits = [](int value) {
        return std::wstring(value < 10 ? L"0" : L"") + std::to_wstring(value);
    };
    std::wstring text;
    for (std::size_t i = 0; i < format.size();) {
        if (IsToken(format, i, L"yyyy")) {
            text += std::to_wstring(time.wYear);
            i += 4;
        } else if (IsToken(format, i, L"mm") || IsToken(format, i, L"MM")) {
            text += twoDigits(time.wMonth);
            i += 2;
        } else if (IsToken(format, i, L"dd")) {
            text += twoDigits(time.wDay);
            i += 2;
        } else {
            text += format[i++];
        }
    }
    return text;
}

bool ParseDateText(const std::wstring& text, const std::wstring& format, DATE& day) {
    int year = 0, month = 0, dayOfMonth = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < format.size();) {
        // A month or day right before another number takes exactly two digits.
        const bool packed = i + 2 < format.size() && std::iswalpha(format[i + 2]);
        if (IsToken(format, i, L"yyyy")) {
            if (!ReadNumber(text, at, 4, year)) return false;
            i += 4;
        } else if (IsToken(format, i, L"mm") || IsToken(format, i, L"MM")) {
            if (!ReadNumber(text, at, 2, month) || (packed && month < 10 && text[at - 2] != L'0')) return false;
            i += 2;
        } else if (IsToken(format, i, L"dd")) {
            if (!ReadNumber(text, at, 2, dayOfMonth)) return false;
            i += 2;
        } else {
            if (at >= text.size() || text[at] != format[i]) return false;
            ++at;
            ++i;
        }
    }
    if (at != text.size() || year < 100 || month < 1 || month > 12 || dayOfMonth < 1) return false;
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(dayOfMonth);
    DATE value = 0;
    if (!SystemTimeToVariantTime(&time, &value)) return false;
    // The conversion rolls 31 February into March: only a real day counts.
    SYSTEMTIME back{};
    if (!VariantTimeToSystemTime(value, &back) || back.wMonth != time.wMonth || back.wDay != time.wDay) return false;
    day = value;
    return true;
}
DATE TextDate(const std::wstring& text, const InputMask& mask, const std::wstring& format) {
    DATE day = 0;
    if (!mask.Active()) return ParseDateText(text, format, day) ? day : 0;
    const std::wstring shown = mask.Shown(text);
    if (shown.empty() || !mask.IsComplete(shown)) return 0;
    // The text as shown first: a format with the mask's literals in it reads
    // it whole.
    if (ParseDateText(shown, format, day)) return day;
    return ParseDateText(mask.Value(shown), format, day) ? day : 0;
}

// ---- the calendar under the box ------------------------------------------------------------

namespace {

class MonthCalendar final : public SystemControl {
public:
    std::function<void(const SYSTEMTIME&)> onPicked;
    std::function<void()> onCancel;

    explicit MonthCalendar(Component* owner) : SystemControl(owner, MONTHCAL_CLASSW) { SetTabStop(true); }

    void KeyDown(WORD& key, ShiftState shift) override {
        SystemControl::KeyDown(key, shift);
        if (key == VK_ESCAPE && onCancel) {
            key = 0;
            onCancel();
        } else if (key == VK_RETURN && onPicked) {
            key = 0;
            SYSTEMTIME time{};
            if (SendMessageW(hwnd_, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&time))) onPicked(time);
        }
    }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == ReflectedMessage(WM_NOTIFY)) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == MCN_SELECT && onPicked)
                onPicked(reinterpret_cast<const NMSELCHANGE*>(lParam)->stSelStart);
            return 0;
        }
        return SystemControl::WndProc(message, wParam, lParam);
    }
};

}  // namespace

class DateCalendarPopup final : public WinControl {
public:
    explicit DateCalendarPopup(TXPTillerDateEdit& edit) : WinControl(nullptr), edit_(edit) {
        SetVisible(false);
        calendar_ = Make<MonthCalendar>();
        calendar_->onPicked = [this](const SYSTEMTIME& time) {
            DATE day = 0;
            SYSTEMTIME date = time;
            date.wHour = date.wMinute = date.wSecond = date.wMilliseconds = 0;
            if (SystemTimeToVariantTime(&date, &day)) edit_.Picked(day);
        };
        calendar_->onCancel = [this] { edit_.CloseUp(); };
        calendar_->SetParent(this);
    }

    void Open(DATE day) {
        Handle();
        SIZE size{180, 160};
        RECT need{};
        if (SendMessageW(calendar_->Handle(), MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&need)))
            size = SIZE{need.right - need.left, need.bottom - need.top};
        SYSTEMTIME time{};
        if (ToSystemTime(day, time)) SendMessageW(calendar_->Handle(), MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time));
        const POINT at = edit_.ClientToScreen(POINT{0, edit_.Height()});
        SetBounds(at.x, at.y, size.cx + 2, size.cy + 2);
        calendar_->SetBounds(1, 1, size.cx, size.cy);
        SetWindowPos(hwnd_, HWND_TOP, at.x, at.y, size.cx + 2, size.cy + 2, SWP_SHOWWINDOW);
        SetVisible(true);
        calendar_->SetFocus();
    }

    void Close() {
        if (!HandleAllocated() || !Visible()) return;
        SetVisible(false);
        ShowWindow(hwnd_, SW_HIDE);
    }

protected:
    void FillCreateParams(CreateParams& params) override {
        WinControl::FillCreateParams(params);
        params.style = WS_POPUP | WS_CLIPCHILDREN;
        params.exStyle = WS_EX_TOOLWINDOW;
        params.parentWindow = GetAncestor(edit_.Handle(), GA_ROOT);
    }
    void EraseBackground(HDC dc) override {
        const RECT r = ClientRect();
        SetDCBrushColor(dc, GetSysColor(COLOR_WINDOWFRAME));
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    LRESULT WmActivate(const ActivateMessage& m) override {
        // A click anywhere else takes the activation away: the calendar goes
        // as a dropped list does.
        if (m.Deactivating()) PostToModule([alive = alive_] {
                if (auto* popup = *alive) popup->edit_.CloseUp();
            });
        return WinControl::WmActivate(m);
    }

public:
    ~DateCalendarPopup() override { *alive_ = nullptr; }

private:
    TXPTillerDateEdit& edit_;
    MonthCalendar* calendar_ = nullptr;
    std::shared_ptr<DateCalendarPopup*> alive_ = std::make_shared<DateCalendarPopup*>(this);
};

// ---- the edit ------------------------------------------------------------------------------------

TXPTillerDateEdit::TXPTillerDateEdit(Component* owner) : TXPTilerEditEx(owner) {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
}

TXPTillerDateEdit::~TXPTillerDateEdit() = default;

void TXPTillerDateEdit::BeforeDestruction() {
    if (popup_) {
        popup_->BeforeDestruction();
        popup_.reset();
    }
    TXPTilerEditEx::BeforeDestruction();
}

DATE TXPTillerDateEdit::Date() const { return TextDate(Text(), mask_, dateFormat_); }

void TXPTillerDateEdit::SetDate(DATE day) { SetText(WindowTextFor(FormatDateText(day, dateFormat_))); }

void TXPTillerDateEdit::SetEditMask(const std::wstring& mask) {
    editMask_ = mask;
    mask_ = InputMask(mask);
    // The text already there takes the new mask's form.
    if (HandleAllocated()) SetText(Text());
}

std::wstring TXPTillerDateEdit::WindowTextFor(const std::wstring& text) const {
    if (!mask_.Active()) return text;
    const std::wstring shown = mask_.Shown(text);
    if (shown.empty() && HandleAllocated() && Focused() && !ReadOnly()) return mask_.BlankText();
    return shown;
}

bool TXPTillerDateEdit::DroppedDown() const { return popup_ && popup_->HandleAllocated() && popup_->Visible(); }

void TXPTillerDateEdit::DropDown() {
    if (DroppedDown()) return;
    if (OnDropDown) OnDropDown(this);
    if (!popup_) popup_ = std::make_unique<DateCalendarPopup>(*this);
    popup_->Open(Date());
}

void TXPTillerDateEdit::CloseUp() {
    if (!DroppedDown()) return;
    popup_->Close();
    if (HandleAllocated() && IsWindowVisible(hwnd_)) SetFocus();
}

void TXPTillerDateEdit::Picked(DATE day) {
    SetDate(day);
    CloseUp();
}

RECT TXPTillerDateEdit::ButtonRect() const {
    const RECT r = ClientRect();
    return RECT{r.right - kButtonWidth - 1, r.top + 1, r.right - 1, r.bottom - 1};
}

void TXPTillerDateEdit::HandleCreated() {
    TXPTilerEditEx::HandleCreated();
    // The text keeps clear of the button.
    SendMessageW(hwnd_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, kButtonWidth + 2));
}

void TXPTillerDateEdit::PaintOver(Canvas& canvas) {
    TXPTilerEditEx::PaintOver(canvas);
    const RECT button = ButtonRect();
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(colors::White);
    canvas.FillRect(button);
    const Color mark = Focused() || DroppedDown() ? FocusedBorderColor() : BorderColor();
    const int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
    canvas.SetPenColor(mark);
    canvas.SetBrushColor(mark);
    const POINT chevron[] = {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
    canvas.Polygon(chevron, 3);
}

LRESULT TXPTillerDateEdit::WmMouse(const MouseMessage& m) {
    const RECT button = ButtonRect();
    if (m.Action() == MouseAction::Press && m.Button() == MouseButton::Left && PtInRect(&button, m.Point())) {
        // The box keeps its caret where it was: the press is the button's.
        if (!Focused()) SetFocus();
        DroppedDown() ? CloseUp() : DropDown();
        return 0;
    }
    const LRESULT result = TXPTilerEditEx::WmMouse(m);
    if (m.Action() == MouseAction::Release && m.Button() == MouseButton::Left && Masking() && hwnd_ &&
        SelLength() == 0) {
        const int caret = mask_.ClickedCaret(Text(), SelStart());
        if (caret != SelStart()) SetSelStart(caret);
    }
    return result;
}

// ---- the mask's typing ----------------------------------------------------------------------

void TXPTillerDateEdit::KeyDown(WORD& key, ShiftState shift) {
    TXPTilerEditEx::KeyDown(key, shift);
    if (key == VK_F4 || (key == VK_DOWN && shift.alt)) {
        key = 0;
        DropDown();
        return;
    }
    if (!Masking() || shift.alt) return;
    // The class's own Delete (Ctrl+Delete too), Shift+Delete (cut) and
    // Shift+Insert (paste) would shift the text along the literals.
    if (key == VK_DELETE && shift.shift && !shift.ctrl) {
        CutToClipboard();
        key = 0;
    } else if (key == VK_DELETE) {
        Apply(mask_.Delete(Text(), SelStart(), SelStart() + SelLength()));
        key = 0;
    } else if (key == VK_INSERT && shift.shift && !shift.ctrl) {
        PasteDigits();
        key = 0;
    }
}

void TXPTillerDateEdit::KeyPress(wchar_t& key) {
    TXPTilerEditEx::KeyPress(key);
    if (key == 0 || !Masking()) return;
    constexpr wchar_t kCtrlV = 0x16, kCtrlX = 0x18;
    const int start = SelStart(), end = start + SelLength();
    if (key == VK_BACK) {
        Apply(mask_.Backspace(Text(), start, end));
    } else if (key == kCtrlV) {
        PasteDigits();
    } else if (key == kCtrlX) {
        CutToClipboard();
    } else if (key < L' ') {
        // Enter, Tab, Esc and the other shortcuts are the class's.
        return;
    } else {
        Apply(mask_.Type(Text(), start, end, key));
    }
    key = 0;
}

void TXPTillerDateEdit::Apply(const InputMask::Edit& edit) {
    SetText(WindowTextFor(edit.text));
    SetSelStart(edit.caret);
}

void TXPTillerDateEdit::Apply(const std::optional<InputMask::Edit>& edit) {
    if (edit) Apply(*edit);
}

void TXPTillerDateEdit::PasteDigits() {
    const int start = SelStart();
    Apply(mask_.Paste(Text(), start, start + SelLength(), ClipboardText(hwnd_)));
}

void TXPTillerDateEdit::CutToClipboard() {
    const int start = SelStart(), end = start + SelLength();
    if (start == end) return;
    DefaultHandler(WM_COPY, 0, 0);
    Apply(mask_.Backspace(Text(), start, end));
}

LRESULT TXPTillerDateEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (mask_.Active()) {
        switch (message) {
            case WM_SETTEXT: {
                const std::wstring text = WindowTextFor(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
                if (text == Text()) return TRUE;
                return DefaultHandler(message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
            }
            // The context menu's commands.
            case WM_PASTE:
                if (Masking()) PasteDigits();
                return 0;
            case WM_CUT:
                if (Masking()) CutToClipboard();
                return 0;
            case WM_CLEAR:
                if (Masking()) Apply(mask_.Delete(Text(), SelStart(), SelStart() + SelLength()));
                return 0;
            default: break;
        }
    }
    return TXPTilerEditEx::WndProc(message, wParam, lParam);
}

LRESULT TXPTillerDateEdit::WmSetFocus(const FocusMessage& m) {
    // The blanks come before the entry selects the whole text, so that the
    // first digit typed starts the date.
    if (Masking() && Text().empty()) {
        swappingBlanks_ = true;
        SetWindowTextW(hwnd_, mask_.BlankText().c_str());
        swappingBlanks_ = false;
    }
    return TXPTilerEditEx::WmSetFocus(m);
}

LRESULT TXPTillerDateEdit::WmKillFocus(const FocusMessage& m) {
    // Before the exit, so that its handlers read the empty box.
    if (mask_.Active() && !Text().empty() && mask_.IsBlank(Text())) {
        swappingBlanks_ = true;
        SetWindowTextW(hwnd_, L"");
        swappingBlanks_ = false;
    }
    return TXPTilerEditEx::WmKillFocus(m);
}

void TXPTillerDateEdit::FillCreateParams(CreateParams& params) {
    TXPTilerEditEx::FillCreateParams(params);
    params.caption = WindowTextFor(params.caption);
}

void TXPTillerDateEdit::WindowTextChanged() {
    // A text that came past the typing (an input method's result, an undo)
    // is put back into the mask's form before anyone reads it.
    const std::wstring text = Text();
    if (mask_.Active() && !mask_.Fits(text)) {
        const int caret = SelStart();
        SetText(WindowTextFor(text));
        SetSelStart(caret);
        return;
    }
    TXPTilerEditEx::WindowTextChanged();
}

void TXPTillerDateEdit::Change() {
    if (!swappingBlanks_) TXPTilerEditEx::Change();
}

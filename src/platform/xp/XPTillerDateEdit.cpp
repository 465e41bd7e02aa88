#include "platform/xp/XPTillerDateEdit.h"

#include <commctrl.h>

#include <cwchar>
#include <cwctype>
#include <vector>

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

namespace {

// The characters of a mask's first section that stand for typed ones; every
// other character is a literal ("\\" makes the next one a literal too).
bool IsMaskPlace(wchar_t c) { return std::wcschr(L"LlAaCc09#", c) != nullptr; }

struct MaskShape {
    std::wstring pattern;  // the first section without its leading "!"
    bool literalsSaved = true;
};

MaskShape ShapeOf(const std::wstring& mask) {
    MaskShape shape;
    const std::size_t first = mask.find(L';');
    shape.pattern = mask.substr(0, first);
    if (!shape.pattern.empty() && shape.pattern[0] == L'!') shape.pattern.erase(0, 1);
    if (first != std::wstring::npos) shape.literalsSaved = mask.compare(first + 1, 1, L"0") != 0;
    return shape;
}

// Each place of the pattern: its literal, or 0 for a typed character.
std::vector<wchar_t> Places(const std::wstring& pattern) {
    std::vector<wchar_t> places;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'\\' && i + 1 < pattern.size())
            places.push_back(pattern[++i]);
        else if (pattern[i] == L'<' || pattern[i] == L'>')
            continue;
        else
            places.push_back(IsMaskPlace(pattern[i]) ? 0 : pattern[i]);
    }
    return places;
}

}  // namespace

std::wstring MaskedText(const std::wstring& text, const std::wstring& mask) {
    const MaskShape shape = ShapeOf(mask);
    if (shape.literalsSaved || text.empty()) return text;
    std::wstring shown;
    std::size_t next = 0;
    for (wchar_t literal : Places(shape.pattern)) {
        if (next >= text.size()) break;
        if (!literal) {
            shown += text[next++];
            continue;
        }
        // A text that has the literal in its place already (a date format
        // with the same separators as the mask) keeps it once.
        shown += literal;
        if (text[next] == literal) ++next;
    }
    return shown + text.substr(next);
}

std::wstring UnmaskedText(const std::wstring& shown, const std::wstring& mask) {
    const MaskShape shape = ShapeOf(mask);
    if (shape.literalsSaved) return shown;
    const std::vector<wchar_t> places = Places(shape.pattern);
    std::wstring text;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (i >= places.size() || !places[i] || shown[i] != places[i]) text += shown[i];
    return text;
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

DATE TXPTillerDateEdit::Date() const {
    // The text as shown first: a format with the mask's literals in it reads
    // it whole.
    DATE day = 0;
    if (ParseDateText(Text(), dateFormat_, day)) return day;
    return ParseDateText(UnmaskedText(Text(), editMask_), dateFormat_, day) ? day : 0;
}

void TXPTillerDateEdit::SetDate(DATE day) { SetText(MaskedText(FormatDateText(day, dateFormat_), editMask_)); }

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
    return TXPTilerEditEx::WmMouse(m);
}

void TXPTillerDateEdit::KeyDown(WORD& key, ShiftState shift) {
    TXPTilerEditEx::KeyDown(key, shift);
    if (key == VK_F4 || (key == VK_DOWN && shift.alt)) {
        key = 0;
        DropDown();
    }
}

#include "controls/VELEdit.h"

#include "controls/ControlMsgHint.h"
#include "controls/VELStateColors.h"
#include "platform/Clipboard.h"
#include "platform/Form.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"

namespace {

constexpr Color kInactiveBackground = 0xF5F2F0;
constexpr Color kHotText = 0x333333;
constexpr Color kColdText = 0x999999;

// The conversion error goes to the standard report, as a failure inside a
// window procedure would; the box then keeps its last Value.
void ReportNotANumber(const std::wstring& text) {
    Guarded(L"TVELEdit", [&] { throw ModuleError(L"\"" + text + L"\" 不是有效的数值"); });
}

}  // namespace

TVELEdit::TVELEdit(Component* owner) : CustomEdit(owner) {
    SetWidth(120);
    Font font = GetFont();
    font.SetName(L"微软雅黑");
    font.SetSize(10);
    SetFont(font);
}

void TVELEdit::SetBorderColor(Color color) {
    borderColor_ = color;
    Invalidate();
}

void TVELEdit::SetDisableColor(Color color) {
    disableColor_ = color;
    Invalidate();
}

void TVELEdit::SetUnfocusedColor(Color color) {
    unfocusedColor_ = color;
    Invalidate();
}

void TVELEdit::SetValue(long double value) {
    if (!IsNumberStyle(inputStyle_)) return;
    value_ = value;
    SetText(DisplayText(value, inputStyle_, decimalLength_));
}

void TVELEdit::SetDecimalLength(int length) {
    if (length == decimalLength_) return;
    decimalLength_ = length;
    SetValue(value_);
}

void TVELEdit::SetInputStyle(TInputStyle style) {
    if (style == inputStyle_) return;
    inputStyle_ = style;
    if (IsNumberStyle(style)) SetText(DisplayText(value_, style, decimalLength_));
    else SetText(L"");
}

void TVELEdit::SetSideLines(const TSideLines& sides) {
    sideLines_ = sides;
    Invalidate();
}

void TVELEdit::SetCustomedHintType(THintType type) {
    if (type == hintType_) return;
    hintType_ = type;
    hintChanged_ = true;
    Invalidate();
}

void TVELEdit::SetCustomedHintText(const std::wstring& text) {
    if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), -1, hintText_.c_str(), -1) == CSTR_EQUAL)
        return;
    const bool frameChanges = text.empty() || hintText_.empty();
    hintText_ = text;
    hintChanged_ = true;
    if (frameChanges) Invalidate();
}

void TVELEdit::Notification(Component* gone) {
    CustomEdit::Notification(gone);
    if (gone == bubble_) bubble_ = nullptr;
}

void TVELEdit::FillCreateParams(CreateParams& params) {
    CustomEdit::FillCreateParams(params);
    params.style |= WS_BORDER;
}

void TVELEdit::HandleCreated() {
    CustomEdit::HandleCreated();
    SendMessageW(hwnd_, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(2, 0));
}

void TVELEdit::EnabledChanged() {
    SetColor(Enabled() ? colors::Window : kInactiveBackground);
    CustomEdit::EnabledChanged();
}

void TVELEdit::WindowTextChanged() {
    if (IsNumberStyle(inputStyle_)) {
        const std::wstring text = Text();
        if (const auto value = TextValue(text, inputStyle_)) value_ = *value;
        else ReportNotANumber(text);
    }
    CustomEdit::WindowTextChanged();
}

void TVELEdit::KeyPress(wchar_t& key) {
    CustomEdit::KeyPress(key);
    if (key == 0) return;
    if (key == L'\r' && tabOnEnter_) {
        // Posted, so the focus moves after this character is done with.
        PostMessageW(hwnd_, WM_KEYDOWN, VK_TAB, 0);
        key = 0;
        return;
    }
    if (!IsNumberStyle(inputStyle_)) return;
    // Ctrl+C, Ctrl+V and Ctrl+X come as control characters and go with the
    // others the rule refuses: the clipboard shortcuts do nothing here.
    if (!AcceptsTypedChar(Text(), key)) key = 0;
}

void TVELEdit::KeyDown(WORD& key, ShiftState shift) {
    CustomEdit::KeyDown(key, shift);
    // Shift+Insert pastes in the class's own key handling; it must pass the
    // number rule like typed characters.
    if (key == VK_INSERT && shift.shift && !shift.ctrl && IsNumberStyle(inputStyle_)) {
        PasteNumber();
        key = 0;
    }
}

void TVELEdit::PasteNumber() {
    if (ReadOnly() || !hwnd_) return;
    const std::wstring pasted = ClipboardText(hwnd_);
    if (!AcceptsPastedText(Text(), pasted)) return;
    SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
}

void TVELEdit::MouseEnter() {
    CustomEdit::MouseEnter();
    hot_ = true;
    Invalidate();
    if (OnMouseMoveIn) OnMouseMoveIn(this);
}

void TVELEdit::MouseLeave() {
    CustomEdit::MouseLeave();
    if (!Focused()) hot_ = false;
    Invalidate();
    if (OnMouseMoveOut) OnMouseMoveOut(this);
}

void TVELEdit::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    // The first click of a focus period takes the whole text; later ones
    // place the caret.
    if (button == MouseButton::Left && !selectAllDone_) {
        SelectAll();
        selectAllDone_ = true;
    }
    CustomEdit::MouseUp(button, shift, x, y);
}

void TVELEdit::DoExit() {
    hot_ = false;
    Invalidate();
    CustomEdit::DoExit();
}

LRESULT TVELEdit::WmSetFocus(const FocusMessage& m) {
    if (IsNumberStyle(inputStyle_)) SetText(FormatFixed(value_, decimalLength_));
    hot_ = true;
    const LRESULT result = CustomEdit::WmSetFocus(m);
    Invalidate();
    ShowBubble();
    return result;
}

void TVELEdit::ShowBubble() {
    if (hintType_ == THintType::htNull || hintText_.empty() || !hwnd_) return;
    if (bubble_ && hintChanged_) {
        TControlMsgHint* old = bubble_;
        bubble_ = nullptr;
        FreeComponent(old);
    }
    if (!bubble_) bubble_ = Make<TControlMsgHint>();
    RECT screen;
    GetWindowRect(hwnd_, &screen);
    bubble_->ShowHintAt(screen, hintText_, false, 0);
}

void TVELEdit::FormatOnLeaving() {
    const std::wstring text = Text();
    const auto value = TextValue(text.empty() ? L"0" : text, inputStyle_);
    if (!value) {
        ReportNotANumber(text);
        return;
    }
    value_ = *value;
    SetText(DisplayText(*value, inputStyle_, decimalLength_));
}

LRESULT TVELEdit::WmKillFocus(const FocusMessage& m) {
    // Whatever window takes the focus (the host's own, beside the page,
    // too): coming back is a new focus period, and its first click selects
    // the whole text again.
    selectAllDone_ = false;
    if (IsNumberStyle(inputStyle_)) FormatOnLeaving();
    hot_ = false;
    const LRESULT result = CustomEdit::WmKillFocus(m);
    Invalidate();
    if (bubble_) {
        TControlMsgHint* bubble = bubble_;
        bubble_ = nullptr;
        bubble->Release();
    }
    return result;
}

HBRUSH TVELEdit::CtlColor(HDC dc, UINT kind) {
    HBRUSH brush = CustomEdit::CtlColor(dc, kind);
    if (Enabled() && kind == WM_CTLCOLOREDIT) SetTextColor(dc, hot_ ? kHotText : kColdText);
    return brush;
}

void TVELEdit::PaintOver(Canvas& canvas) {
    const RECT r = ClientRect();
    if (sideLines_ == TSideLines::All()) {
        VELStateColorPair pair = VELStateColors::Normal;
        if (!Enabled() || ReadOnly()) pair = VELStateColors::Normal;
        else if (HasError()) pair = VELStateColors::Error;
        else if (hot_) pair = VELStateColors::Hot;
        // The halo is the light ring outside the frame.
        DrawRoundFrame(canvas, r, pair.frame, pair.halo);
    } else if (Enabled()) {
        Color line = VELStateColors::NormalFrame;
        if (ReadOnly()) line = VELStateColors::ReadOnlyLine;
        else if (HasError()) line = VELStateColors::ErrorFrame;
        else if (hot_) line = VELStateColors::HotFrame;
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetPenColor(line);
        canvas.Rectangle(r);
        canvas.SetPenColor(colors::White);
        const auto side = [&](TSideLine which, int x0, int y0, int x1, int y1) {
            if (sideLines_.Contains(which)) return;
            canvas.MoveTo(x0, y0);
            canvas.LineTo(x1, y1);
        };
        side(TSideLine::SL_LEFT, r.left, r.top + 1, r.left, r.bottom - 1);
        side(TSideLine::SL_RIGHT, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
        side(TSideLine::SL_TOP, r.left, r.top, r.right, r.top);
        side(TSideLine::SL_BUTTOM, r.left, r.bottom - 1, r.right, r.bottom - 1);
    } else {
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetPenColor(colors::White);
        canvas.Rectangle(r);
    }
}

LRESULT TVELEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowMessage m{message, wParam, lParam};
    switch (message) {
        case WM_PASTE: return WmPaste(m);
        case EM_SETREADONLY: return EmSetReadOnly(m);
        case WM_IME_NOTIFY: return WmImeNotify(ImeNotifyMessage{m});
        default: return CustomEdit::WndProc(message, wParam, lParam);
    }
}

LRESULT TVELEdit::WmContextMenu(const ContextMenuMessage& m) {
    if (IsNumberStyle(inputStyle_)) return 0;
    return CustomEdit::WmContextMenu(m);
}

LRESULT TVELEdit::WmPaste(const WindowMessage& m) {
    if (!IsNumberStyle(inputStyle_)) return DefaultHandler(m);
    PasteNumber();
    return 0;
}

LRESULT TVELEdit::EmSetReadOnly(const WindowMessage& m) {
    SetColor(kInactiveBackground);
    return DefaultHandler(m);
}

LRESULT TVELEdit::WmImeNotify(const ImeNotifyMessage& m) {
    const LRESULT result = DefaultHandler(m);
    if (m.Command() == IMN_SETCOMPOSITIONWINDOW && bubble_ && bubble_->HandleAllocated() &&
        IsWindow(bubble_->Handle()) && hwnd_ && IsWindowVisible(hwnd_))
        PostMessageW(bubble_->Handle(), WM_HINT_FOLLOW, reinterpret_cast<WPARAM>(hwnd_), 0);
    return result;
}

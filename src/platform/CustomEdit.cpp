#include "platform/CustomEdit.h"

#include <vector>

#include "platform/GdiHandles.h"
#include "platform/Form.h"

CustomEdit::CustomEdit(Component* owner) : SystemControl(owner, L"EDIT") {
    SetTabStop(true);
    SetColor(colors::Window);
    SetBounds(0, 0, 121, 21);
}

std::wstring CustomEdit::WindowText() const {
    const int length = GetWindowTextLengthW(hwnd_);
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    GetWindowTextW(hwnd_, text.data(), length + 1);
    return text.data();
}

std::wstring CustomEdit::Text() const { return hwnd_ ? WindowText() : Caption(); }

void CustomEdit::SetText(const std::wstring& text) {
    if (hwnd_) {
        // The window tells of the change itself (EN_CHANGE), and the caption
        // follows from there.
        if (WindowText() != text) SetWindowTextW(hwnd_, text.c_str());
        return;
    }
    if (text == Caption()) return;
    SetCaption(text);
    Change();
}

void CustomEdit::TextChanged() {
    if (syncing_) {
        Control::TextChanged();
        return;
    }
    SystemControl::TextChanged();
}

void CustomEdit::WindowTextChanged() {
    syncing_ = true;
    try {
        SetCaption(WindowText());
    } catch (...) {
        syncing_ = false;
        throw;
    }
    syncing_ = false;
    Change();
}

void CustomEdit::Change() {
    if (OnChange) OnChange(this);
}

void CustomEdit::SetReadOnly(bool value) {
    if (value == readOnly_) return;
    readOnly_ = value;
    if (hwnd_) SendMessageW(hwnd_, EM_SETREADONLY, value, 0);
}

void CustomEdit::SetMaxLength(int length) {
    if (length < 0) length = 0;
    maxLength_ = length;
    if (hwnd_) SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

void CustomEdit::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    RecreateWindow();
}

void CustomEdit::SetPasswordChar(char value) {
    if (value == passwordChar_) return;
    passwordChar_ = value;
    SendPasswordChar();
}

void CustomEdit::SendPasswordChar() {
    if (!hwnd_) return;
    SendMessageW(hwnd_, EM_SETPASSWORDCHAR, WindowPasswordChar(), 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

int CustomEdit::SelStart() const {
    DWORD start = 0;
    if (hwnd_) SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

void CustomEdit::SetSelStart(int start) {
    if (hwnd_) SendMessageW(hwnd_, EM_SETSEL, start, start);
}

int CustomEdit::SelLength() const {
    DWORD start = 0, end = 0;
    if (hwnd_) SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

void CustomEdit::SetSelLength(int length) {
    if (!hwnd_) return;
    const int start = SelStart();
    SendMessageW(hwnd_, EM_SETSEL, start, start + length);
}

std::wstring CustomEdit::SelText() const {
    const std::wstring text = Text();
    const size_t start = std::min(static_cast<size_t>(SelStart()), text.size());
    return text.substr(start, static_cast<size_t>(SelLength()));
}

void CustomEdit::SelectAll() {
    if (hwnd_) SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

void CustomEdit::FillCreateParams(CreateParams& params) {
    SystemControl::FillCreateParams(params);
    params.style |= ES_AUTOHSCROLL;
    if (TabStop()) params.style |= WS_TABSTOP;
    if (readOnly_) params.style |= ES_READONLY;
    switch (alignment_) {
        case TextAlign::Left: params.style |= ES_LEFT; break;
        case TextAlign::Right: params.style |= ES_RIGHT; break;
        case TextAlign::Center: params.style |= ES_CENTER; break;
    }
    params.caption = Caption();
}

void CustomEdit::HandleCreated() {
    SystemControl::HandleCreated();
    SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
    if (passwordChar_) SendPasswordChar();
}

void CustomEdit::KeyPress(wchar_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

void CustomEdit::DoEnter() {
    if (autoSelect_) SelectAll();
    if (OnEnter) OnEnter(this);
}

void CustomEdit::DoExit() {
    if (OnExit) OnExit(this);
}

bool CustomEdit::IsSameFormWindow(HWND other) const {
    Form* form = ParentForm();
    if (!form || !other || !form->HandleAllocated()) return false;
    HWND formWindow = form->Handle();
    return other == formWindow || IsChild(formWindow, other);
}

void CustomEdit::PaintOverClass() {
    const WindowDc dc(hwnd_);
    Canvas canvas(dc.Handle());
    PaintOver(canvas);
}

LRESULT CustomEdit::WmPaint(const PaintMessage& m) {
    // The class paints and validates; our drawing goes on top of it.
    const LRESULT result = SystemControl::WmPaint(m);
    if (hwnd_) PaintOverClass();
    return result;
}

LRESULT CustomEdit::WmCommand(const CommandMessage& m) {
    if (m.Code() == EN_CHANGE) WindowTextChanged();
    return 0;
}

LRESULT CustomEdit::WmSetFocus(const FocusMessage& m) {
    // Coming back from another window (the host, a dialog) is no entry: the
    // form's active control is still this one.
    Form* form = ParentForm();
    const bool entering = !form || form->ActiveControl() != this;
    const LRESULT result = SystemControl::WmSetFocus(m);
    if (entering && hwnd_) DoEnter();
    return result;
}

LRESULT CustomEdit::WmKillFocus(const FocusMessage& m) {
    const HWND next = m.OtherWindow();
    const bool exiting = next != hwnd_ && (!ParentForm() || IsSameFormWindow(next));
    const LRESULT result = SystemControl::WmKillFocus(m);
    if (exiting) DoExit();
    return result;
}

#include "platform/HintPopup.h"

HintPopup::HintPopup(Component* owner) : Form(owner) {
    SetBorderStyle(BorderStyle::None);
    SetColor(colors::System(COLOR_INFOBK));
    SetDoubleBuffered(true);
}

void HintPopup::FillCreateParams(CreateParams& params) {
    Form::FillCreateParams(params);
    params.exStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    params.style |= WS_BORDER;
}

void HintPopup::ActivateHint(const RECT& r, const std::wstring& text) {
    text_ = text;
    Handle();
    SetWindowPos(hwnd_, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetVisible(true);
    Invalidate();
}

void HintPopup::HideHint() {
    if (HandleAllocated() && IsWindowVisible(hwnd_)) Hide();
}

void HintPopup::Paint(Canvas& canvas) {
    const RECT client = ClientRect();
    canvas.SetBrushColor(GetColor());
    canvas.FillRect(client);
    SetBkMode(canvas.Handle(), TRANSPARENT);
    ::SetTextColor(canvas.Handle(), ColorToRGB(textColor_));
    canvas.TextOut(2, 0, text_);
}

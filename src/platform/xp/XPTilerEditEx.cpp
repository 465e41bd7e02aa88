#include "platform/xp/XPTilerEditEx.h"

TXPTilerEditEx::TXPTilerEditEx(Component* owner) : CustomEdit(owner) {}

void TXPTilerEditEx::SetBorderColor(Color color) {
    borderColor_ = color;
    Invalidate();
}

void TXPTilerEditEx::SetFocusedBorderColor(Color color) {
    focusedBorderColor_ = color;
    Invalidate();
}

void TXPTilerEditEx::HandleCreated() {
    CustomEdit::HandleCreated();
    // The text keeps clear of the frame drawn over the client area's edge.
    SendMessageW(hwnd_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, 2));
}

void TXPTilerEditEx::PaintOver(Canvas& canvas) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(Focused() ? focusedBorderColor_ : borderColor_);
    canvas.Rectangle(ClientRect());
}

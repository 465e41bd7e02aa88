#include "platform/xp/ModalSpeedButton.h"

namespace {

constexpr Color Face = 0xFFFFFF;
constexpr Color PressedFace = 0xF0E6DC;
constexpr Color Border = 0xB4B4B4;

}  // namespace

TModalSpeedButton::TModalSpeedButton(Component* owner) : Control(owner) { SetBounds(0, 0, 75, 25); }

void TModalSpeedButton::Paint(Canvas& canvas) {
    const RECT face{0, 0, Width(), Height()};
    const bool enabled = IsEnabledWithParents(this);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(Border);
    canvas.SetBrushColor(pressed_ ? PressedFace : Face);
    canvas.Rectangle(face);
    Font font = GetFont();
    if (!enabled) font.SetColor(colors::GrayText);
    canvas.SetFont(font);
    canvas.SetBrushStyle(BrushStyle::Clear);
    RECT text = face;
    if (pressed_) OffsetRect(&text, 1, 1);
    canvas.DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TModalSpeedButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) {
        pressed_ = true;
        Invalidate();
    }
    Control::MouseDown(button, shift, x, y);
}

void TModalSpeedButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) {
        pressed_ = false;
        Invalidate();
    }
    Control::MouseUp(button, shift, x, y);
}

void TModalSpeedButton::Click() {
    if (IsEnabledWithParents(this)) Control::Click();
}

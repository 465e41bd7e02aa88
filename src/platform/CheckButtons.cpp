#include "platform/CheckButtons.h"

#include <vector>

// ---- CustomCheckBox ------------------------------------------------------------------------

CustomCheckBox::CustomCheckBox(Component* owner) : WinControl(owner) {
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void CustomCheckBox::SetState(TCheckBoxState state) {
    if (state == state_) return;
    state_ = state;
    StateChanged();
}

void CustomCheckBox::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Invalidate();
}

void CustomCheckBox::Toggle() {
    switch (state_) {
        case TCheckBoxState::cbUnchecked:
            SetState(allowGrayed_ ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
            break;
        case TCheckBoxState::cbChecked: SetState(TCheckBoxState::cbUnchecked); break;
        case TCheckBoxState::cbGrayed: SetState(TCheckBoxState::cbChecked); break;
    }
    WinControl::Click();
}

void CustomCheckBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left && CanFocus() && !Focused()) SetFocus();
    WinControl::MouseDown(button, shift, x, y);
}

void CustomCheckBox::Click() { Toggle(); }

// ---- RadioButton ---------------------------------------------------------------------------

RadioButton::RadioButton(Component* owner) : WinControl(owner) {
    SetBounds(0, 0, 113, 17);
    SetTabStop(true);
}

void RadioButton::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Invalidate();
}

bool RadioButton::ChangeChecked(bool checked) {
    if (checked == checked_) return false;
    checked_ = checked;
    if (checked && Parent()) {
        for (Control* sibling : std::vector<Control*>(Parent()->Controls())) {
            auto* other = dynamic_cast<RadioButton*>(sibling);
            if (other && other != this) other->SetChecked(false);
        }
    }
    StateChanged();
    return true;
}

void RadioButton::SetChecked(bool checked) { ChangeChecked(checked); }

void RadioButton::SelectByUser() {
    if (ChangeChecked(true)) WinControl::Click();
}

void RadioButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left && CanFocus() && !Focused()) SetFocus();
    WinControl::MouseDown(button, shift, x, y);
}

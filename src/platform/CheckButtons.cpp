#include "platform/CheckButtons.h"

#include <vector>

// ---- ButtonControl -------------------------------------------------------------------------

ButtonControl::ButtonControl(Component* owner) : WinControl(owner) { SetTabStop(true); }

void ButtonControl::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Invalidate();
}

void ButtonControl::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left && CanFocus() && !Focused()) SetFocus();
    WinControl::MouseDown(button, shift, x, y);
}

// ---- CustomCheckBox ------------------------------------------------------------------------

CustomCheckBox::CustomCheckBox(Component* owner) : ButtonControl(owner) { SetBounds(0, 0, 97, 17); }

void CustomCheckBox::SetState(TCheckBoxState state) {
    if (state == state_) return;
    state_ = state;
    StateChanged();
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

void CustomCheckBox::Click() { Toggle(); }

// ---- RadioButton ---------------------------------------------------------------------------

RadioButton::RadioButton(Component* owner) : ButtonControl(owner) { SetBounds(0, 0, 113, 17); }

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

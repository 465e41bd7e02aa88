#pragma once
// The class library's check box and radio button as the module's controls
// build on them: windows of our own class that keep a check state and turn
// the user's click into a change of it. Painting is the derived control's.
//
// Events: OnClick fires after a change made by the user (a click; a key
// where the derived control says so). A change made by code (SetState,
// SetChecked) fires no OnClick; it runs the StateChanged notice only.
#include "platform/StdControls.h"  // TextAlign
#include "platform/WinControl.h"

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// What both share: the side the caption goes and the focus a press takes.
class ButtonControl : public WinControl {
public:
    explicit ButtonControl(Component* owner);

    // Left: the caption left of the box; Right: right of it.
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);

    // A left press takes the focus, as a push button does.
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;

private:
    TextAlign alignment_ = TextAlign::Right;
};

class CustomCheckBox : public ButtonControl {
public:
    explicit CustomCheckBox(Component* owner);

    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    // Lets the user's clicks pass through the grayed state.
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value) { allowGrayed_ = value; }

    // The user's toggle: unchecked, (grayed,) checked, unchecked...; then
    // OnClick.
    void Toggle();

    // The release over the control toggles it.
    void Click() override;

protected:
    virtual void StateChanged() { Invalidate(); }

private:
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
    bool allowGrayed_ = false;
};

// Radio buttons of one parent make a group: selecting one, by code or by
// the user, unselects the others.
class RadioButton : public ButtonControl {
public:
    explicit RadioButton(Component* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // The release over the control selects it.
    void Click() override { SelectByUser(); }

protected:
    // Selects the button; OnClick only when it was not selected before.
    void SelectByUser();
    virtual void StateChanged() { Invalidate(); }

private:
    // Stores the state and unselects the group; answers whether it changed.
    bool ChangeChecked(bool checked);

    bool checked_ = false;
};

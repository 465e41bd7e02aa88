#pragma once
// The imported check box as the module's screens use it: a small flat box
// with a check mark, and the caption beside it, on the control's colour.
//
// Events: OnClick fires after the user's toggle, once per click and once
// per Space press (a held Space does not repeat it). Setting Checked or
// State by code fires no OnClick, so a screen may tick the box from its own
// handlers without running the box's.
#include "platform/CheckButtons.h"

class TXPTillerCheckBox : public CustomCheckBox {
public:
    explicit TXPTillerCheckBox(Component* owner);

    void Paint(Canvas& canvas) override;
    void KeyDown(WORD& key, ShiftState shift) override;

protected:
    LRESULT WmKeyDown(const KeyMessage& m) override;
    void EnabledChanged() override { Invalidate(); }

private:
    void DrawBox(Canvas& canvas, const RECT& box, bool enabled);
    bool keyRepeats_ = false;
};

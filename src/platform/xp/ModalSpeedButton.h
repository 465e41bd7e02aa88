#pragma once
// The imported modal speed button as far as the module touches it: a
// windowless button with a caption, a one-byte style setting that the
// module's look sets (its meaning is the package's; the face ignores it),
// the cursor the look gives it, and OnClick.
//
// Events: OnClick fires for the user's click (press and release over the
// button) on an enabled button only; setters fire nothing.
#include <cstdint>

#include "platform/Control.h"

class TModalSpeedButton : public Control {
public:
    explicit TModalSpeedButton(Component* owner);

    std::uint8_t ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(std::uint8_t style) { buttonStyle_ = style; }
    // Held down by the mouse.
    bool Pressed() const { return pressed_; }

    void Paint(Canvas& canvas) override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void Click() override;

private:
    std::uint8_t buttonStyle_ = 0;
    bool pressed_ = false;
};

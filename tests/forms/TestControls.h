#pragma once
// The smallest controls the layer's tests place: a bare window and a red
// windowless spot.
#include "platform/WinControl.h"

class Box : public WinControl {
public:
    using WinControl::WinControl;
};

class Spot : public Control {
public:
    using Control::Control;
    void Paint(Canvas& canvas) override {
        canvas.SetBrushColor(0x0000FF);
        canvas.FillRect(RECT{0, 0, Width(), Height()});
    }
    void DblClick(int x, int y) override {
        doubleClickedAt = POINT{x, y};
        Control::DblClick(x, y);
    }
    POINT doubleClickedAt{-1, -1};
};

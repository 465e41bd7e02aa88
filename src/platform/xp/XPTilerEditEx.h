#pragma once
// The flat edit box of the imported control set, as the grids' cell editors
// place it: no sunken border, a one-pixel frame in the border colour (the
// focused border colour while it has the focus), the text on the control's
// colour in the font's colour. Everything else is CustomEdit's: text,
// selection, read-only, longest text, alignment and the events, which fire
// as CustomEdit says; the colour setters fire nothing.
#include "platform/CustomEdit.h"

class TXPTilerEditEx : public CustomEdit {
public:
    explicit TXPTilerEditEx(Component* owner);

    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color color);
    Color FocusedBorderColor() const { return focusedBorderColor_; }
    void SetFocusedBorderColor(Color color);

protected:
    // The frame's colour follows the focus.
    void FocusChanged(bool) override { Invalidate(); }
    void HandleCreated() override;
    void PaintOver(Canvas& canvas) override;

private:
    Color borderColor_ = 0xE0E0E0;
    Color focusedBorderColor_ = 0x0099FF;
};

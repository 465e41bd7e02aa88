#pragma once
// The module's owner-drawn radio button, the check box's twin: the cell of
// a five-cell glyph strip (the module's "SinSelect1" unselected and
// "SinSelect2" selected by default) or, without a glyph, a drawn circle with
// a dot; then the caption.
//
// Events: OnClick fires when the user selects the button (a mouse release
// after a press on it, or Space) and it was not selected before; a selected
// button stays selected and fires nothing. Setting Checked by code unselects
// the other radio buttons of the parent and fires no OnClick.
// OnMouseEnter and OnMouseLeave fire for the mouse, enabled or not. Every
// setter repaints when its value changes (the two unfocused colours always)
// and fires nothing.
#include "controls/VELCheckControl.h"

class TVELRadioButton : public VELCheckControl<RadioButton> {
public:
    explicit TVELRadioButton(Component* owner);

    Color CheckPointColor() const { return checkPointColor_; }
    virtual void SetCheckPointColor(Color value) { Change(checkPointColor_, value); }
    void SetUnFocusBorderColor(Color value) override;
    void SetUnFocusInnerColor(Color value) override;
    bool TabOnEnter() const { return tabOnEnter_; }
    void SetTabOnEnter(bool value) { tabOnEnter_ = value; }
    // The value set when above 1, else the system's scroll-thumb width less 4.
    virtual void SetThumbWidth(int value);

    void DrawControl(HDC dc) override;
    // The release selects the button wherever the pointer is by then.
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    // The platform's click on release gives way to MouseUp's selection.
    void Click() override {}

protected:
    // Space selects, never unselects.
    void SpaceAction() override { SelectByUser(); }

private:
    void DrawCircle(Canvas& canvas, const RECT& box, bool enabled);

    Color checkPointColor_ = 0x800000;
};

#pragma once
// The module's owner-drawn check box: the cell of a five-cell glyph strip
// for the state (the module's "MulSelect1" unchecked and "MulSelect2"
// checked by default) or, without a glyph, a drawn box with a check mark or
// a filled square; then the caption. A transparent look over the parent's
// picture, a dotted focus rectangle, Enter acting as Tab, and a pressed look
// while the mouse button or Space is held.
//
// Events: OnClick fires after the user's toggle, once per click and once per
// Space press (a held Space does not repeat it); setting Checked or State by
// code fires no OnClick. OnMouseEnter and OnMouseLeave fire for the mouse
// over an enabled control. Every setter repaints when its value changes
// (the two focus colours always) and fires nothing.
#include "controls/VELCheckControl.h"

enum class THookStyle { HS_Hook, HS_Rectangle };

class TVELCheckBox : public VELCheckControl<CustomCheckBox> {
public:
    explicit TVELCheckBox(Component* owner);

    Color HookColor() const { return hookColor_; }
    void SetHookColor(Color value) { Change(hookColor_, value); }
    THookStyle HookStyle() const { return hookStyle_; }
    virtual void SetHookStyle(THookStyle value) { Change(hookStyle_, value); }
    // These two repaint even when the value is the same.
    void SetFocusBorderColor(Color value) override;
    void SetFocusInnerColor(Color value) override;
    // Always 16; setting another value only repaints.
    virtual void SetThumbWidth(int value);

    // A paint asked for while one runs does nothing.
    void DrawControl(HDC dc) override;

protected:
    void SpaceAction() override { Toggle(); }

private:
    const Picture* ShownGlyph() const;
    void DrawBox(Canvas& canvas, const RECT& box, bool enabled);
    void DrawMark(Canvas& canvas, const RECT& box, Color color);

    Color hookColor_ = 0x800000;
    THookStyle hookStyle_ = THookStyle::HS_Hook;
    bool painting_ = false;
};

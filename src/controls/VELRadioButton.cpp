#include "controls/VELRadioButton.h"

namespace {

int SystemThumbWidth() { return GetSystemMetrics(SM_CXHTHUMB) - 4; }

}  // namespace

TVELRadioButton::TVELRadioButton(Component* owner) : VELCheckControl(owner, L"SinSelect1", L"SinSelect2") {
    quietWhileDisabled_ = false;
    unFocusBorderColor_ = 0x800000;
    SetAlignment(TextAlign::Left);
    thumbWidth_ = SystemThumbWidth();
    SetThumbWidth(16);
}

void TVELRadioButton::SetUnFocusBorderColor(Color value) {
    unFocusBorderColor_ = value;
    RequestPaint();
}

void TVELRadioButton::SetUnFocusInnerColor(Color value) {
    unFocusInnerColor_ = value;
    RequestPaint();
}

void TVELRadioButton::SetThumbWidth(int value) { Change(thumbWidth_, value > 1 ? value : SystemThumbWidth()); }

void TVELRadioButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    VELCheckControl::MouseUp(button, shift, x, y);
    if (button == MouseButton::Left) SelectByUser();
}

void TVELRadioButton::DrawCircle(Canvas& canvas, const RECT& box, bool enabled) {
    Color fill = mouseOutInnerColor_;
    Color outline = mouseOutBorderColor_;
    if (SpaceOrMousePressed()) {
        fill = checkedAreaSelectColor_;
        outline = checkedAreaSelectBorderColor_;
    } else if (highlighted_) {
        fill = mouseInInnerColor_;
        outline = mouseInBorderColor_;
    }
    canvas.SetPenWidth(1);
    canvas.SetPenColor(enabled ? outline : disabledColor_);
    canvas.SetBrushColor(fill);
    Ellipse(canvas.Handle(), box.left, box.top, box.right, box.bottom);
    if (!Checked()) return;
    canvas.SetPenColor(enabled ? colors::Highlight : disabledColor_);
    canvas.SetBrushColor(checkPointColor_);
    Ellipse(canvas.Handle(), box.left + 3, box.top + 3, box.right - 3, box.bottom - 3);
}

void TVELRadioButton::DrawControl(HDC dc) {
    if (!ParentForm()) return;
    const CheckFaceParts parts = FaceParts(Checked() ? &checkedGlyph_ : &glyph_);
    DrawCheckFace(dc, *this, background_, parts,
                  [&](Canvas& canvas, const RECT& box) { DrawCircle(canvas, box, parts.look.enabled); });
}

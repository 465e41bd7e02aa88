#include "platform/xp/XPTillerComboBox.h"

TXPTillerComboBox::TXPTillerComboBox(Component* owner) : ComboBox(owner) {}

void TXPTillerComboBox::Store(Color& field, Color color) {
    if (field == color) return;
    field = color;
    Invalidate();
}

void TXPTillerComboBox::DropDown() {
    ComboBox::DropDown();
    Invalidate();
}

void TXPTillerComboBox::CloseUp() {
    ComboBox::CloseUp();
    Invalidate();
}

void TXPTillerComboBox::PaintFlatFrame(Canvas& canvas) {
    const RECT r = ClientRect();
    const bool active = FocusWithin() || DroppedDown();
    const Color border = !Enabled() ? disableColor_ : active ? selectBorderColor_ : unSelectBorderColor_;
    const Color button = active ? selectButtonColor_ : unSelectButtonColor_;
    const int thumb = GetSystemMetrics(SM_CXVSCROLL);

    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(button);
    canvas.FillRect(RECT{r.right - thumb - 1, r.top + 1, r.right - 1, r.bottom - 1});
    const int cx = r.right - 1 - thumb / 2, cy = (r.top + r.bottom) / 2;
    canvas.SetPenColor(border);
    canvas.SetBrushColor(border);
    const POINT chevron[] = {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
    canvas.Polygon(chevron, 3);

    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(border);
    canvas.Rectangle(r);
}

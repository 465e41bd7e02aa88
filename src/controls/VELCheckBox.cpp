#include "controls/VELCheckBox.h"

#include "controls/VELGrafx.h"

namespace {

constexpr int FixedThumbWidth = 16;
constexpr Color GrayedFill = 0xC0C0C0;
constexpr Color GrayedMark = 0x808080;

}  // namespace

TVELCheckBox::TVELCheckBox(Component* owner) : VELCheckControl(owner, L"MulSelect1", L"MulSelect2") {
    SetAlignment(TextAlign::Right);
}

void TVELCheckBox::SetFocusBorderColor(Color value) {
    focusBorderColor_ = value;
    RequestPaint();
}

void TVELCheckBox::SetFocusInnerColor(Color value) {
    focusInnerColor_ = value;
    RequestPaint();
}

void TVELCheckBox::SetThumbWidth(int value) {
    if (value == thumbWidth_) return;
    thumbWidth_ = FixedThumbWidth;
    RequestPaint();
}

const Picture* TVELCheckBox::ShownGlyph() const {
    if (State() == TCheckBoxState::cbUnchecked) return &glyph_;
    if (State() == TCheckBoxState::cbChecked) return &checkedGlyph_;
    return nullptr;
}

void TVELCheckBox::DrawMark(Canvas& canvas, const RECT& box, Color color) {
    RECT area = box;
    InflateRect(&area, -2, -2);
    if (hookStyle_ == THookStyle::HS_Rectangle) {
        canvas.SetBrushColor(color);
        canvas.FillRect(area);
        return;
    }
    InflateRect(&area, -1, -1);
    const int w = GetRectWidth(area), h = GetRectHeight(area);
    canvas.SetPenColor(color);
    canvas.SetPenWidth(2);
    canvas.MoveTo(area.left, area.top + h / 2);
    canvas.LineTo(area.left + w / 2, area.top + h);
    canvas.LineTo(area.left + w, area.top);
    canvas.SetPenWidth(1);
}

void TVELCheckBox::DrawBox(Canvas& canvas, const RECT& box, bool enabled) {
    const bool grayed = State() == TCheckBoxState::cbGrayed;
    const bool pressed = SpaceOrMousePressed();
    Color fill = highlighted_ ? mouseInInnerColor_ : mouseOutInnerColor_;
    Color outline = highlighted_ ? mouseInBorderColor_ : mouseOutBorderColor_;
    if (pressed) {
        fill = checkedAreaSelectColor_;
        outline = checkedAreaSelectBorderColor_;
    }
    if (grayed) {
        fill = GrayedFill;
        outline = colors::BtnShadow;
    }
    canvas.SetPenWidth(1);
    canvas.SetPenColor(enabled ? outline : disabledColor_);
    canvas.SetBrushColor(fill);
    canvas.Rectangle(box);
    if (State() == TCheckBoxState::cbUnchecked) return;
    Color mark = hookColor_;
    if (!enabled) mark = disabledColor_;
    else if (grayed && !pressed) mark = GrayedMark;
    DrawMark(canvas, box, mark);
}

void TVELCheckBox::DrawControl(HDC dc) {
    if (painting_ || !ParentForm()) return;
    painting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{painting_};
    const CheckFaceParts parts = FaceParts(ShownGlyph());
    DrawCheckFace(dc, *this, background_, parts,
                  [&](Canvas& canvas, const RECT& box) { DrawBox(canvas, box, parts.look.enabled); });
}

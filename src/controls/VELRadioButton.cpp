#include "controls/VELRadioButton.h"

#include "controls/VELGrafx.h"
#include "controls/VELResource.h"
#include "platform/Form.h"

namespace {

int SystemThumbWidth() { return GetSystemMetrics(SM_CXHTHUMB) - 4; }

}  // namespace

TVELRadioButton::TVELRadioButton(Component* owner) : RadioButton(owner) {
    SetAlignment(TextAlign::Left);
    thumbWidth_ = SystemThumbWidth();
    SetThumbWidth(16);
    Font font = GetFont();
    font.SetName(L"微软雅黑");
    font.SetSize(10);
    SetFont(font);
    glyph_.OnChange = [this](Picture*) { RequestPaint(); };
    checkedGlyph_.OnChange = [this](Picture*) { RequestPaint(); };
    LoadResourcePicture(glyph_, L"SinSelect1", L"PNG", L".png");
    LoadResourcePicture(checkedGlyph_, L"SinSelect2", L"PNG", L".png");
}

TVELRadioButton::~TVELRadioButton() {
    glyph_.OnChange = nullptr;
    checkedGlyph_.OnChange = nullptr;
}

void TVELRadioButton::SetUnFocusBorderColor(Color value) {
    unFocusBorderColor_ = value;
    RequestPaint();
}

void TVELRadioButton::SetUnFocusInnerColor(Color value) {
    unFocusInnerColor_ = value;
    RequestPaint();
}

void TVELRadioButton::SetThumbWidth(int value) {
    Change(thumbWidth_, value > 1 ? value : SystemThumbWidth());
}

void TVELRadioButton::RequestPaint() {
    if (!Visible() || !HandleAllocated()) return;
    if (CheckFacePaintsLater(transparent_, Checked(), glyph_, checkedGlyph_)) {
        Invalidate();
    } else if (ParentForm()) {
        HDC dc = GetDC(hwnd_);
        DrawControl(dc);
        ReleaseDC(hwnd_, dc);
    }
}

// ---- painting ------------------------------------------------------------------------------

void TVELRadioButton::DrawCircle(Canvas& canvas, const RECT& box, bool enabled) {
    Color fill = mouseOutInnerColor_;
    Color outline = mouseOutBorderColor_;
    if (space_.Pressed() || mousePressed_) {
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
    const bool focused = Focused();
    const bool enabled = IsEnabledWithParents(this);
    const Picture& glyph = Checked() ? checkedGlyph_ : glyph_;
    CheckFaceParts parts;
    parts.glyph = glyph.Empty() ? nullptr : &glyph;
    parts.look = CheckFaceLook{focused, highlighted_, mousePressed_, enabled};
    parts.thumbWidth = thumbWidth_;
    parts.transparent = transparent_;
    parts.caption = CheckCaption{Caption(), GetFont(), iconSpace_, Alignment() == TextAlign::Right,
                                 drawFocusRect_ && focused};
    if (!enabled) parts.caption.font.SetColor(disabledColor_);
    DrawCheckFace(dc, *this, background_, parts,
                  [&](Canvas& canvas, const RECT& box) { DrawCircle(canvas, box, enabled); });
}

// ---- mouse, keys, focus --------------------------------------------------------------------

void TVELRadioButton::SetHighlight(bool value) {
    highlighted_ = value;
    RequestPaint();
}

void TVELRadioButton::MouseEnter() {
    if (IsEnabledWithParents(this)) SetHighlight(true);
    DoMouseEnter();
}

void TVELRadioButton::MouseLeave() {
    if (IsEnabledWithParents(this)) SetHighlight(false);
    DoMouseLeave();
}

void TVELRadioButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    RadioButton::MouseDown(button, shift, x, y);
    if (button != MouseButton::Left) return;
    mousePressed_ = true;
    RequestPaint();
}

void TVELRadioButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    RadioButton::MouseUp(button, shift, x, y);
    if (button != MouseButton::Left) return;
    mousePressed_ = false;
    SelectByUser();
    RequestPaint();
}

void TVELRadioButton::KeyDown(WORD& key, ShiftState shift) {
    RadioButton::KeyDown(key, shift);
    if (!IsEnabledWithParents(this)) return;
    if (key == VK_RETURN && tabOnEnter_) {
        // Tab goes through the window's own key handling, where the form
        // moves the focus on; posted, so that this key is finished first.
        PostMessageW(hwnd_, WM_KEYDOWN, VK_TAB, 0);
        key = 0;
    } else if (key == VK_SPACE) {
        // Space selects, never unselects, and once per press.
        if (!keyRepeats_) SelectByUser();
        if (space_.Press()) RequestPaint();
    }
}

LRESULT TVELRadioButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            if (transparent_) background_.Refill(*this);
            return 1;
        case WM_KEYDOWN:
            keyRepeats_ = IsRepeatedKeyDown(lParam);
            return RadioButton::WndProc(message, wParam, lParam);
        case WM_KEYUP:
            if (wParam == VK_SPACE && IsEnabledWithParents(this)) {
                space_.Release();
                RequestPaint();
                return 0;
            }
            return RadioButton::WndProc(message, wParam, lParam);
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            const LRESULT result = RadioButton::WndProc(message, wParam, lParam);
            SetHighlight(message == WM_SETFOCUS);
            return result;
        }
        default:
            return RadioButton::WndProc(message, wParam, lParam);
    }
}

void TVELRadioButton::StateChanged() { SetHighlight(false); }

void TVELRadioButton::EnabledChanged() {
    if (!Enabled() && Parent()) highlighted_ = false;
    RequestPaint();
}

void TVELRadioButton::TextChanged() {
    RadioButton::TextChanged();
    SetHighlight(false);
}

void TVELRadioButton::FontChanged() {
    RadioButton::FontChanged();
    RequestPaint();
}

void TVELRadioButton::ColorChanged() {
    RadioButton::ColorChanged();
    RequestPaint();
}

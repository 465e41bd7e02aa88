#include "controls/VELCheckBox.h"

#include "controls/VELGrafx.h"
#include "controls/VELResource.h"
#include "platform/Form.h"

namespace {

constexpr int FixedThumbWidth = 16;
constexpr Color GrayedFill = 0xC0C0C0;
constexpr Color GrayedMark = 0x808080;

class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

TVELCheckBox::TVELCheckBox(Component* owner) : CustomCheckBox(owner) {
    SetAlignment(TextAlign::Right);
    Font font = GetFont();
    font.SetName(L"微软雅黑");
    font.SetSize(10);
    SetFont(font);
    glyph_.OnChange = [this](Picture*) { RequestPaint(); };
    checkedGlyph_.OnChange = [this](Picture*) { RequestPaint(); };
    LoadResourcePicture(glyph_, L"MulSelect1", L"PNG", L".png");
    LoadResourcePicture(checkedGlyph_, L"MulSelect2", L"PNG", L".png");
}

TVELCheckBox::~TVELCheckBox() {
    glyph_.OnChange = nullptr;
    checkedGlyph_.OnChange = nullptr;
}

// ---- setters -------------------------------------------------------------------------------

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

void TVELCheckBox::RequestPaint() {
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

const Picture* TVELCheckBox::ShownGlyph() const {
    if (State() == TCheckBoxState::cbUnchecked && !glyph_.Empty()) return &glyph_;
    if (State() == TCheckBoxState::cbChecked && !checkedGlyph_.Empty()) return &checkedGlyph_;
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
    const bool pressed = space_.Pressed() || mousePressed_;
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
    FlagScope scope(painting_);
    const bool enabled = IsEnabledWithParents(this);
    CheckFaceParts parts;
    parts.glyph = ShownGlyph();
    parts.look = CheckFaceLook{Focused(), highlighted_, mousePressed_, enabled};
    parts.thumbWidth = thumbWidth_;
    parts.transparent = transparent_;
    parts.caption = CheckCaption{Caption(), GetFont(), iconSpace_, Alignment() == TextAlign::Right,
                                 drawFocusRect_ && Focused()};
    if (!enabled) parts.caption.font.SetColor(disabledColor_);
    DrawCheckFace(dc, *this, background_, parts, [&](Canvas& canvas, const RECT& box) { DrawBox(canvas, box, enabled); });
}

// ---- mouse, keys, focus --------------------------------------------------------------------

void TVELCheckBox::SetHighlight(bool value) {
    highlighted_ = value;
    RequestPaint();
}

void TVELCheckBox::MouseEnter() {
    if (!IsEnabledWithParents(this)) return;
    SetHighlight(true);
    DoMouseEnter();
}

void TVELCheckBox::MouseLeave() {
    if (!IsEnabledWithParents(this)) return;
    SetHighlight(false);
    DoMouseLeave();
}

void TVELCheckBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    CustomCheckBox::MouseDown(button, shift, x, y);
    if (button != MouseButton::Left) return;
    mousePressed_ = true;
    RequestPaint();
}

void TVELCheckBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    CustomCheckBox::MouseUp(button, shift, x, y);
    if (button != MouseButton::Left) return;
    mousePressed_ = false;
    RequestPaint();
}

void TVELCheckBox::KeyDown(WORD& key, ShiftState shift) {
    CustomCheckBox::KeyDown(key, shift);
    if (!IsEnabledWithParents(this)) return;
    if (key == VK_RETURN && tabOnEnter_) {
        // Tab goes through the window's own key handling, where the form
        // moves the focus on; posted, so that this key is finished first.
        PostMessageW(hwnd_, WM_KEYDOWN, VK_TAB, 0);
        key = 0;
    } else if (key == VK_SPACE) {
        // One toggle per press: the keyboard's repeats of a held Space, and
        // its release, change nothing.
        if (!keyRepeats_) Toggle();
        if (space_.Press()) RequestPaint();
    }
}

LRESULT TVELCheckBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // The face is copied on whole; a transparent one takes the
            // parent's picture afresh for it first.
            if (transparent_) background_.Refill(*this);
            return 1;
        case WM_KEYDOWN:
            keyRepeats_ = IsRepeatedKeyDown(lParam);
            return CustomCheckBox::WndProc(message, wParam, lParam);
        case WM_KEYUP:
            if (wParam == VK_SPACE && IsEnabledWithParents(this)) {
                space_.Release();
                RequestPaint();
                return 0;
            }
            return CustomCheckBox::WndProc(message, wParam, lParam);
        case WM_SETFOCUS: {
            const LRESULT result = CustomCheckBox::WndProc(message, wParam, lParam);
            if (IsEnabledWithParents(this)) SetHighlight(true);
            return result;
        }
        case WM_KILLFOCUS: {
            const LRESULT result = CustomCheckBox::WndProc(message, wParam, lParam);
            if (IsEnabledWithParents(this)) SetHighlight(false);
            return result;
        }
        default:
            return CustomCheckBox::WndProc(message, wParam, lParam);
    }
}

void TVELCheckBox::StateChanged() {
    // A change of the check state ends the highlight, as the window's own
    // check-state requests always did.
    SetHighlight(false);
}

void TVELCheckBox::EnabledChanged() {
    if (!Enabled() && ParentForm()) highlighted_ = false;
    RequestPaint();
}

void TVELCheckBox::TextChanged() {
    CustomCheckBox::TextChanged();
    SetHighlight(false);
}

void TVELCheckBox::FontChanged() {
    CustomCheckBox::FontChanged();
    RequestPaint();
}

void TVELCheckBox::ColorChanged() {
    CustomCheckBox::ColorChanged();
    RequestPaint();
}

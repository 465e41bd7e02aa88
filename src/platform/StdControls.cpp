#include "platform/StdControls.h"

#include <algorithm>

Shape::Shape(Component* owner) : Control(owner) { SetBounds(0, 0, 65, 65); }

void Shape::SetPenColor(Color color) {
    penColor_ = color;
    Invalidate();
}

void Shape::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    Invalidate();
}

void Shape::Paint(Canvas& canvas) {
    canvas.SetPenColor(penColor_);
    if (brushStyle_ == BrushStyle::Clear) canvas.SetBrushStyle(BrushStyle::Clear);
    else canvas.SetBrushColor(colors::White);
    canvas.Rectangle(RECT{0, 0, Width(), Height()});
}

Label::Label(Component* owner) : Control(owner) { SetBounds(0, 0, 65, 17); }

void Label::SetAlignment(TextAlign alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Label::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

void Label::Paint(Canvas& canvas) {
    RECT r{0, 0, Width(), Height()};
    if (!transparent_) {
        canvas.SetBrushColor(GetColor());
        canvas.FillRect(r);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    Font font = GetFont();
    if (!IsEnabledWithParents(this)) font.SetColor(colors::GrayText);
    canvas.SetFont(font);
    const UINT align = alignment_ == TextAlign::Right ? DT_RIGHT : alignment_ == TextAlign::Center ? DT_CENTER : DT_LEFT;
    canvas.DrawText(Caption(), r, align | DT_WORDBREAK | DT_EXPANDTABS);
}

Image::Image(Component* owner) : Control(owner) {
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this](Picture*) { PictureChanged(); };
}

void Image::SetAutoSize(bool value) {
    autoSize_ = value;
    PictureChanged();
}

void Image::SetStretch(bool value) {
    stretch_ = value;
    Invalidate();
}

void Image::PictureChanged() {
    if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

void Image::Paint(Canvas& canvas) {
    if (picture_.Empty()) return;
    if (stretch_) picture_.StretchDraw(canvas.Handle(), RECT{0, 0, Width(), Height()});
    else picture_.Draw(canvas.Handle(), 0, 0);
}

Panel::Panel(Component* owner) : WinControl(owner) { SetBounds(0, 0, 185, 41); }

SpeedButton::SpeedButton(Component* owner) : Control(owner) {
    SetBounds(0, 0, 23, 22);
    glyph_.OnChange = [this](Picture*) { Invalidate(); };
}

void SpeedButton::SetFlat(bool value) {
    flat_ = value;
    Invalidate();
}

void SpeedButton::Paint(Canvas& canvas) {
    const RECT r{0, 0, Width(), Height()};
    if (!flat_ || Hovered() || pressed_) {
        canvas.SetPenColor(pressed_ ? colors::BtnShadow : colors::BtnHighlight);
        canvas.MoveTo(0, Height() - 1);
        canvas.LineTo(0, 0);
        canvas.LineTo(Width() - 1, 0);
        canvas.SetPenColor(pressed_ ? colors::BtnHighlight : colors::BtnShadow);
        canvas.LineTo(Width() - 1, Height() - 1);
        canvas.LineTo(-1, Height() - 1);
    }
    if (!glyph_.Empty()) {
        const int shift = pressed_ ? 1 : 0;
        glyph_.Draw(canvas.Handle(), (r.right - glyph_.Width()) / 2 + shift, (r.bottom - glyph_.Height()) / 2 + shift);
    }
}

void SpeedButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) {
        pressed_ = true;
        Invalidate();
    }
    Control::MouseDown(button, shift, x, y);
}

void SpeedButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) {
        pressed_ = false;
        Invalidate();
    }
    Control::MouseUp(button, shift, x, y);
}

void SpeedButton::MouseEnter() {
    Control::MouseEnter();
    Invalidate();
}

void SpeedButton::MouseLeave() {
    Control::MouseLeave();
    Invalidate();
}

ToolBar::ToolBar(Component* owner) : WinControl(owner) { SetBounds(0, 0, 150, 29); }

void ToolBar::SetButtonHeight(int height) {
    buttonHeight_ = height;
    if (autoSize_) SetHeight(height);
    Realign();
}

void ToolBar::SetAutoSize(bool value) {
    autoSize_ = value;
    if (autoSize_) SetHeight(buttonHeight_);
}

void ToolBar::Notification(Component* gone) {
    if (gone == images_) images_ = nullptr;
}

void ToolBar::AlignControls(RECT& rect) {
    // Children stand in a row in the order of their left edges, each as high
    // as a button; a control with an alignment of its own keeps it.
    std::vector<Control*> row;
    for (Control* c : Controls())
        if (c->Visible() && c->GetAlign() == Align::None && c->GetAnchors().left) row.push_back(c);
    std::stable_sort(row.begin(), row.end(), [](Control* a, Control* b) { return a->Left() < b->Left(); });
    int x = rect.left;
    for (Control* c : row) {
        c->SetBounds(x, rect.top, c->Width(), buttonHeight_);
        x += c->Width();
    }
}

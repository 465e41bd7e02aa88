#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/HintWindow.h"
#include "platform/WinControl.h"

ShiftState ShiftState::FromKeys(WPARAM keys) {
    ShiftState s;
    s.shift = (keys & MK_SHIFT) != 0;
    s.ctrl = (keys & MK_CONTROL) != 0;
    s.alt = GetKeyState(VK_MENU) < 0;
    s.left = (keys & MK_LBUTTON) != 0;
    s.right = (keys & MK_RBUTTON) != 0;
    s.middle = (keys & MK_MBUTTON) != 0;
    return s;
}

ShiftState ShiftState::Current() {
    ShiftState s;
    s.shift = GetKeyState(VK_SHIFT) < 0;
    s.ctrl = GetKeyState(VK_CONTROL) < 0;
    s.alt = GetKeyState(VK_MENU) < 0;
    return s;
}

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
    HideControlHint(this);
    if (parent_) parent_->RemoveControl(this);
}

void Control::SetParent(WinControl* parent) {
    if (parent == parent_) return;
    if (parent_) {
        Invalidate();
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        if (parentColor_) color_ = parent_->GetColor();
        if (parentFont_) font_ = parent_->GetFont();
        RecordAnchorRule();
        parent_->Realign();
        Invalidate();
    }
}

Form* Control::ParentForm() const {
    for (const Control* c = this; c; c = c->Parent())
        if (auto* form = dynamic_cast<Form*>(const_cast<Control*>(c))) return form;
    return nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    const RECT next{left, top, left + width, top + height};
    if (EqualRect(&next, &bounds_)) return;
    const bool sized = width != Width() || height != Height();
    if (!IsWindowed()) Invalidate();
    bounds_ = next;
    RecordAnchorRule();
    UpdateWindowBounds();
    if (!IsWindowed()) Invalidate();
    if (parent_ && align_ != Align::None) parent_->Realign();
    if (sized) Resized();
}

RECT Control::ClientRect() const { return RECT{0, 0, Width(), Height()}; }

POINT Control::OriginInWindow() const {
    if (IsWindowed() || !parent_) return POINT{0, 0};
    return POINT{bounds_.left, bounds_.top};
}

POINT Control::ClientToScreen(POINT p) const {
    for (const Control* c = this; c; c = c->Parent()) {
        if (c->IsWindowed() && static_cast<const WinControl*>(c)->HandleAllocated()) {
            ::ClientToScreen(const_cast<WinControl*>(static_cast<const WinControl*>(c))->Handle(), &p);
            return p;
        }
        p.x += c->Left();
        p.y += c->Top();
    }
    return p;
}

POINT Control::ScreenToClient(POINT p) const {
    const POINT origin = ClientToScreen(POINT{0, 0});
    return POINT{p.x - origin.x, p.y - origin.y};
}

void Control::SetAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

void Control::SetAnchors(const Anchors& anchors) {
    anchors_ = anchors;
    RecordAnchorRule();
}

void Control::RecordAnchorRule() {
    // Before the parent has its window its client area is not final yet: the
    // first layout then takes the distances.
    if (!parent_ || !parent_->HandleAllocated()) {
        anchorRule_.known = false;
        return;
    }
    const RECT client = parent_->ClientRect();
    anchorRule_ = AnchorRule{client.right - bounds_.right, client.bottom - bounds_.bottom, true};
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    if (!IsWindowed()) Invalidate();
    visible_ = visible;
    UpdateWindowVisible();
    if (!IsWindowed()) Invalidate();
    if (parent_ && align_ != Align::None) parent_->Realign();
    VisibleChanged();
}

bool Control::Showing() const {
    for (const Control* c = this; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    UpdateWindowEnabled();
    EnabledChanged();
}

void Control::SetColor(Color color) {
    parentColor_ = false;
    if (color == color_) return;
    color_ = color;
    ColorChanged();
}

void Control::SetParentColor(bool value) {
    parentColor_ = value;
    if (value && parent_ && color_ != parent_->GetColor()) {
        color_ = parent_->GetColor();
        ColorChanged();
    }
}

void Control::SetFont(const Font& font) {
    parentFont_ = false;
    font_ = font;
    FontChanged();
}

void Control::SetParentFont(bool value) {
    parentFont_ = value;
    if (value && parent_) {
        font_ = parent_->GetFont();
        FontChanged();
    }
}

void Control::ParentColorChanged() {
    if (parentColor_ && parent_) {
        color_ = parent_->GetColor();
        ColorChanged();
    }
}

void Control::ParentFontChanged() {
    if (parentFont_ && parent_) {
        font_ = parent_->GetFont();
        FontChanged();
    }
}

void Control::SetCaption(const std::wstring& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    TextChanged();
}

void Control::BringToFront() {
    if (!parent_) return;
    auto& list = parent_->controls_;
    std::erase(list, this);
    list.push_back(this);
    if (IsWindowed() && static_cast<WinControl*>(this)->HandleAllocated())
        SetWindowPos(static_cast<WinControl*>(this)->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void Control::SendToBack() {
    if (!parent_) return;
    auto& list = parent_->controls_;
    std::erase(list, this);
    list.insert(list.begin(), this);
    if (IsWindowed() && static_cast<WinControl*>(this)->HandleAllocated())
        SetWindowPos(static_cast<WinControl*>(this)->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void Control::Invalidate() {
    if (!parent_ || !parent_->HandleAllocated() || !visible_) return;
    RECT r = bounds_;
    InvalidateRect(parent_->Handle(), &r, FALSE);
}

void Control::Update() {
    for (Control* c = this; c; c = c->Parent())
        if (c->IsWindowed() && static_cast<WinControl*>(c)->HandleAllocated()) {
            UpdateWindow(static_cast<WinControl*>(c)->Handle());
            return;
        }
}

void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void Control::MouseMove(ShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void Control::MouseEnter() {
    hovered_ = true;
    ShowControlHint(this);
    if (OnMouseEnter) OnMouseEnter(this);
}

void Control::MouseLeave() {
    hovered_ = false;
    HideControlHint(this);
    if (OnMouseLeave) OnMouseLeave(this);
}

void Control::Click() {
    if (OnClick) OnClick(this);
}

void Control::DblClick(int, int) {
    if (OnDblClick) OnDblClick(this);
}

void Control::Resized() {
    if (OnResize) OnResize(this);
}

bool IsEnabledWithParents(const Control* control) {
    for (const Control* c = control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

#pragma once
// What the owner-drawn check box and radio button share above their
// platform button: the colour and glyph properties, the look's flags
// (highlight, mouse-pressed, Space held), the mouse, key and focus handling,
// and the painting requests. The derived control paints (DrawControl) and
// says what Space does.
//
// Events: the mouse's OnMouseEnter and OnMouseLeave (see
// QuietWhileDisabled); the setters fire nothing and repaint when their value
// changes.
#include <windows.h>

#include <string>

#include "controls/VELCheckFace.h"
#include "controls/VELResource.h"
#include "platform/CheckButtons.h"
#include "platform/GdiHandles.h"
#include "platform/Picture.h"

template <class Base>
class VELCheckControl : public Base {
public:
    // Loads the default glyph strips from the module; raises ImageError
    // when the module lacks them.
    VELCheckControl(Component* owner, const wchar_t* glyph, const wchar_t* checkedGlyph) : Base(owner) {
        Font font = this->GetFont();
        font.SetName(L"微软雅黑");
        font.SetSize(10);
        this->SetFont(font);
        glyph_.OnChange = [this](Picture*) { RequestPaint(); };
        checkedGlyph_.OnChange = [this](Picture*) { RequestPaint(); };
        LoadResourcePicture(glyph_, glyph, L"PNG", L".png");
        LoadResourcePicture(checkedGlyph_, checkedGlyph, L"PNG", L".png");
    }
    ~VELCheckControl() override {
        glyph_.OnChange = nullptr;
        checkedGlyph_.OnChange = nullptr;
    }

    Color DisabledColor() const { return disabledColor_; }
    virtual void SetDisabledColor(Color value) { Change(disabledColor_, value); }
    virtual bool GetTransparent() const { return transparent_; }
    virtual void SetTransparent(bool value) { Change(transparent_, value); }
    Color FocusBorderColor() const { return focusBorderColor_; }
    virtual void SetFocusBorderColor(Color value) { Change(focusBorderColor_, value); }
    Color FocusInnerColor() const { return focusInnerColor_; }
    virtual void SetFocusInnerColor(Color value) { Change(focusInnerColor_, value); }
    Color UnFocusBorderColor() const { return unFocusBorderColor_; }
    virtual void SetUnFocusBorderColor(Color value) { Change(unFocusBorderColor_, value); }
    Color UnFocusInnerColor() const { return unFocusInnerColor_; }
    virtual void SetUnFocusInnerColor(Color value) { Change(unFocusInnerColor_, value); }
    Color MouseInBorderColor() const { return mouseInBorderColor_; }
    virtual void SetMouseInBorderColor(Color value) { Change(mouseInBorderColor_, value); }
    Color MouseInInnerColor() const { return mouseInInnerColor_; }
    virtual void SetMouseInInnerColor(Color value) { Change(mouseInInnerColor_, value); }
    Color MouseOutBorderColor() const { return mouseOutBorderColor_; }
    virtual void SetMouseOutBorderColor(Color value) { Change(mouseOutBorderColor_, value); }
    Color MouseOutInnerColor() const { return mouseOutInnerColor_; }
    virtual void SetMouseOutInnerColor(Color value) { Change(mouseOutInnerColor_, value); }
    Color CheckedAreaSelectBorderColor() const { return checkedAreaSelectBorderColor_; }
    virtual void SetCheckedAreaSelectBorderColor(Color value) { Change(checkedAreaSelectBorderColor_, value); }
    Color CheckedAreaSelectColor() const { return checkedAreaSelectColor_; }
    virtual void SetCheckedAreaSelectColor(Color value) { Change(checkedAreaSelectColor_, value); }
    int IconSpace() const { return iconSpace_; }
    virtual void SetIconSpace(int value) { Change(iconSpace_, value); }
    bool DrawFocusRect() const { return drawFocusRect_; }
    virtual void SetDrawFocusRect(bool value) { Change(drawFocusRect_, value); }
    int ThumbWidth() const { return thumbWidth_; }
    // Copied in; changing the picture in place repaints too.
    Picture& Glyph() { return glyph_; }
    virtual void SetGlyph(const Picture& picture) { glyph_.Assign(picture); }
    Picture& CheckedGlyph() { return checkedGlyph_; }
    virtual void SetCheckedGlyph(const Picture& picture) { checkedGlyph_.Assign(picture); }
    const std::wstring& ExtraTag() const { return extraTag_; }
    void SetExtraTag(const std::wstring& value) { extraTag_ = value; }

    // The look's flags, for the screens' tests.
    bool Highlighted() const { return highlighted_; }
    bool MousePressed() const { return mousePressed_; }
    bool SpacePressed() const { return space_.Pressed(); }

    // Paints the face into `dc` now.
    virtual void DrawControl(HDC dc) = 0;
    // Later when transparent or when the other state's glyph exists, else
    // at once; nothing while invisible.
    virtual void RequestPaint() {
        if (!this->Visible() || !this->HandleAllocated()) return;
        if (CheckFacePaintsLater(transparent_, this->Checked(), glyph_, checkedGlyph_)) {
            this->Invalidate();
        } else if (this->ParentForm()) {
            const WindowDc dc(this->hwnd_);
            DrawControl(dc.Handle());
        }
    }

    void Paint(Canvas& canvas) override { DrawControl(canvas.Handle()); }

    void MouseEnter() override {
        const bool enabled = IsEnabledWithParents(this);
        if (!enabled && quietWhileDisabled_) return;
        if (enabled) SetHighlight(true);
        DoMouseEnter();
    }
    void MouseLeave() override {
        const bool enabled = IsEnabledWithParents(this);
        if (!enabled && quietWhileDisabled_) return;
        if (enabled) SetHighlight(false);
        DoMouseLeave();
    }
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override {
        Base::MouseDown(button, shift, x, y);
        if (button != MouseButton::Left) return;
        mousePressed_ = true;
        RequestPaint();
    }
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override {
        Base::MouseUp(button, shift, x, y);
        if (button != MouseButton::Left) return;
        mousePressed_ = false;
        RequestPaint();
    }
    void KeyDown(WORD& key, ShiftState shift) override {
        Base::KeyDown(key, shift);
        if (!IsEnabledWithParents(this)) return;
        if (key == VK_RETURN && tabOnEnter_) {
            // Tab goes through the window's own key handling, where the form
            // moves the focus on; posted, so that this key is finished first.
            PostMessageW(this->hwnd_, WM_KEYDOWN, VK_TAB, 0);
            key = 0;
        } else if (key == VK_SPACE) {
            // Once per press: the keyboard's repeats of a held Space, and its
            // release, change nothing.
            if (!keyRepeats_) SpaceAction();
            if (space_.Press()) RequestPaint();
        }
    }

protected:
    virtual void DoMouseEnter() { Control::MouseEnter(); }
    virtual void DoMouseLeave() { Control::MouseLeave(); }
    // What a press of Space does: a toggle, a selection.
    virtual void SpaceAction() = 0;

    // The face is copied on whole; a transparent one takes the parent's
    // picture afresh for it first.
    LRESULT WmEraseBkgnd(const EraseBkgndMessage&) override {
        if (transparent_) background_.Refill(*this);
        return 1;
    }
    LRESULT WmKeyDown(const KeyMessage& m) override {
        keyRepeats_ = m.Repeated();
        return Base::WmKeyDown(m);
    }
    LRESULT WmKeyUp(const KeyMessage& m) override {
        if (m.Key() != VK_SPACE || !IsEnabledWithParents(this)) return Base::WmKeyUp(m);
        space_.Release();
        RequestPaint();
        return 0;
    }
    // The focus lights the face as the mouse does.
    void FocusChanged(bool focused) override {
        if (IsEnabledWithParents(this) || !quietWhileDisabled_) SetHighlight(focused);
    }

    // A change of the check state ends the highlight, as the window's own
    // check-state requests always did.
    void StateChanged() override { SetHighlight(false); }
    void EnabledChanged() override {
        if (!this->Enabled() && this->Parent()) highlighted_ = false;
        RequestPaint();
    }
    void TextChanged() override {
        Base::TextChanged();
        SetHighlight(false);
    }
    void FontChanged() override {
        Base::FontChanged();
        RequestPaint();
    }
    void ColorChanged() override {
        Base::ColorChanged();
        RequestPaint();
    }

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        RequestPaint();
    }
    void SetHighlight(bool value) {
        highlighted_ = value;
        RequestPaint();
    }
    bool SpaceOrMousePressed() const { return space_.Pressed() || mousePressed_; }

    // Everything of the face but the drawn box, with `glyph` for the state
    // (or nothing) and the focus as it is now.
    CheckFaceParts FaceParts(const Picture* glyph) const {
        const bool enabled = IsEnabledWithParents(this);
        const bool focused = this->Focused();
        CheckFaceParts parts;
        parts.glyph = glyph && !glyph->Empty() ? glyph : nullptr;
        parts.look = CheckFaceLook{focused, highlighted_, mousePressed_, enabled};
        parts.thumbWidth = thumbWidth_;
        parts.transparent = transparent_;
        parts.caption = CheckCaption{this->Caption(), this->GetFont(), iconSpace_,
                                     this->Alignment() == TextAlign::Right, drawFocusRect_ && focused};
        if (!enabled) parts.caption.font.SetColor(disabledColor_);
        return parts;
    }

    // The mouse's enter and leave, and focus changes, are ignored whole while
    // disabled (the check box); otherwise only the highlight waits for the
    // control to be enabled (the radio button).
    bool quietWhileDisabled_ = true;
    bool tabOnEnter_ = true;
    Color disabledColor_ = 0x808080;
    bool transparent_ = false;
    bool highlighted_ = false;
    bool mousePressed_ = false;
    SpaceKeyLook space_;
    Color focusBorderColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color focusInnerColor_ = 0x800000;
    Color unFocusBorderColor_ = 0x008000;
    Color unFocusInnerColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color mouseInBorderColor_ = 0x008000;
    Color mouseInInnerColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color mouseOutBorderColor_ = 0x800000;
    Color mouseOutInnerColor_ = 0xFFFFFF;
    Color checkedAreaSelectBorderColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color checkedAreaSelectColor_ = 0xC0C0C0;
    BackgroundCache background_;
    int iconSpace_ = 8;
    bool drawFocusRect_ = false;
    int thumbWidth_ = 16;
    Picture glyph_;
    Picture checkedGlyph_;
    std::wstring extraTag_;
    // The key-down being handled repeats a key held down.
    bool keyRepeats_ = false;
};

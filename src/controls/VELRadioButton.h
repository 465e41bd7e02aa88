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
// setter repaints when its value changes and fires nothing.
#include <string>

#include "controls/VELCheckFace.h"
#include "platform/CheckButtons.h"
#include "platform/Picture.h"

class TVELRadioButton : public RadioButton {
public:
    // Loads the default glyph strips; raises ImageError when the module
    // lacks them.
    explicit TVELRadioButton(Component* owner);
    ~TVELRadioButton() override;

    Color DisabledColor() const { return disabledColor_; }
    virtual void SetDisabledColor(Color value) { Change(disabledColor_, value); }
    Color CheckPointColor() const { return checkPointColor_; }
    virtual void SetCheckPointColor(Color value) { Change(checkPointColor_, value); }
    virtual bool GetTransparent() const { return transparent_; }
    virtual void SetTransparent(bool value) { Change(transparent_, value); }
    Color CheckedAreaSelectBorderColor() const { return checkedAreaSelectBorderColor_; }
    virtual void SetCheckedAreaSelectBorderColor(Color value) { Change(checkedAreaSelectBorderColor_, value); }
    Color CheckedAreaSelectColor() const { return checkedAreaSelectColor_; }
    virtual void SetCheckedAreaSelectColor(Color value) { Change(checkedAreaSelectColor_, value); }
    Color FocusBorderColor() const { return focusBorderColor_; }
    virtual void SetFocusBorderColor(Color value) { Change(focusBorderColor_, value); }
    Color FocusInnerColor() const { return focusInnerColor_; }
    virtual void SetFocusInnerColor(Color value) { Change(focusInnerColor_, value); }
    Color MouseInBorderColor() const { return mouseInBorderColor_; }
    virtual void SetMouseInBorderColor(Color value) { Change(mouseInBorderColor_, value); }
    Color MouseInInnerColor() const { return mouseInInnerColor_; }
    virtual void SetMouseInInnerColor(Color value) { Change(mouseInInnerColor_, value); }
    Color MouseOutBorderColor() const { return mouseOutBorderColor_; }
    virtual void SetMouseOutBorderColor(Color value) { Change(mouseOutBorderColor_, value); }
    Color MouseOutInnerColor() const { return mouseOutInnerColor_; }
    virtual void SetMouseOutInnerColor(Color value) { Change(mouseOutInnerColor_, value); }
    // These two repaint even when the value is the same.
    Color UnFocusBorderColor() const { return unFocusBorderColor_; }
    virtual void SetUnFocusBorderColor(Color value);
    Color UnFocusInnerColor() const { return unFocusInnerColor_; }
    virtual void SetUnFocusInnerColor(Color value);
    bool TabOnEnter() const { return tabOnEnter_; }
    void SetTabOnEnter(bool value) { tabOnEnter_ = value; }
    int IconSpace() const { return iconSpace_; }
    virtual void SetIconSpace(int value) { Change(iconSpace_, value); }
    bool DrawFocusRect() const { return drawFocusRect_; }
    virtual void SetDrawFocusRect(bool value) { Change(drawFocusRect_, value); }
    // The value set when above 1, else the system's scroll-thumb width less 4.
    int ThumbWidth() const { return thumbWidth_; }
    virtual void SetThumbWidth(int value);
    // Copied in; changing the picture in place repaints too.
    Picture& Glyph() { return glyph_; }
    virtual void SetGlyph(const Picture& picture) { glyph_.Assign(picture); }
    Picture& CheckedGlyph() { return checkedGlyph_; }
    virtual void SetCheckedGlyph(const Picture& picture) { checkedGlyph_.Assign(picture); }
    const std::wstring& ExtraTag() const { return extraTag_; }
    void SetExtraTag(const std::wstring& value) { extraTag_ = value; }

    bool Highlighted() const { return highlighted_; }
    bool MousePressed() const { return mousePressed_; }
    bool SpacePressed() const { return space_.Pressed(); }

    virtual void DrawControl(HDC dc);
    // Later when transparent or when the other state's glyph exists, else
    // at once; nothing while invisible.
    void RequestPaint();

    void Paint(Canvas& canvas) override { DrawControl(canvas.Handle()); }
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    // The release selects the button wherever the pointer is by then.
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    // The platform's click on release is replaced by MouseUp's selection.
    void Click() override {}
    void KeyDown(WORD& key, ShiftState shift) override;

protected:
    virtual void DoMouseEnter() { Control::MouseEnter(); }
    virtual void DoMouseLeave() { Control::MouseLeave(); }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void StateChanged() override;
    void EnabledChanged() override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        RequestPaint();
    }
    void DrawCircle(Canvas& canvas, const RECT& box, bool enabled);
    void SetHighlight(bool value);

    Color disabledColor_ = 0x808080;
    bool highlighted_ = false;
    bool mousePressed_ = false;
    SpaceKeyLook space_;
    Color checkPointColor_ = 0x800000;
    Color focusBorderColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color mouseOutBorderColor_ = 0x800000;
    Color mouseInInnerColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color mouseInBorderColor_ = 0x008000;
    Color checkedAreaSelectBorderColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color unFocusBorderColor_ = 0x800000;
    Color unFocusInnerColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color focusInnerColor_ = 0x800000;
    Color mouseOutInnerColor_ = 0xFFFFFF;
    Color checkedAreaSelectColor_ = 0xC0C0C0;
    bool tabOnEnter_ = true;
    BackgroundCache background_;
    bool transparent_ = false;
    int iconSpace_ = 8;
    bool drawFocusRect_ = false;
    int thumbWidth_ = 16;
    Picture glyph_;
    Picture checkedGlyph_;
    std::wstring extraTag_;
    bool keyRepeats_ = false;
};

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
#include <string>

#include "controls/VELCheckFace.h"
#include "platform/CheckButtons.h"
#include "platform/Picture.h"

enum class THookStyle { HS_Hook, HS_Rectangle };

class TVELCheckBox : public CustomCheckBox {
public:
    // Loads the default glyph strips; raises ImageError when the module
    // lacks them.
    explicit TVELCheckBox(Component* owner);
    ~TVELCheckBox() override;

    Color DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color value) { Change(disabledColor_, value); }
    virtual bool GetTransparent() const { return transparent_; }
    virtual void SetTransparent(bool value) { Change(transparent_, value); }
    Color HookColor() const { return hookColor_; }
    void SetHookColor(Color value) { Change(hookColor_, value); }
    Color FocusBorderColor() const { return focusBorderColor_; }
    virtual void SetFocusBorderColor(Color value);
    Color FocusInnerColor() const { return focusInnerColor_; }
    virtual void SetFocusInnerColor(Color value);
    Color MouseInBorderColor() const { return mouseInBorderColor_; }
    virtual void SetMouseInBorderColor(Color value) { Change(mouseInBorderColor_, value); }
    Color MouseInInnerColor() const { return mouseInInnerColor_; }
    virtual void SetMouseInInnerColor(Color value) { Change(mouseInInnerColor_, value); }
    Color MouseOutBorderColor() const { return mouseOutBorderColor_; }
    virtual void SetMouseOutBorderColor(Color value) { Change(mouseOutBorderColor_, value); }
    Color MouseOutInnerColor() const { return mouseOutInnerColor_; }
    virtual void SetMouseOutInnerColor(Color value) { Change(mouseOutInnerColor_, value); }
    Color UnFocusInnerColor() const { return unFocusInnerColor_; }
    virtual void SetUnFocusInnerColor(Color value) { Change(unFocusInnerColor_, value); }
    Color UnFocusBorderColor() const { return unFocusBorderColor_; }
    virtual void SetUnFocusBorderColor(Color value) { Change(unFocusBorderColor_, value); }
    Color CheckedAreaSelectBorderColor() const { return checkedAreaSelectBorderColor_; }
    virtual void SetCheckedAreaSelectBorderColor(Color value) { Change(checkedAreaSelectBorderColor_, value); }
    Color CheckedAreaSelectColor() const { return checkedAreaSelectColor_; }
    virtual void SetCheckedAreaSelectColor(Color value) { Change(checkedAreaSelectColor_, value); }
    THookStyle HookStyle() const { return hookStyle_; }
    virtual void SetHookStyle(THookStyle value) { Change(hookStyle_, value); }
    int IconSpace() const { return iconSpace_; }
    virtual void SetIconSpace(int value) { Change(iconSpace_, value); }
    // Always 16; setting another value only repaints.
    int ThumbWidth() const { return thumbWidth_; }
    virtual void SetThumbWidth(int value);
    bool DrawFocusRect() const { return drawFocusRect_; }
    virtual void SetDrawFocusRect(bool value) { Change(drawFocusRect_, value); }
    // Copied in; changing the picture in place repaints too.
    Picture& Glyph() { return glyph_; }
    virtual void SetGlyph(const Picture& picture) { glyph_.Assign(picture); }
    Picture& CheckedGlyph() { return checkedGlyph_; }
    virtual void SetCheckedGlyph(const Picture& picture) { checkedGlyph_.Assign(picture); }
    const std::wstring& ExtraTag() const { return extraTag_; }
    void SetExtraTag(const std::wstring& value) { extraTag_ = value; }

    // The looks the state flags give, for the screens' tests.
    bool Highlighted() const { return highlighted_; }
    bool MousePressed() const { return mousePressed_; }
    bool SpacePressed() const { return space_.Pressed(); }

    // Paints the face into `dc` now.
    virtual void DrawControl(HDC dc);
    // Later when transparent or when the other state's glyph exists, else
    // at once; nothing while invisible.
    virtual void RequestPaint();

    void Paint(Canvas& canvas) override { DrawControl(canvas.Handle()); }
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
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
    const Picture* ShownGlyph() const;
    void DrawBox(Canvas& canvas, const RECT& box, bool enabled);
    void DrawMark(Canvas& canvas, const RECT& box, Color color);
    void SetHighlight(bool value);

    // Enter always moves the focus on.
    bool tabOnEnter_ = true;
    Color disabledColor_ = 0x808080;
    bool transparent_ = false;
    bool highlighted_ = false;
    bool mousePressed_ = false;
    SpaceKeyLook space_;
    Color hookColor_ = 0x800000;
    Color mouseOutBorderColor_ = 0x800000;
    Color unFocusInnerColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color focusBorderColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color focusInnerColor_ = 0x800000;
    Color mouseInInnerColor_ = colors::System(COLOR_ACTIVEBORDER);
    Color mouseOutInnerColor_ = 0xFFFFFF;
    Color mouseInBorderColor_ = 0x008000;
    Color unFocusBorderColor_ = 0x008000;
    Color checkedAreaSelectColor_ = 0xC0C0C0;
    Color checkedAreaSelectBorderColor_ = colors::System(COLOR_ACTIVEBORDER);
    THookStyle hookStyle_ = THookStyle::HS_Hook;
    BackgroundCache background_;
    int iconSpace_ = 8;
    bool painting_ = false;
    bool drawFocusRect_ = false;
    int thumbWidth_ = 16;
    Picture glyph_;
    Picture checkedGlyph_;
    std::wstring extraTag_;
    // The key-down being handled repeats a key held down.
    bool keyRepeats_ = false;
};

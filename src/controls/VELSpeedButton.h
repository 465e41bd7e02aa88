#pragma once
// The action button of the module's pages and dialogs: a focusable window
// that paints its face off-screen (VELButtons) and copies it on in one go.
// A caption with an optional glyph strip, group buttons that stay down, a
// drop-down menu with an arrow glyph, Enter and Space, accelerators.
//
// The face comes from a fixed palette chosen by ButtonKind and the state;
// the colour properties, ColorStyle and SkinIndex are kept and copied into
// each other as the screens expect, but do not change the painting.
//
// Events: OnClick fires for the user's clicks, Enter, Space and the
// accelerator (after a drop-down menu has closed); OnMouseEnter and
// OnMouseExit fire when the hot state changes (mouse or focus). Setters
// called by code, SetDown included, fire none of them.
#include <array>
#include <cstdint>
#include <string>

#include "controls/VELButtons.h"
#include "platform/Picture.h"
#include "platform/WinControl.h"

enum class TModalColorStyle { lcsCustom, lcsGold, lcsChrome, lcsBlue, lcsRed, lcsUltraFlat1, lcsUltraFlat2, lcsAqua };

enum class TModalButtonKind {
    mbkCustom,
    mbkNormal,
    mbkCancel,
    mbkOK,
    mbkYes,
    mbkNo,
    mbkIgnore,
    mbkSearch,
    mbkReset,
    mbkPrint,
    mbkPreview,
    mbkImport,
    mbkExport,
    mbkClose,
    mbkInsert,
    mbkDelete,
    mbkModify,
};

// -1 (no skin row) to 17.
using TButtonSkinIndex = int;

// One row of the skin table.
struct ButtonSkin {
    Color color;
    Color hotTrackColor;
    Color colorWhenDown;
    bool hasBorder;
    // Goes into both LightColor and ShadowColor.
    Color lightColor;
    Color borderFocusColor;
    Color fontColor;
};
inline constexpr int ButtonSkinCount = 18;
const ButtonSkin& ButtonSkinRow(int index);

// A colour scheme; colors::None where the scheme leaves a colour unset.
struct ModalColorStyleColors {
    Color color;
    Color lightColor;
    Color shadowColor;
    Color colorWhenDown;
    Color hotTrackColor;
    bool flat;
    TVELSpeedButtonStyle style;
};
// lcsCustom has no row; it answers the chrome scheme's and is never used.
ModalColorStyleColors GetModalColorStyleColors(TModalColorStyle style);

// Screens of 8 bits per pixel or fewer keep bsNormal whatever is asked.
TVELSpeedButtonStyle TakenButtonStyle(TVELSpeedButtonStyle requested, int bitsPerPixel);

// The character that follows the single "&" of a caption, upper-cased; 0
// when the caption has none ("&&" is a literal ampersand).
wchar_t AcceleratorOf(const std::wstring& caption);

class TVELSpeedButton : public WinControl {
public:
    explicit TVELSpeedButton(Component* owner);
    ~TVELSpeedButton() override;

    TextAlign Alignment() const { return alignment_; }
    virtual void SetAlignment(TextAlign value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    Color ColorWhenDown() const { return colorWhenDown_; }
    virtual void SetColorWhenDown(Color value);
    bool Down() const { return down_; }
    // With a GroupIndex, every other button of the group on the same parent
    // goes up first.
    virtual void SetDown(bool value);
    bool Flat() const { return flat_; }
    virtual void SetFlat(bool value);
    // Copied in; NumGlyphs becomes the number of square cells it holds.
    // An empty picture empties the glyph and sets NumGlyphs to 0.
    const Picture& Glyph() const { return glyph_; }
    virtual void SetGlyph(const Picture& glyph);
    int GroupIndex() const { return groupIndex_; }
    virtual void SetGroupIndex(int value);
    Color HotTrackColor() const { return hotTrackColor_; }
    virtual void SetHotTrackColor(Color value);
    TVELSpeedButtonLayout Layout() const { return layout_; }
    virtual void SetLayout(TVELSpeedButtonLayout value);
    Color LightColor() const { return lightColor_; }
    virtual void SetLightColor(Color value);
    int NumGlyphs() const { return numGlyphs_; }
    virtual void SetNumGlyphs(int value);
    Color ShadowColor() const { return shadowColor_; }
    virtual void SetShadowColor(Color value);
    TVELSpeedButtonStyle Style() const { return style_; }
    virtual void SetStyle(TVELSpeedButtonStyle value);
    bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool value);
    TModalColorStyle ColorStyle() const { return colorStyle_; }
    // A scheme sets the colours, Flat and Style and drops the skin row;
    // lcsCustom changes nothing, the style itself included.
    virtual void SetColorStyle(TModalColorStyle value);
    Color BorderFocusColor() const { return borderFocusColor_; }
    virtual void SetBorderFocusColor(Color value);
    TButtonSkinIndex SkinIndex() const { return skinIndex_; }
    virtual void SetSkinIndex(TButtonSkinIndex value);
    bool HasBorder() const { return hasBorder_; }
    virtual void SetHasBorder(bool value);
    Color DisableFontColor() const { return disableFontColor_; }
    virtual void SetDisableFontColor(Color value);
    TModalButtonKind ButtonKind() const { return buttonKind_; }
    void SetButtonKind(TModalButtonKind value);
    // Changing it in place repaints the button as well.
    Picture& GlyphNew() { return glyphNew_; }
    const Picture& GlyphNew() const { return glyphNew_; }
    virtual void SetGlyphNew(const Picture& picture) { glyphNew_.Assign(picture); }
    bool BoldFocusBorder() const { return boldFocusBorder_; }
    virtual void SetBoldFocusBorder(bool value);
    Picture& GlyphArrow() { return glyphArrow_; }
    const Picture& GlyphArrow() const { return glyphArrow_; }
    virtual void SetGlyphArrow(const Picture& picture) { glyphArrow_.Assign(picture); }
    const std::wstring& ExtraTag() const { return extraTag_; }
    void SetExtraTag(const std::wstring& value) { extraTag_ = value; }

    // Under the mouse or focused, while enabled.
    bool Hot() const { return hot_; }

    // Repaints after a change: a transparent button later, any other one
    // that stands on a form at once.
    virtual void RefreshButton();

    // The character of a dialog key: when it is the caption's accelerator
    // and the button can be used, the button is pressed, clicked and let go,
    // and the answer is true.
    bool DialogChar(wchar_t ch) override;

    NotifyEvent OnMouseExit;

    void Paint(Canvas& canvas) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    // Takes the focus, drops the menu down when there is one, then fires
    // OnClick.
    void Click() override;
    void KeyDown(WORD& key, ShiftState shift) override;

protected:
    // The whole face is copied on in one go.
    LRESULT WmEraseBkgnd(const EraseBkgndMessage&) override { return 1; }
    LRESULT WmKeyDown(const KeyMessage& m) override;
    // Releasing Enter or Space lets the button up.
    LRESULT WmKeyUp(const KeyMessage& m) override;
    // The focus lights the button as the mouse does.
    LRESULT WmSetFocus(const FocusMessage& m) override;
    LRESULT WmKillFocus(const FocusMessage& m) override;
    void TextChanged() override;
    void EnabledChanged() override;

private:
    void ApplySkinIndex();
    void ClearSkin();
    void SetHot(bool hot, bool withHint);
    void PictureChanged() { RefreshButton(); }
    ButtonFace Face() const;

    TextAlign alignment_ = TextAlign::Center;
    bool allowAllUp_ = false;
    Color colorWhenDown_ = 0xDB7435;
    bool down_ = false;
    bool flat_ = false;
    Picture glyph_;
    int groupIndex_ = 0;
    Color hotTrackColor_ = 0xF48545;
    TVELSpeedButtonLayout layout_ = TVELSpeedButtonLayout::blGlyphLeft;
    Color lightColor_ = 0xFFFFFF;
    int numGlyphs_ = 0;
    Color shadowColor_ = 0xBC8263;
    TVELSpeedButtonStyle style_ = TVELSpeedButtonStyle::bsModern;
    bool transparent_ = false;
    TModalColorStyle colorStyle_ = TModalColorStyle::lcsCustom;
    bool hot_ = false;
    Color borderFocusColor_ = 0xEEC477;
    TButtonSkinIndex skinIndex_ = -1;
    bool hasBorder_ = true;
    bool paintingSuppressed_ = false;
    Color disableFontColor_ = 0x878787;
    int savedSkinIndex_ = -1;
    TModalButtonKind buttonKind_ = TModalButtonKind::mbkNormal;
    Picture glyphNew_;
    bool boldFocusBorder_ = false;
    Picture glyphArrow_;
    std::wstring extraTag_;
    // The key-down being handled repeats a key held down.
    bool keyRepeats_ = false;
};

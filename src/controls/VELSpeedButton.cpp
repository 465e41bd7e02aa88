#include "controls/VELSpeedButton.h"

#include <cwctype>

#include "platform/GdiHandles.h"
#include "platform/Menu.h"
#include "platform/OffscreenBitmap.h"

namespace {

constexpr Color None = colors::None;

constexpr std::array<ButtonSkin, ButtonSkinCount> Skins{{
    {0xCA8B41, 0xE19A4A, 0xAD7639, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0xE0B36F, 0xE2B571, 0xBA955D, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x80B887, 0x87C591, 0x699871, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x475BD2, 0x5166EA, 0x3C4EB3, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x51B7FF, 0x2DA8FE, 0x0999FF, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x87E1FF, 0x50D3FE, 0x19C6FE, false, 0x000000, 0xEEC477, 0x2B6890},
    {0xCCCCCC, 0xC1C1C1, 0xAAAAAA, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0xD9D3C8, 0xCEC9C0, 0xC3BEB5, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0xC2B9AB, 0xB7B0A1, 0xABA396, false, 0x000000, 0xEEC477, 0x838383},
    {0xFFFFFF, 0xF9F3EC, 0xF5E8D8, true, 0xCB8D41, 0xCB8D41, 0xCB8D41},
    {0xFFFFFF, 0xFDF7F0, 0xF9F0E2, true, 0xDEB46F, 0xDEB46F, 0xDEB46F},
    {0xFFFFFF, 0xF2F8F3, 0xE6F1E7, true, 0x81B988, 0x81B988, 0x81B988},
    {0xFFFFFF, 0xECEEF9, 0xDADEF6, true, 0x435DCF, 0x435DCF, 0x435DCF},
    {0xFFFFFF, 0xEDF9FF, 0xDCF1FF, true, 0x53B7FF, 0x53B7FF, 0x53B7FF},
    {0xFFFFFF, 0xF3FCFF, 0xE7FAFF, true, 0x8AE0FE, 0x8AE0FE, 0x447AA9},
    {0xFFFFFF, 0xF5F5F5, 0xECECEC, true, 0xF5F5F5, 0xF5F5F5, 0x363636},
    {0xF8F8F8, 0xEDEDED, 0xD8D8D8, true, 0xDBDBDB, 0xDBDBDB, 0x000000},
    {0xF8F8F8, 0xFAF8F7, 0xF4F1ED, true, 0xC7BCA8, 0xC7BCA8, 0x888888},
}};

// The rows a disabled button borrows: one for the white skins, one for the others.
constexpr int DisabledWhiteSkin = 16;
constexpr int DisabledSolidSkin = 6;
constexpr int FirstWhiteSkin = 9;

template <class T>
bool Store(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

int ScreenBitsPerPixel() {
    const WindowDc screen = WindowDc::Screen();
    return GetDeviceCaps(screen.Handle(), BITSPIXEL) * GetDeviceCaps(screen.Handle(), PLANES);
}

bool IsVkEnterOrSpace(WORD key) { return key == VK_RETURN || key == VK_SPACE; }

}  // namespace

const ButtonSkin& ButtonSkinRow(int index) { return Skins.at(static_cast<std::size_t>(index)); }

ModalColorStyleColors GetModalColorStyleColors(TModalColorStyle style) {
    using S = TVELSpeedButtonStyle;
    switch (style) {
        case TModalColorStyle::lcsGold: return {0x00C0C0, 0x00FFFF, 0x008080, None, 0x00DFDF, false, S::bsModern};
        case TModalColorStyle::lcsBlue: return {0xFF8000, 0xFFFF00, 0xFF0000, None, None, false, S::bsModern};
        case TModalColorStyle::lcsRed: return {0x0000FF, 0xC0C0FF, 0x0000C0, None, None, false, S::bsModern};
        case TModalColorStyle::lcsUltraFlat1:
            return {colors::BtnFace, 0xB59284, 0xB59284, 0xB59284, 0xDED3D6, true, S::bsNormal};
        case TModalColorStyle::lcsUltraFlat2:
            return {colors::BtnFace, 0x000000, 0x000000, 0x24DABC, 0x8CF6E4, true, S::bsNormal};
        case TModalColorStyle::lcsAqua: return {0xECCE94, 0xFCE6D4, 0x000000, None, None, false, S::bsModern};
        default: return {0xC0C0C0, 0xFFFFFF, 0x808080, None, None, false, S::bsModern};
    }
}

TVELSpeedButtonStyle TakenButtonStyle(TVELSpeedButtonStyle requested, int bitsPerPixel) {
    return bitsPerPixel > 8 ? requested : TVELSpeedButtonStyle::bsNormal;
}

wchar_t AcceleratorOf(const std::wstring& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] == L'&') {
            ++i;
            continue;
        }
        return static_cast<wchar_t>(std::towupper(caption[i + 1]));
    }
    return 0;
}

// ---- construction ------------------------------------------------------------------------

TVELSpeedButton::TVELSpeedButton(Component* owner) : WinControl(owner) {
    SetBounds(0, 0, 78, 24);
    SetColor(0xF48545);
    SetTabStop(true);
    glyphNew_.OnChange = [this](Picture*) { PictureChanged(); };
    glyphArrow_.OnChange = [this](Picture*) { PictureChanged(); };
}

TVELSpeedButton::~TVELSpeedButton() {
    glyphNew_.OnChange = nullptr;
    glyphArrow_.OnChange = nullptr;
}

// ---- setters -------------------------------------------------------------------------------

void TVELSpeedButton::SetAlignment(TextAlign value) {
    alignment_ = value;
    RefreshButton();
}

void TVELSpeedButton::SetLayout(TVELSpeedButtonLayout value) {
    layout_ = value;
    RefreshButton();
}

void TVELSpeedButton::SetNumGlyphs(int value) {
    numGlyphs_ = value;
    RefreshButton();
}

void TVELSpeedButton::SetGroupIndex(int value) {
    if (Store(groupIndex_, value)) RefreshButton();
}

void TVELSpeedButton::SetDisableFontColor(Color value) {
    if (Store(disableFontColor_, value)) RefreshButton();
}

void TVELSpeedButton::SetBoldFocusBorder(bool value) {
    if (Store(boldFocusBorder_, value)) RefreshButton();
}

void TVELSpeedButton::ClearSkin() {
    skinIndex_ = -1;
    RefreshButton();
}

void TVELSpeedButton::SetFlat(bool value) {
    if (Store(flat_, value)) ClearSkin();
}

void TVELSpeedButton::SetColorWhenDown(Color value) {
    if (Store(colorWhenDown_, value)) ClearSkin();
}

void TVELSpeedButton::SetLightColor(Color value) {
    if (Store(lightColor_, value)) ClearSkin();
}

void TVELSpeedButton::SetShadowColor(Color value) {
    if (Store(shadowColor_, value)) ClearSkin();
}

void TVELSpeedButton::SetTransparent(bool value) {
    if (Store(transparent_, value)) ClearSkin();
}

void TVELSpeedButton::SetHasBorder(bool value) {
    if (Store(hasBorder_, value)) ClearSkin();
}

void TVELSpeedButton::SetHotTrackColor(Color value) {
    if (Store(hotTrackColor_, value)) ClearSkin();
}

void TVELSpeedButton::SetBorderFocusColor(Color value) {
    if (!Store(borderFocusColor_, value)) return;
    skinIndex_ = -1;
    if (Focused()) RefreshButton();
}

void TVELSpeedButton::SetButtonKind(TModalButtonKind value) {
    if (Store(buttonKind_, value)) RefreshButton();
}

void TVELSpeedButton::SetColorStyle(TModalColorStyle value) {
    if (value == TModalColorStyle::lcsCustom) return;
    colorStyle_ = value;
    const ModalColorStyleColors scheme = GetModalColorStyleColors(value);
    SetColor(scheme.color);
    lightColor_ = scheme.lightColor;
    shadowColor_ = scheme.shadowColor;
    colorWhenDown_ = scheme.colorWhenDown;
    hotTrackColor_ = scheme.hotTrackColor;
    flat_ = scheme.flat;
    SetStyle(scheme.style);
    ClearSkin();
}

void TVELSpeedButton::SetStyle(TVELSpeedButtonStyle value) {
    style_ = TakenButtonStyle(value, ScreenBitsPerPixel());
    if (style_ == TVELSpeedButtonStyle::bsModern) alignment_ = TextAlign::Center;
    RefreshButton();
}

void TVELSpeedButton::SetSkinIndex(TButtonSkinIndex value) {
    if (!Store(skinIndex_, value)) return;
    ApplySkinIndex();
}

void TVELSpeedButton::ApplySkinIndex() {
    if (skinIndex_ < 0 || skinIndex_ >= ButtonSkinCount) return;
    const ButtonSkin& row = ButtonSkinRow(skinIndex_);
    paintingSuppressed_ = true;
    style_ = TVELSpeedButtonStyle::bsNormal;
    SetColor(row.color);
    colorWhenDown_ = row.colorWhenDown;
    hotTrackColor_ = row.hotTrackColor;
    borderFocusColor_ = row.borderFocusColor;
    Font font = GetFont();
    font.SetColor(row.fontColor);
    SetFont(font);
    hasBorder_ = row.hasBorder;
    lightColor_ = row.lightColor;
    shadowColor_ = row.lightColor;
    boldFocusBorder_ = false;
    paintingSuppressed_ = false;
    if (Parent() && HandleAllocated()) RefreshButton();
}

void TVELSpeedButton::SetGlyph(const Picture& glyph) {
    glyph_.Assign(glyph);
    numGlyphs_ = glyph_.Height() > 0 ? glyph_.Width() / glyph_.Height() : 0;
    RefreshButton();
}

void TVELSpeedButton::SetDown(bool value) {
    if (value == down_) return;
    if (groupIndex_ != 0 && Parent()) {
        for (Control* sibling : std::vector<Control*>(Parent()->Controls())) {
            auto* other = dynamic_cast<TVELSpeedButton*>(sibling);
            if (other && other != this && other->groupIndex_ == groupIndex_) other->SetDown(false);
        }
    }
    down_ = value;
    RefreshButton();
}

void TVELSpeedButton::RefreshButton() {
    if (transparent_) {
        Invalidate();
    } else if (ParentForm() && HandleAllocated()) {
        InvalidateRect(hwnd_, nullptr, FALSE);
        UpdateWindow(hwnd_);
    }
}

void TVELSpeedButton::TextChanged() {
    WinControl::TextChanged();
    RefreshButton();
}

void TVELSpeedButton::EnabledChanged() {
    // The focus or the mouse that made it hot goes while it is disabled,
    // when no change of the hot state is taken; so it is not hot from here
    // on, or it would come back enabled looking hot.
    if (!Enabled()) hot_ = false;
    if (skinIndex_ >= 0) {
        if (!Enabled()) {
            savedSkinIndex_ = skinIndex_;
            SetSkinIndex(skinIndex_ >= FirstWhiteSkin ? DisabledWhiteSkin : DisabledSolidSkin);
        } else if (savedSkinIndex_ >= 0) {
            SetSkinIndex(savedSkinIndex_);
        }
    }
    RefreshButton();
}

// ---- painting ------------------------------------------------------------------------------

ButtonFace TVELSpeedButton::Face() const {
    ButtonFace face;
    face.caption = Caption();
    face.alignment = alignment_;
    face.layout = layout_;
    face.font = GetFont();
    face.colors = FaceColorsFor(Enabled(), hot_, buttonKind_ == TModalButtonKind::mbkCancel);
    face.style = style_;
    face.kind = static_cast<int>(buttonKind_);
    face.hasPopup = GetPopupMenu() != nullptr;
    face.enabled = Enabled();
    face.transparent = transparent_;
    face.hot = hot_;
    face.down = down_;
    face.arrow = glyphArrow_.Image();
    face.glyph = glyphNew_.Empty() ? glyph_.Image() : glyphNew_.Image();
    face.numGlyphs = numGlyphs_;
    return face;
}

void TVELSpeedButton::Paint(Canvas& canvas) {
    if (!ParentForm() || paintingSuppressed_ || Width() <= 0 || Height() <= 0) return;
    OffscreenBitmap picture(canvas.Handle(), Width(), Height());
    if (!picture) return;
    {
        Canvas face(picture.Dc());
        face.SetBrushColor(Parent()->GetColor());
        face.FillRect(RECT{0, 0, Width(), Height()});
        DrawButtonFace(face, Width(), Height(), Face());
    }
    BitBlt(canvas.Handle(), 0, 0, Width(), Height(), picture.Dc(), 0, 0, SRCCOPY);
}

// ---- mouse, focus and keys -------------------------------------------------------------------

void TVELSpeedButton::SetHot(bool hot, bool withHint) {
    if (!Enabled()) return;
    hot_ = hot;
    RefreshButton();
    if (hot) {
        if (withHint) Control::MouseEnter();
        else if (OnMouseEnter) OnMouseEnter(this);
    } else {
        if (withHint) Control::MouseLeave();
        if (OnMouseExit) OnMouseExit(this);
    }
}

void TVELSpeedButton::MouseEnter() { SetHot(true, true); }
void TVELSpeedButton::MouseLeave() { SetHot(false, true); }

void TVELSpeedButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    WinControl::MouseDown(button, shift, x, y);
    if (groupIndex_ != 0 && down_) {
        if (allowAllUp_) SetDown(false);
    } else {
        SetDown(true);
    }
}

void TVELSpeedButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    WinControl::MouseUp(button, shift, x, y);
    if (groupIndex_ == 0) SetDown(false);
}

void TVELSpeedButton::Click() {
    if (CanFocus()) SetFocus();
    if (PopupMenu* menu = GetPopupMenu()) {
        const POINT at = ClientToScreen(POINT{0, Height()});
        menu->Popup(at.x, at.y);
    }
    WinControl::Click();
}

void TVELSpeedButton::KeyDown(WORD& key, ShiftState shift) {
    WinControl::KeyDown(key, shift);
    // A held key repeats its key-down; the button clicks once per press.
    if (!IsVkEnterOrSpace(key) || keyRepeats_) return;
    down_ = true;
    Click();
    RefreshButton();
}

bool TVELSpeedButton::DialogChar(wchar_t ch) {
    const wchar_t accelerator = AcceleratorOf(Caption());
    if (accelerator == 0 || static_cast<wchar_t>(std::towupper(ch)) != accelerator ||
        !Enabled() || !Visible() || !Parent() || !Parent()->Showing())
        return WinControl::DialogChar(ch);
    const bool wasDown = down_;
    down_ = true;
    RefreshButton();
    Click();
    down_ = wasDown;
    RefreshButton();
    return true;
}

LRESULT TVELSpeedButton::WmKeyDown(const KeyMessage& m) {
    keyRepeats_ = m.Repeated();
    return WinControl::WmKeyDown(m);
}

LRESULT TVELSpeedButton::WmKeyUp(const KeyMessage& m) {
    if (!IsVkEnterOrSpace(m.Key())) return WinControl::WmKeyUp(m);
    down_ = false;
    RefreshButton();
    return 0;
}

LRESULT TVELSpeedButton::WmSetFocus(const FocusMessage& m) {
    SetHot(true, false);
    return WinControl::WmSetFocus(m);
}

LRESULT TVELSpeedButton::WmKillFocus(const FocusMessage& m) {
    const LRESULT result = WinControl::WmKillFocus(m);
    SetHot(false, false);
    return result;
}

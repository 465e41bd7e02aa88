#pragma once
// The module's single-line input box: text, or a number with a fixed number
// of decimals (plain, percent or money) and its numeric Value; a flat rounded
// frame in the state colours (normal, hot, error); grey text that darkens
// while the mouse is over it or it has the focus; Enter moving on like Tab;
// and an error text shown in the error bubble while it has the focus.
//
// Events: CustomEdit's (OnChange fires for every change of the text, also the
// ones made by SetText, SetValue, SetInputStyle, SetDecimalLength and the
// formatting on entering and leaving; OnKeyPress runs before the box filters
// the character). OnMouseMoveIn and OnMouseMoveOut fire when the mouse comes
// and goes. The other setters fire nothing.
#include <initializer_list>
#include <string>

#include "controls/VELNumberText.h"
#include "controls/VELPublic.h"
#include "platform/CustomEdit.h"

class Form;

enum class TSideLine { SL_LEFT, SL_RIGHT, SL_TOP, SL_BUTTOM };

class TSideLines {
public:
    constexpr TSideLines(std::initializer_list<TSideLine> sides) {
        for (TSideLine side : sides) bits_ |= Bit(side);
    }
    static constexpr TSideLines All() {
        return {TSideLine::SL_LEFT, TSideLine::SL_RIGHT, TSideLine::SL_TOP, TSideLine::SL_BUTTOM};
    }
    constexpr bool Contains(TSideLine side) const { return (bits_ & Bit(side)) != 0; }
    constexpr bool operator==(const TSideLines&) const = default;

private:
    static constexpr unsigned Bit(TSideLine side) { return 1u << static_cast<unsigned>(side); }
    unsigned bits_ = 0;
};


class TControlMsgHint;

class TVELEdit : public CustomEdit {
public:
    explicit TVELEdit(Component* owner);

    // Stored and repainted; the painting takes its colours from VELStateColors.
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color color);
    Color DisableColor() const { return disableColor_; }
    void SetDisableColor(Color color);
    Color UnfocusedColor() const { return unfocusedColor_; }
    void SetUnfocusedColor(Color color);

    TInputStyle InputStyle() const { return inputStyle_; }
    void SetInputStyle(TInputStyle style);
    int DecimalLength() const { return decimalLength_; }
    void SetDecimalLength(int length);
    long double Value() const { return value_; }
    // Nothing in ISText; else the number and its display text.
    void SetValue(long double value);

    const TSideLines& SideLines() const { return sideLines_; }
    void SetSideLines(const TSideLines& sides);
    bool TabOnEnter() const { return tabOnEnter_; }
    void SetTabOnEnter(bool value) { tabOnEnter_ = value; }

    THintType CustomedHintType() const { return hintType_; }
    void SetCustomedHintType(THintType type);
    const std::wstring& CustomedHintText() const { return hintText_; }
    void SetCustomedHintText(const std::wstring& text);

    const std::wstring& ExtraTag() const { return extraTag_; }
    void SetExtraTag(const std::wstring& tag) { extraTag_ = tag; }

    // True while the mouse is over the box or it has the focus.
    bool Hot() const { return hot_; }

    NotifyEvent OnMouseMoveIn;
    NotifyEvent OnMouseMoveOut;

    void MouseEnter() override;
    void MouseLeave() override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, ShiftState shift) override;
    void EnabledChanged() override;
    void Notification(Component* gone) override;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WmSetFocus(const FocusMessage& m) override;
    LRESULT WmKillFocus(const FocusMessage& m) override;
    // Number boxes open no clipboard menu.
    LRESULT WmContextMenu(const ContextMenuMessage& m) override;
    HBRUSH CtlColor(HDC dc, UINT kind) override;
    void WindowTextChanged() override;
    void KeyPress(wchar_t& key) override;
    void DoExit() override;
    void PaintOver(Canvas& canvas) override;

private:
    // A number box takes only the number out of what is pasted.
    LRESULT WmPaste(const WindowMessage& m);
    // Read-only boxes take the inactive background.
    LRESULT EmSetReadOnly(const WindowMessage& m);
    // The bubble follows the box while the input method moves its window.
    LRESULT WmImeNotify(const ImeNotifyMessage& m);
    void FormatOnLeaving();
    void ShowBubble();
    void PasteNumber();
    bool HasError() const { return hintType_ == THintType::htErr && !hintText_.empty(); }

    bool selectAllDone_ = false;
    Color borderColor_ = 0xD8D3D1;
    Color disableColor_ = 0xE8E4E3;
    Color unfocusedColor_ = 0xD8D3D1;
    bool hot_ = false;
    TInputStyle inputStyle_ = TInputStyle::ISText;
    int decimalLength_ = 0;
    long double value_ = 0;
    TSideLines sideLines_ = TSideLines::All();
    bool tabOnEnter_ = true;
    THintType hintType_ = THintType::htErr;
    std::wstring hintText_;
    bool hintChanged_ = false;
    TControlMsgHint* bubble_ = nullptr;
    std::wstring extraTag_;
};

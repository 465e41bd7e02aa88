#pragma once
// A single-line edit box over the system "EDIT" window: the text, the
// selection in characters, read-only, the longest text, alignment and the
// password character, with the events the screens hang on edits.
//
// Events: OnChange fires for every change of the text, the user's and the
// code's (SetText) alike. OnKeyPress fires for each character typed, before
// the window sees it; a handler may set the character to 0 to drop it.
// OnEnter and OnExit fire when the focus comes from, or goes to, another
// control of the same form, whether the user or the code moved it. The
// remaining setters fire nothing.
#include <functional>
#include <string>

#include "platform/StdControls.h"
#include "platform/SystemControl.h"

using KeyPressEvent = std::function<void(Control*, wchar_t& key)>;

class CustomEdit : public SystemControl {
public:
    explicit CustomEdit(Component* owner);

    // The text the window shows (the text set before it exists otherwise).
    std::wstring Text() const;
    void SetText(const std::wstring& text);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    // Characters the user may type; 0 means no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    TextAlign Alignment() const { return alignment_; }
    // Remakes the window: the edit reads its alignment only when created.
    void SetAlignment(TextAlign alignment);
    // Entering the edit selects the whole text.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }
    // Shown in place of every character; 0 shows the text.
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char value);

    // Selection in characters.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    std::wstring SelText() const;
    void SelectAll();

    NotifyEvent OnChange;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    KeyPressEvent OnKeyPress;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    LRESULT WmPaint(const PaintMessage& m) override;
    LRESULT WmCommand(const CommandMessage& m) override;
    LRESULT WmSetFocus(const FocusMessage& m) override;
    LRESULT WmKillFocus(const FocusMessage& m) override;
    void TextChanged() override;

    // The text changed (in the window, or before it exists); fires OnChange.
    virtual void Change();
    // The window's text changed (EN_CHANGE): the caption follows, then Change.
    virtual void WindowTextChanged();
    // A character typed; the base fires OnKeyPress.
    void KeyPress(wchar_t& key) override;
    // The focus came from, or went to, another control of the form.
    virtual void DoEnter();
    virtual void DoExit();
    // Draws over what the class has painted (a frame of the control's own).
    virtual void PaintOver(Canvas& canvas) {}
    // The password character the window gets.
    virtual wchar_t WindowPasswordChar() { return static_cast<unsigned char>(passwordChar_); }
    void SendPasswordChar();

private:
    std::wstring WindowText() const;
    void PaintOverClass();
    bool IsSameFormWindow(HWND other) const;

    bool readOnly_ = false;
    int maxLength_ = 0;
    TextAlign alignment_ = TextAlign::Left;
    bool autoSelect_ = true;
    char passwordChar_ = 0;
    bool syncing_ = false;
};

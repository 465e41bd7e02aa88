#pragma once
// The number edit with the person's name in it: the text is UTF-16 through
// and through (the window is a Unicode "EDIT"), so names with characters
// outside the ANSI code page survive; selection is counted in characters.
// The wide password character follows the inherited 8-bit one. Events and
// everything else as TVELEdit; no setter here fires an event but SetText
// (OnChange, as CustomEdit says).
#include "controls/VELEdit.h"

class TVELUnicodeEdit : public TVELEdit {
public:
    using TVELEdit::TVELEdit;

    std::wstring GetText() const { return Text(); }

    wchar_t PasswordCharW() const { return passwordCharW_; }
    // The inherited 8-bit character takes its 8-bit form ("*" beyond 255).
    void SetPasswordCharW(wchar_t value);

    virtual int GetSelStart() const { return SelStart(); }
    virtual void SetSelStart(int start) { CustomEdit::SetSelStart(start); }
    virtual int GetSelLength() const { return SelLength(); }
    virtual void SetSelLength(int length) { CustomEdit::SetSelLength(length); }
    virtual std::wstring GetSelText() const { return SelText(); }

    // A tag of its own, in place of the inherited one.
    const std::wstring& ExtraTag() const { return extraTag_; }
    void SetExtraTag(const std::wstring& tag) { extraTag_ = tag; }

protected:
    wchar_t WindowPasswordChar() override;

private:
    static char EightBitForm(wchar_t c) { return c < 256 ? static_cast<char>(c) : '*'; }

    wchar_t passwordCharW_ = 0;
    std::wstring extraTag_;
};

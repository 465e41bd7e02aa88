#include "controls/VELUnicodeEdit.h"

void TVELUnicodeEdit::SetPasswordCharW(wchar_t value) {
    if (value == passwordCharW_) return;
    passwordCharW_ = value;
    if (PasswordChar() != EightBitForm(value)) SetPasswordChar(EightBitForm(value));
    else SendPasswordChar();
}

wchar_t TVELUnicodeEdit::WindowPasswordChar() {
    // The 8-bit character set by itself wins: the wide one takes its value.
    if (PasswordChar() != EightBitForm(passwordCharW_))
        passwordCharW_ = static_cast<unsigned char>(PasswordChar());
    return passwordCharW_;
}

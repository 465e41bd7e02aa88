#pragma once
// A small borderless window that shows one text on a background colour, put
// up by code beside the cursor (a list's item hint) without taking the
// activation. Showing and hiding fire no event.
#include <string>

#include "platform/Form.h"

class HintPopup : public Form {
public:
    explicit HintPopup(Component* owner);

    Color BackgroundColor() const { return GetColor(); }
    void SetBackgroundColor(Color color) { SetColor(color); }
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color) { textColor_ = color; }
    const std::wstring& Text() const { return text_; }

    // Shows `text` in `screenRect`.
    void ActivateHint(const RECT& screenRect, const std::wstring& text);
    void HideHint();
    bool HintShowing() const { return HandleAllocated() && IsWindowVisible(hwnd_); }

    void Paint(Canvas& canvas) override;

protected:
    void FillCreateParams(CreateParams& params) override;
    // A click on the hint never activates it.
    LRESULT WmMouseActivate(const WindowMessage&) override { return MA_NOACTIVATE; }

private:
    Color textColor_ = colors::WindowText;
    std::wstring text_;
};

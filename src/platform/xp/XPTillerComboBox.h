#pragma once
// The imported flat combo box, as far as the module's screens use it: the
// sheets' cell editor places one over a cell, fills it and reads its window
// text back. Its look: a one-pixel border and a drop button in the "select"
// colours while it has the focus or its list is open, in the "unselect"
// colours otherwise, and in the disabled colour when disabled.
//
// The colour and input-method setters only store (and repaint); they fire no
// event. The input-method settings are kept for the dialogs that choose them.
#include <string>

#include "platform/ComboBox.h"

enum class ImeMode { imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese,
                     imSHanguel, imHanguel };

class TXPTillerComboBox : public ComboBox {
public:
    explicit TXPTillerComboBox(Component* owner);

    Color SelectButtonColor() const { return selectButtonColor_; }
    void SetSelectButtonColor(Color color) { Store(selectButtonColor_, color); }
    Color SelectBorderColor() const { return selectBorderColor_; }
    void SetSelectBorderColor(Color color) { Store(selectBorderColor_, color); }
    Color UnSelectButtonColor() const { return unSelectButtonColor_; }
    void SetUnSelectButtonColor(Color color) { Store(unSelectButtonColor_, color); }
    Color UnSelectBorderColor() const { return unSelectBorderColor_; }
    void SetUnSelectBorderColor(Color color) { Store(unSelectBorderColor_, color); }
    Color OutBackGroudColor() const { return outBackGroudColor_; }
    void SetOutBackGroudColor(Color color) { Store(outBackGroudColor_, color); }
    Color DisableColor() const { return disableColor_; }
    void SetDisableColor(Color color) { Store(disableColor_, color); }

    ImeMode GetImeMode() const { return imeMode_; }
    void SetImeMode(ImeMode mode) { imeMode_ = mode; }
    const std::wstring& ImeName() const { return imeName_; }
    void SetImeName(const std::wstring& name) { imeName_ = name; }

    // The flat look over what the system drew (also called by tests on a
    // memory bitmap).
    void PaintFlatFrame(Canvas& canvas);

protected:
    // The frame's colour follows the focus.
    void FocusChanged(bool) override { Invalidate(); }
    void PaintOver(Canvas& canvas) override { PaintFlatFrame(canvas); }
    void DropDown() override;
    void CloseUp() override;

private:
    void Store(Color& field, Color color);

    Color selectButtonColor_ = colors::White;
    Color selectBorderColor_ = 0x0099FF;
    Color unSelectButtonColor_ = colors::White;
    Color unSelectBorderColor_ = 0xE0E0E0;
    Color outBackGroudColor_ = colors::Window;
    Color disableColor_ = 0xE0E0E0;
    ImeMode imeMode_ = ImeMode::imDontCare;
    std::wstring imeName_;
};

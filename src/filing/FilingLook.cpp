#include "filing/FilingLook.h"

namespace filing_look {

Font PageFont(const wchar_t* name, int pixels, Color color) {
    Font font;
    font.SetName(name);
    font.SetHeight(-pixels);
    font.SetColor(color);
    return font;
}

void StyleStripButton(TVELSpeedButton& button) {
    button.SetCursor(IDC_HAND);
    button.SetColor(colors::White);
    button.SetColorWhenDown(0xECECEC);
    button.SetHotTrackColor(0xF8F9F8);
    button.SetLightColor(kButtonLineColor);
    button.SetShadowColor(kButtonLineColor);
    button.SetFont(PageFont(L"宋体", 12));
    button.SetParentFont(false);
}

void KeepSelectionColour(VirtualTree& tree) {
    tree.colors.unfocusedSelection = tree.colors.focusedSelection;
    tree.colors.unfocusedSelectionBorder = tree.colors.focusedSelectionBorder;
}

}  // namespace filing_look

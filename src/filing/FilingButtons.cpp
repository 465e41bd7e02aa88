/*
 * Sets the colours, cursor, font and background picture of buttons and the panel under them; each
 * routine only changes the control it is given and keeps no state.
 */
#include "filing/FilingButtons.h"

#include "platform/Application.h"

namespace {

constexpr Color kButtonLineColor = 0xCCCCCC;

}  // namespace

void StyleFilingButton(TVELSpeedButton& button, const Font& font) {
    button.SetCursor(IDC_HAND);
    button.SetColor(colors::White);
    button.SetColorWhenDown(0xECECEC);
    button.SetHotTrackColor(0xF8F9F8);
    button.SetLightColor(kButtonLineColor);
    button.SetShadowColor(kButtonLineColor);
    button.SetFont(font);
    // Without this the button would follow its parent's font instead of the one just set.
    button.SetParentFont(false);
}

void StyleButtonStrip(TQuorPanel& panel) {
    panel.SetColor(0xF9F9F9);
    Picture strip;
    strip.LoadFromResource(ModuleInstance(), L"DeclareHeaderStrip", L"PNG");
    panel.SetBackgroundPicture(strip);
    panel.SetBackgroundOptions(TQuorPicOptions{TQuorPicOption::poStretch});
}

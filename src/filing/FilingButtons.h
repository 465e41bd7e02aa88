#pragma once
// The action buttons of the filing pages and dialogs: white with a light
// grey line, a lighter face under the pointer, a darker one pressed, the
// hand cursor, and the font the screen gives.
#include "controls/QuorPanel.h"
#include "controls/VELSpeedButton.h"
#include "platform/Font.h"

void StyleFilingButton(TVELSpeedButton& button, const Font& font);
// The light strip the buttons stand on, stretched over the panel.
void StyleButtonStrip(TQuorPanel& panel);

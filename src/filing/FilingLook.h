#pragma once
// The look the filing pages share: their fonts, line colours, the period
// header and the buttons of their button strips.
#include "controls/VELSpeedButton.h"
#include "platform/Font.h"
#include "platform/tree/VirtualTree.h"

namespace filing_look {

constexpr Color kLineColor = 0xE0E0E0;
constexpr Color kButtonLineColor = 0xCCCCCC;
constexpr Color kGrey = 0x808080;
constexpr Color kPeriodColor = 0x469DE6;

Font PageFont(const wchar_t* name, int pixels, Color color = colors::Black);
// White with grey lines, a hand cursor and the strip's "宋体" 12 pixels.
void StyleStripButton(TVELSpeedButton& button);
// A selected row keeps the focused colour when the grid loses the focus
// (to a dialog, say): its text is white either way.
void KeepSelectionColour(VirtualTree& tree);

}  // namespace filing_look

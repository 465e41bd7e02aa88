#pragma once
// The module's look for owner-drawn menu items: a white item with a pale
// gutter, a blue-grey selection and one-pixel separators.
#include "platform/Menu.h"

namespace menu_colors {
constexpr Color Gutter = 0x00DEEDEF;
constexpr Color Selected = 0x00EED2C1;
constexpr Color Separator = 0x00C8D0D4;
}  // namespace menu_colors

void DrawModuleMenuItem(MenuItem& item, Canvas& canvas, const RECT& rect, OwnerDrawState state);

#pragma once
// Small routines of the owner-drawn check box and radio button: rectangle
// sizes, and the parent's picture under a transparent control.
#include <windows.h>

class Control;

inline int GetRectWidth(const RECT& r) { return r.right - r.left; }
inline int GetRectHeight(const RECT& r) { return r.bottom - r.top; }

// Has the parent erase and paint itself straight into the control's DC, so the
// control can draw over what lies under it. Never raises.
void PaintParentBackground(Control* control, HDC dc, bool invalidateParent);

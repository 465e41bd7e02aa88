#pragma once
// The frame painters of the panels' non-client area. They keep no state; each
// returns the rectangle that remains inside what it drew.
#include <windows.h>

#include "controls/QuorEnumSets.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

// Pixels a style takes on each side it is drawn on.
int FrameStyleSize(TFrameStyleEx style, int bevelWidth);

// The first colour draws the left and top lines, the second the right and
// bottom ones; colors::None leaves those lines out. Every side in the set
// moves in by one pixel whether drawn or not.
RECT DrawFrameLines(Canvas& canvas, const RECT& rect, Color first, TSides sides, Color second);
RECT DrawFrameRings(Canvas& canvas, const RECT& rect, Color first, TSides sides, int count, Color second);
RECT DrawBevelRings(Canvas& canvas, const RECT& rect, bool lowered, TSides sides);
RECT DrawButtonRings(Canvas& canvas, const RECT& rect, bool down, TSides sides);
RECT DrawStyledFrame(Canvas& canvas, const RECT& rect, TFrameStyleEx style, TSides sides);
// One-pixel frame whose corners are cut where two drawn sides meet.
RECT DrawRoundedFrame(Canvas& canvas, const RECT& rect, Color color, TSides sides);

// Everything a panel's non-client frame is painted from.
struct FrameStyleSettings {
    TFrameStyleEx outer = TFrameStyleEx::fsNone;
    TFrameStyleEx inner = TFrameStyleEx::fsNone;
    TSides sides = AllSides;
    int borderWidth = 0;
    int bevelWidth = 1;
    Color borderColor = 0x8E8E8E;
    Color borderHighlight = colors::BtnHighlight;
    Color borderShadow = colors::BtnShadow;
    Color flatColor = colors::BtnShadow;
    int flatColorAdjustment = 30;
    Color ownColor = colors::BtnFace;
    Color parentColor = colors::BtnFace;
    // The panel shows its parent or a picture through its client area.
    bool transparent = false;
};

// Outer style, then the border-width rings, then the inner style.
RECT PaintFrameStyles(Canvas& canvas, const RECT& rect, const FrameStyleSettings& settings);

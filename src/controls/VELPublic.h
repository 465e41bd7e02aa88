#pragma once
// Pixel painters shared by the module's edit, combo box and action button,
// and the kind of hint those controls show. They draw with single pixels and
// one-pixel lines straight onto the canvas and keep no state.
#include <windows.h>

#include "platform/Canvas.h"
#include "platform/Color.h"

enum class THintType { htNull, htErr };

// The button kind whose enabled face is framed instead of softened.
inline constexpr int CancelButtonKind = 2;

// A two-pixel frame, outer ring outside, with rounded corners cut into white.
void DrawRoundFrame(Canvas& canvas, const RECT& rect, Color inner, Color outer);

// Frames an enabled cancel button; otherwise softens the corners of a face
// already filled with one of the two known face colours (0xDB7435, 0xE8E4E3)
// and leaves any other face alone.
void DrawButtonCorners(Canvas& canvas, const RECT& rect, Color color, bool enabled, int kind, Color edge);

// A five-row chevron with its apex at (x, y), opening downwards when `up`.
void DrawArrow(Canvas& canvas, int x, int y, bool up, Color color);

#include "controls/FramePainters.h"

#include "controls/ColorLightness.h"

namespace {

RECT InsetSides(const RECT& rect, TSides sides, int by) {
    RECT result = rect;
    if (sides.Contains(TSide::sdLeft)) result.left += by;
    if (sides.Contains(TSide::sdTop)) result.top += by;
    if (sides.Contains(TSide::sdRight)) result.right -= by;
    if (sides.Contains(TSide::sdBottom)) result.bottom -= by;
    return result;
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

struct RingColors {
    Color first;
    Color second;
};

// Ring 1 outside, ring 2 directly inside it.
struct TwoRings {
    RingColors outer;
    RingColors inner;
};

constexpr TwoRings LoweredRings{{colors::BtnShadow, colors::BtnHighlight}, {colors::DkShadow3D, colors::Light3D}};
constexpr TwoRings RaisedRings{{colors::Light3D, colors::DkShadow3D}, {colors::BtnHighlight, colors::BtnShadow}};
constexpr TwoRings ButtonDownRings{{colors::BtnText, colors::BtnText}, {colors::BtnShadow, colors::BtnShadow}};
constexpr TwoRings ButtonUpRings{{colors::BtnHighlight, colors::DkShadow3D}, {colors::Light3D, colors::BtnShadow}};

RECT DrawTwoRings(Canvas& canvas, const RECT& rect, const TwoRings& rings, TSides sides) {
    const RECT inside = DrawFrameRings(canvas, rect, rings.outer.first, sides, 1, rings.outer.second);
    return DrawFrameRings(canvas, inside, rings.inner.first, sides, 1, rings.inner.second);
}

// An etched line pair: c is the first colour, b the second. The corner pixels
// first close the ends where a drawn side meets one that is left out, so the
// etch does not end in a notch.
RECT DrawEtchedFrame(Canvas& canvas, const RECT& rect, Color c, Color b, TSides sides) {
    const bool left = sides.Contains(TSide::sdLeft);
    const bool top = sides.Contains(TSide::sdTop);
    const bool right = sides.Contains(TSide::sdRight);
    const bool bottom = sides.Contains(TSide::sdBottom);
    const LONG l = rect.left, t = rect.top, r = rect.right, bm = rect.bottom;
    if (right) canvas.SetPixel(r - 1, t, b);
    if (top && !right) canvas.SetPixel(r - 1, t, c);
    if (bottom) canvas.SetPixel(l, bm - 1, b);
    if (left && !bottom) canvas.SetPixel(l, bm - 1, c);
    if (top && !left) canvas.SetPixel(l, t + 1, b);
    if (left && !top) canvas.SetPixel(l + 1, t, b);
    if (bottom && !right) canvas.SetPixel(r - 1, bm - 2, c);
    if (right && !bottom) canvas.SetPixel(r - 2, bm - 1, c);
    DrawFrameRings(canvas, RECT{l + 1, t + 1, r, bm}, b, sides, 1, b);
    DrawFrameRings(canvas, RECT{l, t, r - 1, bm - 1}, c, sides, 1, c);
    return InsetSides(rect, sides, 2);
}

bool BorderRingsInside(const FrameStyleSettings& s) { return s.borderWidth > 0 || s.inner != TFrameStyleEx::fsNone; }

RECT PaintOuterStyle(Canvas& canvas, const RECT& rect, const FrameStyleSettings& s, Color flat) {
    switch (s.outer) {
    case TFrameStyleEx::fsFlat: return DrawFrameRings(canvas, rect, flat, s.sides, 1, flat);
    case TFrameStyleEx::fsFlatBold: return DrawFrameRings(canvas, rect, flat, s.sides, 2, flat);
    case TFrameStyleEx::fsFlatRounded: {
        // The cut corners show what lies under the frame: the parent's colour
        // on an opaque panel, nothing at all on a transparent one.
        if (!s.transparent) {
            const RECT inside = DrawFrameRings(canvas, rect, s.parentColor, s.sides, 1, s.parentColor);
            const Color fill = BorderRingsInside(s) ? s.borderColor : s.ownColor;
            DrawFrameRings(canvas, inside, fill, s.sides, 1, fill);
        } else if (BorderRingsInside(s)) {
            const RECT shrunk{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
            DrawFrameRings(canvas, shrunk, s.borderColor, s.sides, 1, s.borderColor);
        }
        return DrawRoundedFrame(canvas, rect, flat, s.sides);
    }
    case TFrameStyleEx::fsPopup:
        return DrawFrameRings(canvas, rect, s.borderHighlight, s.sides, s.bevelWidth, s.borderShadow);
    case TFrameStyleEx::fsStatus:
        return DrawFrameRings(canvas, rect, s.borderShadow, s.sides, s.bevelWidth, s.borderHighlight);
    default: return DrawStyledFrame(canvas, rect, s.outer, s.sides);
    }
}

RECT PaintInnerStyle(Canvas& canvas, const RECT& rect, const FrameStyleSettings& s, Color flat) {
    switch (s.inner) {
    case TFrameStyleEx::fsFlat: return DrawFrameRings(canvas, rect, flat, s.sides, 1, flat);
    case TFrameStyleEx::fsFlatBold: return DrawFrameRings(canvas, rect, flat, s.sides, 2, flat);
    case TFrameStyleEx::fsFlatRounded: {
        const RECT inside = DrawFrameRings(canvas, rect, s.borderColor, s.sides, 1, s.borderColor);
        if (!s.transparent) DrawFrameRings(canvas, inside, s.ownColor, s.sides, 1, s.ownColor);
        return DrawRoundedFrame(canvas, rect, flat, s.sides);
    }
    case TFrameStyleEx::fsStatus:
        return DrawFrameRings(canvas, rect, s.borderShadow, s.sides, s.bevelWidth, s.borderHighlight);
    case TFrameStyleEx::fsPopup:
        return DrawFrameRings(canvas, rect, s.borderHighlight, s.sides, s.bevelWidth, s.borderShadow);
    default: return DrawStyledFrame(canvas, rect, s.inner, s.sides);
    }
}

}  // namespace

int FrameStyleSize(TFrameStyleEx style, int bevelWidth) {
    switch (style) {
    case TFrameStyleEx::fsNone: return 0;
    case TFrameStyleEx::fsFlat: return 1;
    case TFrameStyleEx::fsStatus:
    case TFrameStyleEx::fsPopup: return bevelWidth;
    default: return 2;
    }
}

RECT DrawFrameLines(Canvas& canvas, const RECT& rect, Color first, TSides sides, Color second) {
    const LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    if (first != colors::None) {
        canvas.SetPenColor(first);
        if (sides.Contains(TSide::sdLeft)) Line(canvas, l, t, l, b);
        if (sides.Contains(TSide::sdTop)) Line(canvas, l, t, r, t);
    }
    if (second != colors::None) {
        canvas.SetPenColor(second);
        if (sides.Contains(TSide::sdRight)) Line(canvas, r - 1, t, r - 1, b);
        if (sides.Contains(TSide::sdBottom)) Line(canvas, l, b - 1, r, b - 1);
    }
    return InsetSides(rect, sides, 1);
}

RECT DrawFrameRings(Canvas& canvas, const RECT& rect, Color first, TSides sides, int count, Color second) {
    canvas.SetPenStyle(PS_SOLID);
    canvas.SetPenWidth(1);
    RECT remaining = rect;
    for (int i = 0; i < count; ++i) remaining = DrawFrameLines(canvas, remaining, first, sides, second);
    return remaining;
}

RECT DrawBevelRings(Canvas& canvas, const RECT& rect, bool lowered, TSides sides) {
    return DrawTwoRings(canvas, rect, lowered ? LoweredRings : RaisedRings, sides);
}

RECT DrawButtonRings(Canvas& canvas, const RECT& rect, bool down, TSides sides) {
    return DrawTwoRings(canvas, rect, down ? ButtonDownRings : ButtonUpRings, sides);
}

RECT DrawStyledFrame(Canvas& canvas, const RECT& rect, TFrameStyleEx style, TSides sides) {
    switch (style) {
    case TFrameStyleEx::fsNone: return rect;
    case TFrameStyleEx::fsFlat: return DrawFrameRings(canvas, rect, colors::DkShadow3D, sides, 1, colors::DkShadow3D);
    case TFrameStyleEx::fsGroove:
        return DrawEtchedFrame(canvas, rect, colors::BtnShadow, colors::BtnHighlight, sides);
    case TFrameStyleEx::fsBump: return DrawEtchedFrame(canvas, rect, colors::BtnHighlight, colors::BtnShadow, sides);
    case TFrameStyleEx::fsLowered: return DrawBevelRings(canvas, rect, true, sides);
    case TFrameStyleEx::fsRaised: return DrawBevelRings(canvas, rect, false, sides);
    case TFrameStyleEx::fsButtonDown: return DrawButtonRings(canvas, rect, true, sides);
    case TFrameStyleEx::fsButtonUp: return DrawButtonRings(canvas, rect, false, sides);
    case TFrameStyleEx::fsStatus:
        return DrawFrameRings(canvas, rect, colors::BtnShadow, sides, 1, colors::BtnHighlight);
    case TFrameStyleEx::fsPopup:
        return DrawFrameRings(canvas, rect, colors::BtnHighlight, sides, 1, colors::BtnShadow);
    case TFrameStyleEx::fsFlatBold: return DrawFrameRings(canvas, rect, colors::BtnShadow, sides, 2, colors::BtnShadow);
    case TFrameStyleEx::fsFlatRounded: return DrawRoundedFrame(canvas, rect, colors::DkShadow3D, sides);
    }
    return rect;
}

RECT DrawRoundedFrame(Canvas& canvas, const RECT& rect, Color color, TSides sides) {
    const bool left = sides.Contains(TSide::sdLeft);
    const bool top = sides.Contains(TSide::sdTop);
    const bool right = sides.Contains(TSide::sdRight);
    const bool bottom = sides.Contains(TSide::sdBottom);
    const LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const LONG y1 = t + (top ? 2 : 0), y2 = b - (bottom ? 2 : 0);
    const LONG x1 = l + (left ? 2 : 0), x2 = r - (right ? 2 : 0);
    canvas.SetPenStyle(PS_SOLID);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(color);
    if (left) Line(canvas, l, y1, l, y2);
    if (right) Line(canvas, r - 1, y1, r - 1, y2);
    if (top) Line(canvas, x1, t, x2, t);
    if (bottom) Line(canvas, x1, b - 1, x2, b - 1);
    if (left && top) canvas.SetPixel(l + 1, t + 1, color);
    if (top && right) canvas.SetPixel(r - 2, t + 1, color);
    if (right && bottom) canvas.SetPixel(r - 2, b - 2, color);
    if (bottom && left) canvas.SetPixel(l + 1, b - 2, color);
    return InsetSides(rect, sides, 2);
}

RECT PaintFrameStyles(Canvas& canvas, const RECT& rect, const FrameStyleSettings& settings) {
    const Color flat = ShiftColorLightness(settings.flatColor, settings.flatColorAdjustment);
    RECT remaining = PaintOuterStyle(canvas, rect, settings, flat);
    if (settings.borderWidth > 0) {
        remaining = DrawFrameRings(canvas, remaining, settings.borderColor, settings.sides, settings.borderWidth,
                                   settings.borderColor);
    }
    return PaintInnerStyle(canvas, remaining, settings, flat);
}

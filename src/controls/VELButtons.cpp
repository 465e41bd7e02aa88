#include "controls/VELButtons.h"

#include "controls/VELPublic.h"
#include "controls/VELStateColors.h"
#include "platform/GdiHandles.h"

namespace {

constexpr Color BlueFace = 0xDB7435;
constexpr Color CancelBlue = 0xF48545;
constexpr Color CancelHotFill = 0xFFF4EA;
constexpr Color DisabledFill = 0xF5F2F0;
constexpr Color DisabledBorder = 0xE8E4E3;
constexpr Color DisabledText = 0x999999;

int TextTop(TVELSpeedButtonLayout layout, int height, int th, int gh) {
    switch (layout) {
        case TVELSpeedButtonLayout::blGlyphTop: return (height - th - gh) / 2 + gh;
        case TVELSpeedButtonLayout::blGlyphBottom: return (height - th - gh) / 2;
        default: return (height - th) / 2;
    }
}

int GlyphTop(TVELSpeedButtonLayout layout, int height, int th, int gh) {
    switch (layout) {
        case TVELSpeedButtonLayout::blGlyphTop: return (height - th - gh) / 2;
        case TVELSpeedButtonLayout::blGlyphBottom: return (height - th - gh) / 2 + th;
        default: return (height - gh) / 2;
    }
}

// Left edges of the text and the glyph, in that order.
POINT Lefts(TVELSpeedButtonLayout layout, TextAlign alignment, int width, int tw, int cw) {
    switch (layout) {
        case TVELSpeedButtonLayout::blGlyphLeft:
            if (alignment == TextAlign::Left) return {4 + cw, 4};
            if (alignment == TextAlign::Right) return {width - 4 - tw, width - 4 - tw - cw};
            return {(width - tw - cw) / 2 + cw, (width - tw - cw) / 2};
        case TVELSpeedButtonLayout::blGlyphRight:
            if (alignment == TextAlign::Left) return {4, tw + 4};
            if (alignment == TextAlign::Right) return {width - 4 - tw - cw, width - 4 - cw};
            return {(width - tw - cw) / 2, (width - tw - cw) / 2 + tw};
        default:
            if (alignment == TextAlign::Left) return {4, 4};
            if (alignment == TextAlign::Right) return {width - 4 - tw, width - 4 - cw};
            return {(width - tw) / 2, (width - cw) / 2};
    }
}

bool Has(const PngImage* image) { return image && !image->Empty(); }

}  // namespace

ButtonFaceColors FaceColorsFor(bool enabled, bool hot, bool cancelKind) {
    if (!enabled) return {DisabledFill, DisabledBorder, DisabledText, VELStateColors::NormalFrame};
    if (!cancelKind) return {BlueFace, BlueFace, colors::White, VELStateColors::HotFrame};
    if (hot) return {CancelHotFill, CancelBlue, CancelBlue, VELStateColors::HotHalo};
    return {colors::White, CancelBlue, CancelBlue, VELStateColors::NormalHalo};
}

std::wstring FaceText(const std::wstring& caption, bool hasGlyph, TVELSpeedButtonLayout layout) {
    if (!hasGlyph || caption.empty()) return caption;
    return layout == TVELSpeedButtonLayout::blGlyphLeft ? L" " + caption : caption + L" ";
}

int GlyphCellIndex(bool enabled, bool hot, bool down, int numGlyphs) {
    if (!enabled) return numGlyphs >= 2 ? 1 : 0;
    if (down && numGlyphs >= 3) return 2;
    if (hot && numGlyphs >= 4) return 3;
    return 0;
}

FacePlacement PlaceFace(TVELSpeedButtonLayout layout, TextAlign alignment, SIZE face, SIZE textSize, int cellWidth,
                        int glyphHeight, int offset) {
    const int tw = textSize.cx, th = textSize.cy;
    const POINT lefts = Lefts(layout, alignment, face.cx, tw, cellWidth);
    return {{lefts.x + offset, TextTop(layout, face.cy, th, glyphHeight) + offset},
            {lefts.y + offset, GlyphTop(layout, face.cy, th, glyphHeight) + offset}};
}

void DrawGlyphCell(HDC dc, const PngImage& strip, int cell, int cellWidth, int x, int y) {
    const SavedDc saved(dc);
    IntersectClipRect(dc, x, y, x + cellWidth, y + strip.Height());
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    SetViewportOrgEx(dc, origin.x - cell * cellWidth, origin.y, nullptr);
    strip.Draw(dc, x, y);
}

void DrawButtonFace(Canvas& canvas, int width, int height, const ButtonFace& face) {
    const bool down = face.down && face.enabled;
    const bool pressesIn = face.style != TVELSpeedButtonStyle::bsEncarta;
    const int offset = down && pressesIn ? 1 : 0;
    const RECT whole{0, 0, width, height};
    if (!face.transparent) {
        canvas.SetPenStyle(PS_SOLID);
        canvas.SetPenWidth(1);
        canvas.SetPenColor(face.colors.border);
        canvas.SetBrushColor(face.colors.fill);
        canvas.Rectangle(whole);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    DrawButtonCorners(canvas, whole, face.colors.border, face.enabled, face.kind, face.colors.state);

    Font font = face.font;
    if (down && face.style == TVELSpeedButtonStyle::bsEncarta) {
        FontStyle style = font.Style();
        style.bold = true;
        font.SetStyle(style);
    }
    font.SetColor(face.colors.text);
    canvas.SetFont(font);

    const bool hasGlyph = Has(face.glyph);
    const std::wstring text = FaceText(face.caption, hasGlyph, face.layout);
    const SIZE textSize = canvas.TextExtent(text);
    const int gh = hasGlyph ? face.glyph->Height() : 0;
    const int cw = hasGlyph && face.numGlyphs > 0 ? face.glyph->Width() / face.numGlyphs : 0;
    const FacePlacement at = PlaceFace(face.layout, face.alignment, SIZE{width, height}, textSize, cw, gh, offset);

    RECT textRect{at.text.x, at.text.y, at.text.x + textSize.cx, at.text.y + textSize.cy};
    canvas.DrawText(text, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (hasGlyph && cw > 0)
        DrawGlyphCell(canvas.Handle(), *face.glyph, GlyphCellIndex(face.enabled, face.hot, down, face.numGlyphs), cw,
                      at.glyph.x, at.glyph.y);
    if (face.hasPopup && Has(face.arrow))
        face.arrow->Draw(canvas.Handle(), width - face.arrow->Width() - 5, (height - face.arrow->Height()) / 2);
}
